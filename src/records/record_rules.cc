/*
 * Derives figures from the lifetime record and repairs a stored record that contradicts itself.
 * The band and ratio functions only compute from the numbers given, while MakeRecordTrue() writes
 * to the store, first bringing single values into range and then comparing parts with their
 * wholes.
 */
#include "records/record_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log.h"
#include "records/setting.h"

namespace records {
namespace {

// A part of the record and the whole it is counted within.
struct PartOf {
  StoreKey part, whole;
};
constexpr PartOf kParts[] = {
    {Setting::RecordGameWon, Setting::RecordGamePlayed},
    {Setting::RecordGameLost, Setting::RecordGamePlayed},
    {Setting::RecordHandsWon, Setting::RecordHandsPlayed},
};

void PutRight(engine::Store& store, const StoreKey& key, int32_t value, const std::string& why) {
  // Logged before the write, since the message reads the old value from the store.
  engine::Log("store: " + std::string(key.text) + " " +
              std::to_string(store.GetInt(key.text, key.defaultValue)) + " " + why +
              "; read as " + std::to_string(value));
  store.SetInt(key.text, value);
}

}  // namespace

RecordBand AdaptiveBand(int32_t gamesPlayed, int32_t handsPlayed, int32_t gamesWon) {
  // Both minimums must be met; this also keeps the division below away from zero.
  if (gamesPlayed < 5 || handsPlayed < 30) return {};
  struct Step {
    double from;
    RecordBand band;
  };
  // Ordered from the highest bound down, because the first step reached wins: 13 won of 30 is
  // 0.433, which passes over 0.45 and takes {4, 6}. Below 0.20 no step matches and the band stays
  // (0, 0).
  static constexpr Step kSteps[] = {
      {0.55, {8, 8}}, {0.50, {6, 8}}, {0.45, {6, 6}}, {0.40, {4, 6}},
      {0.35, {4, 4}}, {0.30, {2, 4}}, {0.25, {2, 2}}, {0.20, {0, 2}},
  };
  const double ratio = static_cast<double>(gamesWon) / gamesPlayed;
  for (const Step& step : kSteps) {
    if (ratio >= step.from) return step.band;
  }
  return {};
}

RecordBand AdaptiveBand(const Setting& settings) {
  return AdaptiveBand(settings.Get(Setting::RecordGamePlayed),
                      settings.Get(Setting::RecordHandsPlayed),
                      settings.Get(Setting::RecordGameWon));
}

int32_t WinRatio(int32_t won, int32_t played) {
  if (played <= 0) return 0;
  // Holds the result within 0 to 100 even when the record claims more wins than games, or fewer
  // than none.
  won = std::clamp(won, 0, played);
  // Single precision on purpose: the figures shown have always been worked out so, and a double
  // would round a few ratios differently.
  const float q = std::trunc(static_cast<float>(won) * 10000.0f / static_cast<float>(played));
  // Two decimals of the percentage survive the truncation: 2 of 3 gives 6666, then 66.66, shown as
  // 67.
  const float r = q / 100.0f;
  return static_cast<int32_t>(std::nearbyint(r));  // the default mode sends halves to even
}

int32_t CountedOnce(int32_t count) {
  // Adding 1 at the maximum would be signed overflow, which is undefined behaviour.
  return count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
}

void MakeRecordTrue(engine::Store& store) {
  for (const StoreKey& key : Setting::StatisticKeys) {
    // A key never stored is left absent instead of being written with its default.
    if (!store.HasKey(key.text)) continue;
    const int32_t value = store.GetInt(key.text, key.defaultValue);
    // Building a string makes this compare the characters, not the pointers.
    const bool flag = key.text == std::string(Setting::RecordIsStreakWin.text);
    if (value < 0) PutRight(store, key, 0, "cannot be below 0");
    else if (flag && value > 1) PutRight(store, key, 1, "is neither 0 nor 1");
  }
  // Runs after the range pass, so a whole corrected there is compared at its new value: if games
  // played went from -3 to 0, 2 games won is lowered to 0 as well.
  for (const PartOf& p : kParts) {
    if (!store.HasKey(p.part.text)) continue;
    const int32_t whole = store.GetInt(p.whole.text, p.whole.defaultValue);
    if (store.GetInt(p.part.text, p.part.defaultValue) > whole)
      PutRight(store, p.part, whole,
               "cannot be above " + std::string(p.whole.text) + " " + std::to_string(whole));
  }
}

}  // namespace records
