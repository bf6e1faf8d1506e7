// Save records on files: typed round trips, recovery from damaged files, atomic writes, names that stay in their folder.
#include "platform/SaveStore.h"
#include "platform/desktop/FileRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own under the system's temporary one. dir_ is only named, not
// made, so tests can check that the first write creates it and that a refused record does not.
class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-save-XXXXXX").string();
    // mkdtemp writes the name it chose over the six X's, so it needs the string's own writable
    // buffer, and tmpl holds the real path afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    dir_ = root_ / "saves";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces what the file held. Binary mode and a std::string keep each byte as given, zero bytes
  // included.
  static void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string.
  static std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Counts newlines, so a report counts once it ends its line; the tests use this to tell one
  // report from two.
  static long lines(const std::ostringstream& s) {
    const std::string t = s.str();
    return std::count(t.begin(), t.end(), '\n');
  }
  // Sorted because a directory iterator promises no order. Folders are listed too, but not what is
  // in them, and a missing folder throws.
  std::vector<std::string> filesIn(const fs::path& d) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(d)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The store is gone when this returns, so a test that opens the record afterwards gets its
  // values from the file. ASSERT_TRUE needs a function that returns void.
  void writeGoodRecord() {
    FileRecords storeFiles(dir_);
    SaveStore store(storeFiles, std::cerr);
    SaveRecord& r = store.open("Ostrel");
    r.setReal("selectCnt", 4);
    r.setInt("gameScore1", 41666);
    ASSERT_TRUE(r.flush());
  }

  fs::path root_, dir_;
};

