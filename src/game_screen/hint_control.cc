#include "game_screen/hint_control.h"

#include "art/picture_names.h"
#include "engine/world.h"
#include "game_screen/game_scene.h"
#include "presentation/card_table.h"
#include "records/setting.h"
#include "table/game_desk.h"
#include "table/hint.h"
#include "ui/widgets.h"

namespace {
constexpr engine::Vec2 kButtonSize{100, 100};
// The glow's picture is a card with 0.4 world units round it on every side.
constexpr engine::Vec2 kGlowSize{Card::CardWidth + 0.8f, Card::CardHeight + 0.8f};
// Round a control, a band of glow as wide as a card's.
constexpr float kPointerMargin = 80;
}  // namespace

HintControl::HintControl(GameDesk& desk, GameScene& scene, engine::Button& button)
    : engine::Behaviour("hintControl"),
      desk_(desk),
      scene_(scene),
      button_(button) {}

// The card's own sprite, looked up on the table: a traced game puts a recorder between a card and
// the sprite it forwards to.
CardSprite* HintControl::SpriteShowing(const Card& card) const {
  for (int i = 0; i < Deck::kSize; ++i) {
    CardSprite* sprite = scene_.cardTable->SpriteAt(i);
    if (sprite && sprite->GetCard() == &card) return sprite;
  }
  return nullptr;
}

HintControl::Moment HintControl::Now() const {
  const model::Hand& hand = desk_.hand();
  return {hand.phase(), hand.toAct(), hand.stockCount(), hand.pileSize()};
}

void HintControl::OnTap() {
  Clear();
  const std::optional<model::Action> move = hint::HumanMove(desk_.hand(), desk_.Situation());
  if (!move) return;
  // The cards as the model has them: the table may still be showing the last move's card on its
  // way, and the hint is about the hand as it stands.
  const model::Hand& hand = desk_.hand();
  Card* card = nullptr;
  engine::Button* control = nullptr;
  switch (move->kind) {
    case model::ActionKind::DrawStock: card = desk_.CardOf(hand.stock()[hand.stockCount() - 1]); break;
    case model::ActionKind::TakeOffer:
    case model::ActionKind::TakePile: card = desk_.CardOf(hand.pile()[hand.pileSize() - 1]); break;
    case model::ActionKind::Discard: card = desk_.CardOf(move->card); break;
    case model::ActionKind::PassOffer: control = scene_.btnPass; break;
    case model::ActionKind::Knock: control = scene_.btnKnock; break;
    case model::ActionKind::Gin: control = scene_.btnGin; break;
    case model::ActionKind::BigGin: control = scene_.btnBigGin; break;
  }
  if (CardSprite* sprite = card ? SpriteShowing(*card) : nullptr)
    Glow(*sprite, move->kind == model::ActionKind::Discard);
  if (control) Point(*control);
  shownAt_ = Now();
  shownSince_ = GetWorld()->Time().Time();
}

void HintControl::Glow(CardSprite& card, bool rise) {
  card_ = &card;
  raised_ = rise ? kRise : 0;
  const engine::Vec3 body = card.body->LocalPosition();
  card.body->SetLocalPosition({body.x, body.y + raised_, body.z});
  glow_ = card.AddChild<engine::Sprite>("hintGlow");
  glow_->SetPicture(art::kCardGlow);
  glow_->SetSize(kGlowSize);
  glow_->SetOrder(card.order - 1);
  glow_->SetLocalPosition({0, raised_, 0});
}

void HintControl::Point(engine::Button& control) {
  control_ = &control;
  auto* parent = static_cast<engine::RectNode*>(control.Parent());
  pointer_ = parent->AddChild<engine::Image>("hintPointer");
  pointer_->SetPicture(art::kCardGlow);
  pointer_->SetCatchesTouches(false);
  pointer_->SetAnchor(control.AnchorMin());
  pointer_->SetAnchoredPosition(control.AnchoredPosition());
  pointer_->SetSize(control.Size() + engine::Vec2{kPointerMargin, kPointerMargin} * 2);
  pointer_->SetSiblingIndex(control.SiblingIndex());  // just under the control
}

void HintControl::Clear() {
  if (card_) {
    const engine::Vec3 body = card_->body->LocalPosition();
    card_->body->SetLocalPosition({body.x, body.y - raised_, body.z});
    glow_->Destroy();
  }
  if (pointer_) pointer_->Destroy();
  card_ = nullptr;
  glow_ = nullptr;
  raised_ = 0;
  control_ = nullptr;
  pointer_ = nullptr;
  shownAt_.reset();
}

void HintControl::Update() {
  // The screen's own binding, kept for the whole game: its last read holds while the store has
  // not changed, so the switch costs no store look-up per frame.
  const bool on = scene_.settings->Get(Setting::IsHintOn) == 1;
  button_.SetActive(on);
  if (!shownAt_) return;
  if (!on || Now() != *shownAt_ || GetWorld()->Time().Time() - shownSince_ > kShowSeconds)
    Clear();
}

engine::Button* BuildHintControl(engine::RectNode& bar, GameDesk& desk, GameScene& scene) {
  engine::Button* button =
      shell::AddPictureButton(bar, "btnHint", art::kIconHint, "", {}, kButtonSize, nullptr);
  auto* control = bar.AddChild<HintControl>(desk, scene, *button);
  button->SetOnClick([control] { control->OnTap(); });
  return button;
}
