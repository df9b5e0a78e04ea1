// Intent: give one card its presence on the table: a body seen face down or face up, a drop
// shadow, a meld marker, a hit box for taps, its place among overlapping cards, and the timed
// motions with which the game deals, draws, discards, drags, shakes and gathers it.
//
// Rules kept:
// - The tree: the card's root (this node) carries its place on the table; `body` holds the two
//   sprites `back` and `front`; `shadow` lies under it; `hoopTrigger` is the 2.5 x 3.42 tap area.
//   `front` is mounted turned 180 about y and sprites are drawn from their front side only, so
//   the face turned to the viewer is the one drawn: the back at body y = 0, the face at +-180.
//   The marker `flag` rides on the face, so a face-down card never shows which meld it is in.
// - Drawing order: back and front at `order`, shadow one below, marker one above; the hit box's
//   depth is -order * 0.00001, so a ray through overlapping cards meets the topmost first.
// - `seqCard` (the root's rows) and `seqBodyAndShadow` (the body's and the shadow's) each hold at
//   most one motion. `SendTo`, `OpenTo` and `OutAndTurnTo` first finish whatever runs in both,
//   `StartShake` in `seqCard`; `Reset` and `SetWorldPosition` finish every tween of the card. A
//   finished motion takes its end values and runs its completions at once, so a motion never
//   queues behind another.
//   `MoveTo`, `OutTo` and `DiscardTo` start plain tweens beside the sequences.
// - A tap is a first touch that begins and ends on this card's box, the nearest enabled box along
//   the camera ray; it is reported only while the card's `OnClick` is set. Every ended touch
//   clears `isOn`; a cancelled one does not.
//
// Picture names, which the art code provides:
//   "card/back"                 the back of every card
//   "card/face/AS".."card/face/KD"  a face: rank A 2..9 T J Q K, then suit S H C D, in the
//                               deck's face style (art::CardFace)
//   "card/shadow"               the drop shadow (drawn from both sides, it turns with the card)
//   "card/flag1".."card/flag3"  the markers of the first, second and third meld
#pragma once

#include <string>

#include "art/picture_names.h"
#include "cards/card.h"
#include "cards/card_view.h"
#include "engine/hitbox.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/tween.h"

class CardSprite : public engine::Behaviour, public CardView {
 public:
  static constexpr const char* kBackPicture = "card/back";
  static constexpr const char* kShadowPicture = "card/shadow";
  static std::string FacePicture(const Card& card, art::FaceStyle style);
  static std::string FlagPicture(int flagIndex);     // "card/flag1" .. "card/flag3"

  // The colour of a face that was just taken and may not be picked yet.
  static constexpr engine::Color kJustGetTint{0.6f, 0.6f, 0.6f, 1};

  // Builds the card's tree for `card` (face down at the origin, hit box disabled); the link from
  // the card back to this sprite is made by the caller (see card_table.h).
  explicit CardSprite(Card* card);
  ~CardSprite() override;

  Card* GetCard() const { return card_; }
  // Shows the face drawn in `style` (the four-colour deck, the large indices).
  void ShowFaceStyle(art::FaceStyle style);
  // Forgets the card (it is going away first); the sprite then reports no taps.
  void ForgetCard() { card_ = nullptr; }

  // ---- CardView
  void SetSortOrder(int order) override;
  void ShowFlag(int flagIndex) override;
  void SetClickable(bool canClick) override;
  void ShowJustGet(bool isJust) override;

  void SendTo(engine::Vec3 pt, int playerID) override;
  void OpenTo(engine::Vec3 pt) override;
  void ShowFront() override;
  void DiscardTo(engine::Vec3 pt) override;
  void MoveTo(engine::Vec3 pt) override;
  void OutTo(engine::Vec3 pt, float angle) override;
  void OutAndTurnTo(engine::Vec3 pt, float angle) override;
  void MoveUp(float dis) override;
  void StartShake(float time) override;
  void StopShake() override;
  void Reset() override;

  void SetVisible(bool visible) override { SetActive(visible); }
  engine::Vec3 LocalPosition() const override { return Node::LocalPosition(); }
  void SetLocalPosition(engine::Vec3 pt) override { Node::SetLocalPosition(pt); }
  engine::Vec3 WorldPosition() const override { return Node::WorldPosition(); }
  void SetWorldPosition(engine::Vec3 pt) override;
  void FinishMotions() override { FinishEveryTween(); }
  void TweenLocalPosition(engine::Vec3 pt, float duration, float delay = 0) override;
  void TweenLocalX(float x, float duration, float delay = 0) override;
  void TweenLocalY(float y, float duration, float delay = 0) override;
  void TweenLocalRotation(engine::Vec3 euler, float duration) override;
  void TurnFaceUpAtOnce() override;
  void TurnFaceDownInHandAtOnce() override;
  const engine::HitBox* HitArea() const override { return hoopTrigger; }

  // ---- the card's parts and state, in the order the game reads them
  bool isOn = false;
  engine::Sprite* back = nullptr;
  engine::Sprite* front = nullptr;
  engine::Sprite* shadow = nullptr;
  std::string spriteFlag1, spriteFlag2, spriteFlag3;
  engine::Sprite* flag = nullptr;
  engine::Node* body = nullptr;
  engine::HitBox* hoopTrigger = nullptr;
  engine::Sequence seqCard, seqBodyAndShadow;
  int order = 0;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // The shadow is one picture seen from both sides: `shadow` and its mirror child share colour
  // and order.
  void SetShadowColor(engine::Color color);
  // Ends the running motion of all three tracks, its completions included.
  void FinishMotion();
  // Ends that motion and every plain tween of the card's root, body and shadow too.
  void FinishEveryTween();
  // Tweens `part`'s position, rotation or scale to `to` at once, unless the part is there already
  // and no other tween moves it: that tween would only write back what it finds for all its
  // length, so it is not made (a hand laid out again straightens every card in it, nearly all of
  // them straight already). Only for tweens nobody waits on.
  static void Settle(engine::Node& part, engine::Channel channel, engine::Vec3 to, float duration);
  void Unlink();

  Card* card_;
  engine::Sprite* shadowBack_ = nullptr;
};
