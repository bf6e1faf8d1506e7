// String tables: the lookup rule (first line wins, "|" ends a head, a missing key leaves the last
// line's fragment), loading and its errors, and the 33 shipped tables themselves.
#include "strings/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#ifndef TARNWICK_SOURCE_DIR
#error "TARNWICK_SOURCE_DIR must name the repository root"
#endif

namespace tw {
namespace {

namespace fs = std::filesystem;

// The byte-order mark as its three UTF-8 bytes, for tests that build table bytes by hand or look
// for a mark in raw file bytes.
const std::string kBom = "\xEF\xBB\xBF";

fs::path sourceDir() { return fs::path(TARNWICK_SOURCE_DIR); }
fs::path fixture(const std::string& name) { return sourceDir() / "tests/strings/fixtures" / name; }
// The code is a view and has no operator+ with a literal here, so it is copied into a string
// before the extension is added.
fs::path tablePath(std::string_view code) {
  return sourceDir() / "src/strings/tables" / (std::string(code) + ".txt");
}

// Binary mode keeps every byte as it is on disk, so carriage returns and the mark can be checked.
// A file that cannot be opened gives an empty string and no error, so a caller that needs the file
// must check for that itself.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The file's lines as the tests see them: byte-order mark dropped, split at every LF.
std::vector<std::string> linesOf(std::string bytes) {
  // One leading mark is dropped and no more; a second one would stay at the front of the first
  // line, as it does in the lookup rule tested below.
  if (bytes.compare(0, kBom.size(), kBom) == 0) bytes.erase(0, kBom.size());
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = bytes.find('\n', start);
    // The piece after the last LF is kept even when it is empty: "a\nb\n" gives "a", "b" and "",
    // and empty input gives a single empty line. Tests that walk the lines therefore meet an empty
    // last element for a table with a final line feed.
    lines.push_back(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// substr clamps to the length of the view, so a line shorter than the prefix simply compares
// unequal and needs no length check.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The key column: what stands before the "=" of every line that is neither blank nor a comment.
std::vector<std::string> keyColumn(const std::vector<std::string>& lines) {
  std::vector<std::string> keys;
  for (const std::string& line : lines) {
    if (line.empty() || startsWith(line, "//")) continue;
    // Order and duplicates are kept. A line without "=" goes in whole, because find gives npos and
    // substr then takes everything, so a malformed line shows up as an unexpected key when the
    // column is compared.
    keys.push_back(line.substr(0, line.find('=')));
  }
  return keys;
}

// Pass the key with its "=" to count one key alone: "IDS_TR_LEVEL_1" would also count the lines
// for levels 10 to 15, "IDS_TR_LEVEL_1=" does not.
long countLinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return startsWith(l, prefix); });
}

// ---------------------------------------------------------------------------------------------
// The lookup rule, on a small table that holds one example of every awkward line.

struct LookupCase {
  // The key is written as callers of lookup pass it, with the prefix and the closing "=". The last
  // field is printed only when the check fails.
  const char* key;
  const char* expected;
  const char* why;
};

TEST(StringTableLookup, FixtureShowsFirstMatchPipesBomAndTheMissingKeyFragment) {
  std::string error;
  const auto table = StringTable::load(fixture("lookup.txt"), &error);
  ASSERT_TRUE(table) << error;
  // The last two rows work as a pair. "IDS_TR_XY=" has 10 characters and leaves "r", so the last
  // line is 11 characters long; "IDS_TR_NOPE=" has 12 and leaves nothing. Changing the last line
  // of the fixture changes both answers.
  const LookupCase cases[] = {
      {"IDS_TR_FIRST=", "first line", "the byte-order mark must not hide the first line's key"},
      {"IDS_TR_PLAY=", "play", "a line that repeats its key does not end the scan; a comment never matches"},
      {"IDS_TR_PIPE=", "left", "a \"|\" ends the value"},
      {"IDS_TR_LATE=", "found late", "a key behind a \"|\" is not part of the head"},
      {"IDS_TR_EMPTY=", "", "an empty value is a match, not a miss"},
      {"IDS_TR_INDENT=", "", "a key must begin the line; the last line is shorter than this key"},
      {"IDS_TR_XY=", "r", "a missing key leaves the last line minus as many characters as the key has"},
      {"IDS_TR_NOPE=", "", "the last line has no more characters than this key"},
  };
  for (const LookupCase& c : cases) EXPECT_EQ(table->lookup(c.key), c.expected) << c.key << ": " << c.why;
}

TEST(StringTableLookup, InMemoryTablesFollowTheSameRule) {
  struct Case {
    std::string bytes;
    std::string key;
    std::string expected;
    const char* why;
  };
  // Two rows worked through: "IDS_TR_B=tail text" is 18 characters, and the absent "IDS_TR_ZZ="
  // takes 10 of them, which leaves "ail text". "IDS_TR_A=IDS_TR_A=x" is 19 characters; the line
  // repeats its key and so is no match, and cutting the key's 9 characters from it leaves
  // "IDS_TR_A=x".
  const Case cases[] = {
      {"IDS_TR_A=a\nIDS_TR_B=b\n", "IDS_TR_Z=", "", "a table ending with a line feed gives nothing for a missing key"},
      {"IDS_TR_A=a\nIDS_TR_B=tail text", "IDS_TR_ZZ=", "ail text", "without the final line feed the fragment shows"},
      {"IDS_TR_A=a\nIDS_TR_B=b", "IDS_TR_A=", "a", "no byte-order mark is fine"},
      {"IDS_TR_A=a\n" + kBom + "IDS_TR_B=b\n", "IDS_TR_B=", "", "only a leading byte-order mark is dropped"},
      {kBom + kBom + "IDS_TR_A=a\n", "IDS_TR_A=", "", "only one byte-order mark is dropped"},
      {"IDS_TR_A=a \r\n", "IDS_TR_A=", "a \r", "lines split at LF alone; spaces and a CR stay in the value"},
      {"IDS_TR_A=IDS_TR_A=x", "IDS_TR_A=", "IDS_TR_A=x", "a self-repeating only line leaves its own fragment"},
      {"IDS_TR_AB=x\nIDS_TR_A=y\n", "IDS_TR_A=", "y", "the \"=\" keeps a shorter key from matching a longer one"},
      {"XIDS_TR_A=x\nIDS_TR_A=y\n", "IDS_TR_A=", "y", "the key must stand at the start of the line"},
      {"IDS_TR_A=\xC3(\nIDS_TR_B=b\n", "IDS_TR_A=", "\xEF\xBF\xBD(", "a damaged byte reads as U+FFFD"},
      {"IDS_TR_A=\xC3(\nIDS_TR_B=b\n", "IDS_TR_B=", "b", "a damaged line does not spoil the others"},
      {"", "IDS_TR_A=", "", "an empty table gives nothing"},
  };
  for (const Case& c : cases) {
    // Building a table straight from bytes does not go through the UTF-8 check that load makes,
    // which is how the rows with a damaged byte get as far as a lookup.
    const StringTable table(c.bytes);
    EXPECT_EQ(table.lookup(c.key), c.expected) << c.why;
    // The U+FFFD that a lookup gives for a damaged byte must not find its way into the stored
    // bytes.
    EXPECT_EQ(table.bytes(), c.bytes) << "the raw bytes are kept as given";
  }
}

// ---------------------------------------------------------------------------------------------
// Loading.

class StringTableLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-strings-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so it needs a writable buffer,
    // and the folder name can be taken from the string only after the call has succeeded.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path write(const std::string& name, const std::string& bytes) const {
    const fs::path p = dir_ / name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before the path is handed to load. Writing to an existing name replaces its
    // content.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  fs::path dir_;
};

