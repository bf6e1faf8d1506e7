// The inventory strip: 30 slots and one icon per item, five slots on view a page. Slots and icons
// are clips of the strip's layout; their fields (free, objId, id, refid) live here. Used by the
// shared room engine ("inventory", pos<K>) and by the first room ("panel_mc", ref<K>).
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Clip.h"

namespace tw {

class Strip {
 public:
  static constexpr int kSlots = 30;
  static constexpr int kPerPage = 5;
  // Page p shows slots 5p + 1 ... 5p + 5. The control steps forward from page p only while p is
  // below kForwardPages and page p + 1 has an item in its first slot (inVar<p + 1> remembers
  // slot 5(p + 1) + 1: slots 6, 11, 16), so pages 0 to kForwardPages can be reached;
  // movenext_inv's own bound, kLastPage, is never the one that stops it.
  static constexpr int kForwardPages = 3;
  static constexpr int kLastPage = 4;
  // A forward step that lands on page kFirstPaleLanding or later with nothing beyond leaves the
  // page-forward control at kDisabledAfterStep rather than kDisabled.
  static constexpr int kFirstPaleLanding = 2;
  // Where the slots of pages already passed wait, outside the window.
  static constexpr double kParkX = 0.45, kParkY = -428.6;
  // The page controls' opacities: enabled, disabled, and disabled after a step forward that
  // landed on page 2 or 3 with nothing beyond.
  static constexpr double kEnabled = 1, kDisabled = 0.5, kDisabledAfterStep = 0.58;

  struct Names {
    std::string strip = "inventory";
    std::string slot = "pos";
  };

  // room: the clip that holds the strip and the page controls next_inv, prev_inv, next_hit, prev_hit.
  Strip(Clip& room, Names names, int items);
  Strip(const Strip&) = delete;  // the clips' printed fields point back here
  Strip& operator=(const Strip&) = delete;

  // Fields by their design names; slot and item lists keep an empty element 0.
  std::array<double, kSlots + 1> xpos{}, ypos{};
  std::array<int, kSlots + 1> free{};   // 1: the slot holds an item
  std::array<int, kSlots + 1> objId{};  // the item in the slot, 0 when empty
  std::vector<int> id, refid;           // per item: its number, the slot that holds it (0: none)
  int scount1 = 0;                      // the page on view
  bool inVar1 = false, inVar2 = false, inVar3 = false;  // pages 1, 2, 3 begin with an item

  int items() const { return items_; }
  Clip& icon(int item);
  Clip& slot(int k);
  const Clip* findIcon(int item) const;

  // First start: the home of every slot, all slots empty, both page controls disabled.
  void recordHomes();
  // The lowest empty slot, marked occupied; 0 when none is left.
  int getfreespace();
  // Gives the item a slot and puts its icon there.
  void addstorage(int item);
  void placeobj(int item);
  // Closes the gap a removal left, one slot a pass, and refreshes the page-forward control.
  void move_inv();
  // Hides the icon, frees its slot, closes the gap. An item not in the strip is left alone.
  void remove(int item);
  bool holds(int item) const;
  int count() const;

  // The icons of these items, which open a close-up when tapped, carry the one shared badge
  // (kLookBadge, a magnifier in the icon's upper right corner), so that a tap that opens rather
  // than takes in hand is expected. The badge is a picture only: a tap on it reaches the icon.
  static constexpr const char* kLookBadge = "StripLookBadge";
  static constexpr const char* kLookBadgeName = "lookBadge";
  static constexpr double kLookBadgeX = 24, kLookBadgeY = -24;
  void badgeInspectable(const std::vector<int>& items);
  bool badged(int item) const;

  // Clears the glow of icons 1 ... I and slots 1 ... I.
  void fillnull();
  void highlight(int item, const Glow& glow);
  // A use of the item in hand that no rule takes, answered alike in every room: its icon shakes
  // its head, a "no" mark stays where the finger landed (`at`, on the stage) and the item's slot
  // flashes red, long enough to be seen after the selection has dropped. Drawing and sound only.
  void refuse(int item, Point at);

  void movenext_inv();
  void moveprev_inv();
  void checkout();

  nlohmann::json toJson() const;
  // Empty while the strip is as it must be after every operation; otherwise what is wrong.
  std::string invariantProblem() const;

 private:
  Clip& strip();
  const Clip* findStrip() const;
  void layout();
  void moveIcon(int item, int k);
  void refreshControls(bool afterForwardStep);
  // The first slot of a page, and whether the strip goes on past page p: the one page rule that
  // checkout, the control and the invariant check all read.
  static int firstSlotOf(int page) { return kPerPage * page + 1; }
  bool morePagesAfter(int page) const;
  bool forwardEnabled() const;
  void setControl(const char* control, const char* cover, bool enabled, double disabledAlpha);
  static int pageOf(int slot) { return (slot - 1) / kPerPage; }
  // The page arrow towards an item that landed on a page out of view glows until the player
  // pages there (or the item leaves): a sixth item must not vanish without a sign.
  void beckonUnseen();

  Clip& room_;
  Names names_;
  int items_;
  std::vector<int> unseen_;  // items taken onto a page out of view, not yet looked at
};

}  // namespace tw
