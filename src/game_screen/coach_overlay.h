// Intent: the coach marks of a new player's first hand, over the game screen: at the first
// card's offer, at the draw, at the discard and where Knock is offered, one short mark each, until that step has been done once
// with its mark showing; after that the mark never comes back (unless Help asks for them again).
//
// Rules kept:
// - The overlay only looks: it reads the moment of the hand from the table and the turn
//   indicator every frame and shows or hides its bubble, which catches no touch. It never acts.
// - One mark at a time, and none while a tap's notice shows; Knock, when offered, goes before the discard it comes with.
// - A mark covers none of the player's cards: in the felt between the centre row and the hand
//   where there is room for it, else over the computer's hand.
// - A mark counts as seen (records::MarkSeen) when the moment it was shown for has passed, so a
//   game left with a mark up shows it again next time.
#pragma once

#include <optional>

#include "engine/node.h"
#include "records/coach_marks.h"

class CoachBubble;
class GameDesk;
class Setting;
class TurnButton;

class CoachOverlay : public engine::Behaviour {
 public:
  // The moment of the hand the table and the indicator show now, as a coach mark, if any.
  std::optional<records::CoachMark> Moment() const;
  // The mark on show, if any.
  std::optional<records::CoachMark> Showing() const { return showing_; }

  // Set up with the screen's content.
  const GameDesk* desk = nullptr;
  const TurnButton* turnBtn = nullptr;
  const Setting* settings = nullptr;
  CoachBubble* bubble = nullptr;
  // The line that says why a tap did nothing; the mark steps aside while it shows.
  const CoachBubble* notice = nullptr;

 protected:
  void Update() override;

 private:
  void ShowMark(records::CoachMark mark);
  std::optional<records::CoachMark> showing_;
};
