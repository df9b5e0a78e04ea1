// The table's step of every frame, in this order: the labels, the stock counter's pop-up (once
// per hand, at 9 cards or fewer), the developer keys, the human's drag of a card out of the hand,
// and last the time scale.
//
// The drag follows the first touch while the human may discard: a touch that begins on one of the
// human's pickable cards lifts it (drawn on top, order 221) and holds it where it is, ending any
// motion it was in (a slide back to its slot, its way into the hand); the card follows the pointer
// at the depth it was picked up, growing as it leaves the hand line, and on release it is
// discarded when its centre is above the hand line by more than half a card, else it returns to
// its slot and the hint starts again. A card just taken from the pile is never picked up. A touch
// let go where it began is a tap (game_desk_taps.cc): it raises the card, or throws the one
// raised; a touch begun where nothing can act is answered there and goes no further.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/canvas.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "table/game_desk.h"
#include "table/game_desk_step.h"
#include "table/table_waits.h"
#include "table/trace.h"

using engine::Key;
using engine::TouchPhase;
using engine::Vec3;

void GameDesk::Update() {
  UpdateLabels();
  PopRemainCounter();
  DeveloperKeys();
  Drag();
  GetWorld()->Time().SetTimeScale(scale);
}

// Writes `number` into `label` unless it already shows it: the labels are refreshed every frame
// and seldom change. The text is made again only when the number changed; what the label shows is
// still compared, so a label written by anyone else is put right as before.
void GameDesk::Show(engine::Label& label, int32_t number, ShownNumber& shown) {
  if (shown.text.empty() || shown.number != number) {
    char text[16];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, number);
    shown.text.assign(text, end.ptr);
    shown.number = number;
  }
  if (label.Text() != shown.text) label.SetText(shown.text);
}

void GameDesk::UpdateLabels() {
  const Player& human = *players[Myself];
  Show(*content_.scene->textDeadwook, human.curDeadwook, shownNumbers_[0]);
  Show(*content_.scene->textMyselfPoint, human.winPoint, shownNumbers_[1]);
  Show(*content_.scene->textOpponentPoint, players[Opponent]->winPoint, shownNumbers_[2]);
  Show(*content_.textRemain, StockCount(), shownNumbers_[3]);
}

void GameDesk::PopRemainCounter() {
  if (isRemainShow || StockCount() > 9) return;
  engine::Scale(*content_.remainCounter, 1.0f, 0.35f);
  isRemainShow = true;
}

void GameDesk::DeveloperKeys() {
  const engine::Input& input = GetWorld()->GetInput();
  if (input.GetKeyDown(Key::R)) RestartGame();
  if (input.GetKeyDown(Key::H)) content_.deadwoodFrameSelf->Hide();
  if (input.GetKeyDown(Key::K)) {
    PlayAction(Myself, Gin);
    PlayAction(Opponent, BigGin);
  }
  const auto handEndForTest = [this](int32_t winnerSeat) {
    content_.gameOverView->HandEnd(winnerSeat, players[Myself]->handCard,
                                   players[Opponent]->handCard, 2, 4, ScoreSheet::NO);
  };
  if (input.GetKeyDown(Key::O)) handEndForTest(Myself);
  if (input.GetKeyDown(Key::F)) handEndForTest(Opponent);
  if (input.GetKeyDown(Key::D)) {
    content_.deadwoodMask->SetActive(false);
    content_.deadwoodFrameSelf->Show();
    content_.deadwoodFrameOpponent->Show();
    After(DESK_STEP(MergeDeadwood), waits::kMergeCounters);
  }
  if (input.GetKeyDown(Key::S)) ShowHammerAnim();
}

