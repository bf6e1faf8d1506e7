// What a room's tables require of its symbol, and the faults the tables can hold themselves, so
// that a room that names a label, a child or an item that is not there never starts.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/RoomEngine.h"
#include "engine/RoomNames.h"
#include "engine/TableChecks.h"
#include "engine/TablePaths.h"
#include "platform/DotPath.h"
#include "platform/Library.h"

namespace tw {
namespace {

std::string str(int n) { return std::to_string(n); }

// For these four kinds the path is a clip path. Other kinds keep a flag or a label there, or
// nothing, so the clip checks must pass them by.
bool namesClip(const Act& a) {
  return a.kind == Act::Kind::Frame || a.kind == Act::Kind::Play || a.kind == Act::Kind::Hide || a.kind == Act::Kind::Show;
}

// Where an act stands in the tables: for messages, and for the frame its paths start on.
struct Place {
  std::string what;   // "scene \"s2\" line 1", "rule 3", "panel 2 line 1"
  std::string scene;  // the scene a path starts on; empty: any frame of the room
  int panel = 0;      // a panel's line: paths start at panel<panel>_mc, "icon" at obj<item>
  int item = 0;
};

void forEachAct(const RoomData& d, const std::function<void(const Act&, const Place&)>& fn) {
  for (const auto& s : d.scenes)
    for (std::size_t i = 0; i < s.lines.size(); ++i)
      for (const auto& a : s.lines[i].acts) fn(a, {"scene \"" + s.label + "\" line " + str(int(i) + 1), s.label, 0, 0});
  for (const auto& r : d.rules)
    for (const auto& a : r.effects) fn(a, {"rule " + str(r.rule), "", 0, 0});
  for (const auto& p : d.panels)
    for (std::size_t i = 0; i < p.lines.size(); ++i)
      for (const auto& a : p.lines[i].acts) fn(a, {"panel " + str(p.panel) + " line " + str(int(i) + 1), "", p.panel, p.item});
}

// Empty conditions are handed over too, so a caller that wants real texts filters them. The last
// step adds the conditions that stand on single acts (onlyIf), under the place of their act.
void forEachCondition(const RoomData& d, const std::function<void(const std::string&, const std::string&)>& fn) {
  for (const auto& s : d.scenes)
    for (std::size_t i = 0; i < s.lines.size(); ++i) fn(s.lines[i].when, "scene \"" + s.label + "\" line " + str(int(i) + 1));
  for (const auto& r : d.rules) fn(r.when, "rule " + str(r.rule));
  for (const auto& p : d.panels) {
    for (std::size_t i = 0; i < p.lines.size(); ++i) fn(p.lines[i].when, "panel " + str(p.panel) + " line " + str(int(i) + 1));
    fn(p.ending.when, "panel " + str(p.panel) + " ending");
  }
  for (const auto& r : d.removals) fn(r.when, "freefun" + str(r.n));
  forEachAct(d, [&](const Act& a, const Place& at) { fn(a.when, at.what); });
}

// Every label the tables show.
std::set<std::string> labelsShown(const RoomData& d) {
  // The main view counts as shown even if no table names it.
  std::set<std::string> labels{"bg1"};
  for (const auto& s : d.scenes) labels.insert(s.label);
  for (const auto& l : d.zoomarr) labels.insert(l);
  for (const auto& l : d.zoomarr1) labels.insert(l);
  for (const auto& h : d.hotspots) labels.insert({h.scene, h.to});
  for (const auto& [scene, back] : d.backLabels) labels.insert({scene, back});
  forEachAct(d, [&](const Act& a, const Place&) {
    if (a.kind == Act::Kind::ShowLabel) labels.insert(a.path);
  });
  return labels;
}

}  // namespace

// The families give 40 + 40 + 50 + 5 = 135 names; the room's own flags and the panels' guards
// follow. A name already in the list is not added twice, and the empty guard of a kept holder is
// left out.
std::vector<std::string> roomFlagNames(const RoomData& d) {
  std::vector<std::string> all;
  auto family = [&](std::string_view prefix, int to) {
    for (int i = 1; i <= to; ++i) all.push_back(numbered(prefix, i));
  };
  family(names::kTaken, 40);
  family(names::kUsed, 40);
  family(names::kStep, 50);
  family(names::kFreed, 5);
  std::set<std::string> seen(all.begin(), all.end());
  auto add = [&](const std::string& f) {
    if (!f.empty() && seen.insert(f).second) all.push_back(f);
  };
  for (const auto& f : d.flags) add(f);
  for (const auto& p : d.panels) add(p.ending.guard);
  return all;
}

// The set drops repeats, so a condition used by three lines comes back once, in sorted order.
std::vector<std::string> roomConditions(const RoomData& d) {
  std::set<std::string> texts;
  forEachCondition(d, [&](const std::string& text, const std::string&) {
    if (!text.empty()) texts.insert(text);
  });
  return {texts.begin(), texts.end()};
}

// Checks the tables against themselves, without the room's symbol. Faults are gathered in one list
// instead of stopping at the first, so one run shows an author the lot.
std::vector<std::string> roomDataProblems(const RoomData& d) {
  std::vector<std::string> out;
  TableChecks check(out, d.items, roomFlagNames(d));
  auto label = [&](const std::string& l, const std::string& where) {
    if (RoomEngine::frameOfLabel(l) == 0) out.push_back(where + " names \"" + l + "\", which is no scene label");
  };
  if (d.items < 1 || d.items > 15) out.push_back("the room has " + str(d.items) + " items; a room has 1 to 15");
  forEachCondition(d, [&](const std::string& text, const std::string& where) { check.condition(text, where); });
  // Filled before the acts are walked, because an act that runs freefun<n> is checked against this
  // set. A number outside 1 to 5 is never inserted: an entry 6 is reported itself, and so is an
  // act that runs freefun6.
  std::set<int> removals;
  for (const auto& r : d.removals) {
    if (r.n < 1 || r.n > 5 || !removals.insert(r.n).second) out.push_back("freefun" + str(r.n) + " is not one of freefun1 to freefun5, once each");
    check.item(r.item, "freefun" + str(r.n));
  }
  forEachAct(d, [&](const Act& a, const Place& at) {
    if (a.kind == Act::Kind::SetFlag) check.flag(a.path, at.what);
    if (a.kind == Act::Kind::Remove) check.item(a.n, at.what);
    if (a.kind == Act::Kind::FreeFun && !removals.count(a.n)) out.push_back(at.what + " runs freefun" + str(a.n) + ", which the room lacks");
    if (a.kind == Act::Kind::ShowLabel) label(a.path, at.what);
    if (namesClip(a) && a.path.empty()) out.push_back(at.what + " names no clip");
  });
  std::set<std::string> scenes;
  for (const auto& s : d.scenes) {
    label(s.label, "a scene");
    if (!scenes.insert(s.label).second) out.push_back("scene \"" + s.label + "\" is listed twice");
    for (int n : s.pickups) check.item(n, "scene \"" + s.label + "\"");
  }
  for (const auto& r : d.rules) {
    check.item(r.item, "rule " + str(r.rule));
    if (r.rule < 1 || r.rule > 40) out.push_back("rule " + str(r.rule) + " has no use flag (use1 to use40)");
  }
  std::set<int> panelItems, panelNumbers;
  for (const auto& p : d.panels) {
    check.item(p.item, "panel " + str(p.panel));
    if (p.panel < 1 || !panelNumbers.insert(p.panel).second) out.push_back("panel " + str(p.panel) + " is numbered twice or below 1");
    // panelOfItem returns the first match, so a second panel for the same item could never be
    // opened by it.
    if (!panelItems.insert(p.item).second) out.push_back("item " + str(p.item) + " opens two panels");
    // Both empty means kept, both filled means emptied. With a condition alone, closefunc would
    // ask for a flag with an empty name; with a guard alone, it would keep the holder and never
    // set the guard.
    if (p.ending.when.empty() != p.ending.guard.empty()) out.push_back("panel " + str(p.panel) + ": an emptied holder needs both its condition and its guard");
  }
  if (d.stackedItem != 0) check.item(d.stackedItem, "the stacked item");
  for (std::size_t k = 0; k < d.zoomarr.size(); ++k) label(d.zoomarr[k], "hit" + str(int(k) + 1));
  for (std::size_t k = 0; k < d.zoomarr1.size(); ++k) label(d.zoomarr1[k], "hitj" + str(int(k) + 1));
  // The scene must be listed in the table, not just be a valid label; the set is complete only
  // after the loop over the scenes above.
  if (!d.zoomarr1.empty() && !scenes.count(d.zoomarr1Scene)) out.push_back("hitj1 ... stand in \"" + d.zoomarr1Scene + "\", which is no scene of the room");
  for (const auto& h : d.hotspots) {
    if (!scenes.count(h.scene)) out.push_back(h.name + " stands in \"" + h.scene + "\", which is no scene of the room");
    label(h.to, h.name);
  }
  for (const auto& [scene, back] : d.backLabels) {
    label(scene, "the back labels");
    label(back, "the back label of \"" + scene + "\"");
  }
  return out;
}

// Turns the tables into what the symbol must offer: the labels, enough frames to reach the
// furthest of them, and the child names needed in each scene. Deeper paths are left to
// roomLayoutProblems.
ClassDecl roomDecl(const RoomData& d) {
  ClassDecl decl;
  for (const auto& l : labelsShown(d)) {
    decl.labels.push_back(l);
    decl.minFrames = std::max(decl.minFrames, RoomEngine::frameOfLabel(l));
  }
  std::vector<std::string> always{"stop_mc", "panel_stop", "inventory", "next_inv", "prev_inv", "next_hit", "prev_hit"};
  for (const auto& p : d.panels) always.push_back(panelName(p.panel));
  std::map<std::string, std::set<std::string>> byScene;
  // Indexing creates the entry. The main view and the listed scenes must be in the map before the
  // next loop, which gives the common children to the entries it finds there.
  byScene["bg1"];
  for (const auto& s : d.scenes) byScene[s.label];
  for (auto& [label, kids] : byScene) {
    kids.insert(always.begin(), always.end());
    if (label != "bg1") kids.insert("backbtn");
  }
  for (std::size_t k = 1; k <= d.zoomarr.size(); ++k) byScene["bg1"].insert(numbered(names::kHotspot, int(k)));
  for (const auto& s : d.scenes) {
    auto& kids = byScene[s.label];
    for (int t : s.targets) kids.insert(numbered(names::kTarget, t));
    for (int n : s.pickups) kids.insert(numbered(names::kPickUp, n));
  }
  for (const auto& h : d.hotspots) byScene[h.scene].insert(h.name);
  if (!d.zoomarr1.empty())
    for (std::size_t k = 1; k <= d.zoomarr1.size(); ++k) byScene[d.zoomarr1Scene].insert(numbered(names::kZoomHotspot, int(k)));
  std::set<std::string> anywhere;
  // Only the first name of a path is required here: "radio.button" asks for "radio". Panel lines
  // are skipped, since their paths start at the panel or the icon and not at the room.
  forEachAct(d, [&](const Act& a, const Place& at) {
    if (!namesClip(a) || at.panel || a.path.empty()) return;
    std::string first = dotSegments(a.path).front();
    if (at.scene.empty()) anywhere.insert(first);
    else byScene[at.scene].insert(first);
  });
  for (const auto& [label, kids] : byScene) decl.children.push_back({label, {kids.begin(), kids.end()}});
  // Rule effects carry no scene, so their names go under the empty label instead of being demanded
  // of one scene.
  if (!anywhere.empty()) decl.children.push_back({"", {anywhere.begin(), anywhere.end()}});
  return decl;
}

// Checks what the declaration can't say: label frames, the strip's slots and icons, close controls
// and the deeper parts of paths. An inventory or panel that does not resolve is passed over here,
// as roomDecl already requires both by name.
std::vector<std::string> roomLayoutProblems(const Library& lib, const Symbol& room, const RoomData& d) {
  std::vector<std::string> out;
  for (const auto& s : d.scenes) {
    int at = room.frameOf(s.label), rule = RoomEngine::frameOfLabel(s.label);
    // A 0 on either side is no mismatch; roomDataProblems reports a label the rule does not know.
    if (at && rule && at != rule)
      out.push_back("label \"" + s.label + "\" stands on frame " + str(at) + "; the label rule puts it on frame " + str(rule));
  }
  const ChildDef* inv = lib.childAt(room, "inventory");
  const Symbol* strip = inv && inv->kind == ChildKind::Symbol ? lib.find(inv->symbol) : nullptr;
  if (strip) {
    for (int k = 1; k <= Strip::kSlots; ++k)
      if (!lib.childAt(*strip, numbered(names::kSlot, k))) out.push_back("inventory has no slot \"pos" + str(k) + "\"");
    for (int n = 1; n <= d.items; ++n)
      if (!lib.childAt(*strip, numbered(names::kIcon, n))) out.push_back("inventory has no icon \"obj" + str(n) + "\" for item " + str(n));
  }
  // Takes a null parent and answers null, so a lookup can follow one that failed, as the icon's
  // does when there is no strip.
  auto symbolOf = [&](const Symbol* parent, const std::string& name) -> const Symbol* {
    const ChildDef* c = parent ? lib.childAt(*parent, name) : nullptr;
    return c && c->kind == ChildKind::Symbol ? lib.find(c->symbol) : nullptr;
  };
  for (const auto& p : d.panels) {
    const Symbol* panel = symbolOf(&room, panelName(p.panel));
    if (panel && !lib.childAt(*panel, numbered(names::kClose, p.panel)))
      out.push_back("panel" + str(p.panel) + "_mc has no close control \"close" + str(p.panel) + "\"");
  }
  forEachAct(d, [&](const Act& a, const Place& at) {
    if (!namesClip(a) || a.path.empty()) return;
    const auto segs = dotSegments(a.path);
    std::string missing;
    if (at.panel && segs.front() == "icon") {
      // A panel's "icon" is the strip's icon of the panel's item.
      missing = missingBelowIcon(lib, symbolOf(strip, numbered(names::kIcon, at.item)), a.path);
    } else if (at.panel) {
      const Symbol* panel = symbolOf(&room, panelName(at.panel));
      // The lookup writes what it could not find into `missing`; left empty, it means nothing to
      // report, which is also the outcome when the panel itself did not resolve.
      if (panel) lib.childAt(*panel, a.path, 0, &missing);
    } else {
      // A first name missing from the scene is the scene's own check; below it, the path's.
      missing = missingBelowFirst(lib, room, a.path, at.scene.empty() ? 0 : room.frameOf(at.scene));
    }
    if (!missing.empty()) out.push_back(at.what + " reaches \"" + a.path + "\": " + missing);
  });
  return out;
}

}  // namespace tw
