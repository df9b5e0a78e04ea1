// Intent: direct the card table of the game screen around the time-free model of the hand: lay it
// out, deal, run the turns of both seats, end and score each hand, and carry a game from hand to
// hand until a seat reaches 100 points.
//
// Rules kept:
// - The rules of the hand in play are the model's (`model::Hand`): what may be done, which ending
//   is offered and what the hand scores. Each step applies its action to the model first and then
//   shows it; a step the model refuses shows nothing.
// - The table owns the two seats and the order of the 52 cards; the cards and everything drawn
//   come with the screen's content (TableContent) and are only used here. The deck (`Deck()`) is
//   shuffled in place and dealt from as it lies, so the model's stock is `Deck()[0 ..
//   StockCount()-1]`, its top last. While the deal lays the hands out, the cards it has not yet
//   sent still lie on the stock. Every card is always in exactly one place: the stock, the
//   discard pile or one seat's hand.
// - A hand is a chain of steps, each scheduling the next after a fixed wait (`After`, the waits
//   in table_waits.h) so the card motions finish in between; the deal is one routine. The table
//   never waits for a motion and listens to no completion but those of the merge tweens it starts
//   itself. `RestartGame` and the New game confirmation stop every routine and cancel every
//   scheduled call: nothing of the old hand runs afterwards.
// - Who may act is decided by the model, and shown by which cards are tappable, the human seat's
//   `isCanOut` and which control the turn indicator offers; input that does not fit the moment
//   (or that the model refuses) is ignored.
// - Randomness is the engine's global source only: the shuffle, the computer's name and the
//   scatter of discards.
// - The game's state is private: the model, the seats, the scores and a few flags. Outside, the
//   screen reaches the controls' handlers, the autoplayer, the trace, the simulation and the
//   hint read the hand, and tests reach the screen's parts through `content()`.
// Main thread only. The methods are split by concern over game_desk_*.cc.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/player.h"
#include "engine/coroutine.h"
#include "engine/math.h"
#include "engine/node.h"
#include "model/game.h"
#include "model/hand.h"
#include "table/saved_game.h"
#include "table/seat_layout.h"
#include "table/services.h"
#include "table/table_content.h"
#include "table/table_layout.h"

class Trace;

class GameDesk : public engine::Behaviour {
 public:
  enum Action : int32_t { Pass = 0, Knock = 1, Gin = 2, BigGin = 3, LayOff = 4 };

  static constexpr int32_t Myself = ScoreSheet::Myself;
  static constexpr int32_t Opponent = 1;
  // The game points a seat must reach to end the game.
  static constexpr int32_t TargetScore = model::Game::kTargetScore;
  static constexpr std::array<const char*, 10> OpponentNames{
      "Mary", "James", "Linda", "Robert", "Susan", "Michael", "Lisa", "Charles", "Helen", "Thomas"};

  GameDesk(const TableContent& content, const TableServices& services);
  ~GameDesk() override;

  // ---- what the screen calls: the first deal and its controls' handlers
  void GameBegin();
  void OnPassBtn();
  void OnKnockBtn();
  void OnGinBtn();
  void OnBigGinBtn();
  void OnBtnContinue();
  void OnBtnPlayAgain();
  void OnBtnNewGame();
  void OnNewGameYes();
  void OnBtnMainMenu();
  void OnMainMenuYes();

  // Takes up `game` where it stood, in place of the first deal; `hand` is its replay
  // (ReadSavedGame).
  void Resume(const SavedGame& game, const model::Hand& hand);

  // ---- where things lie on this screen
  // The y of the centre row as last placed: asked every frame while a card is held up, so it is
  // kept rather than laid out again.
  float GetGameCenterY() const { return placed_.centerY; }
  // The rows as last placed, for what stands beside the cards every frame.
  const TableLayout& Placed() const { return placed_; }
  // The rows of the table on this screen, worked out afresh from its size and safe insets.
  TableLayout Layout() const;
  // The same for a screen the table is not yet on (its content is laid out before the table),
  // `pixels` in size, with the player's settings (none: right-handed).
  static TableLayout LayoutFor(engine::Vec2 pixels, const CurrentScreen& screen,
                               const Setting* settings);
  // Lays the table out again for the screen as it is now (after a resize or a turn of the
  // phone): every card, counter and badge moves to its place in the new layout, in whatever
  // step of the hand the table is; nothing of the hand changes (game_desk_layout.cc).
  void Relayout();
  // The x of the discard pile, and the y of a seat's hand line, in world units.
  float PileX() const { return outCardPositionX; }
  float HandY(int32_t seat) const { return playerHandPointY[static_cast<size_t>(seat)]; }

