// The card's timed motions. Each motion is written as the table of its tweens (which part, when
// it starts, how long, to what, along which curve), so a motion reads as its timeline; `Play` lays
// the rows onto the root's, the body's and the shadow's sequences.
#include <algorithm>
#include <initializer_list>

#include "presentation/card_sprite.h"

using engine::Ease;
using engine::Vec3;

namespace {

// The seat whose cards are face up at the bottom of the table.
constexpr int kMyselfSeat = 0;

// What a row of a motion changes.
enum class Part { RootMove, RootTurn, BodyScale, BodyTurn, ShadowMove, ShadowScale, ShadowTurn };

struct Track {
  Part part;
  float at;
  float duration;
  Vec3 to;
  Ease ease;
};

constexpr Vec3 Uniform(float s) { return {s, s, s}; }

// Where the shadow falls while the card is held up above the table.
constexpr Vec3 kLiftedShadow{-0.7f, -0.6f, 0};
// Face up: the body's half turn about y. From face down (0) the turn passes through negative
// angles; from face up (+-180) there is nothing left to turn.
constexpr Vec3 kFaceUp{0, -180, 0};

// Lays out one motion: the root's rows on `seqCard`, the body's and the shadow's on
// `seqBodyAndShadow` (the two never touch each other's parts, so one timeline serves both). The
// caller has finished the previous motion.
void Play(CardSprite& card, std::initializer_list<Track> tracks) {
  card.seqCard = engine::NewSequence(card);
  card.seqBodyAndShadow = engine::NewSequence(*card.body);
  engine::Sequence& looks = card.seqBodyAndShadow;
  for (const Track& t : tracks) {
    switch (t.part) {
      case Part::RootMove:
        card.seqCard.Insert(t.at, engine::LocalMove(card, t.to, t.duration).SetEase(t.ease));
        break;
      case Part::RootTurn:
        card.seqCard.Insert(t.at, engine::LocalRotate(card, t.to, t.duration).SetEase(t.ease));
        break;
      case Part::BodyScale:
        looks.Insert(t.at, engine::Scale(*card.body, t.to, t.duration).SetEase(t.ease));
        break;
      case Part::BodyTurn:
        looks.Insert(t.at, engine::LocalRotate(*card.body, t.to, t.duration).SetEase(t.ease));
        break;
      case Part::ShadowMove:
        looks.Insert(t.at, engine::LocalMove(*card.shadow, t.to, t.duration).SetEase(t.ease));
        break;
      case Part::ShadowScale:
        looks.Insert(t.at, engine::Scale(*card.shadow, t.to, t.duration).SetEase(t.ease));
        break;
      case Part::ShadowTurn:
        looks.Insert(t.at, engine::LocalRotate(*card.shadow, t.to, t.duration).SetEase(t.ease));
        break;
    }
  }
}

}  // namespace

void CardSprite::FinishMotion() {
  seqCard.Complete();
  seqBodyAndShadow.Complete();
  seqCard = seqBodyAndShadow = engine::Sequence();
}

void CardSprite::SendTo(Vec3 pt, int playerID) {
  FinishMotion();
  const Vec3 p = LocalPosition();
  if (playerID == kMyselfSeat) {
    // Swings out to the right while it turns face up, held up, then settles into the hand.
    Play(*this, {
        {Part::RootMove, 0, 0.3f, p + Vec3{3.5f, -0.7f, 0}, Ease::Linear},
        {Part::RootMove, 0.3f, 0.3f, pt, Ease::OutQuad},
        {Part::BodyScale, 0, 0.3f, Uniform(1.16f), Ease::Linear},
        {Part::BodyTurn, 0.05f, 0.25f, kFaceUp, Ease::Linear},
        {Part::BodyScale, 0.4f, 0.2f, Uniform(1), Ease::OutQuad},
        {Part::ShadowMove, 0, 0.3f, kLiftedShadow, Ease::Linear},
        {Part::ShadowScale, 0.05f, 0.3f, Uniform(1.16f), Ease::Linear},
        {Part::ShadowTurn, 0.05f, 0.25f, kFaceUp, Ease::Linear},
        {Part::ShadowMove, 0.4f, 0.2f, Vec3{}, Ease::OutQuad},
        {Part::ShadowScale, 0.4f, 0.2f, Uniform(1), Ease::OutQuad},
    });
  } else {
    // Stays face down and turns upside down in the plane, as the computer's hand lies.
    const Vec3 upsideDown{0, 0, 180};
    Play(*this, {
        {Part::RootMove, 0, 0.4f, pt, Ease::OutQuad},
        {Part::BodyTurn, 0, 0.4f, upsideDown, Ease::OutQuad},
        {Part::BodyScale, 0, 0.15f, Uniform(1.16f), Ease::Linear},
        {Part::BodyScale, 0.25f, 0.15f, Uniform(1), Ease::OutQuad},
        {Part::ShadowMove, 0, 0.15f, kLiftedShadow, Ease::Linear},
        {Part::ShadowScale, 0, 0.15f, Uniform(1.16f), Ease::Linear},
        {Part::ShadowTurn, 0, 0.4f, upsideDown, Ease::OutQuad},
        {Part::ShadowMove, 0.25f, 0.15f, Vec3{}, Ease::OutQuad},
        {Part::ShadowScale, 0.25f, 0.15f, Uniform(1), Ease::OutQuad},
    });
  }
}

