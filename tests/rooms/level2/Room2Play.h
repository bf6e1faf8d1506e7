// Room 2 on the real game: the real root and the whole library of src/, the game's own classes,
// the room's strip invariants checked after every event, and a finger that plays it through the
// script driver. The puzzles are worked from what they show, as a player would: the swap grids
// from their seeded deal, the dials from their faces, the colour pairs and the timing puzzle
// from their running animations.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameClasses.h"
#include "engine/RoomEngine.h"
#include "rooms/level2/Room2Puzzles.h"
#include "tests/platform/DriverHost.h"

namespace tw::room2test {

inline std::filesystem::path room2TestDir() { return std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/rooms/level2"; }

class Room2 {
 public:
  explicit Room2(std::uint64_t seed = 1)
      : h(std::filesystem::path(TARNWICK_SOURCE_DIR) / "src", registerGameClasses, "Main", seed) {}

  // Loads the library (the room's tables are checked against its layout here) and starts the root.
  bool start() {
    if (!h.start()) return false;
    RoomEngine::addInvariantCheck(h.host.runtime());
    return true;
  }

  // One driver command; a failure names the command, the answer and what the game reported.
  std::string run(const std::string& command) { return h.run(command); }
  bool ok(const std::string& command) {
    std::string answer = run(command);
    if (answer.rfind("error", 0) == 0) {
      ADD_FAILURE() << command << " -> " << answer << "\n" << h.err.str();
      return false;
    }
    if (command.rfind("tap ", 0) == 0 && !reachedWhatWasTapped(command.substr(4), answer)) {
      ADD_FAILURE() << command << " reached something else: " << answer;
      return false;
    }
    return true;
  }
  nlohmann::json print(const std::string& what) { return nlohmann::json::parse(run("print " + what), nullptr, false); }
  int frameOf(const std::string& path) {
    nlohmann::json j = print(path);
    if (!j.is_object()) {
      ADD_FAILURE() << "print " << path << " -> " << run("print " + path);
      return 0;
    }
    return j.value("frame", 0);
  }

  // From the launch to room 2's main view: the preloader and the title, the carousel's second
  // page, tile 2, the room made 10 ms later and its start 0 ms after that.
  bool enter() {
    return ok("wait 4500") && ok("expect root.label playPage") && ok("tap root.play_btn") && ok("expect root.label levelpage") &&
           ok("tap root.prevlevel") && ok("wait 1000") && ok("expect root.cc 1") && ok("tap root.coml.comlevel.levl2") &&
           ok("wait 20") && ok("expect room.class level2") && ok("expect room.label bg1");
  }

  RoomEngine& room() { return *runningRoomEngine(h.host.runtime()); }

  // The items in the strip, slot 1 onwards.
  std::vector<int> strip() {
    std::vector<int> items;
    const nlohmann::json strip = print("strip");
    for (const auto& s : strip["slots"])
      if (s["free"] == 1) items.push_back(s["objId"].get<int>());
    return items;
  }

  // The swap grid at path, put in order one swap at a time; a deal that is in order already is
  // taken by a single press.
  bool solveGrid(const std::string& path) {
    std::vector<int> faces = print(path)["fields"]["faces"].get<std::vector<int>>();
    if (faces.size() != 9) {
      ADD_FAILURE() << path << " shows no nine faces";
      return false;
    }
    bool pressed = false;
    for (int k = 1; k <= 9; ++k) {
      auto at = static_cast<std::size_t>(k - 1);
      if (faces[at] == k) continue;
      auto j = static_cast<std::size_t>(std::find(faces.begin(), faces.end(), k) - faces.begin());
      if (!ok("tap " + path + ".s" + std::to_string(k)) || !ok("tap " + path + ".s" + std::to_string(j + 1))) return false;
      std::swap(faces[at], faces[j]);
      pressed = true;
    }
    if (!pressed && !ok("tap " + path + ".s1")) return false;
    return ok("expect " + path + ".solved true");
  }

  // The dial lock at path turned to the given faces, each dial from the face it shows now.
  bool solveDials(const std::string& path, const std::vector<int>& want) {
    int presses = 0;
    for (std::size_t k = 0; k < want.size(); ++k) {
      const std::string dial = path + ".z" + std::to_string(k + 1);
      int turns = (want[k] - frameOf(dial) + 10) % 10;
      for (int t = 0; t < turns; ++t, ++presses)
        if (!ok("tap " + dial)) return false;
    }
    // All four on their faces from the start: a full turn of one dial comes back to it.
    for (int t = 0; presses == 0 && t < 10; ++t)
      if (!ok("tap " + path + ".z1")) return false;
    return true;
  }

  // The colour pairs. The tiles run in lockstep, a phase apart, so which tiles can still make a
  // pair depends on the pairs made before; this order always leaves the last pair possible: tile 1
  // then 3 (phases 1, 3), 2 then 4 (4, 2), 5 then 6 (3, 4), 8 then 7 (2, 1).
  bool solvePairs(const std::string& path) {
    struct Pick {
      int first, second, phase;
    };
    const Pick plan[] = {{1, 3, 1}, {2, 4, 4}, {5, 6, 3}, {8, 7, 2}};
    for (const Pick& p : plan) {
      const std::string first = path + ".s" + std::to_string(p.first), second = path + ".s" + std::to_string(p.second);
      for (int waited = 0; phaseOf(first) != p.phase; waited += 33) {
        if (waited > 3000) {
          ADD_FAILURE() << first << " never reaches phase " << p.phase;
          return false;
        }
        ok("wait 33");
      }
      if (!ok("tap " + first) || !ok("tap " + second)) return false;
    }
    return true;  // solved, the puzzle has shown its scene's back view and is gone
  }
  int phaseOf(const std::string& tile) { return (frameOf(tile + ".s") - 1) / room2ColourPairs().phaseFrames + 1; }

  // The timing puzzle: each stage's press lands inside that stage's window of the running animal.
  bool solveTiming(const std::string& path) {
    for (const auto& w : room2TimingPuzzle().windows) {
      for (int waited = 0;; waited += 33) {
        int f = frameOf(path + ".a1");
        if (f > w.from && f < w.to) break;
        if (waited > 10000) {
          ADD_FAILURE() << path << ".a1 never reaches frames " << w.from << " to " << w.to;
          return false;
        }
        ok("wait 33");
      }
      if (!ok("tap " + path + ".button")) return false;
    }
    return true;  // solved, it has moved its prop on, which may have taken it away
  }

  // Plays a script: driver commands, each of which must answer without an error, and the words
  // of this test:
  //   solve grid PATH | solve dials PATH F1 F2 F3 F4 | solve pairs PATH | solve timing PATH
  //   strip N ...   the strip holds exactly these items, slot 1 onwards ("strip" alone: empty)
  bool playScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
      ADD_FAILURE() << "no script " << file;
      return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::string code = line.substr(0, line.find('#'));
      std::istringstream words(code);
      std::vector<std::string> w;
      for (std::string s; words >> s;) w.push_back(s);
      if (w.empty()) continue;
      if (!playLine(w, code)) {
        ADD_FAILURE() << file.filename().string() << " line " << n << ": " << line;
        return false;
      }
    }
    return true;
  }

