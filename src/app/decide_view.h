// Intent: read a `decide` question that names a level as what the computer's seat may know of the
// hand (a model::SeatView) and the game around it, so the level chooses from the view alone, as it
// does at the table.
//
// The question's fields: "level" (as opponent::ParseStrength reads it), "hand" (10 cards to draw
// or to be offered the face-up card, 11 to discard), "justTaken" and "offered" (a card, null or
// absent), "outCount" (the computer's discards in this hand, 0 when absent), "minOutCount" (3 when
// absent), and an optional "history":
//   {"pile":[cards, oldest first], "tookFromPile":{"computer":[...],"human":[...]},
//    "passedFirstCard":{"computer":bool,"human":bool}, "stockCount":N,
//    "scores":{"computer":P,"human":Q}}
// every part of which may be left out.
//
// Rules kept:
// - The computer is the seat to act; the human holds 10 cards. An offered card is the face-up
//   card on an otherwise empty pile; with no history the pile holds only it, and the stock the
//   cards no one can see but the human's.
// - The history must agree with the hand, or the question is refused with a message saying how:
//   no card twice in the hand, in the pile, or in both; the hand, the pile, the stock and the
//   human's 10 cards make 52; every card the computer took from the pile is in its hand, in the
//   pile or taken on by the human; a card the human took lies in the computer's hand only if the
//   computer took it back; the card just taken is one the computer took.
// - The face-up card, passed by both seats and still the only card on the pile, cannot be taken.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cards/deck.h"
#include "opponent/opponent.h"

namespace app {

struct LevelQuestion {
  opponent::Strength strength;
  model::SeatView view;
  opponent::GameSituation game;
};

// Reads `object`, which has a "level", into `question`; false with `error` naming the bad field
// otherwise. `deck` gives the cards their names.
bool ReadLevelQuestion(Deck& deck, const nlohmann::ordered_json& object, LevelQuestion& question,
                       std::string& error);

// The action as its answer shows it: {"action":"discard","card":"9C"}, the card null for every
// action but a discard.
nlohmann::ordered_json ActionJson(Deck& deck, const model::Action& action);

}  // namespace app