TEST_F(StringTableLoad, MissingFileOrFolderCannotBeRead) {
  // The folder itself is the second path because a stream may open on a directory and fail only
  // when it is read; both failures must give the same message.
  for (const fs::path& p : {dir_ / "absent.txt", dir_}) {
    std::string error;
    EXPECT_FALSE(StringTable::load(p, &error));
    EXPECT_EQ(error, p.string() + ": cannot read");
  }
  EXPECT_FALSE(StringTable::load(dir_ / "absent.txt", nullptr)) << "the error text is optional";
}

TEST_F(StringTableLoad, InvalidUtf8IsReportedWithItsLine) {
  std::string error;
  EXPECT_FALSE(StringTable::load(fixture("invalid_utf8.txt"), &error));
  // The message starts with the full path and counts lines from 1.
  EXPECT_EQ(error, fixture("invalid_utf8.txt").string() + ": line 3: expected UTF-8 text, found invalid bytes");

  struct Case {
    // A plain C string is enough because no row holds a zero byte; one would end the text early
    // when it is turned into a string.
    const char* bytes;
    int line;  // 0: loads
    const char* what;
  };
  const Case cases[] = {
      {"IDS_TR_A=\xC0\x80\n", 1, "overlong NUL"},
      {"IDS_TR_A=\xE0\x80\xAF\n", 1, "overlong three-byte form"},
      {"a\nb\nIDS_TR_A=\xED\xA0\x80\n", 3, "surrogate"},
      {"a\nIDS_TR_A=\xF4\x90\x80\x80", 2, "past U+10FFFF"},
      {"IDS_TR_A=\x80\n", 1, "stray continuation byte"},
      {"\n\nIDS_TR_A=\xE2\x82", 3, "sequence cut off by the end of the file"},
      {"IDS_TR_A=\xE2\x82\nx", 1, "sequence cut off by the line feed"},
      {"IDS_TR_A=\xFF\n", 1, "byte that never occurs in UTF-8"},
      {"IDS_TR_A=\xF0\x9F\x99\x82 \xF4\x8F\xBF\xBF \xEF\xBB\xBF\n", 0, "four-byte letters, the last code point, BOMs"},
  };
  for (const Case& c : cases) {
    const fs::path p = write("case.txt", c.bytes);
    // Cleared so that a message left by the previous row cannot stand in for this one.
    error.clear();
    const auto table = StringTable::load(p, &error);
    if (c.line == 0) {
      EXPECT_TRUE(table) << c.what << ": " << error;
    } else {
      EXPECT_FALSE(table) << c.what;
      EXPECT_EQ(error, p.string() + ": line " + std::to_string(c.line) +
                           ": expected UTF-8 text, found invalid bytes")
          << c.what;
    }
  }
}

