// Room times, scores and the unlock count: the score formula, the clock text, the merge into the
// save record, the road of several completions across relaunches, and records that hold garbage.
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "platform/SaveStore.h"
#include "platform/desktop/FileRecords.h"
#include "shell/Progress.h"
#include "tests/shell/ShellHost.h"

namespace tw::test {
namespace {

// Checks the counting, scoring and storing of room times at two levels. The first tests drive a
// Progress object directly, and the merge test adds a SaveRecord backed by files. The others run
// the whole shell in a DriverHost, send it script commands and compare three views of one state:
// the root's fields, the text on screen and the stored record. Order matters in these runs: a
// prepared record must be in place before start(), and a room can be entered only from the level
// select.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Progress, ScoreIsFiveMillionOverTheTime) {
  // The division drops its remainder: 5000000 / 120 is 41666.67 and gives 41666, and 5000001 s is
  // already under one point. Zero and negative times give 0 instead of being divided.
  const std::pair<std::int32_t, std::int32_t> rows[] = {
      {0, 0},       {1, 5000000},       {60, 83333}, {100, 50000}, {120, 41666}, {200, 25000},
      {300, 16666}, {3600, 1388},       {5000000, 1}, {5000001, 0}, {kMax, 0},   {-7, 0},
  };
  for (auto [t, score] : rows) EXPECT_EQ(scoreOf(t), score) << t << " s";
}

TEST(Progress, ClockTextIsMinutesAndSeconds) {
  // Minutes never carry into hours, so 3725 s is 62 * 60 + 5 and reads 62:05. The minutes grow
  // past two digits when they must: the largest time is 35791394 * 60 + 7.
  const std::pair<std::int32_t, const char*> rows[] = {
      {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {3725, "62:05"}, {6000, "100:00"}, {kMax, "35791394:07"},
  };
  for (auto [t, text] : rows) EXPECT_EQ(clockText(t).text(), text) << t << " s";
}

TEST(Progress, TimesAndTotalsStopAtTheThirtyTwoBitLimit) {
  Progress p;
  // One below the limit, so the first tick reaches it and the second must leave it there.
  p.timeCount[1] = kMax - 1;
  p.tick(1);
  p.tick(1);
  EXPECT_EQ(p.timeCount[1], kMax);
  p.score(1);
  EXPECT_EQ(p.gameScore[1], 0);
  // Rooms 1 and 2 now both hold the limit, so a plain 32-bit sum would overflow.
  p.timeCount[2] = kMax;
  EXPECT_EQ(p.totalTime(), kMax);
  p.tick(0);
  p.tick(6);  // no such rooms: nothing changes, nothing is touched out of range
  EXPECT_EQ(p.timeCount[0], 0);
}

// incFunc, rule by rule, on a record of its own.
TEST(Progress, MergeKeepsTheFirstStoredValueOfEachKey) {
  // The room number, before and stored go into the merge; after and record are what memory and the
  // save record must hold when it returns.
  struct Row {
    const char* what;
    int lev;
    Progress before;
    std::map<std::string, SaveValue> stored;
    Progress after;
    std::map<std::string, SaveValue> record;
  };
  // Both arrays are indexed by room number and slot 0 stays unused, so {0, 120, ...} means 120 s
  // in room 1.
  auto prog = [](double select, std::array<std::int32_t, 6> times, std::array<std::int32_t, 6> scores) {
    Progress p;
    p.selectCnt = select;
    p.timeCount = times;
    p.gameScore = scores;
    return p;
  };
  // The number types matter, because the records are compared as variants: selectCnt is a real,
  // while times and scores are integers. A merge looks at every room and not just the finished
  // one, which is why a merge for room 1 also stores the 45 s of room 3.
  const Row rows[] = {
      {"first completion stores the time, not yet the score", 1,
       prog(4, {0, 120, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}), {},
       prog(4, {0, 120, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}),
       {{"selectCnt", 4.0}, {"timeCount1", 120}}},
      {"the next completion stores the score in memory", 2,
       prog(4, {0, 120, 200, 0, 0, 0}, {0, 41666, 0, 0, 0, 0}), {{"selectCnt", 4.0}, {"timeCount1", 120}},
       prog(4, {0, 120, 200, 0, 0, 0}, {0, 41666, 0, 0, 0, 0}),
       {{"selectCnt", 4.0}, {"timeCount1", 120}, {"timeCount2", 200}, {"gameScore1", 41666}}},
      {"a stored time wins over a longer one", 1,
       prog(4, {0, 210, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}), {{"selectCnt", 4.0}, {"timeCount1", 120}},
       prog(4, {0, 120, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}), {{"selectCnt", 4.0}, {"timeCount1", 120}}},
      {"room 4 opens room 5", 4,
       prog(4, {0, 0, 0, 0, 90, 0}, {0, 0, 0, 0, 0, 0}), {{"selectCnt", 4.0}},
       prog(5, {0, 0, 0, 0, 90, 0}, {0, 0, 0, 0, 0, 0}), {{"selectCnt", 5.0}, {"timeCount4", 90}}},
      {"the stored count is read back first", 2,
       prog(4, {0, 0, 30, 0, 0, 0}, {0, 0, 0, 0, 0, 0}), {{"selectCnt", 5.0}},
       prog(5, {0, 0, 30, 0, 0, 0}, {0, 0, 0, 0, 0, 0}), {{"selectCnt", 5.0}, {"timeCount2", 30}}},
      {"a room left half way stores the time it reached", 1,
       prog(4, {0, 60, 0, 45, 0, 0}, {0, 0, 0, 0, 0, 0}), {},
       prog(4, {0, 60, 0, 45, 0, 0}, {0, 0, 0, 0, 0, 0}),
       {{"selectCnt", 4.0}, {"timeCount1", 60}, {"timeCount3", 45}}},
      {"a bad stored value is written over", 1,
       prog(4, {0, 33, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}), {{"selectCnt", std::string("five")}, {"timeCount1", -4}},
       prog(4, {0, 33, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}), {{"selectCnt", 4.0}, {"timeCount1", 33}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto dir = freshDir("merge");
    std::ostringstream err;
    FileRecords files(dir);
    SaveStore store(files, err);
    SaveRecord& record = store.open("Ostrel");
    for (const auto& [k, v] : r.stored) {
      // get_if returns null for the kinds a value does not hold, so exactly one of the three
      // setters runs for each key.
      if (auto* i = std::get_if<std::int32_t>(&v)) record.setInt(k, *i);
      if (auto* d = std::get_if<double>(&v)) record.setReal(k, *d);
      if (auto* t = std::get_if<std::string>(&v)) record.setText(k, *t);
    }
    Progress p = r.before;
    p.merge(r.lev, record);
    EXPECT_EQ(p.selectCnt, r.after.selectCnt);
    EXPECT_EQ(p.timeCount, r.after.timeCount);
    EXPECT_EQ(p.gameScore, r.after.gameScore);
    EXPECT_EQ(record.values(), r.record);
    // and it is on disk
    SaveStore again(files, err);
    // The second store reads through the same files, so this compares what was written and not the
    // first store's memory.
    EXPECT_EQ(again.open("Ostrel").values(), r.record);
  }
}

// Returns a copy, so a result kept by a test stays as it was while the game goes on storing.
std::map<std::string, SaveValue> stored(DriverHost& h) { return h.host.save().open("Ostrel").values(); }

std::string score(DriverHost& h) { return printed(h, "root.levelscore_txt")["text"].get<std::string>(); }

// Needs the level select on screen and leaves the room's end screen up. The 800 ms wait in
// finishRoom adds nothing to the time, because the room cancels its timer as soon as it is
// finished.
void playRoom(DriverHost& h, int n, int seconds) {
  enterRoom(h, n);
  play(h, "wait " + std::to_string(seconds * 1000));
  finishRoom(h);
}

// The road of a player over two runs of the app, as the record and the screens see it.
TEST(Progress, CompletionsAcrossRelaunches) {
  auto dir = freshDir("progress-road");
  {
    auto h = shellHost(dir);
    ASSERT_TRUE(h->start()) << h->err.str();
    toLevelSelect(*h);
    playRoom(*h, 1, 120);
    EXPECT_EQ(score(*h), "41666");
    // The score is already on screen but not in the record: the room calls incFunc before
    // scoreFunc, so a score waits in memory for the next completion to store it.
    EXPECT_EQ(stored(*h), (std::map<std::string, SaveValue>{{"selectCnt", 4.0}, {"timeCount1", 120}}));
    play(*h, "tap root.nextbtnn");
    playRoom(*h, 2, 200);
    EXPECT_EQ(score(*h), "25000");
    EXPECT_EQ(stored(*h), (std::map<std::string, SaveValue>{
                              {"selectCnt", 4.0}, {"timeCount1", 120}, {"timeCount2", 200}, {"gameScore1", 41666}}));
  }
  auto before = std::map<std::string, SaveValue>{
      {"selectCnt", 4.0}, {"timeCount1", 120}, {"timeCount2", 200}, {"gameScore1", 41666}};
  {
    // Relaunched: room 1 counts on from its stored 120 s, and its score comes from the stored time.
    auto h = shellHost(dir);
    ASSERT_TRUE(h->start()) << h->err.str();
    EXPECT_EQ(rootState(*h)["timeCount1"], 120);
    toLevelSelect(*h);
    enterRoom(*h, 1);
    play(*h, "wait 90000");
    EXPECT_EQ(rootState(*h)["timeCount1"], 210);
    finishRoom(*h);
    // The stored 120 replaces the 210 before the score is worked out; 210 s would have given
    // 23809.
    EXPECT_EQ(rootState(*h)["timeCount1"], 120);
    EXPECT_EQ(score(*h), "41666");
    EXPECT_EQ(stored(*h), before) << "the replay changes nothing stored";
  }
}

TEST(Progress, RoomFourOpensRoomFiveAndRoomFiveStoresNothing) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  playRoom(*h, 3, 50);
  EXPECT_EQ(std::get<double>(stored(*h).at("selectCnt")), 4.0);
  play(*h, "tap root.nextbtnn");
  playRoom(*h, 4, 60);
  EXPECT_EQ(std::get<double>(stored(*h).at("selectCnt")), 5.0);
  play(*h, "tap root.nextbtnn");
  auto record = stored(*h);
  playRoom(*h, 5, 100);
  // Room 5 finishes without calling incFunc, so its own time stays out of the record, and so does
  // the score of room 4 that was still waiting in memory.
  EXPECT_EQ(stored(*h), record);
  // The totals count room 5 all the same: they are the values in memory.
  auto root = rootState(*h);
  EXPECT_EQ(root["label"], "scorepage");
  EXPECT_EQ(root["overallTime"], 50 + 60 + 100);
  // The total adds the room scores, each already rounded down; it is not worked out from the total
  // of 210 s.
  EXPECT_EQ(root["overallScore"], 100000 + 83333 + 50000);
  EXPECT_EQ(printed(*h, "root.totaltime_mc")["text"], "03:30");
  EXPECT_EQ(printed(*h, "root.totalscore_mc")["text"], "233333");
}

TEST(Progress, ARoomNeverCountsTwiceAsFast) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  enterRoom(*h, 1);  // the room starts its timer
  RootApi* root = rootApi(*h->host.runtime().root());
  // A second start while the timer runs must not add another one, or 3 s of waiting would count 6.
  root->startRoomTimer(1);
  play(*h, "wait 3000");
  EXPECT_EQ(rootState(*h)["timeCount1"], 3);
  root->cancelRoomTimer(1);
  // Cancelling a timer that is already stopped must do no harm.
  root->cancelRoomTimer(1);
  play(*h, "wait 3000");
  EXPECT_EQ(rootState(*h)["timeCount1"], 3);
  EXPECT_EQ(rootState(*h)["tId1"], false);
  // Started again, it counts on from where it stopped.
  root->startRoomTimer(1);
  play(*h, "wait 2000");
  EXPECT_EQ(rootState(*h)["timeCount1"], 5);
}

TEST(Progress, FinishedBeforeTheFirstTickScoresNothing) {
  auto h = shellHost();
  // Set before start() so that the root finds room 5 open. Room 5 is used because it ends on the
  // screen that shows the totals.
  h->host.save().open("Ostrel").setReal("selectCnt", 5);
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  enterRoom(*h, 5);
  // One millisecond short of the first tick, so the time is still 0 and the score must come out as
  // 0, not as a division by zero.
  play(*h, "wait 999");
  finishRoom(*h);
  EXPECT_EQ(rootState(*h)["gameScore5"], 0);
  EXPECT_EQ(printed(*h, "root.totaltime_mc")["text"], "00:00");
  EXPECT_EQ(printed(*h, "root.totalscore_mc")["text"], "0");
}

// A record that holds what the game never writes: the bad key is ignored, the rest is kept.
TEST(Progress, StoredValuesOfTheWrongKindAreIgnored) {
  struct Row {
    const char* values;  // the record file's "values"
    const char* field;
    // Held as JSON so that one column can expect a number, a name or null.
    nlohmann::json want;
  };
  // A value needs both the right kind and a sensible range: selectCnt as the integer 5 is refused
  // although the real 5 is taken, and a real 2 is refused for being below the starting 4. A score
  // of 99999999 is more than the 5000000 that a time of 1 s earns. Each refused key falls back to
  // its starting value.
  const Row rows[] = {
      {R"("selectCnt": {"int": 5})", "selectCnt", 4.0},
      {R"("selectCnt": {"real": -3})", "selectCnt", 4.0},
      {R"("selectCnt": {"real": 1e300})", "selectCnt", 4.0},
      {R"("selectCnt": {"real": 2})", "selectCnt", 4.0},
      {R"("selectCnt": {"real": 5})", "selectCnt", 5.0},
      {R"("timeCount1": {"int": -5}, "timeCount2": {"int": 77})", "timeCount1", 0},
      {R"("timeCount1": {"int": -5}, "timeCount2": {"int": 77})", "timeCount2", 77},
      {R"("timeCount3": {"text": "12"})", "timeCount3", 0},
      {R"("gameScore1": {"real": 12.5})", "gameScore1", 0},
      {R"("gameScore1": {"int": 99999999})", "gameScore1", 0},
      {R"("gameScore1": {"int": 41666})", "gameScore1", 41666},
      {R"("strloc": {"int": 40})", "strloc", 1},
      {R"("strloc": {"text": "5"})", "strloc", 1},
      {R"("strloc": {"int": 5})", "strloc", 5},
      {R"("loc1": {"text": "nowhere"})", "loc1", nullptr},
      {R"("loc1": {"text": "Deutsche"}, "loc2": {"int": 0})", "loc1", "Deutsche"},
      {R"("loc1": {"text": "Deutsche"}, "loc2": {"int": 0})", "loc2", nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.values);
    auto dir = freshDir("bad-record");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // host opens it.
    std::ofstream(dir / "Ostrel.json") << R"({"format": 1, "record": "Ostrel", "values": {)" << r.values << "}}";
    auto h = shellHost(dir);
    ASSERT_TRUE(h->start()) << h->err.str();
    EXPECT_EQ(rootState(*h)[r.field], r.want);
  }
}

TEST(Progress, AGarbledRecordIsSetAsideAndTheGameStartsAfresh) {
  auto dir = freshDir("garbled-record");
  // The text breaks off where the value of selectCnt should follow, so it cannot be parsed as
  // JSON.
  std::ofstream(dir / "Ostrel.json") << "{\"format\": 1, \"record\": \"Ostrel\", \"values\": {\"selectCnt\": ";
  auto h = shellHost(dir);
  ASSERT_TRUE(h->start()) << h->err.str();
  EXPECT_EQ(rootState(*h)["selectCnt"], 4);
  EXPECT_TRUE(std::filesystem::exists(dir / "Ostrel.json.corrupt"));
  toLevelSelect(*h);
  playRoom(*h, 1, 3);
  // Saving works again after the bad file: the new record holds just what this run stored.
  EXPECT_EQ(stored(*h), (std::map<std::string, SaveValue>{{"selectCnt", 4.0}, {"timeCount1", 3}}));
}

TEST(Progress, AStoredTimeAtTheLimitScoresNothingAndNeverWraps) {
  auto h = shellHost();
  h->host.save().open("Ostrel").setInt("timeCount1", kMax - 1);
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  playRoom(*h, 1, 3);
  // The count can climb by only one second before it stops at the limit, and finishing then puts
  // the stored time back, one below it.
  EXPECT_EQ(rootState(*h)["timeCount1"], kMax - 1);
  EXPECT_EQ(score(*h), "0");
}

}  // namespace
}  // namespace tw::test
