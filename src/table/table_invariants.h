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
// - `TableWatch` runs `CheckTable` only when the table's places look different from the last
//   look: the stock's and the pile's counts and top cards, and the hands' sizes. Every move of a
//   card changes one of them, most steps move none, and the full look costs more than the step.
//   A fault that leaves them all as they were is found at the next move of a card, unless the
//   next deal has gathered the cards first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameDesk;

// "" when the table is sound, else the first fault found.
std::string CheckTable(const GameDesk& desk);
std::string ScoresAddUp(const GameDesk& desk, const std::vector<int32_t>& scoreList);

class TableWatch {
 public:
  // "" when the table is sound or looks as it did at the last look, else the first fault found.
  std::string Check(const GameDesk& desk);

 private:
  struct Look {
    int32_t stockCount = -1, pileCount = -1;
    const void* stockTop = nullptr;
    const void* pileTop = nullptr;
    size_t handSizes[2] = {};
    bool operator==(const Look&) const = default;
  };
  Look last_;
};
