// Room 5 on the real game (tests/rooms/RoomPlay.h), from a save record that opens the fifth tile,
// with the words its walkthrough uses to work the puzzles from what they show: the dial lock from
// its faces, the rings by watching them turn.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "rooms/level5/Level5Puzzles.h"
#include "rooms/level5/level5.h"
#include "tests/rooms/RoomPlay.h"

namespace tw::room5test {

inline std::filesystem::path room5TestDir() { return test::roomTestDir(5); }

// A save folder whose record opens rooms 1 to 5, as after room 4 has been finished.
inline std::filesystem::path saveWithRoom5Open() {
  std::filesystem::path dir = test::freshDir("room5-save");
  std::ofstream(dir / "Ostrel.json") << R"({"format": 1, "record": "Ostrel", "values": {"selectCnt": {"real": 5}}})";
  return dir;
}

// The script words: solve dials PATH F1 F2 F3 F4 | solve rings PATH.
class Room5 : public test::RoomPlay {
 public:
  Room5() : Room5(test::gameHost(1, saveWithRoom5Open())) {}
  explicit Room5(std::shared_ptr<test::DriverHost> game) : RoomPlay(5, std::move(game)) {
    addWord("solve rings", [this](const auto& w) { return w.size() == 1 && solveRings(w[0]); });
    addWord("solve dials", [this](const auto& w) {
      if (w.size() != 5) return false;
      std::vector<int> faces;
      for (std::size_t i = 1; i < 5; ++i) faces.push_back(std::stoi(w[i]));
      return solveDials(w[0], faces);
    });
  }

  level5& room() { return *dynamic_cast<level5*>(engine()); }

  // The dial lock at path turned to the given faces, each dial from the face it shows now.
  bool solveDials(const std::string& path, const std::vector<int>& want) {
    for (std::size_t k = 0; k < want.size(); ++k) {
      const std::string dial = path + ".z" + std::to_string(k + 1);
      int turns = (want[k] - frameOf(dial) + 10) % 10;
      for (int t = 0; t < turns; ++t)
        if (!ok("tap " + dial)) return false;
    }
    return true;
  }

  // Waits, a display frame at a time, until ring k of the ring puzzle at path is inside its
  // window; false when it never gets there.
  bool waitForWindow(const std::string& path, int k) {
    const RingSpec r = puzzleeround::spec().rings[static_cast<std::size_t>(k - 1)];
    for (int waited = 0; waited < 10000; waited += 33) {
      int f = frameOf(path + ".s" + std::to_string(k));
      for (const auto& w : r.windows)
        if (f >= w[0] && f <= w[1]) return true;
      if (!ok("wait 33")) return false;
    }
    ADD_FAILURE() << path << ".s" << k << " never reaches its window";
    return false;
  }
  // The rings in the order their waits make: 3, 2, 1, one press each inside its window.
  bool solveRings(const std::string& path) {
    for (int k : {3, 2, 1})
      if (!waitForWindow(path, k) || !ok("tap " + path + ".g1")) return false;
    return true;
  }
};

}  // namespace tw::room5test
