// Any room on the real game: the real root, the whole library of src/ and the game's own classes,
// a finger that plays it through the script driver, and (for rooms on RoomEngine) the strip's
// invariants checked after every event. Every room's tests start here.
//
// Use:
//   RoomPlay r(3);                          // room 3, shuffles seeded with 1
//   ASSERT_TRUE(r.start()) << r.h.err.str();
//   ASSERT_TRUE(r.enter());                 // launch, title, level select, tile 3: the main view
//   r.ok("tap room.hit1");                  // a driver command that must answer without an error
//   EXPECT_EQ(r.frameOf("room.sofa"), 2);
//   EXPECT_TRUE(r.flag("ph1"));
//
// A walkthrough is a script file of driver commands (tests/rooms/level<N>/walkthrough.txt)
// played by r.playScript(file). Besides the driver's commands a script knows
//   strip N ...        the strip holds exactly these items, slot 1 onwards ("strip" alone: empty)
//   enter              from the launch to the room's main view, as enter() does
// and whatever words the room's tests add with r.addWord("solve grid", fn): a line whose first
// words are the word's gets fn(the remaining words); rooms/level2/Room2Play.h is the example.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameClasses.h"
#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "engine/RoomEngine.h"
#include "shell/RootApi.h"
#include "tests/platform/DriverHost.h"

namespace tw::test {

inline std::filesystem::path roomTestDir(int room) {
  return std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/rooms" / ("level" + std::to_string(room));
}

// The real game on the headless backend. saveDir: the save folder to start from (a record that
// opens room 5, say); empty for a fresh one.
inline std::shared_ptr<DriverHost> gameHost(std::uint64_t seed = 1, const std::filesystem::path& saveDir = {}) {
  return std::make_shared<DriverHost>(std::filesystem::path(TARNWICK_SOURCE_DIR) / "src", registerGameClasses, "Main", seed,
                                      std::vector<std::filesystem::path>{}, saveDir);
}

class RoomPlay {
 public:
  using Word = std::function<bool(const std::vector<std::string>& rest)>;

  explicit RoomPlay(int room, std::uint64_t seed = 1, const std::filesystem::path& saveDir = {})
      : RoomPlay(room, gameHost(seed, saveDir)) {}
  // A room played on a game that other rooms share: the whole game, one room after another.
  RoomPlay(int room, std::shared_ptr<DriverHost> game) : game_(std::move(game)), h(*game_), room_(room) {}

  int number() const { return room_; }

  // Loads the library (each room's tables are checked against its layout here) and starts the root.
  bool start() {
    if (!h.start()) return false;
    RoomEngine::addInvariantCheck(h.host.runtime());
    return true;
  }

  // One driver command; a failure names the command, the answer and what the game reported. A
  // tap must reach the control it names (or a part of it), not a cover lying over it.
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

  // From the launch to the room's main view, as a player gets there: past the preloader and the
  // title, the level-select carousel turned by its arrows until the room's tile is on the
  // screen, the tile, the room made 10 ms later and started 0 ms after that.
  bool enter() {
    if (!ok("wait 4500") || !ok("expect root.label playPage") || !ok("tap root.play_btn") || !ok("expect root.label levelpage"))
      return false;
    return enterFromLevelSelect();
  }
  // From the level-select screen to the room's main view.
  bool enterFromLevelSelect() {
    const std::string tile = "root.coml.comlevel.levl" + std::to_string(room_);
    for (int turns = 0;; ++turns) {
      const nlohmann::json t = print(tile);
      if (!t.is_object() || !t.contains("bounds")) {
        ADD_FAILURE() << "no tile " << tile << ": " << t.dump();
        return false;
      }
      const double middle = (t["bounds"][0].get<double>() + t["bounds"][2].get<double>()) / 2;
      if (middle >= 0 && middle <= kStageWidth) break;
      if (turns > kCarouselPages) {
        ADD_FAILURE() << tile << " never comes onto the screen";
        return false;
      }
      // prevlevel brings the pages to the right into view, nextlevel those to the left.
      if (!ok(middle > kStageWidth ? "tap root.prevlevel" : "tap root.nextlevel") || !ok("wait 1000")) return false;
    }
    if (!ok("tap " + tile) || !ok("wait 20") || !ok("expect room.class level" + std::to_string(room_))) return false;
    // Room 1 runs on its own engine: its frame 1 plays on to its main view "s1" a moment later.
    if (room_ == 1) return ok("wait 40") && ok("expect room.label s1");
    return ok("expect room.label bg1");
  }

  // The running room (null on any other screen) and, for rooms on RoomEngine, the engine.
  Clip* room() {
    auto* root = dynamic_cast<RootApi*>(h.host.runtime().root());
    return root ? root->bgClip() : nullptr;
  }
  RoomEngine* engine() { return runningRoomEngine(h.host.runtime()); }
  RoomApi* roomApi() { return dynamic_cast<RoomApi*>(room()); }
  bool flag(const std::string& f) {
    RoomApi* r = roomApi();
    if (!r) ADD_FAILURE() << "no room is running to hold " << f;
    return r && r->flags().get(f);
  }

  // The items in the strip, slot 1 onwards.
  std::vector<int> strip() {
    std::vector<int> items;
    const nlohmann::json s = print("strip");
    for (const auto& slot : s["slots"])
      if (slot["free"] == 1) items.push_back(slot["objId"].get<int>());
    return items;
  }

  void addWord(const std::string& words, Word fn) { words_[words] = std::move(fn); }

  // from: the script starts after its first line that reads so (its way into the room, say);
  // empty: from its first line.
  bool playScript(const std::filesystem::path& file, const std::string& from = {}) {
    std::ifstream in(file);
    if (!in) {
      ADD_FAILURE() << "no script " << file;
      return false;
    }
    std::string line;
    bool started = from.empty();
    for (int n = 1; std::getline(in, line); ++n) {
      std::string code = line.substr(0, line.find('#'));
      std::istringstream words(code);
      std::vector<std::string> w;
      for (std::string s; words >> s;) w.push_back(s);
      if (w.empty()) continue;
      if (!started) {
        started = code.substr(0, code.find_last_not_of(' ') + 1) == from;
        continue;
      }
      if (!playLine(w, code)) {
        ADD_FAILURE() << file.filename().string() << " line " << n << ": " << line;
        return false;
      }
    }
    if (!started) ADD_FAILURE() << file.filename().string() << " has no line \"" << from << "\"";
    return started;
  }

 private:
  std::shared_ptr<DriverHost> game_;

 public:
  DriverHost& h;

 private:
  static constexpr double kStageWidth = 1056;
  static constexpr int kCarouselPages = 11;

  bool playLine(const std::vector<std::string>& w, const std::string& code) {
    if (w[0] == "strip") {
      std::vector<int> want;
      for (std::size_t i = 1; i < w.size(); ++i) want.push_back(std::stoi(w[i]));
      std::vector<int> got = strip();
      EXPECT_EQ(got, want) << "the strip";
      return got == want;
    }
    if (w[0] == "enter" && w.size() == 1) return enter();
    // The longest added word that begins the line.
    for (std::size_t n = w.size(); n >= 1; --n) {
      std::string head;
      for (std::size_t i = 0; i < n; ++i) head += (i ? " " : "") + w[i];
      auto it = words_.find(head);
      if (it != words_.end()) return it->second(std::vector<std::string>(w.begin() + static_cast<std::ptrdiff_t>(n), w.end()));
    }
    return ok(code);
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

  int room_;
  std::map<std::string, Word> words_;
};

}  // namespace tw::test
