/*
 * Checks that a Setting, which binds typed keys to a key-value store, reads defaults without
 * writing them, sends its writes to the store, and never answers with a value the store no longer
 * holds. A binding keeps some of what it has read, so several tests read a key, change the store
 * by another route and read again. The last test covers Setting::Open, which corrects impossible
 * statistics in the store itself and logs each correction.
 */
#include "records/setting.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "scratch_folder.h"

namespace {

// A fresh store for each test.
class SettingTest : public ::testing::Test {
 protected:
  // Declared before the binding, which is constructed from it and works on this same store.
  engine::MemoryStore store;
  Setting settings{store};
};

TEST_F(SettingTest, AFreshStoreReadsTheDefaults) {
  EXPECT_EQ(settings.Get(Setting::IsMusicOn), 1);
  EXPECT_EQ(settings.Get(Setting::IsSoundOn), 1);
  for (const StoreKey& key : {Setting::HaveRated, Setting::HaveShowRated1,
                              Setting::HaveShowRated2, Setting::HaveShowRated3}) {
    EXPECT_EQ(settings.Get(key), 0) << key.text;
  }
  for (const StoreKey& key : Setting::StatisticKeys) {
    // The streak flag is the one statistic that starts at 1; the others start at 0.
    EXPECT_EQ(settings.Get(key), key.text == std::string("record_is_streak_win") ? 1 : 0)
        << key.text;
  }
  EXPECT_TRUE(store.Values().empty()) << "reading writes nothing";
}

TEST_F(SettingTest, CountsAndWritesGoToTheStoreOfTheBinding) {
  settings.AddRecordInfo(Setting::RecordHandsPlayed);
  settings.AddRecordInfo(Setting::RecordHandsPlayed);
  settings.Set(Setting::IsMusicOn, 0);
  // Read from the store itself, so the two counts must have gone through and not stay in the
  // binding. A missing count starts from 0, and two additions make 2.
  EXPECT_EQ(store.GetInt("hands_played", -1), 2);
  EXPECT_EQ(store.GetInt("is_music_on", -1), 0);
  EXPECT_EQ(settings.Get(Setting::IsMusicOn), 0);
  EXPECT_EQ(store.Values().size(), 2u);
}

TEST_F(SettingTest, ACountStopsAtTheTopOfItsRange) {
  // One below the largest int32_t: the first addition reaches 2147483647 and the second must leave
  // it there, since going on would overflow.
  store.SetInt("hands_played", 2147483646);
  settings.AddRecordInfo(Setting::RecordHandsPlayed);
  settings.AddRecordInfo(Setting::RecordHandsPlayed);
  EXPECT_EQ(settings.Get(Setting::RecordHandsPlayed), 2147483647);
}

TEST_F(SettingTest, AReadFollowsEveryChangeOfTheStoreWhoeverMakesIt) {
  // Set can be called on a const binding because it changes the store and not the binding.
  const Setting other{store};
  EXPECT_EQ(settings.Get(Setting::IsLeftHanded), 0);
  other.Set(Setting::IsLeftHanded, 1);
  EXPECT_EQ(settings.Get(Setting::IsLeftHanded), 1) << "changed through another binding";
  store.SetInt("is_left_handed", 0);
  EXPECT_EQ(settings.Get(Setting::IsLeftHanded), 0) << "changed in the store itself";
  // More keys read than a binding keeps, each still its own value.
  store.SetInt("game_speed", 2);
  // The second round reads each key again after the others have been read, when a value kept for
  // one key might be returned for another.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(settings.Get(Setting::IsMusicOn), 1);
    EXPECT_EQ(settings.Get(Setting::IsHintOn), 1);
    EXPECT_EQ(settings.Get(Setting::GameSpeed), 2);
    EXPECT_EQ(settings.Get(Setting::HaveRated), 0);
    EXPECT_EQ(settings.Get(Setting::IsLeftHanded), 0);
    // This key has its own copy of the text, so keys must match by their characters and not by
    // address. The default of 7 plays no part, as 2 is stored.
    EXPECT_EQ(settings.Get(StoreKey{"game_speed", 7}), 2) << "a copy of a key with its own text";
    EXPECT_EQ(settings.Get(StoreKey{Setting::GameSpeed.text, 7}), 2);
  }
  const StoreKey unwritten{Setting::IsReducedMotion.text, 9};
  // Read first with its usual default of 0, so a binding that kept this answer by text alone would
  // wrongly give 0 to the next read, which asks for 9.
  EXPECT_EQ(settings.Get(Setting::IsReducedMotion), 0);
  EXPECT_EQ(settings.Get(unwritten), 9) << "the same text with another default";
}

