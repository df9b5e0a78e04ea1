// Intent: the game in progress as the table keeps it at every move, in a store of its own beside
// the record, so that a later start can take the game up exactly where it stood: the deck order
// the hand was dealt from, the seat dealt first, the moves made since (with where each discard
// came to lie on the pile), both scores, the sheet's
// results of the hands before, the hands begun in this game, and the computer as the player met
// it (its name and how it plays).
//
// Rules kept:
// - The hand itself is never written: it is the model's deal replayed move by move, so what is
//   read back is a hand the rules allow, or nothing. Moves a replay refuses, a deck that is not the
//   52 cards once each, or a store without a game read as no game.
// - Writing a move writes only that move and the count, so a save at every move costs two writes
//   of the store (each of which is atomic); a new hand writes the deck once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/hand.h"
#include "opponent/opponent.h"

namespace engine {
class Store;
}

// Where a discard lies on the pile: off the pile's centre by (dx, dy) world units, turned by
// `angle` degrees. Packed into a saved move in steps of 0.01 units and 0.1 degree, finer than a
// screen shows.
struct PileLook {
  float dx = 0, dy = 0, angle = 0;
};
inline constexpr float kPileSpread = 0.1f;
inline constexpr float kPileTurn = 5.0f;
// 0 stands for none (the card lies straight on the centre); else 1 + the look's steps.
int32_t PackLook(const PileLook& look);
PileLook UnpackLook(int32_t packed);

struct SavedGame {
  model::DeckOrder order{};
  int32_t first = model::kHuman;
  std::vector<model::Action> moves;
  // For each move, how the card it threw lies on the pile (PackLook); 0 for the other moves.
  std::vector<int32_t> looks;
  std::array<int32_t, model::kSeats> scores{};
  int32_t playCount = 1;
  // The score sheet's entries of the hands played before this one (score_sheet.h).
  std::vector<int32_t> hands;
  // The computer's name, as an index into the table's names, and its strength.
  int32_t name = 0;
  opponent::Strength strength;

  // The hand the moves lead to from the deal; false when a move is refused.
  bool Replay(model::Hand& hand) const;
};

// Writes the whole game (a new hand, or new scores).
void WriteSavedGame(engine::Store& store, const SavedGame& game);
// Writes the game's last move.
void WriteLastMove(engine::Store& store, const SavedGame& game);
// Marks the store as holding no game.
void ClearSavedGame(engine::Store& store);
// Whether the store holds a game written by this version, one that can be played on or not (a
// game an older version wrote is no game: it is written over at the next deal).
bool HoldsSavedGame(const engine::Store& store);
// Reads the game and replays its hand; false (and `game` and `hand` untouched) when the store
// holds no game that can be played on.
bool ReadSavedGame(const engine::Store& store, SavedGame& game, model::Hand& hand);
