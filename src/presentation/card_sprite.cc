// The card's tree, its look (order, marker, grey, hit box), the tap test and the placements the
// game makes itself. The timed motions are in card_motions.cc.
#include "presentation/card_sprite.h"

#include <string>

#include "cards/card_text.h"
#include "engine/world.h"

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kCardSize{Card::CardWidth, Card::CardHeight};
// The shadow's picture has a soft edge that reaches a little beyond the card.
constexpr Vec2 kShadowSize{Card::CardWidth + 0.2f, Card::CardHeight + 0.2f};
// In a hand the cards overlap and only a strip about 0.8 wide at the left of each face shows, so
// the marker sits there, below the corner index.
constexpr Vec2 kFlagSize{0.5f, 0.5f};
constexpr Vec3 kFlagPlace{-Card::CardWidth / 2 + 0.4f, 0, 0};
// The box's depth step per drawing order: small enough that the box stays on the card's plane,
// large enough that the topmost of 222 orders is clearly nearest.
constexpr float kDepthPerOrder = 0.00001f;
// A sprite is seen from its front only; a half turn about y shows its other side.
constexpr Vec3 kFlipped{0, 180, 0};

}  // namespace

std::string CardSprite::FacePicture(const Card& card, art::FaceStyle style) {
  return art::CardFace(card.value, card.color, style);
}

void CardSprite::ShowFaceStyle(art::FaceStyle style) {
  if (card_ != nullptr) front->SetPicture(FacePicture(*card_, style));
}

std::string CardSprite::FlagPicture(int flagIndex) {
  return "card/flag" + std::to_string(flagIndex);
}

CardSprite::CardSprite(Card* card) : Behaviour(CardName(*card)), card_(card) {
  UpdateOnlyWithTouch();  // a card's step only answers taps
  shadow = AddChild<engine::Sprite>("shadow");
  shadow->SetPicture(kShadowPicture);
  shadow->SetSize(kShadowSize);
  shadowBack_ = shadow->AddChild<engine::Sprite>("shadowBack");
  shadowBack_->SetPicture(kShadowPicture);
  shadowBack_->SetSize(kShadowSize);
  shadowBack_->SetLocalEuler(kFlipped);

  body = AddChild<engine::Node>("body");
  back = body->AddChild<engine::Sprite>("back");
  back->SetPicture(kBackPicture);
  back->SetSize(kCardSize);
  front = body->AddChild<engine::Sprite>("front");
  front->SetPicture(FacePicture(*card, {}));
  front->SetSize(kCardSize);
  front->SetLocalEuler(kFlipped);
  flag = front->AddChild<engine::Sprite>("flag");
  flag->SetSize(kFlagSize);
  flag->SetLocalPosition(kFlagPlace);

  hoopTrigger = AddChild<engine::HitBox>("hoopTrigger");
  hoopTrigger->SetSize({Card::CardWidth, Card::CardHeight, 0});
  // Nothing on the table can be taken until the game says so.
  hoopTrigger->SetEnabled(false);

  spriteFlag1 = FlagPicture(1);
  spriteFlag2 = FlagPicture(2);
  spriteFlag3 = FlagPicture(3);
  ShowFlag(0);
  SetSortOrder(0);
}

CardSprite::~CardSprite() { Unlink(); }

void CardSprite::OnDestroy() { Unlink(); }

void CardSprite::Unlink() {
  if (card_ && card_->view == this) card_->view = nullptr;
  card_ = nullptr;
}

void CardSprite::SetSortOrder(int newOrder) {
  order = newOrder;
  back->SetOrder(order);
  front->SetOrder(order);
  shadow->SetOrder(order - 1);
  shadowBack_->SetOrder(order - 1);
  flag->SetOrder(order + 1);
  Vec3 center = hoopTrigger->Center();
  center.z = -static_cast<float>(order) * kDepthPerOrder;
  hoopTrigger->SetCenter(center);
}

void CardSprite::ShowFlag(int flagIndex) {
  const std::string* pictures[] = {&spriteFlag1, &spriteFlag2, &spriteFlag3};
  if (flagIndex >= 1 && flagIndex <= 3) {
    flag->SetPicture(*pictures[flagIndex - 1]);
    flag->SetColor(Color::White());
  } else {
    flag->SetPicture("");
    flag->SetColor(Color::Clear());
  }
}

void CardSprite::SetClickable(bool canClick) { hoopTrigger->SetEnabled(canClick); }

void CardSprite::ShowJustGet(bool isJust) {
  front->SetColor(isJust ? kJustGetTint : Color::White());
  // Clearing the grey does not make the card pickable again: the game decides that apart.
  if (isJust) hoopTrigger->SetEnabled(false);
}

void CardSprite::SetShadowColor(Color color) {
  shadow->SetColor(color);
  shadowBack_->SetColor(color);
}

// Several cards may look at the same touch; the ray's nearest enabled box decides which one it is
// on, so of overlapping cards only the topmost takes the tap.
void CardSprite::Update() {
  if (!card_ || !card_->OnClick) return;
  engine::World& world = *GetWorld();
  const engine::Input& input = world.GetInput();
  if (input.TouchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  const auto onThisCard = [&] { return world.Raycast(touch.position).box == hoopTrigger; };
  if (touch.phase == engine::TouchPhase::Began) {
    if (onThisCard()) isOn = true;
  } else if (touch.phase == engine::TouchPhase::Ended) {
    const bool tapped = isOn && onThisCard();
    isOn = false;
    if (tapped) {
      // The handler may take itself off the card (the table swaps handlers as the turn moves on),
      // so it is called from a copy.
      const CardClick onClick = card_->OnClick;
      onClick(card_);
    }
  }
}

void CardSprite::Settle(engine::Node& part, engine::Channel channel, Vec3 to, float duration) {
  using engine::Channel;
  const Vec3 now = channel == Channel::Position   ? part.LocalPosition()
                   : channel == Channel::Rotation ? part.LocalEuler()
                                                  : part.LocalScale();
  if (now == to && !engine::IsTweening(part, channel)) return;
  if (channel == Channel::Position) engine::LocalMove(part, to, duration);
  if (channel == Channel::Rotation) engine::LocalRotate(part, to, duration);
  if (channel == Channel::Scale) engine::Scale(part, to, duration);
}

void CardSprite::TweenLocalPosition(Vec3 pt, float duration, float delay) {
  // A delayed one starts from wherever the card is by then.
  if (delay == 0) {
    Settle(*this, engine::Channel::Position, pt, duration);
    return;
  }
  engine::LocalMove(*this, pt, duration).SetDelay(delay);
}

void CardSprite::TweenLocalX(float x, float duration, float delay) {
  engine::LocalMoveX(*this, x, duration).SetDelay(delay);
}

void CardSprite::TweenLocalY(float y, float duration, float delay) {
  engine::LocalMoveY(*this, y, duration).SetDelay(delay);
}

void CardSprite::TweenLocalRotation(Vec3 euler, float duration) {
  Settle(*this, engine::Channel::Rotation, euler, duration);
}

void CardSprite::TurnFaceUpAtOnce() { body->SetLocalEuler(kFlipped); }

void CardSprite::TurnFaceDownInHandAtOnce() {
  body->SetLocalEuler({0, 0, 180});
  shadow->SetLocalEuler({});
}