TEST_F(SaveStoreTest, EveryTypeSurvivesARelaunchAndKeepsItsType) {
  const fs::path nested = dir_ / "deeper";  // missing folders are made on the first write
  std::ostringstream err;
  {
    FileRecords storeFiles(nested);
    SaveStore store(storeFiles, err);
    SaveRecord& r = store.open("Ostrel");
    r.setReal("selectCnt", 4);
    // 0.1 has no exact binary form, so it comes back equal only if enough digits are written.
    r.setReal("fraction", 0.1);
    r.setInt("gameScore1", 41666);
    r.setInt("lowest", std::numeric_limits<std::int32_t>::min());
    r.setText("loc1", "english");
    r.setText("name", "日本語 \"quoted\"\n");
    ASSERT_TRUE(r.flush());
    // Pins the form on disk: each value sits in an object whose one key names its type. toJson()
    // below gives the bare values instead.
    EXPECT_EQ(nlohmann::json::parse(readFile(nested / "Ostrel.json"))["values"]["gameScore1"],
              nlohmann::json({{"int", 41666}}));
    EXPECT_EQ(store.toJson(), nlohmann::json::parse(R"({"Ostrel":{"selectCnt":4.0,"fraction":0.1,"gameScore1":41666,
              "lowest":-2147483648,"loc1":"english","name":"日本語 \"quoted\"\n"}})"));
  }
  FileRecords againFiles(nested);
  SaveStore again(againFiles, err);
  const SaveRecord& r = again.open("Ostrel");
  EXPECT_EQ(r.getReal("selectCnt"), 4.0);
  EXPECT_EQ(r.getReal("fraction"), 0.1);
  EXPECT_EQ(r.getInt("gameScore1"), 41666);
  EXPECT_EQ(r.getInt("lowest"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(r.getText("loc1"), "english");
  EXPECT_EQ(r.getText("name"), "日本語 \"quoted\"\n");
  // A key never written stays absent, and no type stands in for another.
  EXPECT_FALSE(r.has("gameScore2"));
  EXPECT_EQ(r.getInt("gameScore2"), std::nullopt);
  // selectCnt is 4.0, a whole number that would fit an int, and is still absent when asked for as
  // one.
  EXPECT_EQ(r.getInt("selectCnt"), std::nullopt);
  EXPECT_EQ(r.getReal("gameScore1"), std::nullopt);
  EXPECT_EQ(r.getText("gameScore1"), std::nullopt);
  // Six keys were written; asking for absent keys or wrong types must not have added more.
  EXPECT_EQ(r.values().size(), 6u);
  EXPECT_EQ(err.str(), "");
}

// JSON has no way to write infinity or NaN, so such a value is turned away when it is set, with
// one report for each of the two attempts.
TEST_F(SaveStoreTest, NonFiniteRealIsRefusedAndTheOldValueStays) {
  std::ostringstream err;
  FileRecords storeFiles(dir_);
  SaveStore store(storeFiles, err);
  SaveRecord& r = store.open("Ostrel");
  r.setReal("selectCnt", 5);
  r.setReal("selectCnt", std::numeric_limits<double>::infinity());
  r.setReal("selectCnt", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(r.getReal("selectCnt"), 5.0);
  EXPECT_EQ(lines(err), 2);
}

TEST_F(SaveStoreTest, DamagedRecordIsSetAsideReportedOnceAndStartsEmpty) {
  // Stops just before the value of "values", so a case can supply a broken one.
  const std::string head = R"({"format":1,"record":"Ostrel","values":)";
  const struct {
    const char* what;
    // A std::string because the garbage case begins with a zero byte: its length, 10, is given
    // outright, as a plain C string would end before its first character.
    std::string text;
  } cases[] = {
      {"truncated", head + R"({"gameScore1":{"int":41)"},
      {"garbage", std::string("\x00\xff\x13garbage", 10)},
      {"empty", ""},
      {"not an object", "[1,2,3]"},
      {"other format", R"({"format":2,"record":"Ostrel","values":{}})"},
      {"other record", R"({"format":1,"record":"Other","values":{}})"},
      {"values not an object", head + "[]}"},
      {"real beyond double", head + R"({"selectCnt":{"real":1e999}})"},  // not JSON a parser accepts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases use the same folder, and the files set aside by the last one would shift the
    // numbering checked below.
    fs::remove_all(dir_);
    writeFile(dir_ / "Ostrel.json", c.text);
    // Takes the first name for a record set aside, so the store has to find the next one,
    // "corrupt-2".
    writeFile(dir_ / "Ostrel.json.corrupt", "an older bad record");
    std::ostringstream err;
    FileRecords storeFiles(dir_);
    SaveStore store(storeFiles, err);
    SaveRecord& r = store.open("Ostrel");
    EXPECT_TRUE(r.values().empty());
    // Opening the name a second time in the same store must not report the damage again; the count
    // below covers both calls.
    store.open("Ostrel");
    EXPECT_EQ(lines(err), 1) << err.str();
    EXPECT_NE(err.str().find("Ostrel.json"), std::string::npos) << err.str();
    // The copy set aside before is kept; this one goes beside it.
    EXPECT_EQ(readFile(dir_ / "Ostrel.json.corrupt"), "an older bad record");
    EXPECT_EQ(readFile(dir_ / "Ostrel.json.corrupt-2"), c.text);
    EXPECT_FALSE(fs::exists(dir_ / "Ostrel.json"));

    // The game goes on as a new install, and its next write is read back cleanly.
    r.setInt("timeCount1", 120);
    ASSERT_TRUE(r.flush());
    // A second stream, because err already holds the report of the damage and this one has to stay
    // empty.
    std::ostringstream err2;
    FileRecords relaunchFiles(dir_);
    SaveStore relaunch(relaunchFiles, err2);
    EXPECT_EQ(relaunch.open("Ostrel").getInt("timeCount1"), 120);
    EXPECT_EQ(err2.str(), "");
  }
}

// Damage inside one value is handled apart from damage to the whole record: the bad key is absent
// and named in one report, its neighbours are read, and the file stays in place with no copy set
// aside.
TEST_F(SaveStoreTest, AValueThatCannotBeReadCostsOnlyItself) {
  // Ends inside "values" after a comma; each case adds one entry and the "}}" added below closes
  // "values" and the record. The two range cases lie one step outside 32 bits, whose limits are
  // 2147483647 and -2147483648.
  const std::string head = R"({"format":1,"record":"Ostrel","values":{"loc1":{"text":"AR"},"selectCnt":{"real":5},)";
  const struct {
    const char* what;
    std::string value;
  } cases[] = {
      {"untyped value", R"("gameScore1":41666)"},
      {"unknown tag", R"("gameScore1":{"long":1})"},
      {"two tags", R"("gameScore1":{"int":1,"real":1.0})"},
      {"int as a text", R"("gameScore1":{"int":"28"})"},
      {"int too big", R"("gameScore1":{"int":2147483648})"},
      {"int too small", R"("gameScore1":{"int":-2147483649})"},
      {"int that is a real", R"("gameScore1":{"int":1.5})"},
      {"text that is a number", R"("gameScore1":{"text":7})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    writeFile(dir_ / "Ostrel.json", head + c.value + "}}");
    std::ostringstream err;
    FileRecords storeFiles(dir_);
    SaveStore store(storeFiles, err);
    SaveRecord& r = store.open("Ostrel");
    EXPECT_EQ(r.getText("loc1"), "AR");
    EXPECT_EQ(r.getReal("selectCnt"), 5.0);
    EXPECT_FALSE(r.has("gameScore1"));
    EXPECT_EQ(lines(err), 1) << err.str();
    EXPECT_NE(err.str().find("\"gameScore1\""), std::string::npos) << err.str();
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"Ostrel.json"});
  }
}

