// Room 4 on the real game (tests/rooms/RoomPlay.h), with the words its walkthrough uses to work
// the puzzles from what they show, as a player would: the slats from their deal, the dials and
// the tiles from the faces they show, the clocks by dragging their needles round.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/RoomEngine.h"
#include "tests/rooms/RoomPlay.h"

namespace tw::room4test {

inline std::filesystem::path room4TestDir() { return test::roomTestDir(4); }

// The script words:
//   solve swap PATH F1 F2 F3       the slats put in that order
//   solve dials PATH F T1 T2 ...   the dials z1 ... turned to T1 T2 ..., F faces a dial
//   solve tiles PATH F T1 ... T9   the tile grid: tiles in PATH.puzz, presses on PATH.puz
//   drag PATH DEGREES              the needle dragged round (clockwise when positive)
class Room4 : public test::RoomPlay {
 public:
  explicit Room4(std::uint64_t seed = 1) : Room4(test::gameHost(seed)) {}
  explicit Room4(std::shared_ptr<test::DriverHost> game) : RoomPlay(4, std::move(game)) {
    addWord("solve swap", [this](const auto& w) { return w.size() == 4 && solveSwap(w[0], numbers(w, 1)); });
    addWord("solve dials", [this](const auto& w) { return w.size() > 2 && solveDials(w[0], std::stoi(w[1]), numbers(w, 2)); });
    addWord("solve tiles", [this](const auto& w) {
      return w.size() > 2 && solveDials(w[0], std::stoi(w[1]), numbers(w, 2), "puzz", "puz", "s");
    });
    addWord("drag", [this](const auto& w) { return w.size() == 2 && drag(w[0], std::stod(w[1])); });
  }

  RoomEngine& room() { return *engine(); }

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

  // The dials z1 ... of the lock at path (or its tiles in the holder `dials`, pressed on the hit
  // areas hitPrefix1 ... of the holder `hits`) turned to the given faces, each from the face it
  // shows now; F faces a dial. Faces already right: one dial a full turn.
  bool solveDials(const std::string& path, int faces, const std::vector<int>& want, const std::string& dials = "",
                  const std::string& hits = "", const std::string& hitPrefix = "z") {
    auto hitOf = [&](std::size_t k) {
      const std::string n = std::to_string(k + 1);
      return hits.empty() ? path + (dials.empty() ? "" : "." + dials) + ".z" + n : path + "." + hits + "." + hitPrefix + n;
    };
    int presses = 0;
    for (std::size_t k = 0; k < want.size(); ++k) {
      const std::string dial = path + (dials.empty() ? "" : "." + dials) + ".z" + std::to_string(k + 1);
      const int turns = (want[k] - frameOf(dial) + faces) % faces;
      for (int t = 0; t < turns; ++t, ++presses)
        if (!ok("tap " + hitOf(k))) return false;
    }
    for (int t = 0; presses == 0 && t < faces; ++t)
      if (!ok("tap " + hitOf(0))) return false;
    return true;
  }

  // A finger put on the tip of the clock's needle at path and dragged round the face clockwise
  // (degrees > 0) or back (degrees < 0) in steps of `step` degrees, `radius` from its centre,
  // then lifted.
  bool drag(const std::string& path, double degrees, double radius = 100, double step = 10) {
    nlohmann::json clock = print(path), tip = print(path + ".bigneedle1.hita");
    if (!clock.is_object() || !tip.is_object()) {
      ADD_FAILURE() << "no clock at " << path;
      return false;
    }
    const double cx = clock["x"], cy = clock["y"];  // the room stands at the stage's origin
    const auto& b = tip["bounds"];
    const double tx = (b[0].get<double>() + b[2].get<double>()) / 2, ty = (b[1].get<double>() + b[3].get<double>()) / 2;
    const double a = std::atan2(ty - cy, tx - cx);
    auto at = [&](double angle) {
      return std::to_string(std::lround(cx + radius * std::cos(angle))) + " " + std::to_string(std::lround(cy + radius * std::sin(angle)));
    };
    if (!ok("down " + at(a))) return false;
    const int steps = static_cast<int>(std::abs(degrees) / step);
    const double d = (degrees > 0 ? step : -step) * std::numbers::pi / 180;
    for (int i = 1; i <= steps; ++i)
      if (!ok("move " + at(a + d * i))) return false;
    return ok("up");
  }

 private:
  static std::vector<int> numbers(const std::vector<std::string>& w, std::size_t from) {
    std::vector<int> v;
    for (std::size_t i = from; i < w.size(); ++i) v.push_back(std::stoi(w[i]));
    return v;
  }
};

}  // namespace tw::room4test
