// Intent: hands for the model's tests dealt by naming their cards, and actions written as short
// words, so a case reads as the game would be told.
#pragma once

#include <string>
#include <string_view>

#include "cards/deck.h"
#include "model/hand.h"

namespace model_test {

// The cards of a deal by name ("AS 2S ..."); `stock` lists the stock from its top down.
struct Deal {
  const char* human;
  const char* computer;
  const char* faceUp;
  const char* stock = "";
};

model::CardId Id(std::string_view name);
CardMask Mask(std::string_view names);
std::string Name(model::CardId card);
// The deck laid out so that Hand::Deal(order, first) deals `deal`; unnamed cards lie below.
model::DeckOrder Arranged(const Deal& deal, int32_t first);

// "take", "pass", "stock", "pile", "throw 8C", "knock", "gin", "big gin".
model::Action ActionNamed(std::string_view word);
std::string Describe(const model::Action& action);
// The legal actions of `hand` as words, joined by ", ".
std::string Describe(const model::ActionList& list);
// Applies actions given as words separated by commas; false at the first illegal one.
bool Play(model::Hand& hand, std::string_view script);

}  // namespace model_test
