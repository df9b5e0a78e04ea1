// The table's set-up on its first frame, the computer's strength and name, the shuffle, the
// gathering of the cards back into the stock, and the start of each hand.
//
// The layout follows from the screen's pixel size and safe insets alone (table_layout.h): the
// screen is 10.8 world units wide, so its visible height is H x 10.8 / W.
#include <cmath>

#include "cards/shuffle.h"
#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "records/record_rules.h"
#include "records/setting.h"
#include "table/game_desk.h"
#include "table/game_desk_step.h"
#include "table/table_waits.h"
#include "table/trace.h"

using engine::Vec3;

GameDesk::GameDesk(const TableContent& content, const TableServices& tableServices)
    : engine::Behaviour("GameDesk"),
      content_(content),
      services(tableServices),
      gameCards(content.gameCards) {
  for (Card* card : gameCards) cardOf_[static_cast<size_t>(model::IdOf(*card))] = card;
}

GameDesk::~GameDesk() = default;

TableLayout GameDesk::Layout() const {
  return LayoutFor(content_.scene->LaidOutPixels(), *content_.screen, services.settings);
}

TableLayout GameDesk::LayoutFor(engine::Vec2 pixels, const CurrentScreen& on,
                                const Setting* settings) {
  return LayOutTable({pixels.x, pixels.y,
                      on.GetSafeInsetTop(), on.GetSafeInsetBottom(),
                      settings != nullptr && settings->Get(Setting::IsLeftHanded) != 0,
                      on.GetSafeInsetLeft(), on.GetSafeInsetRight()});
}

void GameDesk::Start() {
  const TableLayout layout = Layout();
  deskCardPositionX = layout.stockX;
  outCardPositionX = layout.pileX;
  placed_ = layout;
  RandCard();
  ResetCard();
  first = Myself;
  for (int32_t seat = Myself; seat <= Opponent; ++seat) {
    players[seat] = std::make_unique<Player>();
    seatLayouts[seat] = std::make_unique<SeatLayout>(*players[seat]);
    // The seat times its delayed marker refreshes on a hidden node of the table's own.
    engine::Node* timer = AddChild<engine::Node>("timeObj");
    timer->SetActive(false);
    seatLayouts[seat]->timeObj = timer->weak_from_this();
  }

  for (int32_t seat = Myself; seat <= Opponent; ++seat) {
    Player& player = *players[seat];
    player.id = seat;
    player.AIMode = Setting::Level1;
    player.AIScore = Setting::Level1;
  }
  ChooseStrength();
  SetName(engine::Random::Global().Range(0, static_cast<int32_t>(OpponentNames.size())));
  playCount = 1;

  PlaceRows(layout);
  // The stock climbs up and to the left by one step every four cards; the top card is drawn last.
  for (size_t i = 0; i < gameCards.size(); ++i) {
    Card* card = gameCards[i];
    card->SetVisible(true);
    card->SetLocalPosition(StockPlace(i, layout.centerY));
    card->SetSortOrder(static_cast<int>(i));
  }
}

void GameDesk::ChooseStrength() {
  const bool wasFromRecord = bandFromRecord_;
  bandFromRecord_ = false;
  opponent::Strength strength;
  if (services.strength) {
    strength = *services.strength;
  } else {
    strength = {opponent::StoredLevel(services.settings->Get(Setting::ComputerLevel)), {}};
    bandFromRecord_ = strength.level == opponent::Level::Adaptive;
  }
  if (bandFromRecord_) {
    // The band follows the record when the screen opens, or when the player has just chosen
    // Adaptive; from game to game it stays.
    if (!wasFromRecord) SetAI();
    const Player& seat = *players[Opponent];
    strength.band = {static_cast<int32_t>(seat.AIScore), static_cast<int32_t>(seat.AIMode)};
  }
  PlayAt(strength);
}

void GameDesk::PlayAt(const opponent::Strength& strength) {
  computer_ = strength;
  Player& seat = *players[Opponent];
  seat.AIScore = static_cast<float>(computer_.band.aiScore);
  seat.AIMode = static_cast<float>(computer_.band.aiMode);
  if (trace) trace->SetAI(computer_);
}

void GameDesk::SetAI() {
  const Setting& settings = *services.settings;
  const records::RecordBand band = records::AdaptiveBand(settings);
  Player& computer = *players[Opponent];
  computer.AIScore = static_cast<float>(band.aiScore);
  computer.AIMode = static_cast<float>(band.aiMode);
}

void GameDesk::SetName(int32_t index) {
  nameIndex_ = index;
  Player& computer = *players[Opponent];
  computer.name = OpponentNames[static_cast<size_t>(index)];
  content_.textOppponentName->SetText(computer.name);
  content_.gameOverView->SetOpponentName(computer.name);
}

void GameDesk::RandCard() {
  if (testShuffle) {
    testShuffle(gameCards);
    return;
  }
  ShuffleInPlace(std::span<Card*>(gameCards), engine::Random::Global());
}

void GameDesk::ResetCard() {
  const float centerY = GetGameCenterY();
  for (size_t i = 0; i < gameCards.size(); ++i) {
    Card* card = gameCards[i];
    card->SetVisible(true);
    card->TweenLocalPosition(StockPlace(i, centerY), 0.35f);
    card->SetSortOrder(static_cast<int>(i));
  }
}

void GameDesk::GameBegin() {
  TraceCall("GameBegin");
  RandCard();
  ResetCard();
  StartRoutine(SendCard());
  if (services.analytics->IsEnabled()) services.analytics->LogTutorialBegin();
}

void GameDesk::ResetGame() {
  // A restart may come while the human could still discard, even with a card held up: the new
  // hand must not take that discard, during its deal or after.
  seatLayouts[Myself]->Inactive();
  dragCard = nullptr;
  isDrag = false;
  seatLayouts[Myself]->Reset();
  seatLayouts[Opponent]->Reset();
  // A card still on offer loses its handler, so neither a tap nor the Pass control can take up
  // the old offer once the next deal runs.
  for (Card* card : gameCards) {
    card->OnClick = nullptr;
    card->Reset();
  }
  hand_ = model::Hand();
  undealt_ = model::kDeckSize;
  isRemainShow = false;
}

void GameDesk::RestartGame() {
  ResetGame();
  RandCard();
  ResetCard();
  StopEverything();
  playCount += 1;
  After(DESK_STEP(ReadyToSendCard), waits::kRestartToDeal);
  if (services.analytics->IsEnabled()) services.analytics->LogLevelStart();
}

void GameDesk::StopEverything() {
  StopAllRoutines();
  CancelInvoke();
  // The busy panel stands for the advert step alone and only that step hides it: left up, it
  // would cover the next hand and catch every touch.
  content_.screen->HideRotatePanel();
}

void GameDesk::PlaySound(const std::string& str) { content_.screen->PlaySound(str); }

void GameDesk::PlayOutCardSound() { PlaySound("outCard"); }
