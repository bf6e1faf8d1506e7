// Room 4 on the real game: the real root and the whole library of src/, the game's own classes,
// the room's strip invariants checked after every event, and a finger that plays it through the
// script driver. The puzzles are worked from what they show: the slats from their deal, the
// dials from the faces they show, the clocks by dragging their needles round.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameClasses.h"
#include "engine/RoomEngine.h"
#include "tests/platform/DriverHost.h"

namespace tw::room4test {

inline std::filesystem::path room4TestDir() { return std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/rooms/level4"; }

class Room4 {
 public:
  explicit Room4(std::uint64_t seed = 1)
      : h(std::filesystem::path(TARNWICK_SOURCE_DIR) / "src", registerGameClasses, "Main", seed) {}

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

  // From the launch to room 4's main view: the preloader, the title, tile 4 on the carousel's
  // first page, the room made 10 ms later and its start 0 ms after that.
  bool enter() {
    return ok("wait 4500") && ok("expect root.label playPage") && ok("tap root.play_btn") && ok("expect root.label levelpage") &&
           ok("tap root.coml.comlevel.levl4") && ok("wait 20") && ok("expect room.class level4") && ok("expect room.label bg1");
  }

  RoomEngine& room() { return *runningRoomEngine(h.host.runtime()); }

  std::vector<int> strip() {
    std::vector<int> items;
    const nlohmann::json strip = print("strip");
    for (const auto& s : strip["slots"])
      if (s["free"] == 1) items.push_back(s["objId"].get<int>());
    return items;
  }

  // The swap puzzle at path put in the order target (faces of s1, s2, ...) one swap at a time; a
  // deal in that order already is taken by a single press.
  bool solveSwap(const std::string& path, const std::vector<int>& target) {
    std::vector<int> faces = print(path)["fields"]["faces"].get<std::vector<int>>();
    if (faces.size() != target.size()) {
      ADD_FAILURE() << path << " shows " << faces.size() << " tiles";
      return false;
    }
    bool pressed = false;
    for (std::size_t k = 0; k < faces.size(); ++k) {
      if (faces[k] == target[k]) continue;
      auto j = static_cast<std::size_t>(std::find(faces.begin() + static_cast<long>(k), faces.end(), target[k]) - faces.begin());
      if (!ok("tap " + path + ".s" + std::to_string(k + 1)) || !ok("tap " + path + ".s" + std::to_string(j + 1))) return false;
      std::swap(faces[k], faces[j]);
      pressed = true;
    }
    if (!pressed && !ok("tap " + path + ".s1")) return false;
    return ok("expect " + path + ".solved true");
  }

  // The dials z1 ... (or tiles, when dials names a holder "puzz" and hits its hit layer "puz") of
  // the lock at path turned to the given faces, each from the face it shows now; F faces a dial.
  bool solveDials(const std::string& path, int faces, const std::vector<int>& want, const std::string& dials = "",
                  const std::string& hits = "", const std::string& hitPrefix = "z") {
    int presses = 0;
    for (std::size_t k = 0; k < want.size(); ++k) {
      const std::string n = std::to_string(k + 1);
      const std::string dial = path + (dials.empty() ? "" : "." + dials) + ".z" + n;
      const std::string hit = hits.empty() ? dial : path + "." + hits + "." + hitPrefix + n;
      int turns = (want[k] - frameOf(dial) + faces) % faces;
      for (int t = 0; t < turns; ++t, ++presses)
        if (!ok("tap " + hit)) return false;
    }
    for (int t = 0; presses == 0 && t < faces; ++t)
      if (!ok("tap " + (hits.empty() ? path + ".z1" : path + "." + hits + "." + hitPrefix + "1"))) return false;
    return true;
  }

  // A finger on the needle of the clock at path, dragged round its face clockwise (degrees > 0)
  // or back (degrees < 0) in steps of `step` degrees, at `radius` from its centre, then lifted.
  bool drag(const std::string& path, double degrees, double radius = 100, double step = 10) {
    nlohmann::json clock = print(path), tip = print(path + ".bigneedle1.hita");
    if (!clock.is_object() || !tip.is_object()) {
      ADD_FAILURE() << "no clock at " << path;
      return false;
    }
    const double cx = clock["x"], cy = clock["y"];
    const auto& b = tip["bounds"];
    const double tx = (b[0].get<double>() + b[2].get<double>()) / 2, ty = (b[1].get<double>() + b[3].get<double>()) / 2;
    double a = std::atan2(ty - cy, tx - cx);
    auto at = [&](double angle) {
      return std::to_string(cx + radius * std::cos(angle)) + " " + std::to_string(cy + radius * std::sin(angle));
    };
    if (!ok("down " + at(a))) return false;
    const int steps = static_cast<int>(std::abs(degrees) / step);
    const double d = (degrees > 0 ? step : -step) * std::numbers::pi / 180;
    for (int i = 1; i <= steps; ++i)
      if (!ok("move " + at(a + d * i))) return false;
    return ok("up");
  }

  // Plays a script: driver commands, each of which must answer without an error, and the words
  // of this test:
  //   solve swap PATH F1 F2 F3       the slats put in that order
  //   solve dials PATH F T1 T2 ...   the dials turned to T1 T2 ..., F faces a dial
  //   solve tiles PATH F T1 ... T9   the tile grid: tiles in PATH.puzz, presses on PATH.puz
  //   drag PATH DEGREES              the needle dragged round (clockwise when positive)
  //   strip N ...                    the strip holds exactly these items, slot 1 onwards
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
  static std::vector<int> numbers(const std::vector<std::string>& w, std::size_t from) {
    std::vector<int> v;
    for (std::size_t i = from; i < w.size(); ++i) v.push_back(std::stoi(w[i]));
    return v;
  }

  bool playLine(const std::vector<std::string>& w, const std::string& code) {
    if (w[0] == "strip") {
      std::vector<int> got = strip(), want = numbers(w, 1);
      EXPECT_EQ(got, want) << "the strip";
      return got == want;
    }
    if (w[0] == "drag" && w.size() == 3) return drag(w[1], std::stod(w[2]));
    if (w[0] != "solve" || w.size() < 4) return ok(code);
    if (w[1] == "swap") return solveSwap(w[2], numbers(w, 3));
    if (w[1] == "dials") return solveDials(w[2], std::stoi(w[3]), numbers(w, 4));
    if (w[1] == "tiles") return solveDials(w[2], std::stoi(w[3]), numbers(w, 4), "puzz", "puz", "s");
    ADD_FAILURE() << "unknown solve line: " << code;
    return false;
  }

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

}  // namespace tw::room4test