class RecordOutOfReach : public SaveStoreTest {
 protected:
  // Plays on with a record that is there but cannot be read. Values can be set in memory, yet both
  // flushes fail so that the unread file is not overwritten, and the opening and the two flushes
  // together give a single report with the reason in it.
  void openAndPlay(const std::string& reason) {
    std::ostringstream err;
    FileRecords storeFiles(dir_);
    SaveStore store(storeFiles, err);
    SaveRecord& r = store.open("Ostrel");
    EXPECT_TRUE(r.values().empty());
    r.setInt("gameScore2", 7);
    EXPECT_FALSE(r.flush());
    EXPECT_FALSE(r.flush());
    EXPECT_EQ(lines(err), 1) << err.str();
    EXPECT_NE(err.str().find(reason), std::string::npos) << err.str();
  }
};

TEST_F(RecordOutOfReach, AFolderInItsPlaceIsLeftAloneAndNotWritten) {
  // The inner folder shows afterwards that the outer one was not emptied or replaced.
  fs::create_directories(dir_ / "Ostrel.json" / "inside");
  openAndPlay("is not a regular file");
  EXPECT_TRUE(fs::is_directory(dir_ / "Ostrel.json" / "inside"));
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"Ostrel.json"});
}

TEST_F(RecordOutOfReach, ARecordThePlayerMayNotReadIsKeptWhole) {
  writeGoodRecord();
  const std::string before = readFile(dir_ / "Ostrel.json");
  fs::permissions(dir_ / "Ostrel.json", fs::perms::none);
  // Tries the file itself, since what matters is whether this process is stopped from reading.
  // TearDown can still delete it after a skip, because deleting depends on the folder's
  // permissions.
  if (std::ifstream(dir_ / "Ostrel.json").is_open()) GTEST_SKIP() << "as root a mode of 000 does not stop reading";
  openAndPlay("Permission denied");
  // Reading is allowed again first, or readFile would return an empty string and the comparison
  // would fail.
  fs::permissions(dir_ / "Ostrel.json", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readFile(dir_ / "Ostrel.json"), before);
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"Ostrel.json"});
}

TEST_F(SaveStoreTest, LeftoverTemporaryFilesAreNeverReadAndGoneAfterTheNextStart) {
  writeGoodRecord();
  // Has the shape of the store's own temporary files, the record's name with ".tmp-" and six
  // characters. It is cut short and holds 9, so a store that read it would not give the 41666
  // expected below.
  writeFile(dir_ / "Ostrel.json.tmp-Ab12Cd", R"({"format":1,"record":"Ostrel","values":{"gameScore1":{"int":9)");
  writeFile(dir_ / "Ostrel.json.tmp", "garbage");
  std::ostringstream err;
  FileRecords storeFiles(dir_);
  SaveStore store(storeFiles, err);
  EXPECT_EQ(store.open("Ostrel").getInt("gameScore1"), 41666);
  EXPECT_EQ(err.str(), "");
  // Ours are gone; a file of another shape is not ours to remove.
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"Ostrel.json", "Ostrel.json.tmp"}));
}

TEST_F(SaveStoreTest, WriteThatFailsHalfwayLeavesTheOldRecordWhole) {
  writeGoodRecord();
  const std::string before = readFile(dir_ / "Ostrel.json");
  std::ostringstream err;
  // The function given here does the writing of the bytes, and false tells FileRecords that it
  // failed. Half the record has reached the file by then, so writing straight into Ostrel.json
  // would have spoiled the old one.
  FileRecords files(dir_, [](std::FILE* file, const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size() / 2, file);  // the disk fills up half-way
    return false;
  });
  SaveStore store(files, err);
  SaveRecord& r = store.open("Ostrel");
  r.setInt("gameScore1", 1);
  EXPECT_FALSE(r.flush());
  EXPECT_EQ(lines(err), 1) << err.str();
  EXPECT_EQ(readFile(dir_ / "Ostrel.json"), before);
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"Ostrel.json"});  // no temporary file left behind
}

// The name becomes part of a path, so a refused one must leave no trace on disk. From dir_,
// "../Ostrel" would land in root_, which is why root_ is checked to be empty as well as dir_ to be
// absent.
TEST_F(SaveStoreTest, NameThatIsNotPlainIsRefusedAndWritesNothing) {
  for (const std::string name : {"../Ostrel", "a/b", "..", ".", "", "Ost rel", "Ostrel.json", "x\ny", "日本"}) {
    SCOPED_TRACE(name);
    std::ostringstream err;
    FileRecords storeFiles(dir_);
    SaveStore store(storeFiles, err);
    SaveRecord& r = store.open(name);
    // Counted before the flush: the refusal is reported when the record is opened, not when it is
    // first written.
    EXPECT_EQ(lines(err), 1) << err.str();
    r.setInt("gameScore1", 1);
    EXPECT_EQ(r.getInt("gameScore1"), 1);  // usable in memory for the rest of the run
    EXPECT_FALSE(r.flush());
    EXPECT_FALSE(fs::exists(dir_));
    EXPECT_EQ(filesIn(root_), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tw
