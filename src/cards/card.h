// Intent: give the rules what they see of a card: its suit, its rank, its deadwood value and the
// one key by which every hand of the game is sorted.
//
// Rules kept here:
// - The deck has 52 cards, each (suit, rank) pair once. Cards are compared by identity: the objects
//   are made once and passed around by pointer, so a Card can be neither copied nor moved.
// - Ranks run 1..13 with the ace low only: below the 2, never above the king.
// - GetScore() = color + 4 * value orders by rank, then Spade, Heart, Club, Diamond; no two cards
//   share a key (5 for the ace of spades up to 56 for the king of diamonds).
// - GetDeadwook() is min(value, 10): every sum of deadwood points in the game uses it.
// - The card's operations on the table do their part of the rules (curFlag, isJustGet) and then
//   show it through the card's view, when it has one. A card without a view plays the rules alone,
//   so the rules run and are tested with no screen at all.
// Of the engine this header includes only its math types; the view is reached through CardView.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/math.h"

class Card;
class CardView;
namespace engine {
class HitBox;
}

// What the table runs when a card is tapped; it gets the tapped card.
using CardClick = std::function<void(Card*)>;

class Card {
 public:
  enum CardType : int32_t { invalid = 0, Spade = 1, Heart = 2, Club = 3, Diamond = 4 };

  // World units of the table, shared by every hand layout.
  static constexpr float CardWidth = 2.5f;
  static constexpr float CardHeight = 3.42f;

  Card() = default;
  // Not constexpr: the tap handler is a std::function, which no constant expression can make.
  Card(CardType color, int32_t value) : color(color), value(value) {}
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  constexpr int32_t GetScore() const { return color + 4 * value; }
  constexpr int32_t GetDeadwook() const { return value < 10 ? value : 10; }

  CardType color = invalid;
  int32_t value = 0;
  // Taken from the discard pile in this turn: may not be discarded before the turn ends.
  bool isJustGet = false;
  // The meld marker the card shows, 0 (none) to 3.
  int32_t curFlag = 0;

  // ---- on the table. Each operation does its part of the rules, then shows it on the card's
  // view when it has one (see card_view.h for what each leaves on screen and when); with no view
  // the rules run alone, as in tests and on the command line.
  void SetSortOrder(int order);
  // curFlag = flagIndex; markers 1..3 are shown, any other value shows none.
  void SetFlag(int flagIndex);
  void SetClickable(bool canClick);
  // isJustGet = isJust; true also greys the face and makes the card untappable.
  void SetJustGet(bool isJust);
  void SendTo(engine::Vec3 pt, int playerID);
  void OpenTo(engine::Vec3 pt);
  void ShowFront();
  void DiscardTo(engine::Vec3 pt);
  void MoveTo(engine::Vec3 pt);
  void OutTo(engine::Vec3 pt, float angle);
  void OutAndTurnTo(engine::Vec3 pt, float angle);
  void MoveUp(float dis);
  void StartShake(float time);
  void StopShake();
  // Back to the neutral state of a new hand: no marker (curFlag = 0), face down, not tappable.
  void Reset();

  // Placement the game does itself; a card with no view stands at the origin.
  void SetVisible(bool visible);
  engine::Vec3 LocalPosition() const;
  void SetLocalPosition(engine::Vec3 pt);
  engine::Vec3 WorldPosition() const;
  void SetWorldPosition(engine::Vec3 pt);
  void FinishMotions();
  void TweenLocalPosition(engine::Vec3 pt, float duration, float delay = 0);
  void TweenLocalX(float x, float duration, float delay = 0);
  void TweenLocalY(float y, float duration, float delay = 0);
  void TweenLocalRotation(engine::Vec3 euler, float duration);
  void TurnFaceUpAtOnce();
  void TurnFaceDownInHandAtOnce();
  // The card's tap area, or nullptr with no view.
  const engine::HitBox* HitArea() const;

  // Shows this card on the table; nullptr while it is shown nowhere.
  CardView* view = nullptr;
  // Set by the table on the cards that may be taken now; a tap is reported only while it is set.
  CardClick OnClick;
};
