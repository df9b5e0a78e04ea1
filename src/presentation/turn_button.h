// Intent: the badge in the middle of the table that says whose turn it is, and offers the player
// an action (Pass, Knock, Gin, Big Gin) by turning over to show that action's face, which is then
// the control the player presses.
//
// Rules kept:
// - Six faces, children of the button, exactly one shown; `nowState` names it (from the moment a
//   turn-over is asked for; the face itself changes halfway through).
// - A turn-over turns the button a further half turn about its x axis in 0.25 s, linear; at 0.125
//   (edge-on) the faces swap. The face shown always carries the opposite of the button's own turn,
//   so it reads the right way up. Face offsets are local y in the button's frame, whose y axis
//   points down the screen while the button is upside down: each offset's sign is picked so the
//   face moves up on the screen.
// - Asking for the face already shown, or for one action face while another shows, does nothing.
// - A turn-over still running when another is asked for jumps to its end with its completions
//   (its face swap and, onto an action face, its `action` call) before the new one starts; the
//   faces' own tweens jump to their ends without completions (for a turn-over onto an action face
//   after the old turn-over is finished, otherwise before).
// - `action` runs only when a turn-over onto an action face has ended.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/tween.h"

class TurnButton : public engine::RectNode {
 public:
  enum State : int32_t { Enemy = 0, Your = 1, Pass = 2, Knock = 3, Gin = 4, BigGin = 5 };

  static constexpr float kTurnSeconds = 0.25f;
  // How far an action face rests above the centre, and how far a face lifts as it turns away.
  static constexpr float kActionRise = 24;
  static constexpr float kLift = 12;

  static bool IsAction(State state) { return state >= Pass; }

  using RectNode::RectNode;

  // Puts the button upright showing `Enemy`, every other face hidden, no turn-over running. The
  // content calls it once its faces are set; it is the button's state on its first frame.
  void ResetFaces();
  void TurnToState(State toState);

  engine::Image* Face(State state) const;

  State nowState = Enemy;
  engine::Image* imageEnemy = nullptr;
  engine::Image* imageYour = nullptr;
  engine::Button* imagePass = nullptr;
  engine::Button* imageKnock = nullptr;
  engine::Button* imageGin = nullptr;
  engine::Button* imageBigGin = nullptr;
  std::function<void()> action;
  int angle = 0;
  engine::Sequence seq;

 private:
  void StartTurnFlip(engine::Image& oldFace, engine::Image& newFace);
  void StartActionFlip(engine::Image& oldFace, engine::Image& newFace, bool upright);
  void StartReturnFlip(engine::Image& oldFace, engine::Image& newFace, bool upright);
};
