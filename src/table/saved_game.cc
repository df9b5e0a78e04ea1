// The saved game as store values: the deck five cards to a value, each move as one value.
#include "table/saved_game.h"

#include <cmath>
#include <string>

#include "cards/card_mask.h"
#include "engine/store.h"
#include "table/game_desk.h"

namespace {

// Raised when what is written changes meaning, so an older file reads as no game.
constexpr int32_t kVersion = 2;
// Each card takes six bits, so five fill 30 bits and stay positive in an `int32_t`; a sixth would
// not fit.
constexpr int32_t kCardsPerValue = 5;
// Rounded up: 52 cards need 11 values, the last holding two cards.
constexpr int32_t kDeckValues = (model::kDeckSize + kCardsPerValue - 1) / kCardsPerValue;

const char* const kVersionKey = "saved_version";
const char* const kFirstKey = "saved_first";
const char* const kMovesKey = "saved_moves";
const char* const kPlayCountKey = "saved_play_count";
const char* const kScoreKeys[] = {"saved_human_score", "saved_computer_score"};
const char* const kHandsKey = "saved_hands";
const char* const kNameKey = "saved_name";
const char* const kLevelKey = "saved_level";
const char* const kBandKeys[] = {"saved_band_score", "saved_band_mode"};
// A name is one of the table's; a band's two values run from 0 to 8.
constexpr int32_t kNames = static_cast<int32_t>(GameDesk::OpponentNames.size());
constexpr int32_t kBandLimit = 8;

std::string DeckKey(int32_t i) { return "saved_deck_" + std::to_string(i); }
std::string MoveKey(size_t i) { return "saved_move_" + std::to_string(i); }
std::string HandKey(size_t i) { return "saved_hand_" + std::to_string(i); }

// The steps of a packed look: 21 for each offset, 101 for the angle.
constexpr int32_t kSpreadSteps = 21;
constexpr int32_t kTurnSteps = 101;
// 21 * 21 * 101 = 44541 looks. Times the 512 of `kMoveValues` this stays near 22.8 million, well
// inside an `int32_t`.
constexpr int32_t kLooks = kSpreadSteps * kSpreadSteps * kTurnSteps;
// A move as (look * 8 + kind) * 64 + card + 1 (0 for no card).
constexpr int32_t kMoveValues = 8 * 64;

// Kind 2 with card 10 and look 3 gives 3 * 512 + 2 * 64 + 11 = 1675. `MoveOf` takes it apart
// again: 1675 / 512 = 3, 1675 % 512 / 64 = 2 and 1675 % 64 - 1 = 10.
int32_t MoveValue(const model::Action& move, int32_t look) {
  return look * kMoveValues + static_cast<int32_t>(move.kind) * 64 + move.card + 1;
}

// Refuses negative values, which covers the -1 read for an absent key, as well as kinds, cards and
// looks out of range. `move` is set on success alone, but `look` is overwritten either way.
bool MoveOf(int32_t value, model::Action& move, int32_t& look) {
  const int32_t kind = value % kMoveValues / 64, card = value % 64 - 1;
  look = value / kMoveValues;
  if (value < 0 || kind > static_cast<int32_t>(model::ActionKind::BigGin) ||
      card >= model::kDeckSize || look > kLooks)
    return false;
  move = {static_cast<model::ActionKind>(kind), static_cast<model::CardId>(card)};
  return true;
}

// Maps -limit..limit onto 0..steps - 1, rounding to the nearest step and clamping what lies
// outside. With limit 0.1 and 21 steps, 0.03 becomes 0.13 / 0.2 * 20 = 13, and `FromStep` turns 13
// back into 0.03.
int32_t Step(float value, float limit, int32_t steps) {
  const auto step = static_cast<int32_t>(std::lround((value + limit) / (2 * limit) * (steps - 1)));
  return step < 0 ? 0 : step >= steps ? steps - 1 : step;
}

float FromStep(int32_t step, float limit, int32_t steps) {
  return static_cast<float>(step) * 2 * limit / static_cast<float>(steps - 1) - limit;
}

}  // namespace