TEST(SettingOfAFile, AFileSetAsideReadsItsDefaultsThroughABindingThatReadItBefore) {
  const ScratchFolder folder("gin_set_aside");
  engine::FileStore store(folder.path / "store.txt");
  const Setting settings(store);
  store.SetInt("is_left_handed", 1);
  // This read matters: it gives the binding a 1 that it must drop once the file is set aside.
  EXPECT_EQ(settings.Get(Setting::IsLeftHanded), 1);
  store.SetAside("its values make no sense");
  EXPECT_EQ(settings.Get(Setting::IsLeftHanded), 0);
}

struct Untrue {
  const char* name;
  // `stored` is written before Setting::Open, and `read` is what the store must hold after it.
  std::vector<std::pair<const char*, int32_t>> stored, read;
  // One line is expected for each value corrected, so a true record logs nothing.
  size_t lines;  // logged
};

TEST(Record, ARecordThatCannotBeTrueIsReadAsTheNearestTrueOne) {
  // Played counts are corrected before the wins are held against them: -4 played becomes 0, then
  // 250 won becomes 0, which makes two lines. A missing played count stands for 0 and is not added
  // to the store. The lowest int32_t is written as -2147483647 - 1 because 2147483648 does not fit
  // an int.
  const Untrue rows[] = {
      {"a true record is left alone",
       {{"games_played", 5}, {"games_won", 5}, {"record_is_streak_win", 0}},
       {{"games_played", 5}, {"games_won", 5}, {"record_is_streak_win", 0}}, 0},
      {"negative counts read as 0",
       {{"hands_played", -3}, {"record_gins", -1}, {"high_score", -2147483647 - 1}},
       {{"hands_played", 0}, {"record_gins", 0}, {"high_score", 0}}, 3},
      {"games won above games played", {{"games_played", 1}, {"games_won", 2000000000}},
       {{"games_played", 1}, {"games_won", 1}}, 1},
      {"games lost above games played", {{"games_played", 2}, {"games_lost", 3}},
       {{"games_played", 2}, {"games_lost", 2}}, 1},
      {"hands won above hands played, which is negative",
       {{"hands_played", -4}, {"hands_won", 250}}, {{"hands_played", 0}, {"hands_won", 0}}, 2},
      {"wins with no played count stored", {{"hands_won", 3}}, {{"hands_won", 0}}, 1},
      {"the streak flag neither 0 nor 1", {{"record_is_streak_win", 7}},
       {{"record_is_streak_win", 1}}, 1},
  };
  for (const Untrue& row : rows) {
    SCOPED_TRACE(row.name);
    engine::MemoryStore store;
    for (const auto& [key, value] : row.stored) store.SetInt(key, value);
    std::vector<std::string> log;
    // The sink holds a reference to this row's `log`, so the previous sink must be put back before
    // `log` goes out of scope.
    const engine::LogSink previous =
        engine::SetLogSink([&log](const std::string& line) { log.push_back(line); });
    {
      Setting::Open(store);
      // The fallback of -99 is no expected value, so a key that Open removed would fail here.
      for (const auto& [key, value] : row.read) EXPECT_EQ(store.GetInt(key, -99), value) << key;
    }
    engine::SetLogSink(previous);
    EXPECT_EQ(log.size(), row.lines);
    EXPECT_EQ(store.Values().size(), row.stored.size()) << "no key is added";
  }
}

}  // namespace
