// Intent: put the game's 52 cards on the table: one `Card` each and one `CardSprite` each under
// the table's node, linked both ways, so the rules move a card and the screen shows it move.
//
// Rules kept:
// - The cards are those of a `Deck` owned here, in its fixed order (spades ace to king, then
//   hearts, clubs, diamonds); sprite i shows card i and is child i of the table node as made.
// - Either side may go first: a sprite removed from the scene takes itself off its card (the card
//   then shows nothing), and this object going away takes every remaining sprite off its card.
#pragma once

#include <array>
#include <memory>

#include "cards/deck.h"
#include "engine/node.h"
#include "presentation/card_sprite.h"

class CardTable {
 public:
  explicit CardTable(engine::Node& table);
  CardTable(const CardTable&) = delete;
  CardTable& operator=(const CardTable&) = delete;
  ~CardTable();

  Deck& GetDeck() { return deck_; }
  Card& CardAt(int index) { return deck_.Cards()[static_cast<size_t>(index)]; }
  // nullptr once the sprite has left the scene.
  CardSprite* SpriteAt(int index) const;
  // Every card still on the table shows its face drawn in `style`.
  void ShowFaceStyle(art::FaceStyle style);
  // The sprite that shows `card`, or nullptr when it shows on none.
  static CardSprite* SpriteOf(const Card& card);

 private:
  Deck deck_;
  std::array<std::weak_ptr<engine::Node>, Deck::kSize> sprites_;
};