// The three steps are digits of one number, dx lowest and angle highest. A straight, centred look
// has steps 10, 10 and 50, so it packs to 1 + 10 + 21 * (10 + 21 * 50) = 22271, which keeps it
// distinct from 0.
int32_t PackLook(const PileLook& look) {
  return 1 + Step(look.dx, kPileSpread, kSpreadSteps) +
         kSpreadSteps * (Step(look.dy, kPileSpread, kSpreadSteps) +
                         kSpreadSteps * Step(look.angle, kPileTurn, kTurnSteps));
}

// Takes the digits off in the order `PackLook` put them on. A value out of range gives the
// straight, centred look, so a bad one costs the look and not the game.
PileLook UnpackLook(int32_t packed) {
  if (packed <= 0 || packed > kLooks) return {};
  const int32_t steps = packed - 1;
  return {FromStep(steps % kSpreadSteps, kPileSpread, kSpreadSteps),
          FromStep(steps / kSpreadSteps % kSpreadSteps, kPileSpread, kSpreadSteps),
          FromStep(steps / (kSpreadSteps * kSpreadSteps), kPileTurn, kTurnSteps)};
}

// Plays on a local hand, so a refused move leaves the caller's hand as it was. The deck and first
// seat are not checked here; `ReadSavedGame` does that before it calls.
bool SavedGame::Replay(model::Hand& hand) const {
  model::Hand replayed;
  replayed.Deal(order, first);
  for (const model::Action& move : moves)
    if (!replayed.Apply(move)) return false;
  hand = replayed;
  return true;
}

void WriteSavedGame(engine::Store& store, const SavedGame& game) {
  // No game while it is being written: a start that reads it half written finds none.
  ClearSavedGame(store);
  for (int32_t i = 0; i < kDeckValues; ++i) {
    int32_t value = 0;
    // Runs from the last slot to the first, so the group's first card ends in the low six bits,
    // where the reader starts. Cards 3, 7, 0, 1, 2 give 3 + 7 * 64 + 0 + 1 * 64^3 + 2 * 64^4 =
    // 33817027. Slots past the deck's end add 0.
    for (int32_t k = kCardsPerValue - 1; k >= 0; --k) {
      const int32_t at = i * kCardsPerValue + k;
      value = value * 64 + (at < model::kDeckSize ? game.order[static_cast<size_t>(at)] : 0);
    }
    store.SetInt(DeckKey(i), value);
  }
  store.SetInt(kFirstKey, game.first);
  for (int32_t seat = 0; seat < model::kSeats; ++seat)
    store.SetInt(kScoreKeys[seat], game.scores[static_cast<size_t>(seat)]);
  store.SetInt(kPlayCountKey, game.playCount);
  // Entries of an earlier, longer game may remain under higher keys; the count written next keeps
  // them from being read.
  for (size_t i = 0; i < game.hands.size(); ++i) store.SetInt(HandKey(i), game.hands[i]);
  store.SetInt(kHandsKey, static_cast<int32_t>(game.hands.size()));
  store.SetInt(kNameKey, game.name);
  store.SetInt(kLevelKey, static_cast<int32_t>(game.strength.level));
  store.SetInt(kBandKeys[0], game.strength.band.aiScore);
  store.SetInt(kBandKeys[1], game.strength.band.aiMode);
  for (size_t i = 0; i < game.moves.size(); ++i)
    store.SetInt(MoveKey(i), MoveValue(game.moves[i], i < game.looks.size() ? game.looks[i] : 0));
  store.SetInt(kMovesKey, static_cast<int32_t>(game.moves.size()));
  // Written last, since this value is what makes the store count as holding a game.
  store.SetInt(kVersionKey, kVersion);
}

