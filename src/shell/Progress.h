// What the game remembers of the player's way through the five rooms: a time in whole seconds and a
// score for each room, and the unlock count that opens the level-select tiles. The values live on
// the root; the "Ostrel" record keeps the first time and score that reached it for good.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tw {

class SaveRecord;

constexpr int kRooms = 5;

// The score of a room finished in `seconds`: 5,000,000 / seconds, rounded down; 0 for no time at
// all. Integer arithmetic, so a time near the 32-bit limit gives 0 and never wraps.
std::int32_t scoreOf(std::int32_t seconds);

// Minutes and seconds as the game-complete screen shows them: "62:05", "00:59", "100:00".
struct ClockText {
  std::string mint, sec;
  std::string text() const { return mint + ":" + sec; }
};
ClockText clockText(std::int32_t seconds);

// The stored values the game itself could have written; anything else in the record (a key of
// another type, a negative or impossible number) reads as absent, so it is ignored and, at the
// next merge, written over.
std::optional<double> storedSelectCnt(const SaveRecord& record);
std::optional<std::int32_t> storedGameScore(const SaveRecord& record, int room);
std::optional<std::int32_t> storedTimeCount(const SaveRecord& record, int room);

std::string gameScoreKey(int room);
std::string timeCountKey(int room);

struct Progress {
  // Indexed by room number; element 0 stays unused.
  std::array<std::int32_t, kRooms + 1> timeCount{};
  std::array<std::int32_t, kRooms + 1> gameScore{};
  double selectCnt = 4;

  // At construction: every stored value that is present and sound replaces the field.
  void load(const SaveRecord& record);
  // One tick of room N's timer. It never passes the 32-bit limit.
  void tick(int room);
  // incFunc: raise the unlock count, then merge every room's score and time into the record (the
  // first value stored for a key stays; the field takes it back), then write the record.
  void merge(int lev, SaveRecord& record);
  // scoreFuncN's value: the score of the room's time so far.
  void score(int room);
  // final_refresh: scores and times back to what the record holds, where it holds them.
  void reload(const SaveRecord& record);
  // totalScrCalculation's sums; the time saturates rather than wrapping.
  std::int32_t totalScore() const;
  std::int32_t totalTime() const;
};

}  // namespace tw