  test::DriverHost h;

 private:
  bool playLine(const std::vector<std::string>& w, const std::string& code) {
    if (w[0] == "strip") {
      std::vector<int> want;
      for (std::size_t i = 1; i < w.size(); ++i) want.push_back(std::stoi(w[i]));
      std::vector<int> got = strip();
      EXPECT_EQ(got, want) << "the strip";
      return got == want;
    }
    if (w[0] != "solve") return ok(code);
    if (w.size() >= 3 && w[1] == "grid") return solveGrid(w[2]);
    if (w.size() >= 3 && w[1] == "pairs") return solvePairs(w[2]);
    if (w.size() >= 3 && w[1] == "timing") return solveTiming(w[2]);
    if (w.size() == 7 && w[1] == "dials") {
      std::vector<int> faces;
      for (std::size_t i = 3; i < 7; ++i) faces.push_back(std::stoi(w[i]));
      return solveDials(w[2], faces);
    }
    ADD_FAILURE() << "unknown solve line: " << code;
    return false;
  }

  // A tap answers with the clip it reached, which is the tapped one or a part of it unless
  // something lies on top.
  static bool reachedWhatWasTapped(const std::string& tapped, const std::string& answer) {
    std::string path = tapped.substr(0, tapped.find(' '));
    if (path.find_first_of("*@") != std::string::npos || path.find('.') == std::string::npos) return true;
    std::string tail = "." + path.substr(path.find('.') + 1);
    std::string reached = answer.size() > 3 ? answer.substr(3) : "";
    std::size_t at = reached.find(tail);
    while (at != std::string::npos) {
      std::size_t end = at + tail.size();
      if (end == reached.size() || reached[end] == '.') return true;
      at = reached.find(tail, at + 1);
    }
    return false;
  }
};

}  // namespace tw::room2test
