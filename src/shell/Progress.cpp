/*
 * Keeps room times, scores and the unlock count, and reconciles them with the save record. tick
 * counts a room's time, score turns that time into points, and merge settles both against the
 * record and flushes it. score has to run before merge for a new score to be stored, since merge
 * passes over rooms whose score is still 0.
 */
#include "shell/Progress.h"

#include <cmath>
#include <limits>

#include "platform/SaveStore.h"

namespace tw {
namespace {

constexpr std::int32_t kBestScore = 5'000'000;  // a room finished in one second
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// A new install opens rooms 1 to 4, and finishing room N opens N + 1: nothing else is ever stored.
constexpr double kFirstUnlock = 4;
constexpr double kLastUnlock = kRooms + 1;

bool validRoom(int room) { return room >= 1 && room <= kRooms; }

std::string twoDigits(std::int64_t v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// The guard also keeps a zero time from dividing: 59 seconds give 84745, 0 seconds give 0.
std::int32_t scoreOf(std::int32_t seconds) { return seconds <= 0 ? 0 : kBestScore / seconds; }

ClockText clockText(std::int32_t seconds) {
  std::int64_t t = seconds < 0 ? 0 : seconds;
  return ClockText{twoDigits(t / 60), twoDigits(t % 60)};
}

std::string gameScoreKey(int room) { return "gameScore" + std::to_string(room); }
std::string timeCountKey(int room) { return "timeCount" + std::to_string(room); }

std::optional<double> storedSelectCnt(const SaveRecord& record) {
  auto v = record.getReal("selectCnt");
  // NaN compares false with both bounds, so without the finite test it would pass as a valid
  // count.
  if (!v || !std::isfinite(*v) || *v < kFirstUnlock || *v > kLastUnlock) return std::nullopt;
  return v;
}

std::optional<std::int32_t> storedGameScore(const SaveRecord& record, int room) {
  auto v = record.getInt(gameScoreKey(room));
  if (!v || *v < 1 || *v > kBestScore) return std::nullopt;
  return v;
}

std::optional<std::int32_t> storedTimeCount(const SaveRecord& record, int room) {
  auto v = record.getInt(timeCountKey(room));
  if (!v || *v < 1) return std::nullopt;
  return v;
}

void Progress::load(const SaveRecord& record) {
  if (auto v = storedSelectCnt(record)) selectCnt = *v;
  reload(record);
}

// A room with no valid stored value keeps its field, and selectCnt is not touched.
void Progress::reload(const SaveRecord& record) {
  for (int n = 1; n <= kRooms; ++n) {
    if (auto v = storedGameScore(record, n)) gameScore[n] = *v;
    if (auto v = storedTimeCount(record, n)) timeCount[n] = *v;
  }
}

void Progress::tick(int room) {
  if (validRoom(room) && timeCount[room] < kMaxInt) ++timeCount[room];
}

void Progress::merge(int lev, SaveRecord& record) {
  // Once every room is open there is nothing more to unlock, and the count is left alone.
  if (selectCnt < kLastUnlock) {
    if (auto v = storedSelectCnt(record)) selectCnt = *v;
    // On a new install, finishing room 2 leaves the count at 4; room 4 raises it to 5 and room 5
    // to 6, the last value.
    if (selectCnt < lev + 1) selectCnt = lev + 1;
    record.setReal("selectCnt", selectCnt);
  }
  for (int n = 1; n <= kRooms; ++n) {
    if (gameScore[n] <= 0) continue;
    // The stored score wins even when the new one is higher: with 50000 stored, a fresh 100000 is
    // dropped and the field becomes 50000.
    if (auto v = storedGameScore(record, n)) gameScore[n] = *v;
    record.setInt(gameScoreKey(n), gameScore[n]);
  }
  for (int n = 1; n <= kRooms; ++n) {
    if (timeCount[n] <= 0) continue;
    if (auto v = storedTimeCount(record, n)) timeCount[n] = *v;
    record.setInt(timeCountKey(n), timeCount[n]);
  }
  record.flush();
}

void Progress::score(int room) {
  if (validRoom(room)) gameScore[room] = scoreOf(timeCount[room]);
}

std::int32_t Progress::totalScore() const {
  // The sum is 64-bit so that it cannot overflow before the clamp; five best scores come to only
  // 25,000,000.
  std::int64_t sum = 0;
  for (int n = 1; n <= kRooms; ++n) sum += gameScore[n];
  return sum > kMaxInt ? kMaxInt : static_cast<std::int32_t>(sum);
}

std::int32_t Progress::totalTime() const {
  std::int64_t sum = 0;
  for (int n = 1; n <= kRooms; ++n) sum += timeCount[n];
  return sum > kMaxInt ? kMaxInt : static_cast<std::int32_t>(sum);
}

}  // namespace tw
