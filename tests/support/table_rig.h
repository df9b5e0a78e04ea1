// Intent: a whole game screen on the headless host for tests, as the game builds it (its content,
// controller, indicators, score sheet and dialogs): a trace read back as events, deals arranged
// by naming the cards, and a player's hand that taps, drags and presses through the real input.
//
// Rules kept: every frame the rig runs is followed by the table's own check (every card in one
// place, hand sizes); the first fault fails the test with its game time. What the table hands the
// sheet and the screen is watched on the way (screen_watches.h): a screen the table asks for is
// noted at once, one the screen's own controls ask for when it would load. No other screen is
// ever built: leaving closes the cover and the game screen stays behind it.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cards/deck.h"
#include "game_scene_fixture.h"
#include "presentation/deadwood_frame.h"
#include "presentation/hammer.h"
#include "screen_watches.h"
#include "ui/dialogs.h"
#include "table/table_trace.h"

// The cards of the next deal, by name ("AS 2S 3S ..."). The seat `first` gets the first card;
// `stock` lists the cards left on the stock from its top down; the rest lie below them.
struct Deal {
  std::string human;     // 10 cards
  std::string computer;  // 10 cards
  std::string faceUp;
  std::string stock;
};

// The screen's parts the tests look at; the sheet and the screen as the table sees them.
struct RigTable {
  std::unique_ptr<ScreenWatch> screen;
  std::unique_ptr<SheetWatch> sheet;
  DeadwoodFrame* deadwoodSelf = nullptr;
  DeadwoodFrame* deadwoodOpponent = nullptr;
  Hammer* hammer = nullptr;
  std::unique_ptr<shell::QuestionDialog> newGameDlg, exitGameDlg;
  TableControls controls;
};

class TableRig : public GameSceneRig {
 public:
  // The insets are the unsafe strips of a notched screen, in screen pixels.
  // `strength` is the computer's for the run, as `play --level` sets it.
  explicit TableRig(int screenWidth = 1080, int screenHeight = 2340, float insetTop = 0,
                    float insetBottom = 0,
                    std::optional<opponent::Strength> strength = std::nullopt);
  ~TableRig();

  engine::MemoryStore& store;
  std::vector<Card*> cards;
  std::ostringstream traceText;
  std::unique_ptr<Trace> trace;
  RigTable table;
  GameDesk& desk;
  // Declared last: goes first, while the table and the cards it watches are still there.
  std::unique_ptr<TableTrace> traced;

  Card* CardNamed(const std::string& name);
  std::vector<Card*> CardsNamed(const std::string& names);
  // Every later shuffle lays the deck out for this deal (the seat `desk.First()` receives first).
  void Arrange(const Deal& deal);

  // ---- time, each frame followed by the table's check
  void Run(double seconds);
  // One frame, of ordinary length unless given (a touch fed to the input is read in it).
  void Step(double seconds = engine::HeadlessHost::kFrame);
  // Runs until `done` holds (checked after every frame), at most `seconds`; false on timeout.
  bool RunUntil(const std::function<bool()>& done, double seconds = 60);
  // The first frame and the screen's hand-over: returns the time the deal began.
  double StartGame();

  // ---- whole games, the autoplayer in the human's seat
  // The computer's band, set over the one the table's set-up (the first frame) chose.
  void SetComputerBand(float aiScore, float aiMode);
  // Plays until `games` games are recorded, `afterFrame` run after every frame; a game that stops
  // with nothing due or an autoplayer that sticks fails the test. One game to a rig: it builds
  // no screen after the game-over.
  void Autoplay(int games, const std::function<void()>& afterFrame);

  // ---- a player's hand
  void Tap(Card* card);
  void Press(engine::Button* button);
  // Drags a card of the human's hand to `lift` world units above the hand line (a discard when
  // that is more than half a card) and lets go.
  void Drag(Card* card, float lift);
  bool Pressable(const engine::Button* button) const;
  bool Tappable(const Card* card) const;

  // ---- what happened
  const std::vector<nlohmann::json>& Events() const;
  // The time of the first event after `after` with every field of `match`; -1 when none.
  double TimeOf(const nlohmann::json& match, double after = -1) const;
  // How many events after `after` have every field of `match`.
  int Count(const nlohmann::json& match, double after = -1) const;
  int Stored(const char* key) const { return store.GetInt(key, 0); }

 private:
  void Check();
  bool failed_ = false;
  // Cards are named by their suit and rank in this deck, which orders them as the screen's.
  Deck names_;
  // The trace's lines read so far, and how much of its text they took.
  mutable std::vector<nlohmann::json> events_;
  mutable size_t eventsRead_ = 0;
};
