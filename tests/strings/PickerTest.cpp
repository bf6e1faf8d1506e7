// The language picker on the title screen: what a new install shows, the list opening and closing
// with the pointer, a pick by a row's name (everything in the new language at once, and again after
// a relaunch), and a press on a row's flag or background, which changes the language of later
// lookups and nothing that shows it.
#include <gtest/gtest.h>

#include "tests/strings/LocalisationHost.h"

namespace tw::test {
namespace {

constexpr int kGerman = 5;

std::string rowPath(int i) { return "root.langbox.lb" + std::to_string(i); }

TEST(Picker, ANewInstallShowsEnglishAndEveryRowItsOwnLanguage) {
  auto h = startedShell();
  toTitle(*h);
  nlohmann::json root = rootState(*h);
  EXPECT_EQ(root["strloc"], 1);
  EXPECT_EQ(root["loc1"], nullptr);
  EXPECT_EQ(textOf(*h, "root.combobox.txt"), "english");
  EXPECT_EQ(printed(*h, "root.combobox.flag")["label"], "en");
  EXPECT_EQ(printed(*h, "root.combobox")["buttonMode"], true);
  EXPECT_EQ(printed(*h, "root.langbox")["visible"], false);
  EXPECT_EQ(printed(*h, "root.Rate_mc.Rate")["frame"], 1);
  EXPECT_EQ(textOf(*h, "root.play_btn.txt"), "play");
  EXPECT_EQ(textOf(*h, "root.title1.txt"), shipped(1, "IDS_TR_Title="));
  for (int i = 1; i <= 33; ++i) {
    SCOPED_TRACE(i);
    const LanguageInfo& lang = languages()[static_cast<std::size_t>(i)];
    EXPECT_EQ(textOf(*h, rowPath(i) + ".txt"), lang.name);
    nlohmann::json flag = printed(*h, rowPath(i) + ".flag");
    EXPECT_EQ(flag["label"], lang.flag);
    EXPECT_EQ(flag["frame"], i) << "flag frames follow the list";
  }
}

TEST(Picker, TheListOpensOverTheBoxStaysOpenOverItselfAndClosesOutside) {
  auto h = startedShell();
  toTitle(*h);
  openPicker(*h);
  EXPECT_EQ(printed(*h, "root.langbox")["visible"], true);
  // From the box down into the list, from row to row, name to flag: it stays open throughout.
  for (const char* to : {"root.langbox.lb1.txt", "root.langbox.lb12.flag", "root.langbox.lb33", "root.langbox.lb20.txt"}) {
    play(*h, std::string("move ") + to);
    EXPECT_EQ(printed(*h, "root.langbox")["visible"], true) << to;
  }
  leavePicker(*h);
  EXPECT_EQ(printed(*h, "root.langbox")["visible"], false);
  openPicker(*h);
  EXPECT_EQ(printed(*h, "root.langbox")["visible"], true) << "and opens again";
}

// The title screen's own texts and the exit panel, all in one language.
void expectRootTextsIn(DriverHost& h, int language) {
  EXPECT_EQ(textOf(h, "root.play_btn.txt"), shipped(language, "IDS_TR_PLAY="));
  EXPECT_EQ(textOf(h, "root.title1.txt"), shipped(language, "IDS_TR_Title="));
  EXPECT_EQ(textOf(h, "root.gamesClose_mc.aru.txt"), shipped(language, "IDS_TR_ARE_YOU_SURE="));
  EXPECT_EQ(textOf(h, "root.gamesClose_mc.yes_btn.txt"), shipped(language, "IDS_TR_YES="));
  EXPECT_EQ(textOf(h, "root.gamesClose_mc.no_btn.txt"), shipped(language, "IDS_TR_NO="));
}

void expectPickerShowsGerman(DriverHost& h) {
  EXPECT_EQ(textOf(h, "root.combobox.txt"), "Deutsche");
  nlohmann::json flag = printed(h, "root.combobox.flag");
  EXPECT_EQ(flag["frame"], kGerman);
  EXPECT_EQ(flag["label"], "rm");
  EXPECT_EQ(printed(h, "root.Rate_mc.Rate")["frame"], kGerman);
}

TEST(Picker, PickingGermanByNameChangesTheTitleScreenAtOnceAndLastsAcrossARelaunch) {
  ASSERT_NE(shipped(kGerman, "IDS_TR_PLAY="), shipped(1, "IDS_TR_PLAY=")) << "the test needs a real translation";
  std::filesystem::path saveDir;
  {
    auto h = startedShell();
    saveDir = h->saveDir;
    toTitle(*h);
    expectRootTextsIn(*h, 1);
    openPicker(*h);
    EXPECT_EQ(play(*h, "tap " + rowPath(kGerman) + ".txt"), "ok " + rowPath(kGerman) + ".txt");
    nlohmann::json root = rootState(*h);
    EXPECT_EQ(root["strloc"], kGerman);
    EXPECT_EQ(root["loc1"], "Deutsche");
    EXPECT_EQ(root["loc2"], kGerman);
    expectPickerShowsGerman(*h);
    expectRootTextsIn(*h, kGerman);
    EXPECT_EQ(printed(*h, "root.langbox")["visible"], false) << "a pick closes the list";
    nlohmann::json record = storedRecord(*h);
    EXPECT_EQ(record["strloc"], kGerman);
    EXPECT_EQ(record["loc1"], "Deutsche");
    EXPECT_EQ(record["loc2"], kGerman);
  }
  // A new process on the same save folder.
  auto h = startedShell(saveDir);
  EXPECT_EQ(rootState(*h)["strloc"], kGerman);
  toTitle(*h);
  expectPickerShowsGerman(*h);
  expectRootTextsIn(*h, kGerman);
  play(*h, "tap root.play_btn");
  EXPECT_EQ(textOf(*h, "root.levelSelect_mc.txt"), shipped(kGerman, "IDS_TR_LEVEL_SELECT="));
}

TEST(Picker, APressOnARowsFlagOrBackgroundChangesOnlyTheLanguageOfLaterLookups) {
  struct Row {
    const char* what;
    std::string press;    // a driver command that presses somewhere on row 5
    std::string reached;  // what the press lands on
  };
  auto probe = startedShell();
  toTitle(*probe);
  openPicker(*probe);
  // Past the end of the row's name field, inside its picture: the row itself.
  nlohmann::json b = printed(*probe, rowPath(kGerman))["bounds"];
  const double bx = b[2].get<double>() - 6, by = (b[1].get<double>() + b[3].get<double>()) / 2;
  const Row rows[] = {
      {"flag", "tap " + rowPath(kGerman) + ".flag", rowPath(kGerman) + ".flag"},
      {"background", "tap " + std::to_string(bx) + " " + std::to_string(by), rowPath(kGerman)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto h = startedShell();
    toTitle(*h);
    openPicker(*h);
    const nlohmann::json recordBefore = storedRecord(*h);
    EXPECT_EQ(play(*h, r.press), "ok " + r.reached);
    nlohmann::json root = rootState(*h);
    EXPECT_EQ(root["strloc"], kGerman) << "later lookups use the pressed row's table";
    EXPECT_EQ(root["loc1"], nullptr) << "no name under the pointer";
    EXPECT_EQ(root["loc2"], kGerman);
    // Nothing that shows the language changed, and nothing was stored.
    EXPECT_EQ(textOf(*h, "root.combobox.txt"), "english");
    EXPECT_EQ(printed(*h, "root.combobox.flag")["label"], "en");
    EXPECT_EQ(printed(*h, "root.Rate_mc.Rate")["frame"], 1);
    expectRootTextsIn(*h, 1);
    EXPECT_EQ(storedRecord(*h), recordBefore);
    EXPECT_EQ(printed(*h, "root.langbox")["visible"], true) << "the list stays open";
    // The next lookup, by the labels of the next screen, is German; so is the exit panel it rewrites.
    leavePicker(*h);
    play(*h, "tap root.play_btn");
    EXPECT_EQ(textOf(*h, "root.levelSelect_mc.txt"), shipped(kGerman, "IDS_TR_LEVEL_SELECT="));
    play(*h, "key back");
    EXPECT_EQ(textOf(*h, "root.gamesClose_mc.yes_btn.txt"), shipped(kGerman, "IDS_TR_YES="));
  }
}

}  // namespace
}  // namespace tw::test