TEST_F(StringTableLoad, LoadedTableKeepsTheFileBytes) {
  // The value is a two-byte letter followed by a space. The mark must still be in the raw bytes
  // although the lookup sees past it, and the space must survive loading.
  const std::string bytes = kBom + "IDS_TR_A=\xC3\xA4 \n";
  const auto table = StringTable::load(write("t.txt", bytes), nullptr);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->bytes(), bytes);
  EXPECT_EQ(table->lookup("IDS_TR_A="), "\xC3\xA4 ");
}

// ---------------------------------------------------------------------------------------------
// The language list.

TEST(Languages, IndexNamesFlagsAndTablesLineUp) {
  // Entry 0 is a blank placeholder, so a language's number is its index and the real languages
  // start at 1. Loops over the languages in these tests start there too.
  const auto& list = languages();
  EXPECT_EQ(list[0].name, "");
  EXPECT_EQ(list[0].flag, "");
  EXPECT_EQ(list[0].code, "");
  struct Case {
    std::size_t index;
    const char* name;
    const char* flag;
    const char* code;
  };
  // The flag label is not always the code in lower case: Japanese has the flag "jb" and the code
  // "JP". All three columns are therefore compared on their own.
  const Case cases[] = {
      {1, "english", "en", "EN"},        {2, "português", "pt", "PT"}, {5, "Deutsche", "rm", "RM"},
      {7, "日本語", "jb", "JP"},          {9, "中文", "ch", "CH"},       {10, "العربية", "ar", "AR"},
      {20, "עִברִית", "he", "HE"},        {22, "Tiếng Việt", "vi", "VI"}, {26, "Kurdî", "kh", "KH"},
      {29, "فارسی", "pn", "PN"},          {31, "slovenský", "sk", "SK"}, {33, "український", "un", "UN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list[c.index].name, c.name) << c.index;
    EXPECT_EQ(list[c.index].flag, c.flag) << c.index;
    EXPECT_EQ(list[c.index].code, c.code) << c.index;
  }
  // A repeated name, flag or code would leave its set smaller than the number of languages, so the
  // sizes checked below prove that the entries are distinct.
  std::set<std::string_view> names, flags, codes;
  for (std::size_t i = 1; i < list.size(); ++i) {
    names.insert(list[i].name);
    flags.insert(list[i].flag);
    codes.insert(list[i].code);
    EXPECT_TRUE(fs::is_regular_file(tablePath(list[i].code))) << list[i].code << " has no table";
  }
  EXPECT_EQ(names.size(), 33u);
  EXPECT_EQ(flags.size(), 33u);
  EXPECT_EQ(codes.size(), 33u);
}

// ---------------------------------------------------------------------------------------------
// The English table, which every other table follows.

std::vector<std::string> englishKeyColumn() {
  std::vector<std::string> keys = {"PLAY", "MORE_GAMES", "NEXT", "SKIP", "PLAY_AGAIN", "BACK", "OPTION", "MENU",
                                   "LEVEL_SELECT", "WALKTHROUGH", "SOUND_ON", "SOUND_OFF", "RATE_THIS_GAME",
                                   "OVER_ALL_TIME", "OVER_ALL_SCORE", "GAME_SCORE", "NEW_LEVEL_COMING_SOON",
                                   "COMING_SOON", "ARE_YOU_SURE", "YES", "NO", "REPLAY", "CONGRATULATION", "HELP",
                                   "WELL_DONE", "LEVEL"};
  for (int n = 1; n <= 12; ++n) keys.push_back("LEVEL_" + std::to_string(n));
  keys.push_back("LEVEL_COMPLETED");
  for (int n = 1; n <= 10; ++n) keys.push_back("LEVELCOM_" + std::to_string(n));
  for (const char* k : {"GAME_Title", "Dis", "RESET", "DONE"}) keys.push_back(k);
  // This second block repeats levels 11 and 12 from the first, which is why 95 lines hold 93
  // different keys; 13 to 15 occur here alone.
  for (int n = 11; n <= 15; ++n) keys.push_back("LEVEL_" + std::to_string(n));
  for (int n = 1; n <= 17; ++n) keys.push_back("STAGE_" + std::to_string(n));
  for (const char* k : {"SELECT", "Title", "LEVEL_SCORE"}) keys.push_back(k);
  for (int n = 1; n <= 17; ++n) keys.push_back(std::to_string(n) + "_LEVEL");
  for (std::string& k : keys) k = "IDS_TR_" + k;
  return keys;
}

// Every English line but the two free texts (the store title and description), as the game ships it.
std::map<std::string, std::string> englishTexts() {
  // Written without prefix and "=", which are added below so that the finished keys can go
  // straight to lookup. Levels 13 to 15 are not in this map; their texts are covered by the test
  // of the second block.
  std::map<std::string, std::string> t = {
      {"PLAY", "play"},
      {"MORE_GAMES", "More Escape Games"},
      {"NEXT", "next"},
      {"SKIP", "skip"},
      {"PLAY_AGAIN", "play again"},
      {"BACK", "back"},
      {"OPTION", "option"},
      {"MENU", "menu"},
      {"LEVEL_SELECT", "level select"},
      {"WALKTHROUGH", "walkthrough"},
      {"SOUND_ON", "sound on"},
      {"SOUND_OFF", "sound off"},
      {"RATE_THIS_GAME", "rate this game"},
      {"OVER_ALL_TIME", "over all time"},
      {"OVER_ALL_SCORE", "over all score"},
      {"GAME_SCORE", "game score"},
      {"NEW_LEVEL_COMING_SOON", "new levels coming soon"},
      {"COMING_SOON", "coming soon"},
      {"ARE_YOU_SURE", "are you sure"},
      {"YES", "yes"},
      {"NO", "no"},
      {"REPLAY", "replay"},
      {"CONGRATULATION", "congratulations"},
      {"HELP", "help"},
      {"WELL_DONE", "well done"},
      {"LEVEL", "level  -"},
      {"LEVEL_COMPLETED", "level completed"},
      {"RESET", "Reset"},
      {"DONE", "Done"},
      {"SELECT", "select"},
      {"Title", "Tarnwick"},
      {"LEVEL_SCORE", "Level Score"},
  };
  std::map<std::string, std::string> out;
  for (auto& [k, v] : t) out["IDS_TR_" + k + "="] = v;
  // The spaces are part of the texts: "level 3 " has one at the end, while the "3_LEVEL" text
  // built below, " 3 level ", has one at each end. For 11 and 12 these are the first block's
  // texts.
  for (int n = 1; n <= 12; ++n) out["IDS_TR_LEVEL_" + std::to_string(n) + "="] = "level " + std::to_string(n) + " ";
  for (int n = 1; n <= 10; ++n)
    out["IDS_TR_LEVELCOM_" + std::to_string(n) + "="] = "level " + std::to_string(n) + " completed";
  for (int n = 1; n <= 17; ++n) out["IDS_TR_STAGE_" + std::to_string(n) + "="] = "stage " + std::to_string(n);
  for (int n = 1; n <= 17; ++n)
    out["IDS_TR_" + std::to_string(n) + "_LEVEL="] = " " + std::to_string(n) + " level ";
  return out;
}

// Loads the English table once per test and splits its raw bytes into lines, so a test can compare
// what lookup answers with what the file really holds. If loading fails, the assertion in SetUp
// keeps the test body from running on an empty optional.
class EnglishTable : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto t = StringTable::load(tablePath("EN"), &error);
    ASSERT_TRUE(t) << error;
    table_.emplace(std::move(*t));
    lines_ = linesOf(table_->bytes());
  }
  std::optional<StringTable> table_;
  std::vector<std::string> lines_;
};