void CardSprite::OpenTo(Vec3 pt) {
  FinishMotion();
  // Slides to the centre line at the pile's height while it turns over, then glides onto it.
  Play(*this, {
      {Part::RootMove, 0, 0.35f, Vec3{0, pt.y, 0}, Ease::Linear},
      {Part::RootMove, 0.35f, 0.35f, pt, Ease::OutQuad},
      {Part::BodyScale, 0, 0.35f, Uniform(1.2f), Ease::Linear},
      {Part::BodyTurn, 0.05f, 0.3f, kFaceUp, Ease::Linear},
      {Part::BodyScale, 0.5f, 0.2f, Uniform(1), Ease::OutQuad},
      {Part::ShadowMove, 0, 0.35f, kLiftedShadow, Ease::Linear},
      {Part::ShadowScale, 0.05f, 0.35f, Uniform(1.2f), Ease::Linear},
      {Part::ShadowTurn, 0.05f, 0.3f, kFaceUp, Ease::Linear},
      {Part::ShadowMove, 0.5f, 0.2f, Vec3{}, Ease::OutQuad},
      {Part::ShadowScale, 0.5f, 0.2f, Uniform(1), Ease::OutQuad},
  });
}

void CardSprite::ShowFront() {
  body->SetLocalEuler({0, 180, 0});
  SetLocalEuler({});
}

void CardSprite::DiscardTo(Vec3 pt) {
  ShowFront();
  engine::LocalMove(*this, pt, 0.5f).SetEase(Ease::OutQuad);
}

void CardSprite::MoveTo(Vec3 pt) {
  engine::LocalMove(*this, pt, 0.35f).SetEase(Ease::OutQuad);
  engine::Scale(*body, 1.0f, 0.35f);
  engine::LocalMove(*shadow, {}, 0.35f);
  engine::Scale(*shadow, 1.0f, 0.35f);
}

void CardSprite::OutTo(Vec3 pt, float angle) {
  MoveTo(pt);
  engine::LocalRotate(*this, {0, 0, angle}, 0.35f);
}

void CardSprite::OutAndTurnTo(Vec3 pt, float angle) {
  FinishMotion();
  const Vec3 p = LocalPosition();
  const float h = Card::CardHeight;
  // The face shows from the first frame: the player sees at once which card the computer threw.
  body->SetLocalEuler(kFaceUp);
  // Drops out of the upper hand, sinks a little more, then flies onto the pile and settles its tilt.
  Play(*this, {
      {Part::RootMove, 0, 0.1f, p - Vec3{0, h / 2, 0}, Ease::Linear},
      {Part::RootMove, 0.1f, 0.3f, p - Vec3{0, h / 2 + 1, 0}, Ease::Linear},
      {Part::RootMove, 0.4f, 0.35f, pt, Ease::OutQuad},
      {Part::RootTurn, 0.4f, 0.4f, Vec3{0, 0, angle}, engine::kDefaultEase},
      {Part::BodyScale, 0, 0.15f, Uniform(1.1f), Ease::Linear},
      {Part::BodyScale, 0.4f, 0.35f, Uniform(1), Ease::OutQuad},
      {Part::ShadowMove, 0, 0.15f, Vec3{-0.45f, -0.38f, 0}, Ease::Linear},
      {Part::ShadowScale, 0, 0.15f, Uniform(1.1f), Ease::Linear},
      {Part::ShadowMove, 0.4f, 0.35f, Vec3{}, Ease::OutQuad},
      {Part::ShadowScale, 0.4f, 0.35f, Uniform(1), Ease::OutQuad},
  });
}

void CardSprite::MoveUp(float dis) {
  // The full lift is reached when the card is a whole card height above its row.
  const float t = std::clamp(dis / Card::CardHeight, 0.0f, 1.0f);
  body->SetLocalScale(1 + 0.2f * t);
  shadow->SetLocalPosition(kLiftedShadow * t);
  shadow->SetLocalScale(1 + 0.2f * t);
}

void CardSprite::StartShake(float time) {
  seqCard.Complete();
  const Vec3 p = LocalPosition();
  const Vec3 up = p + Vec3{0, 0.1f, 0};
  seqCard = engine::NewSequence(*this);
  seqCard.Append(engine::LocalMove(*this, up, time))
      .Append(engine::LocalMove(*this, p, time))
      .Append(engine::LocalMove(*this, up, time))
      .Append(engine::LocalMove(*this, p, time));
}

void CardSprite::StopShake() {
  if (!seqCard.IsActive()) return;
  seqCard.Complete();
  seqCard = engine::Sequence();
}

void CardSprite::FinishEveryTween() {
  FinishMotion();
  engine::CompleteTweens(*this);
  engine::CompleteTweens(*body);
  engine::CompleteTweens(*shadow);
}

void CardSprite::SetWorldPosition(Vec3 pt) {
  // A finger holds the card here: a slide back to its slot or into the hand would otherwise go
  // on under the finger and take the card from it.
  FinishEveryTween();
  Node::SetWorldPosition(pt);
}

void CardSprite::Reset() {
  // The table's own tweens of the card (slots, gathering) end too, so the card starts the new hand
  // from their end.
  FinishEveryTween();

  hoopTrigger->SetEnabled(false);
  // The shadow stays hidden while the card straightens, so no shadow is seen turning.
  SetShadowColor(engine::Color::Clear());
  using engine::Channel;
  Settle(*this, Channel::Scale, Uniform(1), 0.35f);
  Settle(*this, Channel::Rotation, {}, 0.35f);
  Settle(*body, Channel::Position, {}, 0.35f);
  Settle(*body, Channel::Scale, Uniform(1), 0.35f);
  engine::LocalRotate(*body, {}, 0.35f).OnComplete(
      [this] { SetShadowColor(engine::Color::White()); });
  shadow->SetLocalPosition({});
  shadow->SetLocalEuler({});
  ShowFlag(0);
}