  // ---- the hand in play as the model has it, and the cards that show it
  const model::Hand& hand() const { return hand_; }
  // The ending of the hand just played, once it has ended.
  const model::HandResult& result() const { return hand_.result(); }
  // The bonus kind of the hand just ended.
  ScoreSheet::BOUNS HandBouns() const { return result().bouns; }
  // The seat to act.
  int32_t ToAct() const { return hand_.toAct(); }
  // The seat the next hand is dealt to (and offered to) first.
  int32_t First() const { return first; }
  // A seat's game points in the running game, and the game around the hand as a player's
  // choice reads it.
  int32_t Score(int32_t seat) const { return Seat(seat).winPoint; }
  opponent::GameSituation Situation() const;
  // How the computer plays the game in progress.
  const opponent::Strength& ComputerStrength() const { return computer_; }
  // The seed a player's choice at a fixed level takes now: from the state of the game alone, so
  // a hand taken up again from its saved game chooses the same.
  uint64_t ChoiceSeed() const { return SeedOf(hand_, {Score(Myself), Score(Opponent)}); }
  static uint64_t SeedOf(const model::Hand& hand, const std::array<int32_t, 2>& scores);
  // Hands begun in this game (1 in its first hand).
  int32_t PlayCount() const { return playCount; }
  // The seat's cards as they lie on the table, arranged.
  const Player& Seat(int32_t seat) const { return *players[static_cast<size_t>(seat)]; }
  Player& Seat(int32_t seat) { return *players[static_cast<size_t>(seat)]; }
  // Where a seat's cards lie on the table.
  const SeatLayout& SeatLayoutOf(int32_t seat) const {
    return *seatLayouts[static_cast<size_t>(seat)];
  }
  SeatLayout& SeatLayoutOf(int32_t seat) { return *seatLayouts[static_cast<size_t>(seat)]; }
  // The 52 cards in the order they were shuffled to.
  const std::vector<Card*>& Deck() const { return gameCards; }
  // Cards on the stock as the table shows them, and its top card (nullptr when empty).
  int32_t StockCount() const { return hand_.stockCount() + undealt_; }
  Card* StockTop() const;
  // The discard pile as shown, bottom first, and its top card (nullptr when empty).
  int32_t PileCount() const { return undealt_ > 0 ? 0 : hand_.pileSize(); }
  Card* PileCard(int32_t i) const;
  std::vector<Card*> PileCards() const;
  Card* PileTop() const;
  // The pile's top while a seat may take it (offered, or thrown in the last turn), else nullptr.
  Card* TakeablePile() const;
  Card* CardOf(model::CardId id) const { return cardOf_[static_cast<size_t>(id)]; }
  // The human holds a card up out of the hand.
  bool IsDragging() const { return isDrag; }
  // A tap has raised a card, which a second tap or a tap on the pile throws.
  bool HasRaisedCard() const { return raisedCard != nullptr; }
  // The stock's counter has popped up in this hand.
  bool StockCounterShown() const { return isRemainShow; }

  // ---- what the table is given besides its content
  // What the table was handed beside its content: the outside services, the store, the rules.
  const TableServices& Services() const { return services; }
  // The trace of everything the table does, or nullptr for none.
  void SetTrace(Trace* t) { trace = t; }
  bool IsTraced() const { return trace != nullptr; }
  // Where the game in progress is kept at every move (saved_game.h), or nullptr for nowhere.
  void KeepGameIn(engine::Store* store) { savedStore_ = store; }
  // The game's time scale, applied every frame (1 is real time).
  void SetTimeScale(float timeScale) { scale = timeScale; }
  // The screen's parts the table moves and fills: for the trace and tests that watch them.
  TableContent& content() { return content_; }
  const TableContent& content() const { return content_; }

  // ---- shown on demand: the badge of `action` over a seat's hand (the developer keys, tests)
  void PlayAction(int32_t playerId, Action action);