TEST_F(EnglishTable, KeyColumnIs95LinesOf93KeysInOrder) {
  const std::vector<std::string> keys = keyColumn(lines_);
  EXPECT_EQ(keys, englishKeyColumn());
  EXPECT_EQ(keys.size(), 95u);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 93u);
}

TEST_F(EnglishTable, CommentFollowsTheGameTitleAndABlankLineTheLevelScore) {
  std::vector<std::size_t> comments, blanks;
  for (std::size_t i = 0; i + 1 < lines_.size(); ++i) {  // the last, empty line is the final LF
    if (startsWith(lines_[i], "//")) comments.push_back(i);
    if (lines_[i].empty()) blanks.push_back(i);
  }
  // These must be assertions that stop the test, since the checks below index the first element of
  // both lists.
  ASSERT_EQ(comments.size(), 1u);
  ASSERT_EQ(blanks.size(), 1u);
  EXPECT_TRUE(startsWith(lines_[comments[0] - 1], "IDS_TR_GAME_Title="));
  EXPECT_TRUE(startsWith(lines_[comments[0]], "//IDS_TR_GAME_Title=Tarnwick"));
  EXPECT_TRUE(startsWith(lines_[blanks[0] - 1], "IDS_TR_LEVEL_SCORE="));
  EXPECT_EQ(lines_.back(), "");
}

