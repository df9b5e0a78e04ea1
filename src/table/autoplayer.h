// Intent: play the human's seat with the computer's own judgement, through the same input a
// player gives: taps on the stock, the pile and the controls, and a drag of the chosen card out
// of the hand, fed to the engine's input one touch per frame.
//
// Rules kept:
// - The seat plays at its strength. Adaptive (and no strength given) decides as the computer's own
//   seat would at the band (the seat's AIScore and AIMode): take the offered card unless
//   `NeedPass`, take the discard when `NeedCard`, go big gin, gin or knock (`NeedKnock`) through
//   the offered control, else drag out `GetOutCard()`. A fixed level asks `opponent::Choose` with
//   the human seat's view of the hand and the table's seed for the moment.
// - It acts only on what a player sees: a card it taps is tappable (hit box on, handler set), a
//   control it presses is shown, switched on and not covered; otherwise it waits.
// - What covers the table is answered first, as a player would: a dialog (the rating prompt) is
//   closed with its cross, an advert with its close control, found by `kCloseControlTag`; while
//   the close control is not yet there to tap (an advert counting down), the seat waits.
// - A touch lands on a point of the card that the camera ray meets first, so overlapping cards
//   never take the touch meant for another.
// - A drag's finger goes up by what the held card needs, reckoned when that move is fed: a card
//   chosen while still moving (one just drawn flies into the hand) has moved on by the time the
//   finger is down, the further the longer the frames, and the table holds it where it then is.
// - It never touches the game's state: everything it does goes through the input.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "model/hand.h"
#include "opponent/opponent.h"
#include "table/table_controls.h"

class Card;
class GameDesk;
namespace engine {
class Button;
class World;
}  // namespace engine

// A world point on `card` that the camera ray through it meets first (the card is not covered
// there by a card drawn above it); false when there is none.
bool TouchPointOn(engine::World& world, const Card& card, engine::Vec3& point);

class AutoPlayer {
 public:
  AutoPlayer(engine::World& world, GameDesk& desk, const TableControls& controls);

  // Between frames: feeds the next touch of a gesture under way, or decides on the next move and
  // starts its gesture. True when a touch was fed: run a frame before asking again.
  bool Act();
  // A gesture is under way (more touches to feed).
  bool Busy() const { return !touches_.empty(); }
  // The score sheet waits for a tap to go on (Continue or New game is shown).
  bool AtScoreSheet() const;

  // Plays at `strength` from now on: Adaptive sets the seat's band.
  void SetStrength(const opponent::Strength& strength);

  // Whether to start a new game from the game view.
  bool playAgain = true;
  // Set when the seat could not make its move; the move it tried.
  std::string stuck;

 private:
  // A touch of the gesture under way: it begins at `pixel`; a lift raises the held card above
  // the hand line; it ends where the touch last was.
  struct Touch {
    enum Kind { Began, Lift, Ended } kind;
    engine::Vec2 pixel;
  };
  bool Decide();
  // The move a fixed level chooses, made once the table shows it can be made.
  bool Make(const model::Action& action);
  bool Tappable(const Card* card) const;
  bool Pressable(const engine::Button* button) const;
  // The close control of what covers the table, once a player could tap it; nullptr when none.
  engine::Button* CloseControl() const;
  engine::Vec2 CentrePixel(const engine::Button& button) const;
  bool TapCard(Card* card);
  bool Press(engine::Button* button);
  bool DragOut(Card* card);
  engine::Vec2 Pixel(engine::Vec3 world) const;
  engine::Vec2 LiftPixel() const;
  bool Feed();
  bool Failed(const std::string& move);

  engine::World& world_;
  GameDesk& desk_;
  TableControls controls_;
  // Only a fixed level is kept: Adaptive lives in the seat's band.
  std::optional<opponent::Strength> level_;
  std::deque<Touch> touches_;
  engine::Vec2 lastPixel_;
  // The card a drag holds, and the point of it where the finger went down.
  const Card* held_ = nullptr;
  engine::Vec3 grip_;
  // Gestures in a row that did not change what the seat could do.
  int fruitless_ = 0;
  // The canvas's buttons tagged as close controls, in its order, as of the canvas's shape then.
  mutable std::vector<engine::Button*> closeControls_;
  mutable uint64_t closeControlsVersion_ = ~uint64_t{0};
};

// Plays the seat from within the world's frames, as a demo run does: each frame's update feeds
// the next touch of its gesture, which the engine samples at the start of the next frame, as it
// would a player's finger. A move it cannot make is logged once and tried again. Whoever watches
// the demo is given time to read the score sheet before it goes on.
class AutoPlayDriver : public engine::Behaviour {
 public:
  AutoPlayDriver(engine::World& world, GameDesk& desk, const TableControls& controls)
      : engine::Behaviour("AutoPlay"), player_(world, desk, controls) {}

 protected:
  void Update() override;

 private:
  AutoPlayer player_;
  std::string reported_;
  // How long the score sheet has waited for the demo's tap, in game seconds.
  float sheetShownFor_ = 0;
};
