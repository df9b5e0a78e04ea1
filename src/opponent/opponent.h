// Intent: the computer's strengths of play, chosen from what one seat may know of a hand, so the
// table, the hint, `decide` and `arena` all ask one place what the computer (or the Expert on the
// human's behalf) would do now.
//
// Rules kept:
// - A choice reads only the seat's view of the hand (model/seat_view.h) and the game around it:
//   never the other seat's hidden cards or the order of the stock.
// - A choice is a function of its arguments: the same view, game, strength and seed give the
//   same action, and nothing is kept between calls, so a resumed hand plays on as it would have.
// - The chosen action is always legal for the view's seat.
// - Adaptive is the table's own play at a band of `AIScore` and `AIMode` (0, 2, 4, 6 or 8 each),
//   which the table sets from the player's record; the four fixed levels are this folder's own.
// Single-threaded: every call runs on the caller's thread and needs no other.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/seat_view.h"

namespace opponent {

enum class Level : uint8_t { Adaptive, Easy, Medium, Hard, Expert };

// A band of the table's own play: its taking score and its knock mode.
struct Band {
  int32_t aiScore = 0;
  int32_t aiMode = 0;
  bool operator==(const Band&) const = default;
};

// How a seat plays: a fixed level, or Adaptive at a band.
struct Strength {
  Level level = Level::Adaptive;
  Band band;
  bool operator==(const Strength&) const = default;
};

// The game around the hand, as both seats see it.
struct GameSituation {
  std::array<int32_t, model::kSeats> scores{};
  // The fewest discards the table's own play makes before it may knock (a remote setting).
  int32_t minOutCount = 3;
};

// "Adaptive", "Easy", "Medium", "Hard", "Expert" in any case; today's strengths "1".."5" (the
// bands 0:0, 2:2, 4:4, 6:6, 8:8); or any band as "AIScore:AIMode", for example "6:8". On failure
// returns false and says why in `error`.
bool ParseStrength(std::string_view text, Strength& strength, std::string& error);
// "Easy" ... "Expert", or "Adaptive".
const char* LevelName(Level level);
// The level a stored choice names (its number in `Level`); Adaptive for any other number.
Level StoredLevel(int32_t stored);
// The level's name, and for Adaptive its band: "Adaptive 6:8".
std::string StrengthName(const Strength& strength);

// What the view's seat, playing at `strength`, does now. The view's phase is Offer, Draw or
// Discard and its seat is the one to act.
model::Action Choose(const model::SeatView& view, const GameSituation& game,
                     const Strength& strength, uint64_t seed);

}  // namespace opponent
