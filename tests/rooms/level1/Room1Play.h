// Room 1 on the real game: the real root and the whole library of src/, the room's strip
// invariants checked after every event, and a finger that plays it through the script driver.
// Items are taken out of the strip as a player would: the strip is paged to the item's slot
// first. The dial locks are turned from the faces they show.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameClasses.h"
#include "engine/FirstRoomEngine.h"
#include "tests/platform/DriverHost.h"
#include "tests/rooms/RoomPlay.h"

namespace tw::room1test {

inline std::filesystem::path room1TestDir() { return std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/rooms/level1"; }

class Room1 {
 public:
  explicit Room1(std::uint64_t seed = 1) : Room1(test::gameHost(seed)) {}
  // Room 1 played on a game that other rooms share: the whole game, one room after another.
  explicit Room1(std::shared_ptr<test::DriverHost> game) : game_(std::move(game)), h(*game_) {}

  bool start() {
    if (!h.start()) return false;
    FirstRoomEngine::addInvariantCheck(h.host.runtime());
    return true;
  }

  std::string run(const std::string& command) { return h.run(command); }
  bool ok(const std::string& command) {
    std::string answer = run(command);
    if (answer.rfind("error", 0) == 0) {
      ADD_FAILURE() << command << " -> " << answer << "\n" << h.err.str();
      return false;
    }
    if (command.rfind("tap ", 0) == 0 && !reached(command.substr(4), answer)) {
      ADD_FAILURE() << command << " reached something else: " << answer;
      return false;
    }
    return true;
  }
  nlohmann::json print(const std::string& what) { return nlohmann::json::parse(run("print " + what), nullptr, false); }
  int frameOf(const std::string& path) { return print(path).value("frame", 0); }
  bool flag(const std::string& name) { return print("flags").value(name, false); }

  // From the launch to room 1's main view: the preloader, the title, tile 1 on the carousel's
  // first page, the room made 10 ms later, its frame 1 played on to the main view.
  bool enter() {
    return ok("wait 4500") && ok("expect root.label playPage") && ok("tap root.play_btn") && ok("expect root.label levelpage") &&
           ok("tap root.coml.comlevel.levl1") && ok("expect root.label addlevel") && ok("expect root.lev 1") && ok("wait 60") &&
           ok("expect room.class level1") && ok("expect room.label s1");
  }

  FirstRoomEngine& room() { return *runningFirstRoom(h.host.runtime()); }

  std::vector<int> strip() {
    std::vector<int> items;
    const nlohmann::json strip = print("strip");
    for (const auto& s : strip["slots"])
      if (s["free"] == 1) items.push_back(s["objId"].get<int>());
    return items;
  }

  // Pages the strip to the page that shows item n, then taps its icon; a panel that opens is
  // waited for.
  bool select(int n) {
    nlohmann::json s = print("strip");
    int slot = 0;
    for (const auto& e : s["slots"])
      if (e["objId"] == n) slot = e["slot"].get<int>();
    if (slot == 0) {
      ADD_FAILURE() << "item " << n << " is not in the strip";
      return false;
    }
    int want = (slot - 1) / 5, page = s["page"].get<int>();
    for (; page < want; ++page)
      if (!ok("tap room.next_inv")) return false;
    for (; page > want; --page)
      if (!ok("tap room.prev_inv")) return false;
    std::size_t open = print("room")["fields"]["openPanels"].size();
    if (!ok("tap room.panel_mc.obj" + std::to_string(n))) return false;
    // A panel that opens is looked at once it has slid in.
    return print("room")["fields"]["openPanels"].size() == open || ok("wait 500");
  }

  // Turns dials g1, g2, ... of the lock at path to the given faces (1 to 4), each from the face it
  // shows now.
  bool dials(const std::string& path, const std::vector<int>& want) {
    for (std::size_t k = 0; k < want.size(); ++k) {
      const std::string dial = path + ".g" + std::to_string(k + 1);
      int turns = (want[k] - frameOf(dial) + 4) % 4;
      for (int t = 0; t < turns; ++t)
        if (!ok("tap " + dial)) return false;
    }
    return true;
  }

  // Plays a script of driver commands and the words of this test:
  //   select N               the strip paged to item N, its icon tapped, its panel slid in
  //   dials PATH F1 F2 ...   the lock's dials turned to these faces
  //   strip N ...            the strip holds exactly these items, slot 1 onwards
  bool playScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
      ADD_FAILURE() << "no script " << file;
      return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (!playLine(line)) {
        ADD_FAILURE() << file.filename().string() << " line " << n << ": " << line;
        return false;
      }
    }
    return true;
  }
  bool playLine(const std::string& line) {
    std::string code = line.substr(0, line.find('#'));
    std::istringstream words(code);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) return true;
    if (w[0] == "select" && w.size() == 2) return select(std::stoi(w[1]));
    if (w[0] == "dials" && w.size() >= 3) {
      std::vector<int> faces;
      for (std::size_t i = 2; i < w.size(); ++i) faces.push_back(std::stoi(w[i]));
      return dials(w[1], faces);
    }
    if (w[0] == "strip") {
      std::vector<int> want;
      for (std::size_t i = 1; i < w.size(); ++i) want.push_back(std::stoi(w[i]));
      std::vector<int> got = strip();
      EXPECT_EQ(got, want) << "the strip";
      return got == want;
    }
    return ok(code);
  }
  // Several lines at once, for the edge cases.
  bool play(std::initializer_list<const char*> lines) {
    for (const char* l : lines)
      if (!playLine(l)) {
        ADD_FAILURE() << "at: " << l;
        return false;
      }
    return true;
  }

 private:
  std::shared_ptr<test::DriverHost> game_;

 public:
  test::DriverHost& h;

 private:
  // A tap answers with the clip it reached: the tapped one or a part of it, unless something
  // lies on top.
  static bool reached(const std::string& tapped, const std::string& answer) {
    std::string path = tapped.substr(0, tapped.find(' '));
    if (path.find_first_of("*@") != std::string::npos || path.find('.') == std::string::npos) return true;
    std::string tail = "." + path.substr(path.find('.') + 1);
    std::string got = answer.size() > 3 ? answer.substr(3) : "";
    for (std::size_t at = got.find(tail); at != std::string::npos; at = got.find(tail, at + 1)) {
      std::size_t end = at + tail.size();
      if (end == got.size() || got[end] == '.') return true;
    }
    return false;
  }
};

}  // namespace tw::room1test
