// Room 5 on the real game: the real root and the whole library of src/, the game's own classes,
// a save record that opens the fifth tile, the room's strip invariants checked after every event,
// and a finger that plays it through the script driver. The dial lock is turned from the faces
// it shows and the rings are stopped by watching them turn, as a player would.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameClasses.h"
#include "engine/RoomEngine.h"
#include "rooms/level5/Level5Puzzles.h"
#include "rooms/level5/level5.h"
#include "tests/platform/DriverHost.h"

namespace tw::room5test {

inline std::filesystem::path room5TestDir() { return std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/rooms/level5"; }

// A save folder whose record opens rooms 1 to 5, as after room 4 has been finished.
inline std::filesystem::path saveWithRoom5Open() {
  std::filesystem::path dir = test::freshDir("room5-save");
  std::ofstream(dir / "Ostrel.json") << R"({"format": 1, "record": "Ostrel", "values": {"selectCnt": {"real": 5}}})";
  return dir;
}

class Room5 {
 public:
  Room5() : h(std::filesystem::path(TARNWICK_SOURCE_DIR) / "src", registerGameClasses, "Main", 1, {}, saveWithRoom5Open()) {}

  bool start() {
    if (!h.start()) return false;
    RoomEngine::addInvariantCheck(h.host.runtime());
    return true;
  }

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

  // From the launch to room 5's main view: the title, four carousel pages, tile 5.
  bool enter() {
    if (!ok("wait 4500") || !ok("tap root.play_btn")) return false;
    for (int page = 0; page < 4; ++page)
      if (!ok("tap root.prevlevel") || !ok("wait 1000")) return false;
    return ok("tap root.coml.comlevel.levl5") && ok("wait 20") && ok("expect room.class level5") && ok("expect room.label bg1");
  }

  level5& room() { return *dynamic_cast<level5*>(runningRoomEngine(h.host.runtime())); }

  std::vector<int> strip() {
    std::vector<int> items;
    const nlohmann::json strip = print("strip");
    for (const auto& s : strip["slots"])
      if (s["free"] == 1) items.push_back(s["objId"].get<int>());
    return items;
  }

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

  // Plays a script: driver commands, each of which must answer without an error, and
  //   solve dials PATH F1 F2 F3 F4 | solve rings PATH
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
    if (w.size() == 3 && w[1] == "rings") return solveRings(w[2]);
    if (w.size() == 7 && w[1] == "dials") {
      std::vector<int> faces;
      for (std::size_t i = 3; i < 7; ++i) faces.push_back(std::stoi(w[i]));
      return solveDials(w[2], faces);
    }
    ADD_FAILURE() << "unknown solve line: " << code;
    return false;
  }

  // A tap answers with the clip it reached: the tapped one or a part of it, unless something
  // lies on top.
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

}  // namespace tw::room5test
