// The tables at start-up: one that is missing or cannot be read stops the start with a message that
// names its file, and a table that lacks a key leaves the last line's fragment where the key's text
// would go, as the root's own texts and the labels show it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/Host.h"
#include "platform/desktop/FileRecords.h"
#include "platform/headless/Driver.h"
#include "tests/strings/LocalisationHost.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// A data folder with a copy of the shipped tables, for a test to break.
fs::path copyOfTheTables(const std::string& name) {
  fs::path data = freshDir(name);
  fs::create_directories(data / "src/strings");
  fs::copy(sourcePath("src/strings/tables"), data / "src/strings/tables");
  return data;
}

// The shell on a data folder of the test's own.
struct ShellOn {
  explicit ShellOn(const fs::path& data)
      : records(freshDir("tables-save")),
        links(err),
        host(HostOptions{sourcePath("src/shell"), data, 1, "Main"}, registerShellWithFixtureRooms, sound, links, records, err),
        driver(host, out) {}
  FileRecords records;
  std::ostringstream out, err;
  SilentSound sound;
  RecordingLinkOpener links;
  Host host;
  Driver driver;
};

TEST(StartUp, ATableThatCannotBeReadStopsTheStartAndNamesItsFile) {
  struct Row {
    const char* what;
    const char* code;
    std::function<void(const fs::path&)> spoil;
  };
  const Row rows[] = {
      {"missing", "RM", [](const fs::path& f) { fs::remove(f); }},
      {"a folder", "JP", [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       }},
      {"not UTF-8", "TI", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "\xEF\xBB\xBFIDS_TR_PLAY=\xFF\xFE\n"; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const fs::path data = copyOfTheTables("tables");
    const fs::path file = data / "src/strings/tables" / (std::string(r.code) + ".txt");
    r.spoil(file);
    {
      // Tests and the script driver: the start stops with the message.
      ShellOn shell(data);
      ASSERT_TRUE(shell.host.load()) << shell.err.str();
      shell.host.runtime().setFaultMode(FaultMode::Throw);
      try {
        shell.host.start();
        ADD_FAILURE() << "the game started without " << file;
      } catch (const LayoutFault& f) {
        EXPECT_NE(std::string(f.what()).find(file.string()), std::string::npos) << f.what();
      }
    }
    {
      // The released game: the message is written once and the game leaves at once.
      ShellOn shell(data);
      ASSERT_TRUE(shell.host.load()) << shell.err.str();
      shell.host.runtime().setFaultMode(FaultMode::LogOnce);
      shell.host.start();
      EXPECT_NE(shell.err.str().find("string table " + file.string()), std::string::npos) << shell.err.str();
      EXPECT_TRUE(shell.host.runtime().exitRequested());
    }
  }
}

TEST(StartUp, AKeyTheTableLacksShowsTheFragmentOfTheLastLine) {
  std::string table;
  {
    std::ifstream in(sourcePath("tests/strings/fixtures/short_english.txt"), std::ios::binary);
    table.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The fixture ends "IDS_TR_LAST=tail of the table", with no line feed after it.
  struct Row {
    const char* what;
    std::string bytes;
    const char* question;  // the exit panel's "IDS_TR_ARE_YOU_SURE=": 20 characters cut off that line
    const char* no;        // "IDS_TR_NO=": 10 characters cut off
  };
  const Row rows[] = {
      {"no final line feed", table, "the table", "T=tail of the table"},
      {"a final line feed", table + "\n", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const fs::path data = copyOfTheTables("fragment");
    std::ofstream(data / "src/strings/tables/EN.txt", std::ios::binary | std::ios::trunc) << r.bytes;
    ShellOn shell(data);
    ASSERT_TRUE(shell.host.load()) << shell.err.str();
    shell.host.runtime().setFaultMode(FaultMode::Throw);
    shell.host.start();
    EXPECT_EQ(shell.driver.command("wait 4500"), "ok");
    const auto text = [&](const std::string& path) {
      nlohmann::json j = nlohmann::json::parse(shell.driver.command("print " + path), nullptr, false);
      return j.is_object() ? j.value("text", std::string("<none>")) : std::string("<bad answer>");
    };
    EXPECT_EQ(text("root.play_btn.txt"), "play");
    EXPECT_EQ(text("root.title1.txt"), "Tarnwick");
    EXPECT_EQ(text("root.gamesClose_mc.yes_btn.txt"), "yes");
    EXPECT_EQ(text("root.gamesClose_mc.aru.txt"), r.question);
    EXPECT_EQ(text("root.gamesClose_mc.no_btn.txt"), r.no);
    EXPECT_EQ(shell.driver.command("tap root.play_btn"), "ok root.play_btn.txt");
    EXPECT_EQ(text("root.levelSelect_mc.txt"), r.question) << "\"IDS_TR_LEVEL_SELECT=\" is 20 characters too";
  }
}

}  // namespace
}  // namespace tw::test
