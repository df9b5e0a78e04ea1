// Intent: one home for the computer's strength levels and for the key of every value kept between
// runs, each key with the default that every read of it uses; a `Setting` is the binding of those
// keys to one store, made by the program for its store and handed to what reads or writes it.
//
// Rules kept:
// - The store holds signed 32-bit integers by key and every read names a default; reading through
//   Get(key) uses the key's own default, so no caller can pass a different one.
// - Statistics change only at the end of a hand, the end of a game and the reset of the statistics
//   screen; AddRecordInfo is the one way to count, and a count stops at the 32-bit top.
// - `Open` puts right a record in the store that cannot be true (record_rules.h) before the
//   binding is first read; a binding made with the constructor reads the store as it stands.
// - A binding keeps the last few values it read while the store has not changed since: screens
//   read the same switch every frame.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "engine/store.h"

// A key of the persistent store and the value read while it has never been written.
struct StoreKey {
  const char* text;
  int32_t defaultValue;
};

class Setting {
 public:
  // Binds `store`, which must outlive every copy of the binding.
  explicit Setting(engine::Store& store) : store_(&store) {}
  // The binding of a store just opened: its record is made true first.
  static Setting Open(engine::Store& store);

  // Strength levels of the computer opponent.
  static constexpr float Level1 = 0.0f;
  static constexpr float Level2 = 2.0f;
  static constexpr float Level3 = 4.0f;
  static constexpr float Level4 = 6.0f;
  static constexpr float Level5 = 8.0f;

  // Switches and rating-prompt flags.
  static constexpr StoreKey IsMusicOn{"is_music_on", 1};
  static constexpr StoreKey IsSoundOn{"is_sound_on", 1};
  static constexpr StoreKey HaveRated{"have_rated", 0};
  static constexpr StoreKey HaveShowRated1{"have_show_rated1", 0};
  static constexpr StoreKey HaveShowRated2{"have_show_rated2", 0};
  static constexpr StoreKey HaveShowRated3{"have_show_rated3", 0};

  // The player's choices in the settings: the computer's level (an `opponent::Level` value,
  // Adaptive by default), the hint control, the card faces and the comforts of play.
  static constexpr StoreKey ComputerLevel{"computer_level", 0};
  static constexpr StoreKey IsHintOn{"is_hint_on", 1};
  static constexpr StoreKey IsFourColourDeck{"is_four_colour_deck", 0};
  static constexpr StoreKey IsLargeIndices{"is_large_indices", 0};
  // 0 normal, 1 fast.
  static constexpr StoreKey GameSpeed{"game_speed", 0};
  static constexpr StoreKey IsReducedMotion{"is_reduced_motion", 0};
  static constexpr StoreKey IsLeftHanded{"is_left_handed", 0};

  // A new player's first hand: the coach marks already seen (one bit each, coach_marks.h) and
  // how many times the line under a tap that cannot act has shown.
  static constexpr StoreKey CoachMarksSeen{"coach_marks_seen", 0};
  static constexpr StoreKey TapNoticesShown{"tap_notices_shown", 0};

  // Lifetime statistics.
  static constexpr StoreKey RecordHighScore{"high_score", 0};
  static constexpr StoreKey RecordGamePlayed{"games_played", 0};
  static constexpr StoreKey RecordGameWon{"games_won", 0};
  static constexpr StoreKey RecordGameLost{"games_lost", 0};
  static constexpr StoreKey RecordHandsPlayed{"hands_played", 0};
  static constexpr StoreKey RecordHandsWon{"hands_won", 0};
  static constexpr StoreKey RecordGins{"record_gins", 0};
  static constexpr StoreKey RecordBigGins{"record_big_gins", 0};
  static constexpr StoreKey RecordUndercuts{"record_undercuts", 0};
  static constexpr StoreKey RecordLongestWinStreak{"record_longest_win_streak", 0};
  static constexpr StoreKey RecordWinStreak{"record_win_streak", 0};
  static constexpr StoreKey RecordIsStreakWin{"record_is_streak_win", 1};

  // The statistics that the statistics screen's reset writes back to their defaults.
  static constexpr std::array<StoreKey, 12> StatisticKeys{
      RecordHighScore,    RecordGamePlayed, RecordGameWon,          RecordGameLost,
      RecordHandsPlayed,  RecordHandsWon,   RecordGins,             RecordBigGins,
      RecordUndercuts,    RecordLongestWinStreak, RecordWinStreak,  RecordIsStreakWin};

  // Reads `key` with its own default.
  int32_t Get(const StoreKey& key) const;
  void Set(const StoreKey& key, int32_t value) const;
  // Adds 1 to the integer under `key`, read with default 0, unless it stands at the 32-bit top.
  void AddRecordInfo(const StoreKey& key) const;
  engine::Store& Store() const { return *store_; }

 private:
  struct Kept {
    StoreKey key{nullptr, 0};  // told by its text's address: one key, whatever copy is passed
    uint64_t changes = 0;
    int32_t value = 0;
  };
  engine::Store* store_;
  mutable std::array<Kept, 4> kept_{};
  mutable size_t nextKept_ = 0;
};
