// A monkey in a room: random taps on points and on pressable controls, drags, the back key, focus
// lost and regained, random waits, with the room's invariants checked after every event. A
// player's finger can do all of these in any order; none may crash the game, break the strip,
// lower a flag, start a second room timer, show a scene that does not exist or grow the back stack.
//
// The monkey spends its time in the room. The doors out of it (the options panel's menu and level
// select, the exit panel's yes) take only a small share of the presses that land on them; the
// rest aim elsewhere. When it does leave (a door, or a room played to its end) it comes back in
// through the title and the level select, as a player would, to a fresh room.
#pragma once

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FirstRoomEngine.h"
#include "tests/rooms/RoomPlay.h"

namespace tw::test {

struct MonkeyResult {
  long events = 0;
  int returns = 0;       // times it left the room and came back in
  std::string stopped;   // why it stopped before its events were played (the game closed, ...)
  std::string failure;   // empty when every event kept every invariant
};

class Monkey {
 public:
  Monkey(RoomPlay& play, std::uint64_t seed) : p_(play), random_(seed) {}

  // Plays `events` events in the room, coming back in whenever it has left; it stops early only
  // when the game has closed (the exit panel's yes) or it finds no way back.
  MonkeyResult run(long events) {
    MonkeyResult r;
    for (; r.events < events; ++r.events) {
      if (p_.h.host.runtime().exitRequested()) {
        r.stopped = "the game closed";
        break;
      }
      if (!p_.room()) {
        if (std::string why = comeBack(); !why.empty()) {
          r.stopped = why;
          break;
        }
        ++r.returns;
      }
      const std::string event = next();
      for (const std::string& command : split(event)) {
        const std::string answer = p_.run(command);
        if (answer.find("layout fault") != std::string::npos) {
          r.failure = "after " + event + ": " + answer;
          return r;
        }
      }
      if (std::string problem = check(); !problem.empty()) {
        r.failure = "after " + event + " (event " + std::to_string(r.events + 1) + "): " + problem;
        return r;
      }
    }
    return r;
  }

 private:
  // The controls that take the finger out of the room, and the share (in percent) of the presses
  // landing on one that go through.
  static constexpr const char* kDoors[] = {"menuBtn", "levelSelectBtn", "yes_btn"};
  static constexpr int kDoorPercent = 2;

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  std::string randomPoint() { return std::to_string(pick(0, 1055)) + " " + std::to_string(pick(0, 619)); }

  bool onADoor(int x, int y) {
    for (const Clip* c = p_.h.host.runtime().hitTest(x, y); c; c = c->parent())
      for (const char* door : kDoors)
        if (c->name == door) return true;
    return false;
  }
  // A point for a finger to press: a press that would land on a door is aimed again, unless it is
  // one of the few let through.
  std::string pressAt(int x, int y) {
    if (onADoor(x, y) && pick(1, 100) > kDoorPercent) {
      for (int tries = 0; tries < 20 && onADoor(x, y); ++tries) {
        x = pick(0, 1055);
        y = pick(0, 619);
      }
    }
    return std::to_string(x) + " " + std::to_string(y);
  }
  std::string point() { return pressAt(pick(0, 1055), pick(0, 619)); }

  // From wherever the room was left back to a fresh room's main view: the exit panel sent away,
  // the title's play button, the level select's tile. Empty when it is back in; else why not.
  std::string comeBack() {
    const nlohmann::json panel = p_.print("root.gamesClose_mc");
    if (panel.value("visible", false)) {
      p_.run("tap root.gamesClose_mc.no_btn");
      p_.run("wait 1000");
    }
    p_.run("wait 1000");
    const std::string label = p_.print("root").value("label", "");
    bool in = false;
    if (label == "playPage") in = p_.ok("tap root.play_btn") && p_.ok("wait 1000") && p_.enterFromLevelSelect();
    else if (label == "levelpage") in = p_.enterFromLevelSelect();
    else return "it left the room for the screen " + label;
    if (!in) return "it could not come back in from the screen " + label;
    // A fresh room: its flags start again.
    raised_.clear();
    return {};
  }

  static std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line, ';');) out.push_back(line);
    return out;
  }

  // The centre of a visible, pressable clip of the stage, as a finger aiming at a control.
  std::string control() {
    std::vector<const Clip*> pressable;
    collect(p_.h.host.runtime().stage(), pressable);
    if (pressable.empty()) return point();
    const Rect b = pressable[static_cast<std::size_t>(pick(0, static_cast<int>(pressable.size()) - 1))]->stageBounds();
    return pressAt(static_cast<int>(b.x + b.w / 2), static_cast<int>(b.y + b.h / 2));
  }
  static void collect(const Clip& c, std::vector<const Clip*>& out) {
    if (!c.visible) return;
    if (c.buttonMode && !c.stageBounds().empty()) out.push_back(&c);
    for (const auto& k : c.children()) collect(*k, out);
  }

  std::string next() {
    const int roll = pick(1, 100);
    if (roll <= 35) return "tap " + point();
    if (roll <= 65) return "tap " + control();
    if (roll <= 75) {
      std::string drag = "down " + control();
      for (int i = pick(1, 4); i > 0; --i) drag += ";move " + randomPoint() + ";wait " + std::to_string(pick(0, 100));
      return drag + ";up";
    }
    if (roll <= 79) return "key back";
    if (roll <= 82) return "key deactivate;wait " + std::to_string(pick(0, 5000)) + ";key activate";
    return "wait " + std::to_string(pick(0, 2500));
  }

  std::string check() {
    Clip* room = p_.room();
    if (!room) return {};
    if (room->currentLabel().empty()) return "the room shows frame " + std::to_string(room->currentFrame()) + ", which has no label";
    if (auto* e = dynamic_cast<RoomEngine*>(room)) {
      if (auto problem = e->invariantProblem(); !problem.empty()) return problem;
      if (e->backArray.size() > e->tables().scenes.size()) return "the back stack holds " + std::to_string(e->backArray.size()) + " labels";
    }
    if (auto* e = dynamic_cast<FirstRoomEngine*>(room)) {
      if (auto problem = e->invariantProblem(); !problem.empty()) return problem;
      if (e->backArray.size() > 64) return "the back stack holds " + std::to_string(e->backArray.size()) + " labels";
    }
    if (auto* api = dynamic_cast<RoomApi*>(room)) {
      const nlohmann::json flags = api->flags().toJson();
      for (auto it = flags.begin(); it != flags.end(); ++it) {
        if (it.value() == true) raised_.insert(it.key());
        else if (raised_.count(it.key())) return "flag " + it.key() + " went back to false";
      }
    }
    const nlohmann::json root = p_.print("root");
    int timers = 0;
    for (int n = 1; n <= 5; ++n) timers += root.value("tId" + std::to_string(n), false) ? 1 : 0;
    if (timers > 1) return std::to_string(timers) + " room timers run at once";
    return {};
  }

  RoomPlay& p_;
  std::mt19937_64 random_;
  std::set<std::string> raised_;
};

}  // namespace tw::test