// Relies on the store already holding this game and its earlier moves, so it must be called after
// each move: a skipped one would leave an absent or stale value in the middle of the list.
void WriteLastMove(engine::Store& store, const SavedGame& game) {
  if (game.moves.empty()) return;
  const size_t last = game.moves.size() - 1;
  // The move goes in before the count. If the run stops between the two writes, the old count
  // still describes the game one move earlier.
  store.SetInt(MoveKey(last), MoveValue(game.moves.back(), last < game.looks.size() ? game.looks[last] : 0));
  store.SetInt(kMovesKey, static_cast<int32_t>(game.moves.size()));
}

void ClearSavedGame(engine::Store& store) {
  // The other keys stay in place, as readers go by the version first. A store already cleared is
  // not written again.
  if (store.GetInt(kVersionKey, 0) != 0) store.SetInt(kVersionKey, 0);
}

bool HoldsSavedGame(const engine::Store& store) {
  return store.GetInt(kVersionKey, 0) == kVersion;
}

bool ReadSavedGame(const engine::Store& store, SavedGame& game, model::Hand& hand) {
  if (store.GetInt(kVersionKey, 0) != kVersion) return false;
  SavedGame read;
  CardMask seen = 0;
  for (int32_t i = 0; i < kDeckValues; ++i) {
    int32_t value = store.GetInt(DeckKey(i), -1);
    for (int32_t k = 0; k < kCardsPerValue; ++k, value /= 64) {
      const int32_t at = i * kCardsPerValue + k;
      if (at >= model::kDeckSize) break;
      const int32_t card = value % 64;
      // 52 slots, each in range and none repeated, can only be the full deck. An absent value
      // reads as -1 and fails at its first slot.
      if (value < 0 || card >= model::kDeckSize || cardmask::Has(seen, card)) return false;
      seen |= cardmask::Bit(card);
      read.order[static_cast<size_t>(at)] = static_cast<model::CardId>(card);
    }
  }
  read.first = store.GetInt(kFirstKey, -1);
  if (read.first != model::kHuman && read.first != model::kComputer) return false;
  for (int32_t seat = 0; seat < model::kSeats; ++seat) {
    read.scores[static_cast<size_t>(seat)] = store.GetInt(kScoreKeys[seat], -1);
    if (read.scores[static_cast<size_t>(seat)] < 0) return false;
  }
  read.playCount = store.GetInt(kPlayCountKey, 1);
  const int32_t hands = store.GetInt(kHandsKey, -1);
  // `playCount` includes the hand in progress, so a count of 4 allows at most 3 finished hands.
  // The test also refuses a count of zero or less.
  if (hands < 0 || hands >= read.playCount) return false;
  for (int32_t i = 0; i < hands; ++i)
    read.hands.push_back(store.GetInt(HandKey(static_cast<size_t>(i)), 0));
  read.name = store.GetInt(kNameKey, -1);
  const int32_t level = store.GetInt(kLevelKey, -1);
  read.strength.band = {store.GetInt(kBandKeys[0], -1), store.GetInt(kBandKeys[1], -1)};
  if (read.name < 0 || read.name >= kNames || level < 0 ||
      level > static_cast<int32_t>(opponent::Level::Expert) || read.strength.band.aiScore < 0 ||
      read.strength.band.aiScore > kBandLimit || read.strength.band.aiMode < 0 ||
      read.strength.band.aiMode > kBandLimit)
    return false;
  read.strength.level = static_cast<opponent::Level>(level);
  const int32_t moves = store.GetInt(kMovesKey, -1);
  // Caps the count at 208, so a damaged value cannot drive a long read.
  if (moves < 0 || moves > 4 * model::kDeckSize) return false;
  for (int32_t i = 0; i < moves; ++i) {
    model::Action move;
    int32_t look = 0;
    if (!MoveOf(store.GetInt(MoveKey(static_cast<size_t>(i)), -1), move, look)) return false;
    read.moves.push_back(move);
    read.looks.push_back(look);
  }
  model::Hand replayed;
  // The values passed their range checks, but only the replay shows that the moves are legal in
  // this order. The caller's objects are assigned after it.
  if (!read.Replay(replayed)) return false;
  game = read;
  hand = replayed;
  return true;
}
