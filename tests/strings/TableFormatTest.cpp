// A table that breaks the format the lookup relies on is refused at start-up with its file and
// line, and the index a table builds answers every lookup exactly as a scan from the top would.
#include "strings/StringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

TEST(TableFormat, TablesTheLookupWouldMisreadAreRefusedNamingTheLine) {
  const struct {
    const char* what;
    std::string bytes;
    const char* error;  // empty: loads
  } cases[] = {
      {"line feeds", "IDS_TR_PLAY=play\nIDS_TR_Title=Tarnwick\n", ""},
      {"CRLF", "IDS_TR_PLAY=play\r\nIDS_TR_Title=Tarnwick\r\n", "line 1: expected lines that end in a line feed alone, found a carriage return"},
      {"CR only", "IDS_TR_PLAY=play\rIDS_TR_Title=Tarnwick\r", "line 1: expected lines that end in a line feed alone"},
      {"one CR on line 3", "a=1\nb=2\nc=3\r\n", "line 3: expected lines that end in a line feed alone"},
      {"empty", "", "expected key lines \"IDS_TR_NAME=text\", found none"},
      {"a byte-order mark alone", "\xEF\xBB\xBF", "expected key lines \"IDS_TR_NAME=text\", found none"},
      {"no =", "IDS_TR_PLAY play\nIDS_TR_Title Tarnwick\n", "expected key lines \"IDS_TR_NAME=text\", found none"},
  };
  std::string tmpl = (fs::temp_directory_path() / "tw-table-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path file = fs::path(tmpl) / "XX.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    std::string error;
    auto table = StringTable::load(file, &error);
    if (*c.error == 0) {
      EXPECT_TRUE(table.has_value()) << error;
      EXPECT_EQ(table->lookup("IDS_TR_PLAY="), "play");
    } else {
      EXPECT_FALSE(table.has_value());
      EXPECT_EQ(error.rfind(file.string() + ": " + c.error, 0), 0u) << error;
    }
  }
  fs::remove_all(tmpl);
}

TEST(TableFormat, TheIndexAnswersAsTheScanFromTheTopDoes) {
  const StringTable t(
      "IDS_TR_A=first\n"
      "IDS_TR_A=second\n"                  // a later line with the same key never answers
      "IDS_TR_B=IDS_TR_B=twice|note\n"     // holds its key again: skipped
      "IDS_TR_B=after|note\n"
      "IDS_TR_LONG=x\n"
      "|IDS_TR_C=hidden\n"                 // behind a "|": no head to begin with
      "IDS_TR_C\n"                         // no "=": begins with a key without one
      "the last line");
  const struct {
    const char* key;
    const char* text;
  } cases[] = {
      {"IDS_TR_A=", "first"},
      {"IDS_TR_B=", "after"},
      {"IDS_TR_LONG=", "x"},
      {"IDS_TR_LON", "G=x"},              // not a key of the labels' form: the scan's answer
      {"IDS_TR_C", ""},
      {"IDS_TR_C=", "line"},              // missing: the last line, less the key's length
      {"IDS_TR_MISSING=", ""},
      {"", ""},                           // only an empty head holds the empty key nowhere after its start
  };
  for (const auto& c : cases) EXPECT_EQ(t.lookup(c.key), c.text) << c.key;
}

}  // namespace
}  // namespace tw
