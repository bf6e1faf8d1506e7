// Room 3 on the real game: the real root and the whole library of src/, the room's strip
// invariants checked after every event, and a finger that plays it through the script driver.
// The dial locks are turned from the faces they show, as a player would.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameClasses.h"
#include "engine/RoomEngine.h"
#include "tests/platform/DriverHost.h"

namespace tw::room3test {

inline std::filesystem::path room3TestDir() { return std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/rooms/level3"; }

class Room3 {
 public:
  explicit Room3(std::uint64_t seed = 1)
      : h(std::filesystem::path(TARNWICK_SOURCE_DIR) / "src", registerGameClasses, "Main", seed) {}

  bool start() {
    if (!h.start()) return false;
    RoomEngine::addInvariantCheck(h.host.runtime());
    return true;
  }

  std::string run(const std::string& command) { return h.run(command); }
  // One driver command that must answer without an error; a tap must reach what it names, not a
  // cover over it.
  bool ok(const std::string& command) {
    std::string answer = run(command);
    if (answer.rfind("error", 0) == 0) {
      ADD_FAILURE() << command << " -> " << answer << "\n" << h.err.str();
      return false;
    }
    if (command.rfind("tap ", 0) == 0) {
      std::string path = command.substr(4);
      std::string tail = path.substr(path.find('.') + 1);
      if (path.find('.') != std::string::npos && answer.find(tail) == std::string::npos) {
        ADD_FAILURE() << command << " reached something else: " << answer;
        return false;
      }
    }
    return true;
  }
  nlohmann::json print(const std::string& what) { return nlohmann::json::parse(run("print " + what), nullptr, false); }
  int frameOf(const std::string& path) {
    nlohmann::json j = print(path);
    return j.is_object() ? j.value("frame", 0) : 0;
  }
  std::string label() { return print("room").value("label", std::string()); }

  // From the launch to room 3's main view: the preloader, the title, tile 3 of the carousel.
  bool enter() {
    return ok("wait 4500") && ok("tap root.play_btn") && ok("wait 1000") && ok("tap root.coml.comlevel.levl3") && ok("wait 20") &&
           ok("expect room.class level3") && ok("expect room.label bg1");
  }

  RoomEngine& room() { return *runningRoomEngine(h.host.runtime()); }
  bool flag(const std::string& f) { return room().flags().get(f); }

  std::vector<int> strip() {
    std::vector<int> items;
    const nlohmann::json all = print("strip");
    for (const auto& s : all["slots"])
      if (s["free"] == 1) items.push_back(s["objId"].get<int>());
    return items;
  }

  // The dial lock at path, whose dials have F faces each, turned to the given faces, each dial
  // from the face it shows now; a lock already showing them all gets one full turn of a dial.
  bool solveDials(const std::string& path, int F, const std::vector<int>& want) {
    int presses = 0;
    for (std::size_t k = 0; k < want.size(); ++k) {
      const std::string dial = path + ".z" + std::to_string(k + 1);
      int turns = ((want[k] - frameOf(dial)) % F + F) % F;
      for (int t = 0; t < turns; ++t, ++presses)
        if (!ok("tap " + dial)) return false;
    }
    for (int t = 0; presses == 0 && t < F; ++t)
      if (!ok("tap " + path + ".z1")) return false;
    return true;
  }

  // Plays a script of driver commands and the words of this test:
  //   solve dials PATH F T1 T2 ...   the lock of F faces a dial turned to faces T1 T2 ... from
  //                                  what it shows
  //   strip N ...                  the strip holds exactly these items, slot 1 onwards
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
    if (w[0] == "solve" && w.size() >= 5 && w[1] == "dials") {
      std::vector<int> faces;
      for (std::size_t i = 4; i < w.size(); ++i) faces.push_back(std::stoi(w[i]));
      return solveDials(w[2], std::stoi(w[3]), faces);
    }
    return ok(code);
  }
};

// Room 3 on its main view, with some flags already true and some items in the strip.
struct Room3At : Room3 {
  bool ready = false;
  Room3At(std::initializer_list<const char*> flags, std::initializer_list<int> items) {
    ready = start() && enter();
    if (!ready) return;
    for (const char* f : flags) room().flags().set(f);
    for (int n : items) room().addItem(n);
  }
  // A scene shown as the room shows it (its script runs), for cases that start deep in the room.
  bool at(const std::string& scene) {
    room().showScene(scene);
    return label() == scene;
  }
};

}  // namespace tw::room3test