void GameDesk::Drag() {
  engine::World& world = *GetWorld();
  const engine::Input& input = world.GetInput();
  Player& human = *players[Myself];
  if (input.TouchCount() < 1) return;
  const engine::Touch& touch = input.GetTouch(0);
  if (touch.phase == TouchPhase::Began && DeadTap(touch.position)) return;
  if (!human.isCanOut) return;
  const engine::Camera& camera = world.GetCamera();
  const auto pointer = [&] {
    return camera.ScreenToWorldPoint({touch.position.x, touch.position.y, screenPosition.z});
  };

  if (touch.phase == TouchPhase::Began) {
    if (TapPile(touch.position)) return;
    const engine::RaycastHit hit = world.Raycast(touch.position);
    if (!hit) return;
    const auto& hand = human.handCard;
    const auto picked = std::find_if(hand.rbegin(), hand.rend(), [&](const Card* card) {
      return card->HitArea() == hit.box && cardmask::Has(hand_.discardable(), model::IdOf(*card));
    });
    if (picked == hand.rend()) return;
    Card* card = *picked;
    card->SetWorldPosition(card->WorldPosition());
    card->SetSortOrder(221);
    dragCard = card;
    pressPixel = touch.position;
    screenPosition = camera.WorldToScreenPoint(card->WorldPosition());
    offset = card->WorldPosition() - pointer();
    isDrag = true;
    UncheckOutCard();
    TraceInput("PickUp", card);
    return;
  }
  if (!isDrag || dragCard == nullptr) return;
  if (touch.phase == TouchPhase::Moved) {
    screenPosition = camera.WorldToScreenPoint(dragCard->WorldPosition());
    const Vec3 position = pointer() + offset;
    dragCard->SetWorldPosition(position);
    dragCard->MoveUp(std::max(0.0f, position.y - playerHandPointY[Myself]));
    return;
  }
  if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return;
  Card* card = dragCard;
  dragCard = nullptr;
  isDrag = false;
  TraceInput("LetGo", card);
  // A touch that ended within a small slop of where it began is a tap, not a drag; a
  // cancelled one is neither.
  const engine::Vec2 moved = touch.position - pressPixel;
  const float slop = 0.02f * static_cast<float>(camera.PixelWidth());
  if (touch.phase == TouchPhase::Ended && moved.x * moved.x + moved.y * moved.y <= slop * slop) {
    TapHandCard(card);
    return;
  }
  if (card->WorldPosition().y > playerHandPointY[Myself] + Card::CardHeight * 0.5f) {
    OutCard(Myself, card);
    return;
  }
  if (card == raisedCard) raisedCard = nullptr;
  BackToSlot(card, 0);
  CheckOutCard();
}

void GameDesk::PlaceBadgesByHands(const TableLayout& layout) {
  content_.actionFrameMyself->SetLocalPosition({0, layout.badgeY[Myself], 0});
  content_.actionFrameOpponent->SetLocalPosition({0, layout.badgeY[Opponent], 0});
}

void GameDesk::PlayAction(int32_t playerId, Action action) {
  struct Look {
    const std::string* sprite;
    const char* sound;
  };
  const Look looks[] = {{&content_.spritePass, "pass"},
                        {&content_.spriteKnock, "pass"},
                        {&content_.spriteGin, "pass"},
                        {&content_.spriteBigGin, "pass"},
                        {&content_.spriteLayOff, "layoff"}};
  const Look& look = looks[action];
  engine::Image& image =
      playerId == Myself ? *content_.imageActionSelf : *content_.imageActionOpponent;
  engine::Image& frame =
      playerId == Myself ? *content_.actionFrameMyself : *content_.actionFrameOpponent;
  if (trace) trace->Badge(playerId, action);
  image.SetPicture(*look.sprite);
  PlaySound(look.sound);

  if (action == LayOff) {
    content_.actionFrameMyself->SetLocalPosition(
        {298, content_.deadwoodFrameSelf->GetOldPos().y + 150, 0});
    content_.actionFrameOpponent->SetLocalPosition(
        {298, content_.deadwoodFrameOpponent->GetOldPos().y - 150, 0});
  } else {
    PlaceBadgesByHands(placed_);
  }
  frame.SetActive(true);
  ShowBadgeFrame(frame, image, action);
}

void GameDesk::ShowBadgeFrame(engine::Image& frame, engine::Image& image, Action action) {
  const engine::Vec2 screen = content_.scene->LaidOutPixels();
  const bool tallScreen = screen.y * 1080 / screen.x >= 1800;
  if (action != LayOff && !tallScreen) {
    // The frame opens and closes vertically around its badge. A lay-off badge shown before on this
    // screen left the frame clear and the badge faded out: both are made whole again first, or
    // every later badge of the game would open invisible.
    frame.SetColor(engine::Color::White());
    image.SetLocalScale(1.0f);
    image.SetAlpha(1);
    frame.SetLocalScale({1, 0, 1});
    engine::NewSequence(frame)
        .Append(engine::Scale(frame, {1, 1, 1}, 0.25f))
        .Insert(1.2f, engine::Scale(frame, {1, 0, 1}, 0.25f))
        .OnComplete([&frame] { frame.SetActive(false); });
    return;
  }
  // Only the badge shows: it pops in and fades out.
  frame.SetColor(engine::Color::Clear());
  frame.SetLocalScale(1.0f);
  image.SetLocalScale(0.7f);
  image.SetAlpha(0);
  engine::NewSequence(image)
      .Append(engine::Scale(image, 1.0f, 0.25f))
      .Join(engine::Fade(image, 1, 0.25f))
      .Insert(1.2f, engine::Fade(image, 0, 0.2f));
}
