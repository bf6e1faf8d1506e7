// Labels and the root's lookup: the lookup rule as the root applies it, every text of every screen
// filled from the chosen table, the sound toggle, the running and the stopped labels, and the
// shipped tables checked against every key that the layout's labels and the root ask for.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "platform/Library.h"
#include "platform/Widgets.h"
#include "platform/headless/Driver.h"
#include "strings/LabelClip.h"
#include "tests/strings/LocalisationHost.h"

namespace tw::test {
namespace {

constexpr int kEnglish = 1, kGerman = 5, kArabic = 10, kSlovak = 31;

TEST(Lookup, TheRootAnswersFromTheChosenTable) {
  auto h = startedShell();
  toTitle(*h);
  Mainclass& root = mainRoot(*h);
  struct Row {
    int strloc;
    const char* key;
    const char* want;
  };
  const Row rows[] = {
      {kEnglish, "IDS_TR_LEVEL_11=", "level 11 "},  // the first of its two lines
      {kEnglish, "IDS_TR_1_LEVEL=", " 1 level "},   // spaces on both sides kept
      {kEnglish, "IDS_TR_LEVEL_1=", "level 1 "},
      {kEnglish, "IDS_TR_LEVEL=", "level  -"},
      {kEnglish, "IDS_TR_NO_SUCH_KEY=", ""},  // the table ends with a line feed: an empty fragment
      {kSlovak, "IDS_TR_STAGE_11=", ""},      // the one key the Slovak table lacks
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    root.strloc = r.strloc;
    root.commanString1 = r.key;
    root.getLanguage();
    ASSERT_TRUE(root.commanString2);
    EXPECT_EQ(*root.commanString2, r.want);
  }
  // Any lookup on the title screen also rewrites the play button, the title and the exit panel.
  root.strloc = kGerman;
  root.commanString1.reset();
  root.commanString2 = "untouched";
  root.getLanguage();
  EXPECT_EQ(root.commanString2, "untouched") << "no label asked";
  EXPECT_EQ(textOf(*h, "root.play_btn.txt"), shipped(kGerman, "IDS_TR_PLAY="));
  EXPECT_EQ(textOf(*h, "root.title1.txt"), shipped(kGerman, "IDS_TR_Title="));
  EXPECT_EQ(textOf(*h, "root.gamesClose_mc.no_btn.txt"), shipped(kGerman, "IDS_TR_NO="));
  // Off the title screen the play button is not there to be written: its key is passed over, and
  // the lookup still rewrites the exit panel and answers the label that asks.
  play(*h, "tap root.play_btn");
  root.getstring1 = "IDS_TR_PLAY=";
  root.strloc = kEnglish;
  root.commanString1 = "IDS_TR_YES=";
  root.getLanguage();
  EXPECT_EQ(root.getstring1, "IDS_TR_PLAY=");
  EXPECT_EQ(root.commanString2, "yes");
  EXPECT_EQ(textOf(*h, "root.gamesClose_mc.no_btn.txt"), "no");
  EXPECT_EQ(textOf(*h, "root.gamesClose_mc.aru.txt"), shipped(kEnglish, "IDS_TR_ARE_YOU_SURE="));
}

// Every text field on the stage either belongs to a label or to the root's own texts and shows the
// chosen table's text for its key, or shows a number the screen computes.
void expectEveryTextIn(DriverHost& h, int language, const std::string& screen) {
  SCOPED_TRACE(screen);
  const Mainclass& root = mainRoot(h);
  const std::set<std::string> numbers = {"levelscore_txt", "totaltime_mc", "totalscore_mc"};
  int filled = 0;
  std::function<void(const Clip&)> walk = [&](const Clip& c) {
    // The picker shows each language by its own name, in every language (the picker's tests).
    if (c.name == "langbox" || c.name == "combobox") return;
    for (const auto& k : c.children()) walk(*k);
    const auto* field = dynamic_cast<const TextField*>(&c);
    if (!field) return;
    const Clip* owner = c.parent();
    const std::string where = Driver::pathOf(c);
    std::string key;
    if (const auto* label = dynamic_cast<const LabelClip*>(owner)) key = label->key;
    else if (dynamic_cast<const LevelCompleteLabel*>(owner)) key = LevelCompleteLabel::keyFor(root.lev());
    else if (const auto* toggle = dynamic_cast<const SoundToggleLabel*>(owner)) key = SoundToggleLabel::keyOfFrame(toggle->currentFrame());
    else if (owner && owner->parent() && owner->parent()->name == "gamesClose_mc")
      key = owner->name == "aru" ? root.getstring3 : owner->name == "yes_btn" ? root.getstring4 : root.getstring5;
    else {
      if (!numbers.count(c.name)) ADD_FAILURE() << where << " shows \"" << field->text << "\", which no label or root text fills";
      return;
    }
    ++filled;
    EXPECT_EQ(field->text, shipped(language, key)) << where << " (" << key << ")";
  };
  walk(h.host.runtime().stage());
  EXPECT_GE(filled, 4) << "the exit panel's three texts and at least one label";
}

TEST(Labels, EveryScreenShowsTheChosenLanguage) {
  for (int language : {kEnglish, kGerman, kArabic, kSlovak}) {
    SCOPED_TRACE(languages()[static_cast<std::size_t>(language)].code);
    // Room 5 open from the start, so one run reaches every screen.
    auto h = startedShell(saveWith("labels", R"("strloc": {"int": )" + std::to_string(language) +
                                                 R"(}, "selectCnt": {"real": 5})"));
    toTitle(*h);
    expectEveryTextIn(*h, language, "title");
    play(*h, "tap root.play_btn");
    expectEveryTextIn(*h, language, "level select");
    enterRoom(*h, 3);
    expectEveryTextIn(*h, language, "room");
    finishRoom(*h);
    EXPECT_EQ(textOf(*h, "root.levelCom_mc.txt"), shipped(language, "IDS_TR_LEVELCOM_3="));
    expectEveryTextIn(*h, language, "level complete");
    play(*h, "tap root.nextbtnn");
    enterRoom(*h, 5);
    finishRoom(*h);
    expectEveryTextIn(*h, language, "game complete");
    play(*h, "tap root.nextbtnn1");
    expectEveryTextIn(*h, language, "closing");
  }
}

TEST(Labels, TheSoundToggleAsksOnEachFrameAndOnlyTheRunningVariantKeepsPlaying) {
  DriverHost h(sourcePath("src/shell"), registerShellWithFixtureRooms, "Main", 1,
               {sourcePath("tests/shell/fixture"), sourcePath("tests/strings/fixture")});
  ASSERT_TRUE(h.start()) << h.err.str();
  toTitle(h);
  Mainclass& root = mainRoot(h);
  root.strloc = kGerman;
  const auto make = [&](const char* symbol) {
    auto c = h.host.runtime().create(symbol);
    root.addChild(c);
    return c;
  };
  auto sound = make("FixtureSoundLabel");
  auto running = make("FixtureRunningLabel");
  auto stopped = make("FixtureStoppedLabel");
  const auto text = [](Clip& c) { return c.child<TextField>("txt").text.get(); };
  EXPECT_EQ(text(*running), "IDS_TR_MENU=") << "a label asks a moment after it appears";
  play(h, "wait 0");
  EXPECT_EQ(text(*sound), shipped(kGerman, "IDS_TR_SOUND_OFF="));
  EXPECT_EQ(text(*running), shipped(kGerman, "IDS_TR_MENU="));
  EXPECT_EQ(text(*stopped), shipped(kGerman, "IDS_TR_WALKTHROUGH="));
  sound->gotoAndStop(2);
  play(h, "wait 0");
  EXPECT_EQ(text(*sound), shipped(kGerman, "IDS_TR_SOUND_ON="));
  sound->gotoAndStop(1);
  play(h, "wait 0");
  EXPECT_EQ(text(*sound), shipped(kGerman, "IDS_TR_SOUND_OFF="));

  play(h, "wait 200");
  EXPECT_TRUE(running->isPlaying());
  EXPECT_FALSE(stopped->isPlaying());
  EXPECT_EQ(stopped->currentFrame(), 1);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_EQ(sound->currentFrame(), 1);
  // Coming round to its first frame again, the running label asks again; the stopped one never does.
  root.strloc = kEnglish;
  play(h, "wait 200");
  EXPECT_EQ(text(*running), "menu");
  EXPECT_EQ(text(*stopped), shipped(kGerman, "IDS_TR_WALKTHROUGH="));
}

// Every key a player can see: the key of every label in the layout, the keys the sound toggle and
// the level-complete heading build, and the root's own texts.
std::set<std::string> shownKeys(std::vector<std::string>* faults) {
  Library library;
  if (!library.load(sourcePath("src"))) {
    for (const auto& e : library.errors()) faults->push_back(e);
  }
  std::set<std::string> keys;
  for (const auto& [name, symbol] : library.symbols()) {
    if (symbol.className == "LabelClip" || symbol.className == "RunningLabelClip") {
      bool found = false;
      for (const ChildDef& c : symbol.children) {
        if (c.name != "txt" || c.kind != ChildKind::Text) continue;
        found = true;
        const std::string& key = c.text.value;
        if (key.rfind("IDS_TR_", 0) != 0 || key.back() != '=') faults->push_back(symbol.file + ": txt holds no key: " + key);
        keys.insert(key);
      }
      if (!found) faults->push_back(symbol.file + ": a label without a txt field");
    }
  }
  for (int frame : {1, 2}) keys.insert(SoundToggleLabel::keyOfFrame(frame));
  for (int lev = 1; lev <= 4; ++lev) keys.insert(LevelCompleteLabel::keyFor(lev));  // room 5 ends elsewhere
  Mainclass root;
  root.resetfun();
  for (const auto& k : {*root.getstring1, root.getstring3, root.getstring4, root.getstring5, *root.getstring7}) keys.insert(k);
  return keys;
}

// The " N level" texts are shown once each: one label a key, placed on a screen of the root.
TEST(Labels, EachLevelCaptionHasOneLabelOnAScreen) {
  Library library;
  ASSERT_TRUE(library.load(sourcePath("src"))) << library.errors().front();
  const Symbol* main = library.find("Main");
  ASSERT_NE(main, nullptr);
  for (int n : {1, 2, 3, 5, 7, 9}) {
    const std::string key = "IDS_TR_" + std::to_string(n) + "_LEVEL=";
    SCOPED_TRACE(key);
    std::vector<std::string> labels;
    for (const auto& [name, symbol] : library.symbols())
      for (const ChildDef& c : symbol.children)
        if (symbol.className == "LabelClip" && c.name == "txt" && c.text.value == key) labels.push_back(name);
    ASSERT_EQ(labels.size(), 1u);
    int placed = 0;
    for (const ChildDef& c : main->children) placed += c.symbol == labels[0];
    EXPECT_EQ(placed, 1) << labels[0] << " on the root's screens";
  }
}

TEST(ShippedTables, LackNoKeyThatAScreenShows) {
  std::vector<std::string> faults;
  const std::set<std::string> keys = shownKeys(&faults);
  for (const auto& f : faults) ADD_FAILURE() << f;
  // The derivation reaches the labels of every screen, not an empty list.
  for (const char* k : {"IDS_TR_PLAY=", "IDS_TR_LEVEL_SELECT=", "IDS_TR_LEVEL_5=", "IDS_TR_OPTION=", "IDS_TR_NEXT=",
                        "IDS_TR_CONGRATULATION=", "IDS_TR_REPLAY=", "IDS_TR_ARE_YOU_SURE=", "IDS_TR_LEVELCOM_4="})
    EXPECT_TRUE(keys.count(k)) << k;
  for (int i = 1; i <= 33; ++i) {
    const std::string code(languages()[static_cast<std::size_t>(i)].code);
    std::string error;
    auto table = StringTable::load(sourcePath("src/strings/tables/" + code + ".txt"), &error);
    ASSERT_TRUE(table) << error;
    std::string text = table->bytes();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    for (const std::string& key : keys) {
      // The one gap the shipped tables are known to have: the Slovak table has no "stage 11", so
      // that tile of the more-games panel shows its picture without a caption there.
      if (code == "SK" && key == "IDS_TR_STAGE_11=") continue;
      // A line of its own that begins with the key, with a text after the "=".
      const bool first = text.compare(0, key.size(), key) == 0;
      const std::size_t at = first ? 0 : text.find("\n" + key);
      EXPECT_TRUE(first || at != std::string::npos) << code << " lacks " << key;
      EXPECT_NE(table->lookup(key), "") << code << ": " << key << " is empty";
    }
  }
}

}  // namespace
}  // namespace tw::test
