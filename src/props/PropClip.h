// A scene prop: a clip whose frames run the actions of its script (PropScript.h) each time they
// are shown, whether the prop itself, one of its delays, the room's scene script, another prop or
// a puzzle shows them. It keeps no state of its own between showings of its scene: the room's
// flags hold everything, and the scene script puts it back on the frame the flags call for.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Condition.h"
#include "platform/Clip.h"
#include "props/PropScript.h"

namespace tw {

class ClassRegistry;
class RoomApi;

namespace props {

class PropClip : public Clip {
 public:
  explicit PropClip(std::shared_ptr<const PropScript> script);

  void init() override;
  // The scenes the room shows when this prop jumps: from its hotspots in view and a step under
  // way first, then from the frames it may come to later.
  void prospects(std::vector<Prospect>& out) const override;
  // The one handler of every control the prop arms.
  void press(PointerEvent& e);

 protected:
  // The room the prop stands in: the nearest room above it (a panel's prop finds it as a
  // parent), or else the running room.
  RoomApi* room();

 private:
  void run(const Actions& actions);
  void perform(const act::Stop&);
  void perform(const act::Show& a);
  void perform(const act::PlayFrom& a);
  void perform(const act::After& a);
  void perform(const act::SetFlag& a);
  void perform(const act::SetLater& a);
  void perform(const act::Cover& a);
  void perform(const act::PickUp& a);
  void perform(const act::HideTaken& a);
  void perform(const act::Target& a);
  void perform(const act::Arm& a);
  void perform(const act::Label& a);
  void perform(const act::DriveProp& a);
  void perform(const act::Faces& a);
  void perform(const act::Complete& a);
  void perform(const act::When& a);
  void perform(const act::DimUntil& a);

  void readConditions(const Actions& actions);
  RoomApi* needRoom(const char* what);
  bool holds(RoomApi& r, const Cond& cond);
  void apply(RoomApi& r, const Drive& d);
  Clip* resolve(RoomApi& r, const PropPath& p);

  struct Armed {
    const Control* control;
    int frame;  // the frame whose script armed it
  };
  std::shared_ptr<const PropScript> script_;
  std::map<std::string, Armed> armed_;  // by the control's instance name; "" for the prop itself
  std::map<const Cond*, Condition> conditions_;  // every condition of the script, read once
};

// Registers a prop class: made from its script, declared by what the script reaches.
void addProp(ClassRegistry& classes, const std::string& className, PropScript script);

}  // namespace props
}  // namespace tw
