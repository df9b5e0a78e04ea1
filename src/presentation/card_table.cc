/*
 * Gives each card of the deck a sprite under the table node and links the two both ways. Only weak
 * references to the sprites are kept, so every lookup allows for one that is gone.
 */
#include "presentation/card_table.h"

CardTable::CardTable(engine::Node& table) {
  for (size_t i = 0; i < sprites_.size(); ++i) {
    Card& card = deck_.Cards()[i];
    CardSprite* sprite = table.AddChild<CardSprite>(&card);
    card.view = sprite;
    sprites_[i] = sprite->shared_from_this();
  }
}

CardTable::~CardTable() {
  for (size_t i = 0; i < sprites_.size(); ++i) {
    // A sprite can outlive this table, so it must drop its card pointer first.
    if (CardSprite* sprite = SpriteAt(static_cast<int>(i))) sprite->ForgetCard();
    deck_.Cards()[i].view = nullptr;
  }
}

CardSprite* CardTable::SpriteAt(int index) const {
  const std::shared_ptr<engine::Node> node = sprites_[static_cast<size_t>(index)].lock();
  return node && !node->IsDestroyed() ? static_cast<CardSprite*>(node.get()) : nullptr;
}

CardSprite* CardTable::SpriteOf(const Card& card) { return dynamic_cast<CardSprite*>(card.view); }

void CardTable::ShowFaceStyle(art::FaceStyle style) {
  for (int i = 0; i < Deck::kSize; ++i) {
    if (CardSprite* sprite = SpriteAt(i)) sprite->ShowFaceStyle(style);
  }
}