TEST_F(EnglishTable, EveryFixedTextIsExactSpacesIncluded) {
  for (const auto& [key, text] : englishTexts()) EXPECT_EQ(table_->lookup(key), text) << key;
  // The two free texts are not pinned word for word: the store title must begin with the product
  // name and the description must not be empty.
  EXPECT_TRUE(startsWith(table_->lookup("IDS_TR_GAME_Title="), "Tarnwick"));
  EXPECT_FALSE(table_->lookup("IDS_TR_Dis=").empty());
}

TEST_F(EnglishTable, FirstOccurrenceOfADuplicateKeyWins) {
  EXPECT_EQ(table_->lookup("IDS_TR_LEVEL_11="), "level 11 ") << "not the second block's \" level 11 \"";
  EXPECT_EQ(table_->lookup("IDS_TR_LEVEL_12="), "level 12 ");
  const std::pair<const char*, const char*> secondBlock[] = {
      {"IDS_TR_LEVEL_11=", " level 11 "}, {"IDS_TR_LEVEL_12=", " level 12 "}, {"IDS_TR_LEVEL_13=", " level 13 "},
      {"IDS_TR_LEVEL_14=", " level 14 "}, {"IDS_TR_LEVEL_15=", " level 15"}};
  // The second block is found by position, as the five lines directly after the "DONE" line. Its
  // lines are compared raw because lookup stops at the first block for levels 11 and 12 and could
  // never show them.
  const auto done = std::find_if(lines_.begin(), lines_.end(), [](auto& l) { return startsWith(l, "IDS_TR_DONE="); });
  ASSERT_NE(done, lines_.end());
  for (std::size_t i = 0; i < std::size(secondBlock); ++i) {
    EXPECT_EQ(*(done + 1 + static_cast<std::ptrdiff_t>(i)), std::string(secondBlock[i].first) + secondBlock[i].second);
  }
  EXPECT_EQ(table_->lookup("IDS_TR_LEVEL_13="), " level 13 ") << "13 to 15 occur only in the second block";
  EXPECT_EQ(table_->lookup("IDS_TR_LEVEL_15="), " level 15");
}

TEST_F(EnglishTable, MissingKeyGivesAnEmptyText) {
  // The numbered completion texts end at 10, so 11 is a true miss; "IDS_TR_PLAY_MORE=" must not be
  // answered from the line for "IDS_TR_PLAY=". Both give an empty text because the file ends with
  // a line feed, so the last line is empty.
  EXPECT_EQ(table_->lookup("IDS_TR_LEVELCOM_11="), "");
  EXPECT_EQ(table_->lookup("IDS_TR_PLAY_MORE="), "");
}

// ---------------------------------------------------------------------------------------------
// The 33 shipped tables.

// Keys that a label on some screen asks for.
std::vector<std::string> shownKeys() {
  std::vector<std::string> keys = {"PLAY", "Title", "ARE_YOU_SURE", "YES", "NO", "MORE_GAMES", "OPTION", "MENU",
                                   "WALKTHROUGH", "LEVEL_SELECT", "SOUND_OFF", "SOUND_ON", "NEXT", "LEVEL_SCORE",
                                   "CONGRATULATION", "OVER_ALL_TIME", "GAME_SCORE", "REPLAY"};
  for (int n = 1; n <= 5; ++n) keys.push_back("LEVEL_" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) keys.push_back("LEVELCOM_" + std::to_string(n));
  for (int n = 1; n <= 17; ++n) keys.push_back("STAGE_" + std::to_string(n));
  for (int n : {1, 2, 3, 5, 7, 9}) keys.push_back(std::to_string(n) + "_LEVEL");
  for (std::string& k : keys) k = "IDS_TR_" + k + "=";
  return keys;
}

