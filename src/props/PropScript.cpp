/*
 * Works on prop scripts as data, without running them. twinOf() copies a script but keeps only
 * what shapes the picture, while propDecl() walks one to gather the child names reached on each
 * frame and the highest frame number needed. Both go into nested action lists by recursion, and
 * takenFlagOf() supplies the flag when a twin swaps a pick-up for a hidden item.
 */
#include "props/PropScript.h"

#include <algorithm>
#include <map>
#include <type_traits>

#include "engine/RoomNames.h"

namespace tw::props {
namespace {

Actions twinActions(const Actions& in) {
  Actions out;
  for (const Action& a : in) {
    std::visit(
        [&out](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, act::Stop> || std::is_same_v<T, act::Show> || std::is_same_v<T, act::Faces> ||
                        std::is_same_v<T, act::HideTaken> || std::is_same_v<T, act::DimUntil>) {
            out.push_back(Action{x});
          } else if constexpr (std::is_same_v<T, act::PickUp>) {
            // The twin still hides a taken item but arms no press. A name without a known flag
            // gives an empty one here, which PropClip reports as a fault when the frame runs.
            out.push_back(Action{act::HideTaken{x.name, takenFlagOf(x.name)}});
          } else if constexpr (std::is_same_v<T, act::When>) {
            Actions kept = twinActions(x.then);
            // A condition left with no actions is dropped, as when it held only a SetFlag.
            if (!kept.empty()) out.push_back(Action{act::When{x.cond, std::move(kept)}});
          }
          // Everything else acts on the room or takes input: a picture-only copy does none of it.
        },
        a.v);
  }
  return out;
}

class DeclBuilder {
 public:
  void frameNamed(int f) { frames_ = std::max(frames_, f); }
  void reach(int f, const std::string& child) {
    auto& names = children_[f];
    if (std::find(names.begin(), names.end(), child) == names.end()) names.push_back(child);
  }
  void reachOwn(int f, const Drive& d) {
    if (d.prop.from != From::Own || d.prop.path.empty()) return;
    // Only the first step of the path is this prop's own child: "lamp.t1" reaches "lamp". Without
    // a dot, find() gives npos and substr() takes the whole path.
    reach(f, d.prop.path.substr(0, d.prop.path.find('.')));
  }

  void collect(int f, const Actions& actions) {
    for (const Action& a : actions) std::visit([this, f](const auto& x) { add(f, x); }, a.v);
  }

  ClassDecl decl() const {
    ClassDecl d;
    for (const auto& [f, names] : children_) d.children.emplace_back(std::to_string(f), names);
    d.minFrames = frames_;
    return d;
  }

 private:
  // std::visit needs an overload for each alternative of Action, so a new kind of action fails to
  // compile until it is given one here; twinActions() would just leave it out.
  void add(int, const act::Stop&) {}
  void add(int, const act::Show& x) { frameNamed(x.frame); }
  void add(int, const act::PlayFrom& x) { frameNamed(x.frame); }
  void add(int f, const act::After& x) { collect(f, x.then); }
  void add(int, const act::SetFlag&) {}
  void add(int, const act::SetLater&) {}
  void add(int, const act::Cover&) {}
  void add(int f, const act::PickUp& x) { reach(f, x.name); }
  void add(int f, const act::HideTaken& x) { reach(f, x.name); }
  void add(int f, const act::Target& x) { reach(f, x.name); }
  void add(int f, const act::Arm& x) {
    if (!x.name.empty()) reach(f, x.name);
    const Control& c = x.control;
    if (c.drive) reachOwn(f, *c.drive);
    // A control with no target of its own moves to the next frame, so one armed on frame 2 needs
    // at least 3 frames.
    if (c.frame) frameNamed(c.frame);
    else if (c.playFrom) frameNamed(c.playFrom);
    else if (c.label.empty() && !c.onlyRefuses) frameNamed(f + 1);
  }
  void add(int, const act::Label&) {}
  void add(int f, const act::DriveProp& x) { reachOwn(f, x.drive); }
  void add(int f, const act::Faces& x) {
    for (int k = 1; k <= x.tiles(); ++k) reach(f, "s" + std::to_string(k));
  }
  void add(int, const act::Complete&) {}
  void add(int f, const act::When& x) { collect(f, x.then); }
  void add(int f, const act::DimUntil& x) {
    for (const auto& n : x.names) reach(f, n);
  }

  // Starts at 1, so even an empty script asks for one frame.
  int frames_ = 1;
  std::map<int, std::vector<std::string>> children_;
};

}  // namespace

std::string takenFlagOf(const std::string& name) {
  // The family is told by its prefix: a pick-up and a piece have names of one length.
  if (name.rfind(names::kPickUp, 0) == 0)
    if (int n = numberAfter(name, names::kPickUp)) return takenFlag(n);
  // A number of 0 counts as no match, and the name goes on to the next test.
  if (name.rfind(names::kPiece, 0) == 0)
    if (int k = numberAfter(name, names::kPiece)) return pieceFlag(k);
  // The first room's scene items: sobj<N>_mc, taken when t<N> is true.
  if (int n = room1PickUpItem(name)) return room1TakenFlag(n);
  return {};
}

// A count of 3 gives frames 1, 2 and 3; zero or less gives an empty script.
PropScript stillFrames(int frames) {
  PropScript s;
  for (int k = 1; k <= frames; ++k) s.push_back(frame(k, {stop()}));
  return s;
}

PropScript twinOf(const PropScript& holder) {
  PropScript twin;
  for (const FrameScript& f : holder) twin.push_back(FrameScript{f.frame, twinActions(f.actions)});
  return twin;
}

ClassDecl propDecl(const PropScript& script) {
  DeclBuilder b;
  for (const FrameScript& f : script) {
    b.frameNamed(f.frame);
    b.collect(f.frame, f.actions);
  }
  return b.decl();
}

}  // namespace tw::props
