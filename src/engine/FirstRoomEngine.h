// The machinery the first room runs on. It does the job of RoomEngine with the first room's own
// names and rules: the strip is panel_mc with ref1 ... ref30, every item has its own pick-up
// handler objectfun<N> on sobj<N>_mc, selecting is takeObject and using is leaveObject, whose
// rules also know the scene on view and whether a close-up panel is open; seven panels keep lock
// flags p<N> of their own and of each other. The strip, its paging, the glow and the panel slide
// are the shared ones (Strip, PanelSlide); the room class only hands over its tables.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Condition.h"
#include "engine/FirstRoomData.h"
#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "engine/PanelPickUps.h"
#include "engine/Strip.h"
#include "platform/ClassRegistry.h"
#include "platform/Clip.h"

namespace tw {

class RootApi;

class FirstRoomEngine : public Clip, public RoomApi {
 public:
  explicit FirstRoomEngine(FirstRoomData data);

  // Frame 1 plays on to the main view; "s<K>" is frame K + 1; frame 22 leads to "startpage".
  static int frameOfLabel(const std::string& label);

  // Room fields by their design names.
  bool gameStart = false;
  int totalObjects = 20;
  int dummyObject = 0;  // the selected icon, by its item number; 0: none
  bool stageFixed = false;
  std::vector<std::string> backArray;
  int cnlt = 0;  // digits typed on the phone keypad so far
  Strip strip;
  Glow glowVarh{0xFFFFFF, 7, 7, 1};
  // What lies to be taken in an open panel pulses.
  PanelPickUps takeables;

  // The lock flags p<N> of the close-up panels: set while a panel that claims them is open.
  bool locked(int item) const;

  // What props and puzzles ask of the running room.
  Flags& flags() override { return flags_; }
  Clip& roomClip() override { return *this; }
  void showScene(const std::string& label) override { gotoAndStop(label); }
  void freefun(int n) override;
  void removeItem(int item) override;
  void addItem(int item) override;
  // The first room has one blocker, panelStop_mc, for open panels and for animations alike.
  void showStopCover(bool shown) override;
  void armPickUp(Clip& pickup) override;
  void armTarget(Clip& target) override;
  void armPiece(Clip& piece) override;
  void tweeningFunc() override;
  void completeRoom() override;

  // Handlers.
  void hitfun(PointerEvent& e);
  void previousFrame(PointerEvent& e);
  void objectfun(PointerEvent& e);  // objectfun1 ... objectfun20, by the number in sobj<N>_mc
  void takeObject(PointerEvent& e);
  void leaveObject(PointerEvent& e);
  void closePanel(PointerEvent& e);
  void movenext_inv(PointerEvent&) { strip.movenext_inv(); }
  void moveprev_inv(PointerEvent&) { strip.moveprev_inv(); }
  void playagfun(PointerEvent& e);
  void walkfun(PointerEvent& e);

  void startGame();
  void changeFrame(const std::string& label);
  void fillnull() { strip.fillnull(); }
  void addf() { removeItem(7); }
  bool panelOpen() const;  // the blocker is up: what the rules call "panel open"
  bool holds(const std::string& condition) const;
  void runActs(const std::vector<Act>& acts, Clip& base, int icon = 0);

  const FirstRoomData& tables() const { return data_; }
  std::string invariantProblem() const;
  static void addInvariantCheck(Runtime& rt);

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  // The back step, the scenes the main view's hotspots lead to, the panels of the items held.
  void prospects(std::vector<Prospect>& out) const override;

 protected:
  RootApi* root() const;

 private:
  void mainView();
  void sceneEntry(const FirstScene& scene);
  void armScene(const FirstScene& scene);
  void arm(Clip& c, void (FirstRoomEngine::*h)(PointerEvent&));
  void openPanel(const FirstPanel& p);
  void claim(const FirstPanel& p);
  void release(const FirstPanel& p);
  void freeLocks(const std::vector<int>& items);
  bool fits(const FirstRule& r, int item, int target) const;
  void fire(const FirstRule& r);
  const FirstPanel* panelOf(int item) const;
  const FirstPanel* panelClosedBy(const std::string& close) const;
  const FirstScene* sceneNamed(const std::string& label) const;
  void registerInspectors();
  void reportProblems();

  FirstRoomData data_;
  Flags flags_;
  ConditionBook conditions_;
  // Which panels are open, and the lock flags each of them holds.
  std::map<int, std::vector<int>> claims_;
  bool completing_ = false;
};

// The running first room, found through the root's bgClip.
FirstRoomEngine* runningFirstRoom(Runtime& rt);

ClassDecl firstRoomDecl(const FirstRoomData& data);
std::vector<std::string> firstRoomDataProblems(const FirstRoomData& data);
std::vector<std::string> firstRoomLayoutProblems(const Library& library, const Symbol& room, const FirstRoomData& data);
std::vector<std::string> firstRoomFlagNames(const FirstRoomData& data);
std::vector<std::string> firstRoomConditions(const FirstRoomData& data);

template <class Room>
void registerFirstRoom(ClassRegistry& classes, const std::string& className) {
  classes.add(
      className, [] { return std::make_shared<Room>(); }, firstRoomDecl(Room::roomData()),
      [](const Library& library, const Symbol& room) {
        FirstRoomData data = Room::roomData();
        std::vector<std::string> problems = firstRoomDataProblems(data);
        for (auto& p : firstRoomLayoutProblems(library, room, data)) problems.push_back(std::move(p));
        return problems;
      });
}

}  // namespace tw
