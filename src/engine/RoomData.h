// What a room of the shared engine is made of, written as tables: each room class fills one
// RoomData and the engine does the rest. The tables read like the room's design: scenes with their
// restore lines, use rules, close-up panels and their endings, removals, the completion steps.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tw {

class RoomEngine;

// One thing a restore line, a use rule or a panel close does. Paths are dot paths of instance
// names from the room ("radio.button", "panel5_mc.rods"); in a panel's lines they start at the
// panel, and "icon" is the holder's icon in the strip ("icon.red1" a child of it).
struct Act {
  enum class Kind { Frame, Play, Hide, Show, SetFlag, StopCover, FreeFun, Remove, Ad, ShowLabel, Call };
  Kind kind = Kind::Frame;
  std::string path;  // a clip, a flag name or a label
  int n = 0;         // a frame, a freefun number, an item; 1 or 0 for the cover
  std::string when;  // empty: always
  std::function<void(RoomEngine&)> fn;
};

inline Act frame(std::string path, int f) { return {Act::Kind::Frame, std::move(path), f, {}, {}}; }
inline Act play(std::string path, int f) { return {Act::Kind::Play, std::move(path), f, {}, {}}; }
inline Act hide(std::string path) { return {Act::Kind::Hide, std::move(path), 0, {}, {}}; }
inline Act show(std::string path) { return {Act::Kind::Show, std::move(path), 0, {}, {}}; }
inline Act setFlag(std::string flag) { return {Act::Kind::SetFlag, std::move(flag), 0, {}, {}}; }
inline Act stopCover(bool shown) { return {Act::Kind::StopCover, {}, shown ? 1 : 0, {}, {}}; }
inline Act freefun(int n) { return {Act::Kind::FreeFun, {}, n, {}, {}}; }
inline Act removeItem(int item) { return {Act::Kind::Remove, {}, item, {}, {}}; }
inline Act ad() { return {Act::Kind::Ad, {}, 0, {}, {}}; }
inline Act showLabel(std::string label) { return {Act::Kind::ShowLabel, std::move(label), 0, {}, {}}; }
// A room's own step, for the few things no table says (room 5's wheel count).
inline Act call(std::function<void(RoomEngine&)> fn) { return {Act::Kind::Call, {}, 0, {}, std::move(fn)}; }
// The act runs only when the condition holds at that moment ("use3 & use4 & use5 & use6").
inline Act onlyIf(std::string when, Act a) {
  a.when = std::move(when);
  return a;
}

// "If a condition on the flags holds, do this": conditions are written with names, & | ! and
// brackets ("ph12 & !ph16", "!(n6 & n7)"); an empty condition always holds.
struct Line {
  std::string when;
  std::vector<Act> acts;
};

// A room's restore lines are written in groups (one per prop) and joined in the order they apply.
using Lines = std::vector<Line>;
inline Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A scene and what its entry script arms and restores. The main view is the scene "bg1".
struct Scene {
  std::string label;
  std::vector<int> targets;  // hitobj<T>, armed with hitfunction; hidden once a rule on T fired
  std::vector<int> pickups;  // object<N>, armed with addfun; hidden once n<N> is true
  std::vector<Line> lines;   // restore lines, in order: a later line wins
};

// A fixed hotspot: the control `name` in scene `scene` shows `to` ("hita" in "s8" shows "s11").
struct Hotspot {
  std::string name, scene, to;
};

enum class Ad { No, Yes };

// A use rule: with item `item` selected, a press on hitobj<target> fires it when `when` holds. It
// sets use<rule>, runs its effects in order, removes the item (unless told not to), then the ad.
struct UseRule {
  int rule = 0;
  int item = 0;
  int target = 0;
  std::string when;
  std::vector<Act> effects;
  Ad ad = Ad::No;
  bool removesItem = true;
};

// How a close-up panel ends on closing: the holder stays, or it is emptied: once `when` holds
// (the items it held were taken), the first close sets `guard` and takes the holder out.
struct Ending {
  std::string when;  // empty: the holder is kept
  std::string guard;
};
inline Ending kept() { return {}; }
inline Ending emptied(std::string when, std::string guard) { return {std::move(when), std::move(guard)}; }

// Item `item` opens panel<panel>_mc, closed by its close<panel>.
struct Panel {
  int item = 0;
  int panel = 0;
  std::vector<Line> lines;  // restore lines on closing
  Ending ending;
};

// freefun<n>: once `when` holds and fr<n> is false, fr<n> := true and `item` leaves the strip.
struct Removal {
  int n = 0;
  std::string when;
  int item = 0;
  Ad ad = Ad::No;
};

// How the close-up panels slide: in from the left over `seconds`, out the same way back to the
// left or on to the right.
struct PanelSlide {
  enum class Out { Left, Right };
  double seconds = 1;
  Out out = Out::Left;
};

enum class CompletionStep { HideBackbtn, ShowStopCover, HideOptions, IncFunc, ScoreFunc };

struct RoomData {
  int room = 0;   // N of tIdN, timerFuncN, scoreFuncN, tweeningFuncN
  int items = 0;  // item icons obj1 ... obj<items>
  // Flags beyond the families every room declares (n1-40, use1-40, ph1-50, fr1-5): the solved
  // flags and the room's own. The guards of panel endings are declared from the endings.
  std::vector<std::string> flags;

  std::vector<std::string> zoomarr;   // from hit1: the label hit<K> shows
  std::vector<std::string> zoomarr1;  // from hitj1, armed in zoomarr1Scene
  std::string zoomarr1Scene;
  std::vector<Hotspot> hotspots;
  // Scenes whose back label is not "bg1": {scene, back label}.
  std::vector<std::pair<std::string, std::string>> backLabels;

  PanelSlide slide;
  bool clearHighlightsOnMainView = true;
  int stackedItem = 0;  // an item gathered in pieces: it claims one slot, however many pieces come
  std::string completionLabel = "escapepage";
  std::vector<CompletionStep> completion;

  std::vector<Scene> scenes;
  std::vector<UseRule> rules;
  std::vector<Panel> panels;
  std::vector<Removal> removals;
  // Targets tapped with nothing in hand: {target, the picture it lies on (a path from the room)},
  // which shakes its head, so a lock or an empty socket says "not like this" instead of nothing.
  std::vector<std::pair<int, std::string>> targetPictures;
  // Pictures that are only furniture, {scene, path from the room}: a tap that lands on one, and on
  // nothing of it that answers by itself (a control, a pick-up), gives it a gentle bounce
  // (Cues::bounce), so the room says it saw the finger without saying "no". An empty scene arms
  // the picture in every scene: a close-up panel's, which slides in over any of them.
  std::vector<std::pair<std::string, std::string>> tapBounces;
};

}  // namespace tw
