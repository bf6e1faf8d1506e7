// Room 3 on the real game (tests/rooms/RoomPlay.h), with the word its walkthrough uses to turn the
// dial locks from the faces they show, as a player would.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/RoomEngine.h"
#include "tests/rooms/RoomPlay.h"

namespace tw::room3test {

inline std::filesystem::path room3TestDir() { return test::roomTestDir(3); }

// The script word: solve dials PATH F T1 T2 ... (a lock of F faces a dial, turned to T1 T2 ...).
class Room3 : public test::RoomPlay {
 public:
  explicit Room3(std::uint64_t seed = 1) : Room3(test::gameHost(seed)) {}
  explicit Room3(std::shared_ptr<test::DriverHost> game) : RoomPlay(3, std::move(game)) {
    addWord("solve dials", [this](const auto& w) {
      if (w.size() < 3) return false;
      std::vector<int> faces;
      for (std::size_t i = 2; i < w.size(); ++i) faces.push_back(std::stoi(w[i]));
      return solveDials(w[0], std::stoi(w[1]), faces);
    });
  }

  RoomEngine& room() { return *engine(); }
  std::string label() { return print("room").value("label", std::string()); }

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
