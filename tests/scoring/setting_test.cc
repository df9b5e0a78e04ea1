#include "scoring/setting.h"

#include <gtest/gtest.h>

#include <string>

#include "store_binding.h"

namespace {

// A fresh store for each test.
class SettingTest : public ::testing::Test {
 protected:
  engine::MemoryStore store;
  StoreBinding binding{store};
};

TEST_F(SettingTest, AFreshStoreReadsTheDefaults) {
  EXPECT_EQ(Setting::Get(Setting::IsMusicOn), 1);
  EXPECT_EQ(Setting::Get(Setting::IsSoundOn), 1);
  for (const StoreKey& key : {Setting::HaveRated, Setting::HaveShowRated1,
                              Setting::HaveShowRated2, Setting::HaveShowRated3}) {
    EXPECT_EQ(Setting::Get(key), 0) << key.text;
  }
  for (const StoreKey& key : Setting::StatisticKeys) {
    EXPECT_EQ(Setting::Get(key), key.text == std::string("record_is_streak_win") ? 1 : 0)
        << key.text;
  }
  EXPECT_TRUE(store.Values().empty()) << "reading writes nothing";
}

TEST_F(SettingTest, CountsAndWritesGoToTheBoundStore) {
  Setting::AddRecordInfo(Setting::RecordHandsPlayed);
  Setting::AddRecordInfo(Setting::RecordHandsPlayed);
  Setting::Set(Setting::IsMusicOn, 0);
  EXPECT_EQ(store.GetInt("hands_played", -1), 2);
  EXPECT_EQ(store.GetInt("is_music_on", -1), 0);
  EXPECT_EQ(Setting::Get(Setting::IsMusicOn), 0);
  EXPECT_EQ(store.Values().size(), 2u);
}

}  // namespace
