// The words a scene prop is written in. A prop's script lists, frame by frame, the actions that
// run each time that frame is shown, so a room writes its props as short tables that read like
// its design:
//
//   // sofa: pressing seat1 sets ph1 and opens it; frame 2 offers items 1 and 2
//   const PropScript kSofa = {
//       frame(1, {stop(), control("seat1", {.flag = "ph1"})}),
//       frame(2, {stop(), pickUp("object1"), pickUp("object2")}),
//   };
//
// PropClip (PropClip.h) plays such a script; propDecl() derives from it the children and frame
// count the prop's symbol must have, so a layout that lacks one is refused at load.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/ClassRegistry.h"

namespace tw::props {

struct Action;
using Actions = std::vector<Action>;

// A condition on the room's flags, written as the room's own tables write them: names joined by
// & and |, ! in front, brackets ("use2 & openhouse", "ph8 & !ph9"); empty always holds.
using Cond = std::string;

// Where a driven prop is found: a dot path of instance names from the prop itself, from its
// parent, or from the room clip ("panel1_mc.coffemaker.t1").
enum class From { Own, Parent, Room };
struct PropPath {
  From from = From::Room;
  std::string path;
};
inline PropPath own(std::string path) { return {From::Own, std::move(path)}; }
inline PropPath inParent(std::string path) { return {From::Parent, std::move(path)}; }
inline PropPath inRoom(std::string path) { return {From::Room, std::move(path)}; }

// What a driven prop does: given an alpha if one is named (a signal drawn transparent until it
// plays), then shown a frame or played from one.
struct Move {
  int show = 0;
  int play = 0;
  std::optional<double> alpha{};
};
struct Drive {
  PropPath prop;
  Move move;
};

// A control's handler, in this order: test the condition (when it fails nothing happens and the
// control stays armed); set the flag; drive the other prop; then show `frame`, or play from
// `playFrom`, or have the room show `label` (a scene hotspot), or else show the frame after the
// one that armed the control. A control that only refuses answers every press as one made before
// its condition (the prop shakes its head, a "no" mark where it was pressed) and changes nothing:
// a button whose turn has not come, a drawer that opens by other means.
struct Control {
  Cond when{};
  std::string flag{};
  std::optional<Drive> drive{};
  int frame = 0;
  int playFrom = 0;
  std::string label{};
  bool onlyRefuses = false;
};

namespace act {
struct Stop {};
struct Show {
  int frame;
};
struct PlayFrom {
  int frame;
};
// A one-shot delay counted from the moment the frame is shown; it belongs to the prop, so it
// dies with the prop's scene, and it acts only while the prop still shows that frame.
struct After {
  int ms;
  Actions then;
};
struct SetFlag {
  std::string flag;
};
// A flag that must become true even if the player leaves the scene first: scheduled on the room.
struct SetLater {
  int ms;
  std::string flag;
};
struct Cover {
  bool shown;
};
// Armed by the room as its scene script arms one: hidden at once when already taken.
struct PickUp {
  std::string name;
  bool piece = false;  // a wheel piece: the room's addfun1 instead of addfun
};
struct HideTaken {
  std::string name;
  std::string takenFlag;
};
struct Target {
  std::string name;
};
struct Arm {
  std::string name;  // empty: the prop itself is the control
  Control control;
};
struct Label {
  std::string label;
};
struct DriveProp {
  Drive drive;
};
// Tiles s1 ... sN show the given faces, or a fresh draw of lo ... hi, tile k entry k.
struct Faces {
  std::vector<int> fixed;
  int lo = 0, hi = 0;
  int tiles() const { return fixed.empty() ? hi - lo + 1 : static_cast<int>(fixed.size()); }
};
// The room's completion (its own steps, then its tweeningFuncN 300 ms later).
struct Complete {};
struct When {
  Cond cond;
  Actions then;
};
// Own children drawn not-yet (dimmed) while any of the gate flags is false; they brighten the
// moment the last one turns true, while the frame is still on show. Drawing only.
struct DimUntil {
  std::vector<std::string> gates;
  std::vector<std::string> names;
};
}  // namespace act

struct Action {
  std::variant<act::Stop, act::Show, act::PlayFrom, act::After, act::SetFlag, act::SetLater, act::Cover, act::PickUp,
               act::HideTaken, act::Target, act::Arm, act::Label, act::DriveProp, act::Faces, act::Complete, act::When,
               act::DimUntil>
      v;
};

struct FrameScript {
  int frame;
  Actions actions;
};
using PropScript = std::vector<FrameScript>;

// The taken flag of a pick-up: object<N> gives n<N>, a wheel piece wheels<K> gives k<K>, the first
// room's sobj<N>_mc gives t<N>; empty
// for any other name.
std::string takenFlagOf(const std::string& pickUpName);

// The vocabulary.
inline FrameScript frame(int n, Actions actions) { return {n, std::move(actions)}; }
inline Action stop() { return {act::Stop{}}; }
inline Action show(int frame) { return {act::Show{frame}}; }  // at once: a keeper frame
inline Action playFrom(int frame) { return {act::PlayFrom{frame}}; }
inline Action after(int ms, Actions then) { return {act::After{ms, std::move(then)}}; }
inline Action set(std::string flag) { return {act::SetFlag{std::move(flag)}}; }
inline Action setLater(int ms, std::string flag) { return {act::SetLater{ms, std::move(flag)}}; }
inline Action showCover() { return {act::Cover{true}}; }
inline Action hideCover() { return {act::Cover{false}}; }
inline Action pickUp(std::string name) { return {act::PickUp{std::move(name), false}}; }
inline Action piece(std::string name) { return {act::PickUp{std::move(name), true}}; }
inline Action hideTaken(const std::string& name) { return {act::HideTaken{name, takenFlagOf(name)}}; }
inline Action hideTaken(std::string name, std::string flag) { return {act::HideTaken{std::move(name), std::move(flag)}}; }
inline Action target(std::string name) { return {act::Target{std::move(name)}}; }
inline Action control(std::string name, Control c) { return {act::Arm{std::move(name), std::move(c)}}; }
inline Action selfControl(Control c) { return {act::Arm{"", std::move(c)}}; }
inline Action hotspot(std::string name, std::string label) {
  Control c;
  c.label = std::move(label);
  return {act::Arm{std::move(name), std::move(c)}};
}
inline Action refusal(std::string name) {
  Control c;
  c.onlyRefuses = true;
  return {act::Arm{std::move(name), std::move(c)}};
}
inline Action label(std::string l) { return {act::Label{std::move(l)}}; }
inline Action drive(PropPath prop, Move move) { return {act::DriveProp{Drive{std::move(prop), move}}}; }
inline Action faces(std::vector<int> fixed) { return {act::Faces{std::move(fixed), 0, 0}}; }
inline Action randomFaces(int lo, int hi) { return {act::Faces{{}, lo, hi}}; }
inline Action completion() { return {act::Complete{}}; }
inline Action when(Cond cond, Actions then) { return {act::When{std::move(cond), std::move(then)}}; }
inline Action dimUntil(std::vector<std::string> gates, std::vector<std::string> names) {
  return {act::DimUntil{std::move(gates), std::move(names)}};
}

// The display twin of a holder: the same frames, each stopping where the holder stops and
// falling back where it falls back, showing its faces, hiding the items already taken, and
// arming, setting and starting nothing.
PropScript twinOf(const PropScript& holder);

// A picture of several frames that stands on whichever frame it is shown, never playing on by
// itself: a display that other props and puzzles set.
PropScript stillFrames(int frames);

// What the prop's symbol must hold: on each scripted frame the children its actions reach there
// (controls, pick-ups, targets, tiles, its own driven children), and as many frames as the
// script names.
ClassDecl propDecl(const PropScript& script);

}  // namespace tw::props