// The one documented gap among the shown keys: the Slovak table has no "stage 11".
bool documentedGap(std::string_view code, const std::string& key) { return code == "SK" && key == "IDS_TR_STAGE_11="; }

// Lines that a table carries beyond the English key column; no label asks for them.
std::vector<std::string> documentedExtras(std::string_view code) {
  // Written without "=", as keyColumn returns them, so that they can be found in and removed from
  // that column.
  if (code == "PT") return {"IDS_TR_PLAY_MORE", "IDS_TR_EXIT_THE_GAME"};
  if (code == "AR") return {"IDS_TR_LEVEL_1-LEVEL_9"};
  return {};
}

// True when `actual` is `expected` with at most a few disjoint pairs of neighbours swapped.
bool sameUpToNeighbourSwaps(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                            int* swaps) {
  *swaps = 0;
  if (expected.size() != actual.size()) return false;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == actual[i]) continue;
    if (i + 1 < expected.size() && expected[i] == actual[i + 1] && expected[i + 1] == actual[i]) {
      ++*swaps;
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

// Whether `text` holds the number `n` on its own (so "level 11" does not count as holding 1).
bool holdsNumber(const std::string& text, int n) {
  const std::string digits = std::to_string(n);
  // ASCII digits alone count, so a table that wrote its numbers in another script's digits would
  // fail the numbered checks.
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t at = text.find(digits); at != std::string::npos; at = text.find(digits, at + 1)) {
    const bool before = at > 0 && isDigit(text[at - 1]);
    const bool after = at + digits.size() < text.size() && isDigit(text[at + digits.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// Runs each check once per language, with the language's number as the parameter. The raw bytes
// and lines are read from the file directly and not taken from the table, so the format checks do
// not depend on the loader. The code is a view into the language list, which must outlive the
// test.
class ShippedTable : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    code_ = languages()[static_cast<std::size_t>(GetParam())].code;
    bytes_ = readBytes(tablePath(code_));
    std::string error;
    auto t = StringTable::load(tablePath(code_), &error);
    ASSERT_TRUE(t) << error;
    table_.emplace(std::move(*t));
    lines_ = linesOf(bytes_);
  }
  std::string_view code_;
  std::string bytes_;
  std::optional<StringTable> table_;
  std::vector<std::string> lines_;
};

TEST_P(ShippedTable, IsBomLfUtf8WithAFinalLineFeedAndNoPipe) {
  EXPECT_TRUE(startsWith(bytes_, kBom));
  EXPECT_EQ(bytes_.find('\r'), std::string::npos) << "carriage return";
  // Stops here on an empty file, because back() and the substr below need bytes to look at.
  ASSERT_FALSE(bytes_.empty());
  EXPECT_EQ(bytes_.back(), '\n');
  EXPECT_NE(bytes_.substr(bytes_.size() - 2), "\n\n") << "one final line feed, not a blank last line";
  EXPECT_EQ(bytes_.find('|'), std::string::npos) << "a \"|\" would cut a value short";
  // The search starts at 1 to pass over the legitimate mark at the very beginning.
  EXPECT_EQ(bytes_.find(kBom, 1), std::string::npos) << "stray byte-order mark";
}

TEST_P(ShippedTable, EveryLineIsAKeyACommentOrBlank) {
  for (const std::string& line : lines_) {
    if (line.empty() || startsWith(line, "//")) continue;
    const bool kurdishSlip = code_ == "KH" && startsWith(line, "DS_TR_LEVEL_11=");
    EXPECT_TRUE((startsWith(line, "IDS_TR_") && line.find('=') != std::string::npos) || kurdishSlip) << line;
  }
}

TEST_P(ShippedTable, KeyColumnFollowsEnglishApartFromTheDocumentedQuirks) {
  std::vector<std::string> actual = keyColumn(lines_);
  // The documented quirks are allowed, not required: a translator may mend them.
  for (const std::string& extra : documentedExtras(code_)) {
    // Removes one occurrence at most, so a second copy of an extra line still makes the comparison
    // fail.
    const auto at = std::find(actual.begin(), actual.end(), extra);
    if (at != actual.end()) actual.erase(at);
  }
  // Must come before the counts below: with the slip in place level 11 would be counted once and
  // level 12 twice, and the assertion that they agree would stop the test.
  if (code_ == "KH") {  // its second line for level 11 lost the leading I
    const auto at = std::find(actual.begin(), actual.end(), "DS_TR_LEVEL_11");
    if (at != actual.end()) *at = "IDS_TR_LEVEL_11";
  }
  std::vector<std::string> expected = englishKeyColumn();
  if (code_ == "SK") expected.erase(std::find(expected.begin(), expected.end(), "IDS_TR_STAGE_11"));
  const auto count = [&](const char* k) { return std::count(actual.begin(), actual.end(), k); };
  ASSERT_EQ(count("IDS_TR_LEVEL_11"), count("IDS_TR_LEVEL_12")) << "levels 11 and 12 come and go together";
  if (count("IDS_TR_LEVEL_12") == 1) {  // this table's second block starts at level 13
    for (const char* k : {"IDS_TR_LEVEL_12", "IDS_TR_LEVEL_11"}) {
      // Searching from the back finds the second block's copy. base() of a reverse iterator points
      // one past its element, hence the - 1. The first block's copies stay, and the expected
      // column shrinks by two lines.
      expected.erase(std::find(expected.rbegin(), expected.rend(), k).base() - 1);
    }
  }
  int swaps = 0;
  EXPECT_TRUE(sameUpToNeighbourSwaps(expected, actual, &swaps)) << "keys missing, extra or out of order";
  // The comparison itself accepts any number of swapped neighbours; this is where the tolerance is
  // set.
  EXPECT_LE(swaps, 2) << "the order may differ only slightly";
}

TEST_P(ShippedTable, EveryShownKeyHasAText) {
  // Which text is right is each translator's; that the lookup finds the key's own line is checked
  // by the numbered texts below and by the fixture tables above.
  for (const std::string& key : shownKeys()) {
    if (documentedGap(code_, key)) EXPECT_EQ(table_->lookup(key), "") << key << ": the gap shows as an empty label";
    else EXPECT_NE(table_->lookup(key), "") << key << " missing or empty";
  }
  EXPECT_EQ(table_->lookup("IDS_TR_NO_SUCH_KEY="), "") << "a missing key must leave an empty label";
}

TEST_P(ShippedTable, NumberedTextsKeepTheirNumberAndSpaces) {
  const auto value = [&](const std::string& key) { return table_->lookup("IDS_TR_" + key + "="); };
  for (int n = 1; n <= 12; ++n) {
    const std::string v = value("LEVEL_" + std::to_string(n));
    EXPECT_TRUE(holdsNumber(v, n)) << "level " << n << ": " << v;
    // The size test comes first because the checks after it read the last two characters. "level 3
    // " passes; "level 3", "level 3  " and " level 3 " do not.
    EXPECT_TRUE(v.size() >= 2 && v.back() == ' ' && v[v.size() - 2] != ' ' && v.front() != ' ')
        << "level " << n << " needs exactly its one trailing space: \"" << v << "\"";
  }
  for (int n = 1; n <= 10; ++n) {
    const std::string v = value("LEVELCOM_" + std::to_string(n));
    // A text that holds the number cannot be empty, so testing that first makes front() and back()
    // valid.
    EXPECT_TRUE(holdsNumber(v, n) && v.front() != ' ' && v.back() != ' ') << "completed " << n << ": \"" << v << "\"";
  }
  for (int n = 1; n <= 17; ++n) {
    // The lookup for the gap gives an empty text, which holds no number, so it is passed over
    // here.
    if (documentedGap(code_, "IDS_TR_STAGE_" + std::to_string(n) + "=")) continue;
    const std::string v = value("STAGE_" + std::to_string(n));
    EXPECT_TRUE(holdsNumber(v, n) && v.front() != ' ' && v.back() != ' ') << "stage " << n << ": \"" << v << "\"";
  }
  for (int n = 1; n <= 17; ++n) {
    const std::string v = value(std::to_string(n) + "_LEVEL");
    EXPECT_TRUE(holdsNumber(v, n) && v.size() > 4 && v.front() == ' ' && v[1] != ' ' && v.back() == ' ' &&
                v[v.size() - 2] != ' ')
        << n << " level needs one space at each end: \"" << v << "\"";
  }
  for (int n = 13; n <= 15; ++n) {  // these exist only in the second block, which opens with a space
    const std::string v = value("LEVEL_" + std::to_string(n));
    // The comparison with n < 15 demands a trailing space for 13 and 14 and forbids one for 15,
    // the same spacing as in the English second block.
    EXPECT_TRUE(holdsNumber(v, n) && v.front() == ' ' && v[1] != ' ' && (v.back() == ' ') == (n < 15))
        << "second-block level " << n << ": \"" << v << "\"";
  }
  const std::string level = value("LEVEL");
  // Asks for exactly two spaces before the dash: the last three characters must be "  -" and the
  // one before them no space. The size test guarantees that this fourth character from the end
  // exists.
  EXPECT_TRUE(level.size() > 3 && level.substr(level.size() - 3) == "  -" && level[level.size() - 4] != ' ')
      << "\"" << level << "\"";
}

TEST_P(ShippedTable, TitleIsTheProductName) {
  // The title is the same in every language and is compared exactly; the store title may go on
  // after the name.
  EXPECT_EQ(table_->lookup("IDS_TR_Title="), "Tarnwick");
  EXPECT_TRUE(startsWith(table_->lookup("IDS_TR_GAME_Title="), "Tarnwick"));
  EXPECT_FALSE(table_->lookup("IDS_TR_Dis=").empty());
}

// The upper end of Range is exclusive, so this covers languages 1 to 33. A language added to the
// list needs this bound raised.
INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedTable, ::testing::Range(1, 34),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Names each instance by its table code, so a failure shows the table
                           // and not just a number. Test names must be unique and made of letters,
                           // digits or underscores, so the codes have to stay that way.
                           return std::string(languages()[static_cast<std::size_t>(info.param)].code);
                         });

