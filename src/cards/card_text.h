// Intent: one way to write and read cards and arrangements as text, shared by every command that
// shows a hand.
//
// Rules kept:
// - A card is its rank then its suit: ranks A 2 3 4 5 6 7 8 9 T J Q K ("10" is read as T), suits
//   S H C D; case is ignored when reading and capitals are written.
// - A hand read from text holds distinct cards of one deck; a bad token gives a message that
//   names it, and nothing is half-read.
// - An arrangement's JSON form lists its groups in order, each group as sorted, the last being
//   the deadwood group (possibly []), then its deadwood points; keys keep that order.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "cards/deck.h"

// The fewest and most cards a seat can hold.
constexpr size_t kMinHandCards = 1;
constexpr size_t kMaxHandCards = 11;

std::string CardName(const Card& card);

// The deck's card named by `token`, or nullptr with `error` set.
Card* ParseCard(Deck& deck, std::string_view token, std::string& error);

// Reads 1 to 11 distinct cards into `hand` (in token order). On failure returns false, sets
// `error` and leaves `hand` empty.
bool ParseHand(Deck& deck, const std::vector<std::string_view>& tokens, std::vector<Card*>& hand,
               std::string& error);

// Splits a line at spaces, tabs and commas.
std::vector<std::string_view> SplitTokens(std::string_view line);

nlohmann::ordered_json CardJson(const Card* card);
nlohmann::ordered_json GroupsJson(const std::vector<std::vector<Card*>>& groups);

// "5S 6S 7S"
std::string GroupText(const std::vector<Card*>& group);
// The melds in brackets, then the deadwood and its points: "[2D 3D 4D] [8S 8H 8C] deadwood KH = 10".
// A last group that is itself a meld is shown as a meld, with no deadwood.
std::string ArrangementText(const std::vector<std::vector<Card*>>& groups, int32_t deadwood);
