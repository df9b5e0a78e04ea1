// Intent: say in one sentence what is wrong with the table, or nothing: the checks a whole-hand
// test or a simulation runs after every step of play.
//
// Rules checked:
// - Every one of the 52 cards is in exactly one place: the stock (gameCards[0 .. StockCount()-1]),
//   the discard pile or one seat's hand.
// - No hand holds more than 11 cards; once the deal is done (32 cards or fewer left in the stock)
//   each holds 10 or 11.
// - `ScoresAddUp`: the game points of each seat are the sum of the score sheet's entries for it
//   (positive for the human, negative for the computer).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameDesk;

// "" when the table is sound, else the first fault found.
std::string CheckTable(const GameDesk& desk);
std::string ScoresAddUp(const GameDesk& desk, const std::vector<int32_t>& scoreList);
