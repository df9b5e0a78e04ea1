// Intent: the hint control of the game screen: a small bulb button that, tapped or clicked, shows
// what the Expert would do now in the human's place, and never acts by itself.
//
// Rules kept:
// - The button shows only while the Hint setting is on, at the right of the bar, or at the left
//   for a left-handed player; a tap while the human is not to act shows nothing.
// - A tap shows one thing: the stock's top card glows (draw it) or the pile's card glows (take
//   it); the card to throw rises and glows; or the Pass, Knock, Gin or Big Gin control glows.
// - The hint goes as soon as the hand moves on (any action of either seat), when the button goes,
//   and after `kShowSeconds` of game time. Nothing is worked out until the button is tapped, and
//   what it shows is only looks: the card keeps its place, its hit box and its tap.
#pragma once

#include <optional>

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "model/hand.h"

class Card;
class CardSprite;
class GameDesk;
class GameScene;

class HintControl : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 4;
  // How far the card to throw rises, in world units.
  static constexpr float kRise = 0.45f;

  HintControl(GameDesk& desk, GameScene& scene, engine::Button& button);

  void OnTap();
  // Takes the hint down.
  void Clear();

  // What shows now: the glowing card's sprite and the control glowing, each null when none.
  const CardSprite* GlowingCard() const { return card_; }
  const engine::Button* PointedControl() const { return control_; }

 protected:
  void Update() override;

 private:
  // What changes with every action of either seat.
  struct Moment {
    model::Phase phase;
    int32_t toAct, stockCount, pileSize;
    bool operator==(const Moment&) const = default;
  };
  Moment Now() const;
  CardSprite* SpriteShowing(const Card& card) const;
  void Glow(CardSprite& card, bool rise);
  void Point(engine::Button& control);

  GameDesk& desk_;
  GameScene& scene_;
  engine::Button& button_;
  CardSprite* card_ = nullptr;
  engine::Sprite* glow_ = nullptr;
  float raised_ = 0;
  const engine::Button* control_ = nullptr;
  engine::Image* pointer_ = nullptr;
  std::optional<Moment> shownAt_;
  double shownSince_ = 0;
};

// Adds the button to `bar`, where the table's layout places it, and returns the button.
engine::Button* BuildHintControl(engine::RectNode& bar, GameDesk& desk, GameScene& scene);
