/*
 * Turns the button over on one sequence, which rotates it, swaps the two faces halfway and, for an
 * action face, calls `action` at the end. TurnToState() settles whatever still runs, records the
 * new state and angle at once, then hands over to one of three flips for the faces' own motion.
 * Those face tweens run outside the sequence, which is why they are ended separately.
 */
#include "presentation/turn_button.h"

using engine::Ease;
using engine::Image;
using engine::Vec3;

namespace {

// The moment the button is edge-on, when a swap of faces cannot be seen.
constexpr float kHalf = TurnButton::kTurnSeconds / 2;

void SetOffset(Image& face, float y) {
  const Vec3 p = face.LocalPosition();
  face.SetLocalPosition({p.x, y, p.z});
}

// The pictures are flat: only x and y scale.
void SetFlatScale(Image& face, float s) { face.SetLocalScale(Vec3{s, s, 1}); }
engine::Tween FlatScale(Image& face, float s, float time) {
  return engine::Scale(face, Vec3{s, s, 1}, time);
}

}  // namespace

Image* TurnButton::Face(State state) const {
  switch (state) {
    case Enemy: return imageEnemy;
    case Your: return imageYour;
    case Pass: return imagePass;
    case Knock: return imageKnock;
    case Gin: return imageGin;
    case BigGin: return imageBigGin;
  }
  // Reached only by a value outside the enum.
  return imageEnemy;
}

void TurnButton::ResetFaces() {
  // Killed rather than completed, so a pending swap or `action` does not run during a reset.
  seq.Kill();
  seq = {};
  SetLocalEuler({});
  angle = 0;
  nowState = Enemy;
  for (State s : {Enemy, Your, Pass, Knock, Gin, BigGin}) {
    Image& face = *Face(s);
    engine::KillTweens(face);
    face.SetActive(s == Enemy);
    face.SetLocalEuler({});
    SetOffset(face, 0);
    SetFlatScale(face, 1);
  }
}

void TurnButton::TurnToState(State toState) {
  if (toState == nowState) return;
  // One action face can follow another only by way of Enemy or Your.
  if (IsAction(nowState) && IsAction(toState)) return;

  Image& oldFace = *Face(nowState);
  Image& newFace = *Face(toState);
  const bool ontoAction = IsAction(toState);
  const bool returning = IsAction(nowState);
  const auto endFaceTweens = [&] {
    engine::CompleteTweens(oldFace, false);
    engine::CompleteTweens(newFace, false);
  };
  const auto endTurnOver = [this] {
    // Completing runs the callbacks still pending, so the old swap leaves the right face active
    // before the next flip starts from it.
    seq.Complete();
    seq.Kill();
  };
  // Onto an action face the old turn-over's swap may have set the faces moving; those motions
  // must end too. The other kinds end the faces first and let the old swap start afresh.
  if (ontoAction) {
    endTurnOver();
    endFaceTweens();
  } else {
    endFaceTweens();
    endTurnOver();
  }

  const bool upright = angle == 0;
  // Cancels the turn the button is about to make: from 0 it goes to 180 and the face carries -180;
  // from 180 it goes back to 0 and the face carries 0.
  newFace.SetLocalEuler({upright ? -180.0f : 0.0f, 0, 0});
  angle = upright ? 180 : 0;
  nowState = toState;
  seq = engine::NewSequence(*this).Insert(
      0, engine::LocalRotate(*this, {static_cast<float>(angle), 0, 0}, kTurnSeconds)
             .SetEase(Ease::Linear));

  if (ontoAction) {
    StartActionFlip(oldFace, newFace, upright);
  } else if (returning) {
    StartReturnFlip(oldFace, newFace, upright);
  } else {
    StartTurnFlip(oldFace, newFace);
  }
}

void TurnButton::StartTurnFlip(Image& oldFace, Image& newFace) {
  // Clears the offset and scale an earlier action or return flip may have left on this face.
  SetOffset(newFace, 0);
  SetFlatScale(newFace, 1);
  seq.InsertCallback(kHalf, [&oldFace, &newFace] {
    newFace.SetActive(true);
    oldFace.SetActive(false);
  });
}

void TurnButton::StartActionFlip(Image& oldFace, Image& newFace, bool upright) {
  const float up = upright ? 1.0f : -1.0f;  // the sign that moves up the screen before the turn
  SetOffset(newFace, 0);
  // Longer than the half turn: at the swap, 0.125 s in, the face has covered about 8.3 of its 12
  // units.
  engine::LocalMoveY(oldFace, up * kLift, 0.18f).SetEase(Ease::Linear);
  FlatScale(oldFace, 1.18f, kHalf).SetEase(Ease::Linear);
  seq.InsertCallback(kHalf, [&oldFace, &newFace, up] {
    oldFace.SetActive(false);
    newFace.SetActive(true);
    SetFlatScale(newFace, 0.93f);
    // The sign flips because the button is past edge-on by now. Starting upright, the face goes
    // from -12 to -24, which reads as 24 above the centre once the button is upside down.
    SetOffset(newFace, -up * kLift);
    engine::LocalMoveY(newFace, -up * kActionRise, kHalf).SetEase(Ease::Linear);
    FlatScale(newFace, 1, kHalf).SetEase(Ease::Linear);
  });
  // Placed at the very end of the rotation; an unset `action` is skipped.
  seq.InsertCallback(kTurnSeconds, [this] {
    if (action) action();
  });
}

void TurnButton::StartReturnFlip(Image& oldFace, Image& newFace, bool upright) {
  const float up = upright ? 1.0f : -1.0f;
  // Brings the action face back from its raised rest to the centre while it turns away.
  engine::LocalMoveY(oldFace, 0, kHalf).SetEase(Ease::Linear);
  FlatScale(oldFace, 0.85f, kHalf).SetEase(Ease::Linear);
  seq.InsertCallback(kHalf, [&oldFace, &newFace, up] {
    newFace.SetActive(true);
    oldFace.SetActive(false);
    SetOffset(newFace, -up * kLift);
    engine::LocalMoveY(newFace, 0, kHalf);
    // No starting scale is set: a face that left through StartActionFlip() comes back shrinking
    // from 1.18.
    FlatScale(newFace, 1, kHalf);
  });
}
