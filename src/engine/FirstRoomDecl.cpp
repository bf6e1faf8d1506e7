// What the first room's tables require of its symbol, and the faults the tables can hold
// themselves, so that a room 1 that names a missing label, child, flag or item never starts.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/FirstRoomEngine.h"
#include "engine/RoomNames.h"
#include "engine/TableChecks.h"
#include "engine/TablePaths.h"
#include "platform/DotPath.h"
#include "platform/Library.h"

namespace tw {
namespace {

std::string str(int n) { return std::to_string(n); }

// For these four kinds path is a dot path to a clip. SetFlag and ShowLabel keep a flag name or a
// label in the same field, so letting them through would send those words to the child checks.
bool namesClip(const Act& a) {
  return a.kind == Act::Kind::Frame || a.kind == Act::Kind::Play || a.kind == Act::Kind::Hide || a.kind == Act::Kind::Show;
}

// Where a path stands in the tables: for messages, and for where it starts.
struct Place {
  std::string what;
  std::string scene;  // a scene's own line: paths start on that scene's frame; empty: any frame
  const FirstPanel* panel = nullptr;  // a panel's line: "icon" is its item's icon
};

// Hands fn the clip paths of the tables, each with its place. A scene's presses and lines, and a
// rule bound to a scene, carry that label, so their first child is looked for on that frame; a
// rule without a scene and a panel's acts carry an empty one. A press path may arrive empty, so
// the callbacks test for that. Place keeps a pointer into d and must not outlive it.
void forEachPath(const FirstRoomData& d, const std::function<void(const std::string&, const Place&)>& fn) {
  auto acts = [&](const std::vector<Act>& list, const Place& at) {
    for (const auto& a : list)
      if (namesClip(a)) fn(a.path, at);
  };
  for (const auto& s : d.sceneTables) {
    for (const auto& p : s.presses) {
      fn(p.control, {"scene \"" + s.label + "\" press " + p.control, s.label, nullptr});
      fn(p.prop, {"scene \"" + s.label + "\" press " + p.control, s.label, nullptr});
    }
    for (std::size_t i = 0; i < s.lines.size(); ++i) acts(s.lines[i].acts, {"scene \"" + s.label + "\" line " + str(int(i) + 1), s.label, nullptr});
  }
  for (const auto& r : d.rules) {
    acts(r.effects, {"rule " + str(r.rule), r.scene, nullptr});
    if (!r.frameOf.empty()) fn(r.frameOf, {"rule " + str(r.rule), r.scene, nullptr});
  }
  for (const auto& p : d.panels) {
    acts(p.onOpen, {"panel of item " + str(p.item) + " opening", "", &p});
    for (std::size_t i = 0; i < p.onClose.size(); ++i) acts(p.onClose[i].acts, {"panel of item " + str(p.item) + " line " + str(int(i) + 1), "", &p});
  }
}

// Walks the acts of scene lines, of rule effects and of panels opening and closing. alsoOnClose is
// plain code and cannot be walked, so what it touches gets no check from the tables.
void forEachAct(const FirstRoomData& d, const std::function<void(const Act&, const std::string&)>& fn) {
  for (const auto& s : d.sceneTables)
    for (const auto& l : s.lines)
      for (const auto& a : l.acts) fn(a, "scene \"" + s.label + "\"");
  for (const auto& r : d.rules)
    for (const auto& a : r.effects) fn(a, "rule " + str(r.rule));
  for (const auto& p : d.panels) {
    for (const auto& a : p.onOpen) fn(a, "panel of item " + str(p.item));
    for (const auto& l : p.onClose)
      for (const auto& a : l.acts) fn(a, "panel of item " + str(p.item));
  }
}

// Empty conditions are passed on as well; firstRoomConditions drops them itself. A new condition
// field in the tables has to be added here, or it is neither checked with the tables nor parsed in
// advance by the ConditionBook.
void forEachCondition(const FirstRoomData& d, const std::function<void(const std::string&, const std::string&)>& fn) {
  for (const auto& s : d.sceneTables) {
    for (const auto& p : s.presses) fn(p.disarmedWhen, "scene \"" + s.label + "\" press " + p.control);
    for (std::size_t i = 0; i < s.lines.size(); ++i) fn(s.lines[i].when, "scene \"" + s.label + "\" line " + str(int(i) + 1));
  }
  for (const auto& r : d.rules) fn(r.when, "rule " + str(r.rule));
  for (const auto& p : d.panels) {
    for (std::size_t i = 0; i < p.onClose.size(); ++i) fn(p.onClose[i].when, "panel of item " + str(p.item) + " line " + str(int(i) + 1));
    fn(p.keptHiddenWhen, "panel of item " + str(p.item));
    fn(p.removedWhen, "panel of item " + str(p.item));
  }
  fn(d.freefunWhen, "freefun1");
  forEachAct(d, [&](const Act& a, const std::string& where) { fn(a.when, where); });
}

// Frame 0 stands for any frame. With a real frame the child's span must cover it, so of two
// children sharing a name the one present on that frame is found.
const ChildDef* childOf(const Symbol& sym, const std::string& name, int frame) {
  for (const auto& c : sym.children)
    if (c.name == name && (frame == 0 || c.span.covers(frame))) return &c;
  return nullptr;
}

// A null parent gives null, which lets calls be chained without a test in between. A child that is
// missing or is no symbol gives null too.
const Symbol* symbolOf(const Library& lib, const Symbol* parent, const std::string& name) {
  const ChildDef* c = parent ? childOf(*parent, name, 0) : nullptr;
  return c && c->kind == ChildKind::Symbol ? lib.find(c->symbol) : nullptr;
}

// Children the room itself keeps on every frame.
const std::vector<std::string> kAlways{"panel_mc", "next_inv", "prev_inv", "next_hit", "prev_hit", "bck_btn", "panelStop_mc", "stopAction_mc", "walk1_mc"};

}  // namespace

// The engine declares its flags from this list and the table checks test names against it, so both
// know the same flags. With 20 items it starts with 20 taken flags, 20 used flags and one freed
// flag, 41 names, before the room's own follow.
std::vector<std::string> firstRoomFlagNames(const FirstRoomData& d) {
  std::vector<std::string> names;
  for (int i = 1; i <= d.items; ++i) names.push_back(room1TakenFlag(i));
  for (int i = 1; i <= d.items; ++i) names.push_back(numbered(tw::names::kRoom1Used, i));
  names.push_back(freedFlag(1));
  // Seeded with the built-in names, so a table flag or a guard that repeats one of them, or an
  // earlier table name, is not listed again.
  std::set<std::string> seen(names.begin(), names.end());
  auto add = [&](const std::string& f) {
    if (!f.empty() && seen.insert(f).second) names.push_back(f);
  };
  for (const auto& f : d.flags) add(f);
  for (const auto& p : d.panels) add(p.guard);
  return names;
}

std::vector<std::string> firstRoomConditions(const FirstRoomData& d) {
  std::set<std::string> texts;
  forEachCondition(d, [&](const std::string& text, const std::string&) {
    if (!text.empty()) texts.insert(text);
  });
  return {texts.begin(), texts.end()};
}

std::vector<std::string> firstRoomDataProblems(const FirstRoomData& d) {
  std::vector<std::string> out;
  TableChecks check(out, d.items, firstRoomFlagNames(d));
  auto label = [&](const std::string& l, const std::string& where) {
    if (FirstRoomEngine::frameOfLabel(l) == 0) out.push_back(where + " names \"" + l + "\", which is no scene of the room");
  };
  forEachCondition(d, [&](const std::string& text, const std::string& where) { check.condition(text, where); });
  forEachAct(d, [&](const Act& a, const std::string& where) {
    if (a.kind == Act::Kind::SetFlag) check.flag(a.path, where);
    if (a.kind == Act::Kind::Remove) check.item(a.n, where);
    if (a.kind == Act::Kind::ShowLabel) label(a.path, where);
    // FirstRoomEngine::freefun returns at once for a number other than 1, so such an act would do
    // nothing and say nothing.
    if (a.kind == Act::Kind::FreeFun && a.n != 1) out.push_back(where + " runs freefun" + str(a.n) + "; the room has freefun1 only");
    if (a.kind == Act::Kind::Call) out.push_back(where + " holds a call of the shared engine, which the first room does not run");
    if (namesClip(a) && a.path.empty()) out.push_back(where + " names no clip");
  });
  std::set<std::string> scenes;
  for (const auto& s : d.sceneTables) {
    label(s.label, "a scene");
    if (!scenes.insert(s.label).second) out.push_back("scene \"" + s.label + "\" is listed twice");
    for (int n : s.offers) check.item(n, "scene \"" + s.label + "\"");
  }
  std::set<int> rules;
  for (const auto& r : d.rules) {
    check.item(r.item, "rule " + str(r.rule));
    if (!rules.insert(r.rule).second) out.push_back("rule " + str(r.rule) + " is listed twice");
    if (!r.scene.empty()) label(r.scene, "rule " + str(r.rule));
    // Item and target alone make a clash here, even when scene, panel state or condition differ.
    // Asking for the lower number in other reports a pair once: rules 3 and 8 are named when r is
    // 8, not when r is 3. Two rules with the same number are caught by the set above.
    for (const auto& other : d.rules)
      if (&other != &r && other.rule < r.rule && other.item == r.item && other.target == r.target)
        out.push_back("rules " + str(other.rule) + " and " + str(r.rule) + " both take item " + str(r.item) + " on target " + str(r.target));
  }
  std::set<int> panelItems;
  std::set<std::string> closes;
  for (const auto& p : d.panels) {
    check.item(p.item, "a panel");
    if (!panelItems.insert(p.item).second) out.push_back("item " + str(p.item) + " opens two panels");
    if (!closes.insert(p.close).second) out.push_back("close control \"" + p.close + "\" closes two panels");
    if (p.removedWhen.empty() != p.guard.empty()) out.push_back("panel of item " + str(p.item) + ": a removal needs both its condition and its guard");
  }
  // A second pass, because a panel may lock the flag of one listed after it and panelItems is
  // complete only now.
  for (const auto& p : d.panels)
    for (int n : p.otherLocks)
      if (!panelItems.count(n)) out.push_back("panel of item " + str(p.item) + " locks p" + str(n) + ", which no panel owns");
  for (const auto& s : d.pickUps) {
    check.item(s.item, "pick-up steps");
    for (int n : s.clearLocks)
      if (!panelItems.count(n)) out.push_back("the pick-up of item " + str(s.item) + " clears p" + str(n) + ", which no panel owns");
  }
  if (d.freefunItem) check.item(d.freefunItem, "freefun1");
  return out;
}

// Children are gathered in sets per label, so a child wanted by several tables is asked for once
// under that label. Paths tied to no scene go under the empty label.
ClassDecl firstRoomDecl(const FirstRoomData& d) {
  ClassDecl decl;
  for (int k = 1; k <= d.scenes; ++k) decl.labels.push_back("s" + str(k));
  decl.labels.push_back("hom");
  decl.labels.push_back("startpage");
  // One frame before "s1" and one after the last scene: 20 scenes need 22 frames.
  decl.minFrames = d.scenes + 2;
  std::map<std::string, std::set<std::string>> byScene;
  for (int k = 1; k <= d.scenes; ++k) byScene["s" + str(k)].insert(kAlways.begin(), kAlways.end());
  for (const auto& p : d.panels) byScene["s1"].insert(p.panel);
  for (int k = 1; k <= d.hotspots; ++k) byScene["s1"].insert("hit" + str(k));
  for (const auto& s : d.sceneTables) {
    auto& names = byScene[s.label];
    for (int t : s.targets) names.insert("hitobj" + str(t));
    for (int n : s.offers) names.insert(room1PickUp(n));
    if (s.playAgain) names.insert("playag_btn");
  }
  std::set<std::string> anywhere;
  for (const auto& p : d.panels) anywhere.insert(p.panel);
  forEachPath(d, [&](const std::string& path, const Place& at) {
    if (path.empty()) return;
    // Only the first segment is a child of the room; firstRoomLayoutProblems follows the rest. In
    // a panel's lines "icon" starts in the strip instead, so it is no child to ask for here.
    std::string first = dotSegments(path).front();
    if (at.panel && first == "icon") return;
    if (at.scene.empty()) anywhere.insert(first);
    else byScene[at.scene].insert(first);
  });
  for (const auto& [label, names] : byScene) decl.children.push_back({label, {names.begin(), names.end()}});
  decl.children.push_back({"", {anywhere.begin(), anywhere.end()}});
  return decl;
}

std::vector<std::string> firstRoomLayoutProblems(const Library& lib, const Symbol& room, const FirstRoomData& d) {
  std::vector<std::string> out;
  for (int k = 1; k <= d.scenes; ++k) {
    // The engine's frame 2 script and frameOfLabel count on this offset: "s3" has to stand on
    // frame 4. A label that is absent gives 0 and is passed over, as firstRoomDecl already asks
    // for it.
    int at = room.frameOf("s" + str(k));
    if (at && at != k + 1) out.push_back("label \"s" + str(k) + "\" stands on frame " + str(at) + "; the room shows scene K on frame K + 1");
  }
  const Symbol* strip = symbolOf(lib, &room, "panel_mc");
  if (strip) {
    // The slots are a fixed 30 whatever the number of items, while the icons follow d.items.
    for (int k = 1; k <= 30; ++k)
      if (!childOf(*strip, numbered(tw::names::kRoom1Slot, k), 0)) out.push_back("panel_mc has no slot \"" + numbered(tw::names::kRoom1Slot, k) + "\"");
    for (int n = 1; n <= d.items; ++n)
      if (!childOf(*strip, "obj" + str(n), 0)) out.push_back("panel_mc has no icon \"obj" + str(n) + "\" for item " + str(n));
  }
  for (const auto& p : d.panels) {
    const Symbol* panel = symbolOf(lib, &room, p.panel);
    if (panel && !childOf(*panel, p.close, 0)) out.push_back(p.panel + " has no close control \"" + p.close + "\"");
  }
  forEachPath(d, [&](const std::string& path, const Place& at) {
    if (path.empty()) return;
    auto names = dotSegments(path);
    std::string missing;
    if (at.panel && names.front() == "icon") {
      // For the panel of item 4, "icon" is obj4 inside panel_mc, so the rest of the path is
      // followed from that symbol and not from the room.
      missing = missingBelowIcon(lib, symbolOf(lib, strip, "obj" + str(at.panel->item)), path);
    } else {
      const int frame = at.scene.empty() ? 0 : room.frameOf(at.scene);
      if (!childOf(room, names.front(), frame))
        missing = "no child \"" + names.front() + "\" in " + room.name + (at.scene.empty() ? "" : " on \"" + at.scene + "\"");
      else missing = missingBelowFirst(lib, room, path, frame);
    }
    if (!missing.empty()) out.push_back(at.what + " reaches \"" + path + "\": " + missing);
  });
  return out;
}

}  // namespace tw
