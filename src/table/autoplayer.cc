#include "table/autoplayer.h"

#include "cards/card_text.h"
#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/world.h"
#include "table/game_desk.h"

namespace {

// More fruitless gestures in a row than this and the seat gives up: the flow is stuck.
constexpr int kMaxFruitless = 20;
// How far above the hand line a dragged card is let go (the table takes it above half a card).
constexpr float kDropAboveLine = Card::CardHeight * 0.5f + 0.8f;
// How long the demo leaves a score sheet up once it can go on: a reader's glance at the figures.
constexpr float kSheetReadingSeconds = 2.5f;

engine::Vec2 PixelOf(const engine::World& world, engine::Vec3 point) {
  const engine::Vec3 screen = world.GetCamera().WorldToScreenPoint(point);
  return {screen.x, screen.y};
}

}  // namespace

bool TouchPointOn(engine::World& world, const Card& card, engine::Vec3& point) {
  // The left strip of a card in a hand is the part its right neighbour leaves uncovered.
  static constexpr float kAcross[] = {0, -0.85f, 0.85f, -1.1f, 0.5f, -0.5f};
  static constexpr float kUp[] = {0, 1.2f, -1.2f};
  const engine::Vec3 centre = card.WorldPosition();
  for (float up : kUp) {
    for (float across : kAcross) {
      const engine::Vec3 candidate = centre + engine::Vec3{across, up, 0};
      const engine::RaycastHit hit = world.Raycast(PixelOf(world, candidate));
      if (hit && hit.box == card.HitArea()) {
        point = candidate;
        return true;
      }
    }
  }
  return false;
}

AutoPlayer::AutoPlayer(engine::World& world, GameDesk& desk, const TableControls& controls)
    : world_(world), desk_(desk), controls_(controls) {}

bool AutoPlayer::Act() {
  if (!stuck.empty()) return false;
  if (Busy()) return Feed();
  return Decide();
}

bool AutoPlayer::Feed() {
  const Touch touch = touches_.front();
  touches_.pop_front();
  engine::Input& input = world_.GetInput();
  switch (touch.kind) {
    case Touch::Began:
      lastPixel_ = touch.pixel;
      input.TouchBegan(0, lastPixel_);
      break;
    case Touch::Lift:
      lastPixel_ = LiftPixel();
      input.TouchMoved(0, lastPixel_);
      break;
    case Touch::Ended:
      input.TouchEnded(0, lastPixel_);
      break;
  }
  return true;
}

bool AutoPlayer::Failed(const std::string& move) {
  if (++fruitless_ > kMaxFruitless) stuck = move;
  return false;
}

bool AutoPlayer::AtScoreSheet() const {
  return Pressable(controls_.btnNewGame) || Pressable(controls_.btnContinue);
}

void AutoPlayer::SetStrength(const opponent::Strength& strength) {
  level_.reset();
  if (strength.level != opponent::Level::Adaptive) {
    level_ = strength;
    return;
  }
  Player& seat = desk_.Seat(GameDesk::Myself);
  seat.AIScore = static_cast<float>(strength.band.aiScore);
  seat.AIMode = static_cast<float>(strength.band.aiMode);
}

bool AutoPlayer::Decide() {
  if (engine::Button* close = CloseControl()) return Press(close);
  if (Pressable(controls_.btnNewGame)) return playAgain && Press(controls_.btnNewGame);
  if (Pressable(controls_.btnContinue)) return Press(controls_.btnContinue);
  if (level_) {
    const model::Hand& hand = desk_.hand();
    if (hand.toAct() == GameDesk::Myself && hand.phase() != model::Phase::Ended)
      return Make(opponent::Choose(model::ViewOf(hand, GameDesk::Myself), desk_.Situation(),
                                   *level_, desk_.ChoiceSeed()));
    fruitless_ = 0;
    return false;
  }

  Player& seat = desk_.Seat(GameDesk::Myself);
  if (seat.isCanOut) {
    // Wait for the offered control to switch on rather than discard a hand that should end.
    const model::Ending offered = desk_.hand().endingOffered();
    if (offered == model::Ending::BigGin)
      return Pressable(controls_.btnBigGin) && Press(controls_.btnBigGin);
    if (offered == model::Ending::Gin)
      return Pressable(controls_.btnGin) && Press(controls_.btnGin);
    if (offered == model::Ending::Knock &&
        seat.NeedKnock(model::kKnockLimit, desk_.Services().rules->minOutCount))
      return Pressable(controls_.btnKnock) && Press(controls_.btnKnock);
    return DragOut(seat.GetOutCard());
  }

  Card* stock = desk_.StockTop();
  Card* pile = desk_.TakeablePile();
  const bool pileOffered = pile != nullptr && Tappable(pile);
  if (stock != nullptr && Tappable(stock)) {
    return TapCard(pileOffered && seat.NeedCard(pile) ? pile : stock);
  }
  if (pileOffered) {
    // The first card on offer: take it, or pass once the Pass control shows.
    if (seat.NeedCard(pile)) return TapCard(pile);
    return Pressable(controls_.btnPass) && Press(controls_.btnPass);
  }
  fruitless_ = 0;
  return false;
}

