// The more-games panel `gamesPanel_mc`: a sheet that slides up over the screen with the maker's
// other titles in a list (`clip_mc`, tiles link1 ... link17) that the two arrows move one tile at
// a time; a tile opens its store page, `close_mc` slides the sheet away again.
#pragma once

#include <array>
#include <string>

#include "platform/Clip.h"
#include "services/StoreLinks.h"

namespace tw {

struct ClassDecl;

class MoreGamesPanel : public Clip {
 public:
  static ClassDecl declaration();

  // Where the root puts the sheet: open over the screen, or parked below it.
  static constexpr double kOpenY = 364, kClosedY = 1500;
  static constexpr double kSlideSeconds = 0.7;

  bool movePanVar = false;                                     // a list move is running
  std::array<std::string, settings::kMoreGamesTiles + 1> linkArray;  // element 0 empty

  void init() override;
  void describeFields(nlohmann::json& fields) const override;

  void upFun(PointerEvent&);
  void downFun(PointerEvent&);
  void linkAddFun(PointerEvent& e);
  void closeBtnFun(PointerEvent&);
  // Slides the sheet up (kOpenY) or away (kClosedY) over kSlideSeconds.
  void slideTo(double targetY);

  // The tile number in a tile's instance name: "link7" is 7, "link12" is 12; 0 for anything else.
  static int tileNumber(const std::string& name);

 private:
  void setUp();
  void pulseArrows(bool on);

  bool pulsing_ = false;
  void move(double by);
  // Only the tiles that meet the window, at the list's y now or at `otherY`, are drawn: the sheet
  // covers a tile's edges beyond the window, but not a whole list sliding past its ends.
  void showTilesNear(double otherY);
};

}  // namespace tw
