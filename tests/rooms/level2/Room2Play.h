// Room 2 on the real game (tests/rooms/RoomPlay.h), with the words its walkthrough uses to work
// the puzzles from what they show, as a player would: the swap grids from their seeded deal, the
// dials from their faces, the colour pairs and the timing puzzle from their running animations.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/RoomEngine.h"
#include "rooms/level2/Room2Puzzles.h"
#include "tests/rooms/RoomPlay.h"

namespace tw::room2test {

inline std::filesystem::path room2TestDir() { return test::roomTestDir(2); }

// The script words: solve grid PATH | solve dials PATH F1 F2 F3 F4 | solve pairs PATH |
// solve timing PATH.
// The timing puzzle's windows as the room's DESIGN.md states them for the player: the marks in
// the order the stages ask for them ("in the order circle, star, ..."), and each mark's arc in
// frames of a1 ("mustard circle `c1` (frames 14–33 of `a1`", "brick triangle `c2` (41–58").
struct DesignWindow {
  int from, to, mark;
};
inline std::vector<DesignWindow> timingWindowsOfTheDesign() {
  std::ifstream in(std::filesystem::path(TARNWICK_SOURCE_DIR) / "src/rooms/level2/DESIGN.md");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("| `puzzlemovedog` timing", 0) == 0) break;
  std::map<std::string, DesignWindow> byShape;
  const std::regex arc(R"((\w+) `c(\d)` \((?:frames )?(\d+)\D+(\d+))");
  for (std::sregex_iterator it(line.begin(), line.end(), arc), end; it != end; ++it)
    byShape[(*it)[1]] = {std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[2])};
  std::smatch order;
  std::vector<DesignWindow> out;
  if (!std::regex_search(line, order, std::regex(R"(in the order ([a-z, ]+) \|)"))) return out;
  std::istringstream shapes(order[1].str());
  for (std::string shape; std::getline(shapes, shape, ',');) {
    shape.erase(0, shape.find_first_not_of(' '));
    auto it = byShape.find(shape);
    if (it != byShape.end()) out.push_back(it->second);
  }
  return out;
}

class Room2 : public test::RoomPlay {
 public:
  explicit Room2(std::uint64_t seed = 1) : Room2(test::gameHost(seed)) {}
  explicit Room2(std::shared_ptr<test::DriverHost> game) : RoomPlay(2, std::move(game)) {
    addWord("solve grid", [this](const auto& w) { return w.size() == 1 && solveGrid(w[0]); });
    addWord("solve pairs", [this](const auto& w) { return w.size() == 1 && solvePairs(w[0]); });
    addWord("solve timing", [this](const auto& w) { return w.size() == 1 && solveTiming(w[0]); });
    addWord("solve dials", [this](const auto& w) {
      if (w.size() != 5) return false;
      std::vector<int> faces;
      for (std::size_t i = 1; i < 5; ++i) faces.push_back(std::stoi(w[i]));
      return solveDials(w[0], faces);
    });
  }

  RoomEngine& room() { return *engine(); }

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
  // then 3 (phases 1, 3), 2 then 4 (4, 2), 5 then 6 (3, 4), 8 then 7 (2, 1). Each pair is pressed
  // on the last frame of its colour, the latest moment a player still sees it: the puzzle must
  // read the colour the picture shows up to its very edge.
  bool solvePairs(const std::string& path) {
    struct Pick {
      int first, second, phase;
    };
    const Pick plan[] = {{1, 3, 1}, {2, 4, 4}, {5, 6, 3}, {8, 7, 2}};
    for (const Pick& p : plan) {
      const std::string first = path + ".s" + std::to_string(p.first), second = path + ".s" + std::to_string(p.second);
      const FrameSpan* colour = phaseSpan(p.phase);
      if (!colour) return false;
      // A wait of 33 ms moves the timeline one frame or none, so no frame is passed over.
      for (int waited = 0; frameOf(first + ".s") != colour->to; waited += 33) {
        if (waited > 6000) {
          ADD_FAILURE() << first << " never reaches the last frame of phase " << p.phase;
          return false;
        }
        ok("wait 33");
      }
      if (!ok("tap " + first) || !ok("tap " + second)) return false;
    }
    return true;  // solved, the puzzle has shown its scene's back view and is gone
  }
  // The frames on which the colour tile's phase clip draws colour `phase`: it draws one picture a
  // colour, 1 to 4 in the order they cycle, each on its own span of frames.
  const FrameSpan* phaseSpan(int phase) {
    const Symbol* phases = h.host.library().find("l2_colourphase");
    if (!phases || phase < 1 || static_cast<std::size_t>(phase) > phases->art.size()) {
      ADD_FAILURE() << "the colour phase symbol draws no phase " << phase;
      return nullptr;
    }
    return &phases->art[static_cast<std::size_t>(phase) - 1].span;
  }
  // The colour a tile shows now (1 to 4), read from its phase clip's frame as its picture draws
  // it; 0 when no phase's span holds the frame.
  int phaseOf(const std::string& tile) {
    const int f = frameOf(tile + ".s");
    for (int phase = 1; phase <= 4; ++phase)
      if (const FrameSpan* span = phaseSpan(phase); span && span->covers(f)) return phase;
    return 0;
  }

  // The timing puzzle: each stage's press lands inside that stage's window of the running animal.
  bool solveTiming(const std::string& path) {
    const std::vector<DesignWindow> windows = timingWindowsOfTheDesign();
    if (windows.size() != 5) {
      ADD_FAILURE() << "DESIGN.md gives " << windows.size() << " timing windows, not five";
      return false;
    }
    for (const auto& w : windows) {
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

};

}  // namespace tw::room2test