// ---------------------------------------------------------------------------------------------
// Quirks that single out particular tables.

std::map<std::string, std::vector<std::string>> allTableLines() {
  std::map<std::string, std::vector<std::string>> all;
  // Entry 0 is left out because its code is empty and names no table.
  for (std::size_t i = 1; i < languages().size(); ++i) {
    const std::string code(languages()[i].code);
    all[code] = linesOf(readBytes(tablePath(code)));
  }
  return all;
}

TEST(ShippedTableQuirks, CommentLinesSitWhereDocumented) {
  for (const auto& [code, lines] : allTableLines()) {
    const long titleComments = countLinesStartingWith(lines, "//IDS_TR_GAME_Title=");
    // This count includes the title comments counted above, so the 2 expected for Portuguese means
    // one title comment and one other.
    const long comments = countLinesStartingWith(lines, "//");
    const bool none = code == "AR" || code == "CH";
    EXPECT_EQ(titleComments, none ? 0 : 1) << code;
    EXPECT_EQ(comments, none ? 0 : code == "PT" ? 2 : 1) << code;
  }
}

TEST(ShippedTableQuirks, ExtraLinesOnlyInPortugueseAndArabic) {
  const char* extras[] = {"IDS_TR_PLAY_MORE=", "IDS_TR_EXIT_THE_GAME=", "IDS_TR_LEVEL_1-LEVEL_9="};
  for (const auto& [code, lines] : allTableLines()) {
    for (const char* extra : extras) {
      const bool expected = (code == "PT" && std::string_view(extra) != "IDS_TR_LEVEL_1-LEVEL_9=") ||
                            (code == "AR" && std::string_view(extra) == "IDS_TR_LEVEL_1-LEVEL_9=");
      // The extra lines must be there exactly once, which is stricter than the key column test,
      // where they are merely tolerated. Removing one from its table means changing this test.
      EXPECT_EQ(countLinesStartingWith(lines, extra), expected ? 1 : 0) << code << " " << extra;
    }
  }
}