bool AutoPlayer::Make(const model::Action& action) {
  const bool discarding = desk_.Seat(GameDesk::Myself).isCanOut;
  Card* stock = desk_.StockTop();
  Card* pile = desk_.TakeablePile();
  switch (action.kind) {
    case model::ActionKind::TakeOffer:
    case model::ActionKind::TakePile:
      return pile != nullptr && Tappable(pile) && TapCard(pile);
    case model::ActionKind::PassOffer:
      return Pressable(controls_.btnPass) && Press(controls_.btnPass);
    case model::ActionKind::DrawStock:
      return stock != nullptr && Tappable(stock) && TapCard(stock);
    case model::ActionKind::Discard:
      return discarding && DragOut(desk_.CardOf(action.card));
    case model::ActionKind::Knock:
      return discarding && Pressable(controls_.btnKnock) && Press(controls_.btnKnock);
    case model::ActionKind::Gin:
      return discarding && Pressable(controls_.btnGin) && Press(controls_.btnGin);
    case model::ActionKind::BigGin:
      return discarding && Pressable(controls_.btnBigGin) && Press(controls_.btnBigGin);
  }
  return false;
}

bool AutoPlayer::Tappable(const Card* card) const {
  return card->OnClick && card->HitArea() != nullptr && card->HitArea()->Enabled();
}

bool AutoPlayer::Pressable(const engine::Button* button) const {
  return button != nullptr && button->ActiveInHierarchy() && button->Interactable() &&
         world_.ButtonAt(CentrePixel(*button)) == button;
}

engine::Button* AutoPlayer::CloseControl() const {
  // The tagged controls are looked for again only once the canvas's shape changed: the walk with
  // its tag compares, done before every move, cost more than the move.
  if (closeControlsVersion_ != world_.ShapeVersion()) {
    closeControls_.clear();
    // What kind of node a control is does not change, so only the buttons are kept.
    world_.Canvas().Walk([this](engine::Node& node) {
      if (engine::RectNode* rect = node.AsRectNode();
          rect && node.Tag() == kCloseControlTag &&
          rect->GetTouchRole() == engine::RectNode::TouchRole::Button)
        closeControls_.push_back(static_cast<engine::Button*>(rect));
    });
    closeControlsVersion_ = world_.ShapeVersion();
  }
  // In the canvas's order, so the first shown control is the one a player sees on top.
  for (engine::Button* button : closeControls_)
    if (!button->IsDestroyed() && Pressable(button)) return button;
  return nullptr;
}

engine::Vec2 AutoPlayer::CentrePixel(const engine::Button& button) const {
  const engine::Vec2 min = button.RectMin(), size = button.Size();
  const engine::Vec3 centre = button.TransformPoint({min.x + size.x / 2, min.y + size.y / 2, 0});
  return world_.GetCamera().CanvasToScreenPoint({centre.x, centre.y});
}

engine::Vec2 AutoPlayer::Pixel(engine::Vec3 world) const { return PixelOf(world_, world); }

engine::Vec2 AutoPlayer::LiftPixel() const {
  const float lift = desk_.HandY(GameDesk::Myself) + kDropAboveLine - held_->WorldPosition().y;
  return Pixel(grip_ + engine::Vec3{0, lift, 0});
}

bool AutoPlayer::TapCard(Card* card) {
  engine::Vec3 point;
  if (!TouchPointOn(world_, *card, point)) return Failed("tap " + CardName(*card));
  ++fruitless_;
  touches_.push_back({Touch::Began, Pixel(point)});
  touches_.push_back({Touch::Ended, {}});
  return Feed();
}

bool AutoPlayer::Press(engine::Button* button) {
  ++fruitless_;
  touches_.push_back({Touch::Began, CentrePixel(*button)});
  touches_.push_back({Touch::Ended, {}});
  return Feed();
}

bool AutoPlayer::DragOut(Card* card) {
  engine::Vec3 from;
  if (card == nullptr || !TouchPointOn(world_, *card, from))
    return Failed(card == nullptr ? "drag out: no card" : "drag out " + CardName(*card));
  ++fruitless_;
  held_ = card;
  grip_ = from;
  touches_.push_back({Touch::Began, Pixel(from)});
  touches_.push_back({Touch::Lift, {}});
  touches_.push_back({Touch::Ended, {}});
  return Feed();
}

void AutoPlayDriver::Update() {
  if (player_.AtScoreSheet()) {
    sheetShownFor_ += GetWorld()->Time().DeltaTime();
    if (sheetShownFor_ < kSheetReadingSeconds) return;
  } else {
    sheetShownFor_ = 0;
  }
  player_.Act();
  // Said once per move it cannot make, not once a frame while it keeps trying.
  if (!player_.stuck.empty() && player_.stuck != reported_) {
    reported_ = player_.stuck;
    engine::Log("autoplay: the seat cannot make its move: " + reported_);
  }
  player_.stuck.clear();
}