  // ---- test seams, never used by the game
  // When set, the shuffle hands the deck to this function instead of shuffling, so a test can
  // deal the hand it needs.
  std::function<void(std::vector<Card*>&)> testShuffle;
  // The seat the next hand is dealt to first.
  void SetFirst(int32_t seat) { first = seat; }
  // Shuffles the deck in place as a new hand does; the deck, for a test to lay out itself.
  void RandCard();
  std::vector<Card*>& DeckForTest() { return gameCards; }
  // Opens the rating prompt as the step between hands does.
  void ShowRateDialog();
  // Once a test has dealt `seat`'s hand and the stock again among themselves on the table, the
  // model is told the cards where they now lie.
  void RedealFromTable(int32_t seat);

  // A step of the hand's timeline: the method it runs and the name it is traced and cancelled by
  // (made by DESK_STEP, game_desk_step.h, from the method itself).
  struct Step {
    void (GameDesk::*run)();
    const char* name;
  };

 protected:
  void Start() override;
  void Update() override;

 private:
  // ---- set-up, shuffle and deal (game_desk_setup.cc, game_desk_deal.cc)
  // The computer's strength for the game beginning, traced.
  void ChooseStrength();
  // Plays the game at `strength` from now on, traced.
  void PlayAt(const opponent::Strength& strength);
  // Adaptive's band from the player's record.
  void SetAI();
  // The computer is called OpponentNames[index].
  void SetName(int32_t index);
  void ResetCard();
  void ResetGame();
  void RestartGame();
  void ReadyToSendCard();
  void OpenFirstCard();
  void PlaySound(const std::string& str);
  void PlayOutCardSound();
  // Runs `step` after `delay` game seconds, traced as it runs. `step` is one of DESK_STEP's
  // constants, which outlive every call scheduled.
  void After(const Step& step, float delay);
  void After(const Step&& step, float delay) = delete;  // a step made on the spot would be gone
  // Stops the deal and every scheduled step, and takes down the busy panel of an advert step
  // it cancels.
  void StopEverything();
  engine::Routine SendCard();

  // ---- the first-card offer and the turns (game_desk_offer.cc, game_desk_turns.cc)
  void AskPass(int32_t playerID);
  void OnPassCardClick(Card* card);
  void ReadyToAskEnemyPass();
  void ReadyToAskPass();
  void OnEnemyPass();
  void EnemyReadyToGetDeskCard();
  void PlayerGetFirstCard();
  void ReadyToOutCard();
  void OutCard(int32_t playerID, Card* card);
  void ReadyToActive();
  void ActivePlayer(int32_t playerID);
  void OnDeskCardClick(Card* card);
  void OnCardClick(Card* card);
  void CheckGetCard();
  void UncheckGetCard();
  void ShakeDeskCard();
  void CheckOutCard();
  void UncheckOutCard();
  void ShakeHandCard();
  // The player asked for the table's own shakes to keep still.
  bool ReducedMotion() const;

  // ---- the human's taps on the table (game_desk_taps.cc)
  // A touch begun at `pixel` where nothing can act now (the stock while the face-up card is
  // offered, a melded card or the card just taken): the card shakes and the screen may say why.
  // True when it was such a touch.
  bool DeadTap(engine::Vec2 pixel);
  // A tap on a card of the hand while the human may discard: the first raises it (lowering the
  // one raised before), a second throws it.
  void TapHandCard(Card* card);
  // Throws the raised card when `pixel` lies on the discard pile; true when it did.
  bool TapPile(engine::Vec2 pixel);
  // `pixel` lies on a card flat on the table at `centre`.
  bool OnCardAt(engine::Vec2 pixel, engine::Vec3 centre) const;
  // Sends `card` back to its slot in the hand, `lift` world units above the hand line, at the
  // slot's drawing order.
  void BackToSlot(Card* card, float lift);
  void GameOver();
  void PlayTakeCardSound();
  // What the computer does now, at its strength (game_desk_choice.cc).
  model::Action ComputerChoice() const;
  // Applies `kind` for the seat to act, kept with `look` (a discard's place on the pile); false
  // (and nothing changes) when the model refuses it.
  bool Apply(model::ActionKind kind, const Card* card = nullptr, int32_t look = 0);
  // The human may take `action` now, as the model has it.
  bool HumanMay(model::ActionKind kind) const;
  // The first face-up card is on offer to the human (tappable, with the offer's handler).
  bool CardOnOffer() const;
  // Makes `card` tappable with `handler`, or untappable without a handler.
  void SetCardHandler(Card* card, void (GameDesk::*handler)(Card*));
  void ClearCardHandler(Card* card);

