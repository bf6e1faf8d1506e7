// The machinery rooms 2 to 5 run on: scenes by label, hotspots and the back stack, the covers,
// the inventory strip, close-up panels, use rules, removals and the completion. A room class
// derives from it, hands it its RoomData and adds its few own handlers; the engine names no room.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Condition.h"
#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "engine/RoomData.h"
#include "engine/RoomNames.h"
#include "engine/PanelPickUps.h"
#include "engine/Strip.h"
#include "platform/ClassRegistry.h"
#include "platform/Clip.h"

namespace tw {

class RootApi;

class RoomEngine : public Clip, public RoomApi {
 public:
  explicit RoomEngine(RoomData data);

  // The label rule: frame 1 "bg1", frames 2-7 "s1"-"s6", frame 8 "s43", frame n >= 9 "s" + (n - 2).
  static std::string labelOfFrame(int frame);
  static int frameOfLabel(const std::string& label);  // 0 for a text that is no label of the rule

  // Room fields by their design names.
  bool gameStart = false;
  std::vector<std::string> backArray;
  std::vector<std::string> zoomarr;   // index 0 holds the empty text
  std::vector<std::string> zoomarr1;
  int dummy = 0;  // the selected icon, by its item number; 0: none
  bool panelvar1 = false;
  int openPanel = 0;  // the panel that is open, 0: none
  Strip strip;
  Glow glowVarh{0xFFFFFF, 7, 7, 1};
  // What lies to be taken in the open panel pulses.
  PanelPickUps takeables;

  // What props and puzzles ask of the running room.
  Flags& flags() override { return flags_; }
  Clip& roomClip() override { return *this; }
  void showScene(const std::string& label) override;
  void freefun(int n) override;
  void removeItem(int item) override;
  void addItem(int item) override;
  void showStopCover(bool shown) override;
  void armPickUp(Clip& pickup) override;
  void armTarget(Clip& target) override;
  void armPiece(Clip& piece) override;
  void completeRoom() override;
  // tweeningFuncN: cancels the room timer; 500 ms later the root shows the room's next screen.
  void tweeningFunc() override;

  // Handlers, armed on the controls whose names they read.
  void hitfun(PointerEvent& e);       // hit<K>: zoomarr[K]
  void hitjfun(PointerEvent& e);      // hitj<K>: zoomarr1[K]
  void hitafun(PointerEvent& e);      // hita, hita<N>, hitc: their fixed labels
  void backfun(PointerEvent& e);
  void addfun(PointerEvent& e);       // object<N>
  // wheels<K>, a piece of the stacked item: hidden, k<K> set, the item claims its one slot. A
  // room that counts its pieces overrides it and calls this first.
  virtual void addfun1(PointerEvent& e);
  void selectfn(PointerEvent& e);     // obj<N>
  void closefunc(PointerEvent& e);    // close<i>
  void hitfunction(PointerEvent& e);  // hitobj<T>
  void movenext_inv(PointerEvent& e);
  void moveprev_inv(PointerEvent& e);

  void startGame();
  void stagefix();
  void fillnull() { strip.fillnull(); }

  const RoomData& tables() const { return data_; }
  bool holds(const std::string& condition) const;
  // Runs acts in order; base: where paths start; icon: the item whose icon "icon" names.
  void runActs(const std::vector<Act>& acts, Clip& base, int icon = 0);
  // Empty while the strip, the selection and the panel agree; otherwise what is wrong.
  std::string invariantProblem() const;
  // Adds a check, run after every event, that faults as soon as the running room breaks them.
  static void addInvariantCheck(Runtime& rt);

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  // The back step, the scenes the hotspots on view lead to, the panels of the items held.
  void prospects(std::vector<Prospect>& out) const override;

 protected:
  RootApi* root() const;

 private:
  void mainView();
  void sceneScript(const Scene& scene);
  void armScene(const Scene& scene);
  void openPanelOf(const Panel& panel);
  const Clip* openPanelClip() const;  // the panel on show, null when none
  void fire(const UseRule& rule);
  void answerEmptyHand(int target);
  void bounceFurniture(PointerEvent& e);
  const Panel* panelOfItem(int item) const;
  const Panel* panelNumbered(int n) const;
  std::string backLabelOf(const std::string& scene) const;
  void registerInspectors();
  void reportProblems();
  template <class Handler>
  void arm(Clip& c, Handler h) {
    c.buttonMode = true;
    c.on(Pointer::Down, this, h);
  }

  RoomData data_;
  Flags flags_;
  ConditionBook conditions_;
  bool completing_ = false;
};


// The running room of the shared engine, found through the root's bgClip.
RoomEngine* runningRoomEngine(Runtime& rt);

// What a room's code needs of its symbol, built from its tables: the labels it shows and the
// children it reaches on each scene. The library is checked against it when it loads.
ClassDecl roomDecl(const RoomData& data);
// Faults inside the tables themselves: items out of range, undeclared flags, unknown removals.
std::vector<std::string> roomDataProblems(const RoomData& data);
// What the class declaration cannot see: the label rule, the strip's slots and icons, the panels'
// close controls and the children that paths reach below the room's own.
std::vector<std::string> roomLayoutProblems(const Library& library, const Symbol& room, const RoomData& data);
// Every flag a room declares: the families, the room's own and the guards of its panel endings.
std::vector<std::string> roomFlagNames(const RoomData& data);
// Every condition text the tables hold, for parsing them once.
std::vector<std::string> roomConditions(const RoomData& data);

// Registers a room class under its class name. The class has `static RoomData roomData()` and
// hands it to the engine in its default constructor; the declaration is built from the same tables.
template <class Room>
void registerRoom(ClassRegistry& classes, const std::string& className) {
  // The tables against the layout are checked when the library loads, before anyone plays.
  classes.add(
      className, [] { return std::make_shared<Room>(); }, roomDecl(Room::roomData()),
      [](const Library& library, const Symbol& room) {
        RoomData data = Room::roomData();
        std::vector<std::string> problems = roomDataProblems(data);
        for (auto& p : roomLayoutProblems(library, room, data)) problems.push_back(std::move(p));
        return problems;
      });
}

}  // namespace tw
