#include "props/PropScript.h"

#include <algorithm>
#include <map>
#include <type_traits>

namespace tw::props {
namespace {

// The number after a fixed prefix of an instance name ("object12" gives "12"), or empty.
std::string numberAfter(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return {};
  std::string digits = name.substr(prefix.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos) return {};
  return digits;
}

Actions twinActions(const Actions& in) {
  Actions out;
  for (const Action& a : in) {
    std::visit(
        [&out](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, act::Stop> || std::is_same_v<T, act::Show> || std::is_same_v<T, act::Faces> ||
                        std::is_same_v<T, act::HideTaken>) {
            out.push_back(Action{x});
          } else if constexpr (std::is_same_v<T, act::PickUp>) {
            out.push_back(Action{act::HideTaken{x.name, takenFlagOf(x.name)}});
          } else if constexpr (std::is_same_v<T, act::When>) {
            Actions kept = twinActions(x.then);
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
    if (c.frame) frameNamed(c.frame);
    else if (c.playFrom) frameNamed(c.playFrom);
    else if (c.label.empty()) frameNamed(f + 1);
  }
  void add(int, const act::Label&) {}
  void add(int f, const act::DriveProp& x) { reachOwn(f, x.drive); }
  void add(int f, const act::Faces& x) {
    for (int k = 1; k <= x.tiles(); ++k) reach(f, "s" + std::to_string(k));
  }
  void add(int, const act::Complete&) {}
  void add(int f, const act::When& x) { collect(f, x.then); }

  int frames_ = 1;
  std::map<int, std::vector<std::string>> children_;
};

}  // namespace

std::string takenFlagOf(const std::string& name) {
  if (std::string n = numberAfter(name, "object"); !n.empty()) return "n" + n;
  if (std::string k = numberAfter(name, "wheels"); !k.empty()) return "k" + k;
  // The first room's scene items: sobj<N>_mc, taken when t<N> is true.
  const std::string tail = "_mc";
  if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
    if (std::string n = numberAfter(name.substr(0, name.size() - tail.size()), "sobj"); !n.empty()) return "t" + n;
  return {};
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