TEST(ShippedTableQuirks, RepeatedLevels11And12GiveTheFirstBlocksText) {
  // Tables that repeat them keep the first block's text ("level 11 ") before the second block's
  // (" level 11 "): the first occurrence must win, so no level text starts with a space.
  for (std::size_t i = 1; i < languages().size(); ++i) {
    const std::string code(languages()[i].code);
    const auto table = StringTable::load(tablePath(code), nullptr);
    ASSERT_TRUE(table) << code;
    for (const char* key : {"IDS_TR_LEVEL_11=", "IDS_TR_LEVEL_12="}) {
      const std::string text = table->lookup(key);
      const long lines = countLinesStartingWith(linesOf(table->bytes()), key);
      // With a single line there is no order to check. This also passes over Kurdish level 11
      // while its second line begins "DS_TR_", since that line is not counted; the next test
      // covers it.
      if (lines < 2) continue;
      EXPECT_TRUE(!text.empty() && text.front() != ' ') << code << " " << key << ": \"" << text << "\"";
    }
  }
}

TEST(ShippedTableQuirks, KurdishLevel11IsItsFirstLinesText) {
  // The Kurdish second line for level 11 begins "DS_TR_LEVEL_11=": whether or not it is mended,
  // the text shown is the first block's, which holds the number and does not start with a space.
  const auto table = StringTable::load(tablePath("KH"), nullptr);
  ASSERT_TRUE(table);
  const std::string text = table->lookup("IDS_TR_LEVEL_11=");
  // The number check rules out a fragment or another level's text, and the check on the first
  // character tells the first block's text from the second's, which opens with a space.
  EXPECT_TRUE(holdsNumber(text, 11)) << text;
  EXPECT_TRUE(!text.empty() && text.front() != ' ') << "the first block's text, not the second block's";
}

}  // namespace
}  // namespace tw
