// What the localisation tests share: the real root on the shell's layout (with the shell tests'
// stand-in rooms), the shipped tables as the expected side, and small steps of the picker.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "shell/Mainclass.h"
#include "strings/StringTable.h"
#include "tests/shell/ShellHost.h"

namespace tw::test {

inline Mainclass& mainRoot(DriverHost& h) { return dynamic_cast<Mainclass&>(*h.host.runtime().root()); }

// The text a shipped table file gives for a key, read here from the file itself and not through
// the game's lookup: the first line that begins with the key, after the key, up to any "|". A
// key no line begins with reads as empty (every shipped table ends with a line feed).
inline std::string shipped(int language, const std::string& key) {
  const std::string code(languages()[static_cast<std::size_t>(language)].code);
  std::ifstream in(sourcePath("src/strings/tables/" + code + ".txt"), std::ios::binary);
  EXPECT_TRUE(in) << code;
  std::string line;
  for (bool first = true; std::getline(in, line); first = false) {
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    const std::string head = line.substr(0, line.find('|'));
    if (head.rfind(key, 0) == 0) return head.substr(key.size());
  }
  return {};
}

inline std::string textOf(DriverHost& h, const std::string& path) {
  nlohmann::json j = printed(h, path);
  return j.contains("text") && j["text"].is_string() ? j["text"].get<std::string>() : "<no text at " + path + ">";
}

// The values of the "Ostrel" record as the store holds them (an empty object before any write).
inline nlohmann::json storedRecord(DriverHost& h) {
  nlohmann::json all = printed(h, "save");
  return all.contains("Ostrel") ? all["Ostrel"] : nlohmann::json::object();
}

// A save folder whose record already holds these values (the record file's "values" object).
inline std::filesystem::path saveWith(const std::string& name, const std::string& values) {
  auto dir = freshDir(name);
  std::ofstream(dir / "Ostrel.json") << R"({"format": 1, "record": "Ostrel", "values": {)" << values << "}}";
  return dir;
}

inline std::unique_ptr<DriverHost> startedShell(const std::filesystem::path& saveDir = {}) {
  auto h = shellHost(saveDir);
  EXPECT_TRUE(h->start()) << h->err.str();
  return h;
}

// The pointer comes over the picker's box: the list opens.
inline void openPicker(DriverHost& h) { play(h, "move root.combobox"); }

// The pointer goes where neither the box nor the list lies: the list closes.
inline void leavePicker(DriverHost& h) { play(h, "move 20 300"); }

}  // namespace tw::test