  // ---- the end of a hand (game_desk_hand_end.cc, game_desk_points.cc)
  void OnPlayerKnock(int32_t player);
  void OnPlayerGin(int32_t player);
  void OnPlayerBigGin(int32_t player);
  // Ends the hand with `kind` in the model, and for knock and gin moves the card the model threw
  // from the seat's hand onto the pile.
  void EndHand(int32_t player, model::ActionKind kind);
  void ShowActionKnock();
  void ShowActionGin();
  void ShowHammerAnim();
  void PlayHammerSound();
  void GameFinish();
  void PlayFirstShowCardSound();
  void PlaySecondShowCardSound();
  void CalculatePoint();
  void CheckLayOff();
  void PlayerLayOff();
  void ShowScore();
  // The winner's points go on its score and the loser begins the next hand; a drawn hand
  // changes neither. Shared by the hand's end and a game taken up after one.
  void CreditHand(const model::HandResult& hand);
  void MergeDeadwood();
  void ShowUndercutAnim();
  void ShowGinAnim();
  void ShowBigGinAnim();

  // ---- game progress (game_desk_progress.cc)
  void GameEnd();
  void ShowAdAndRate();
  void ShowAd();

  // ---- every frame (game_desk_frame.cc)
  void PlaceBadgesByHands(const TableLayout& layout);
  // The hand lines, the seats' measures, the badges, the counters' homes and the stock counter.
  void PlaceRows(const TableLayout& layout);
  // Where stock card `i` (from the bottom) lies when the centre row is at `centerY`.
  engine::Vec3 StockPlace(size_t i, float centerY) const;
  void ShowBadgeFrame(engine::Image& frame, engine::Image& image, Action action);
  struct ShownNumber {
    int32_t number = 0;
    std::string text;
  };
  void UpdateLabels();
  static void Show(engine::Label& label, int32_t number, ShownNumber& shown);
  void PopRemainCounter();
  void DeveloperKeys();
  void Drag();
  void TraceCall(const char* name, int32_t seat = -2) const;
  void TraceInput(const char* name, const Card* card) const;

  TableContent content_;
  TableServices services;
  Trace* trace = nullptr;

  // ---- the game's state
  model::Hand hand_;
  // The game in progress as it is kept, and where.
  SavedGame saved_;
  engine::Store* savedStore_ = nullptr;
  // The cards of the model's deal that the deal has not yet laid out: all 52 before it begins.
  int32_t undealt_ = model::kDeckSize;
  std::vector<Card*> gameCards;
  std::array<Card*, model::kDeckSize> cardOf_{};
  std::array<std::unique_ptr<Player>, 2> players;
  // Where each seat's cards lie on the table.
  std::array<std::unique_ptr<SeatLayout>, 2> seatLayouts;
  int32_t first = Opponent;
  int32_t playCount = 0;
  int32_t nameIndex_ = 0;
  // How the computer plays this game, and whether its band was taken from the record.
  opponent::Strength computer_;
  bool bandFromRecord_ = false;
  bool isShowedAd = false;
  // How many rating stage flags (from the first) the prompt on its way stands for. They are
  // stored when the dialog opens, so a prompt that the next deal cancels is offered again.
  int32_t rateMarks = 0;
  bool isRemainShow = false;
  // The number each counter label (deadwood, both scores, the stock) was last given and the text
  // written for it ("" before the first), so an unchanged counter is not formatted again.
  std::array<ShownNumber, 4> shownNumbers_;

  // ---- where things lie, and the human's drag
  std::array<float, 2> playerHandPointY{0, 0};
  float outCardPositionX = 2.5f;
  float deskCardPositionX = -2.5f;
  // The layout the table was last placed in: its centre row is the one the pile's cards are
  // scattered about.
  TableLayout placed_;
  float scale = 1;
  Card* dragCard = nullptr;
  engine::Vec3 screenPosition;
  engine::Vec3 offset;
  bool isDrag = false;
  // Where the touch on `dragCard` began, to tell a tap from a drag.
  engine::Vec2 pressPixel;
  // The hand's card a first tap raised, which a second tap (or a tap on the pile) throws.
  Card* raisedCard = nullptr;
};
