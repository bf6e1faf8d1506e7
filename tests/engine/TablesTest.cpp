// The room tables: conditions, faults inside the tables, and a library that lacks what they name.
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "platform/Library.h"
#include "tests/engine/FixtureStage.h"

namespace tw::enginetest {
namespace {

// Each text is parsed and then evaluated against three fixed flags. An empty condition holds, as
// the first case shows.
TEST(Condition, ReadsLikeTheTablesAndRefusesWhatIsNotACondition) {
  const std::map<std::string, bool> flags{{"a", true}, {"b", false}, {"c", true}};
  // at() throws for a name that is not in the map, so an evaluation that asks for some other name
  // fails the test instead of reading as false.
  auto flag = [&](const std::string& n) { return flags.at(n); };
  // Two cases pin the grouping. With b off and c on, "b & a | c" is true only if & binds tighter
  // than |: (b & a) | c is true, while b & (a | c) would be false. In "(a | b) & !c" the
  // parentheses decide: the result is false, where a | (b & !c) would be true.
  const std::pair<const char*, bool> cases[] = {{"", true},           {"a", true},           {"!a", false},
                                                {"a & b", false},     {"a | b", true},       {"!(a & b)", true},
                                                {"a & !b & c", true}, {"b | !c", false},     {"(a | b) & !c", false},
                                                {"b & a | c", true},  {"!!a", true}};
  for (const auto& [text, want] : cases) {
    Condition c;
    ASSERT_TRUE(c.parse(text, nullptr)) << text;
    EXPECT_EQ(c.eval(flag), want) << text;
  }
  for (const char* bad : {"a &", "& a", "(a", "a b", "a & !", "a)"}) {
    Condition c;
    std::string error;
    EXPECT_FALSE(c.parse(bad, &error)) << bad;
    // The message has to quote the refused text whole; an empty message fails here too.
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
}

// One way to spoil a good set of tables; spoil edits a copy made for that case alone.
struct DataFault {
  const char* name;
  std::function<void(RoomData&)> spoil;
  const char* message;  // a piece of the message that names the fault
};

TEST(RoomTables, FaultsInsideTheTablesAreNamed) {
  // The unspoiled tables must give no problems, or a message found below might not come from the
  // spoiling.
  EXPECT_TRUE(roomDataProblems(fixtureData()).empty());
  // Indexes here start at 0 but the messages count from 1: rules[0] is "rule 1", zoomarr[2] is
  // "hit3" and panels[1] is "panel 2".
  const DataFault cases[] = {
      {"rule on a missing item", [](RoomData& d) { d.rules[0].item = 17; }, "rule 1 names item 17"},
      {"an undeclared flag", [](RoomData& d) { d.rules[1].when = "opendore"; }, "\"opendore\""},
      {"a flag set that is not declared", [](RoomData& d) { d.scenes[2].lines.push_back({"", {setFlag("ph51")}}); }, "\"ph51\""},
      {"a condition that does not parse", [](RoomData& d) { d.panels[0].lines[0].when = "ph2 &"; }, "panel 1 line 1: condition"},
      {"a removal the room lacks", [](RoomData& d) { d.rules[3].effects.push_back(freefun(3)); }, "freefun3"},
      {"a hotspot to no label", [](RoomData& d) { d.zoomarr[2] = "s0"; }, "hit3 names \"s0\""},
      {"a panel of a missing item", [](RoomData& d) { d.panels[1].item = 13; }, "panel 2 names item 13"},
      {"a hotspot in no scene", [](RoomData& d) { d.hotspots[0].scene = "s19"; }, "hita stands in \"s19\""},
  };
  for (const auto& c : cases) {
    RoomData d = fixtureData();
    c.spoil(d);
    auto problems = roomDataProblems(d);
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    // One fault may give several messages, so the piece is sought in all of them joined, and extra
    // messages do not fail the case.
    EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ":\n" << all;
  }
}

// The fixture's library, with one symbol file edited, checked against a declaration of the room.
struct Loaded {
  Library library;
  bool ok = false;
  std::string errors() const {
    std::string all;
    for (const auto& e : library.errors()) all += e + "\n";
    return all;
  }
};
// Only the file whose name equals the first argument is edited, and only in memory. An empty or
// misspelt name matches nothing, so edit is then never called. The data shapes the declaration
// alone; the room's factory does not receive it.
std::unique_ptr<Loaded> load(const std::string& file, const std::function<void(std::string&)>& edit, const RoomData& data) {
  auto out = std::make_unique<Loaded>();
  ClassRegistry classes;
  registerFixture(classes);
  classes.add("fixtureroom", [] { return std::make_shared<FixtureRoom>(); }, roomDecl(data));
  for (const auto& f : std::filesystem::directory_iterator(fixtureDir() / "layout")) {
    std::string text = readFile(f.path());
    if (f.path().filename() == file) edit(text);
    out->library.addFromText(text, f.path().string(), f.path().parent_path());
  }
  // Directory order is unspecified, so the check waits until every file has been added.
  out->ok = out->library.check(classes);
  return out;
}
// Changes the first occurrence only. A missing text fails the test, so an edit that no longer fits
// the layout cannot pass unnoticed; the ASSERT leaves just this helper, and the caller runs on.
void replace(std::string& text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

TEST(RoomTables, ALibraryLackingWhatTheTablesNameIsRefusedWithTheName) {
  EXPECT_TRUE(load("", [](std::string&) {}, fixtureData())->ok);

  auto noTarget = load("FixtureRoom.json", [](std::string& t) { replace(t, "\"hitobj2\"", "\"hitobj22\""); }, fixtureData());
  EXPECT_FALSE(noTarget->ok);
  EXPECT_NE(noTarget->errors().find("expected a child \"hitobj2\" on frame 5 (\"s4\") that class fixtureroom uses"), std::string::npos)
      << noTarget->errors();

  auto noLabel = load("FixtureRoom.json", [](std::string& t) { replace(t, "\"s6\": 7", "\"s66\": 7"); }, fixtureData());
  EXPECT_NE(noLabel->errors().find("expected the label \"s6\" that class fixtureroom shows"), std::string::npos) << noLabel->errors();

  // The other way round: the layout stays whole and a rule gains an effect on a child it lacks.
  RoomData props = fixtureData();
  props.rules[0].effects.push_back(frame("sofa", 2));
  auto noProp = load("", [](std::string&) {}, props);
  EXPECT_NE(noProp->errors().find("expected a child \"sofa\""), std::string::npos) << noProp->errors();
}

TEST(RoomTables, WhatLiesBelowTheRoomsOwnChildrenIsCheckedToo) {
  // Returns the layout problems joined, ignoring whether the library's own check passed.
  auto check = [](const std::string& file, const std::function<void(std::string&)>& edit) {
    auto l = load(file, edit, fixtureData());
    std::string all;
    for (const auto& p : roomLayoutProblems(l->library, *l->library.find("FixtureRoom"), fixtureData())) all += p + "\n";
    return all;
  };
  EXPECT_EQ(check("", [](std::string&) {}), "");
  EXPECT_NE(check("Strip.json", [](std::string& t) { replace(t, "\"obj12\"", "\"obj21\""); }).find("no icon \"obj12\" for item 12"),
            std::string::npos);
  EXPECT_NE(check("Strip.json", [](std::string& t) { replace(t, "\"pos30\"", "\"pos31\""); }).find("no slot \"pos30\""), std::string::npos);
  EXPECT_NE(check("Panel2.json", [](std::string& t) { replace(t, "\"close2\"", "\"close\""); }).find("no close control \"close2\""),
            std::string::npos);
  // Both labels still exist after the swap, so looking for their names would find nothing wrong;
  // only their frames, 7 and 8, have changed places.
  EXPECT_NE(check("FixtureRoom.json", [](std::string& t) { replace(t, "\"s6\": 7, \"s43\": 8", "\"s6\": 8, \"s43\": 7"); })
                .find("label \"s43\" stands on frame 7; the label rule puts it on frame 8"),
            std::string::npos);
  EXPECT_NE(check("Panel1.json", [](std::string& t) { replace(t, "\"note\"", "\"notes\""); }).find("panel 1 line 1 reaches \"note\""),
            std::string::npos);
}

// Here the room's own registration is used and the layout check is not called directly, so the
// fault has to surface through check().
TEST(RoomTables, ARoomWhoseStripLacksAnIconIsRefusedWhenTheLibraryLoads) {
  ClassRegistry classes;
  registerFixtureRoom(classes);
  Library library;
  for (const auto& f : std::filesystem::directory_iterator(fixtureDir() / "layout")) {
    std::string text = readFile(f.path());
    if (f.path().filename() == "Strip.json") replace(text, "\"obj12\"", "\"obj21\"");
    library.addFromText(text, f.path().string(), f.path().parent_path());
  }
  EXPECT_FALSE(library.check(classes));
  std::string all;
  for (const auto& e : library.errors()) all += e + "\n";
  // The edit is in Strip.json, yet the error is expected under the room's file.
  EXPECT_NE(all.find("FixtureRoom.json: "), std::string::npos) << all;
  EXPECT_NE(all.find("obj12"), std::string::npos) << all;
}

}  // namespace
}  // namespace tw::enginetest
