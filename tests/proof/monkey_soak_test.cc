// Intent: show that no player, however clumsy or mischievous, can break the game screen. Hands
// are played by the autoplayer on the screen as the game builds it, while a monkey taps cards and
// empty table, double-taps the stock, drags cards of the hand to anywhere, presses every control
// of the screen whether shown or not (the settings, their menu and its questions included),
// presses the developer keys, and leaves the screen to come back to a new one, all at random
// moments. After every frame every card must be in one place; no hand
// may stick; every scored hand must reach its score sheet unless the game was restarted in
// between; and the stored statistics must agree with the hands and games the table played.
//
// The short form runs in every test run. The long form is asked for by the environment:
//   GIN_SOAK_HANDS=2000 GIN_SOAK_SECONDS=1800 [GIN_SOAK_SEED=n] build/<dir>/tests/proof/proof_tests
//     --gtest_filter='MonkeySoak.*'
// A failure names the seed and the game time, so the same run can be replayed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/random.h"
#include "records/setting.h"
#include "table/autoplayer.h"
#include "table/table_invariants.h"
#include "table_rig.h"

namespace {

long EnvOr(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

// Checks the table at the start of every frame, whoever runs the frame.
class Watchdog : public engine::Behaviour {
 public:
  explicit Watchdog(const GameDesk& desk) : engine::Behaviour("Watchdog"), desk_(desk) {}
  std::string fault;

 protected:
  void Update() override {
    if (!fault.empty()) return;
    const std::string found = CheckTable(desk_);
    if (!found.empty()) fault = "at " + std::to_string(GetWorld()->Time().Time()) + " s: " + found;
  }

 private:
  const GameDesk& desk_;
};

// What the table played, counted from its own outcome as each hand is scored, and a game once
// when its first Continue at the target ends it; the stored statistics must say the same.
struct Ledger {
  int hands = 0, handsWon = 0, gins = 0, bigGins = 0, undercuts = 0;
  int games = 0, gamesWon = 0, gamesLost = 0;

  void Scored(const GameDesk& desk) {
    ++hands;
    if (desk.result().winner != GameDesk::Myself) return;
    ++handsWon;
    gins += desk.HandBouns() == HandBonus::GIN;
    bigGins += desk.HandBouns() == HandBonus::BIGGIN;
    undercuts += desk.HandBouns() == HandBonus::UNDERCUT;
  }
  void GameEnded(bool finalWin, bool finalDraw) {
    ++games;
    if (finalDraw) return;
    ++(finalWin ? gamesWon : gamesLost);
  }
  void ExpectStored(const Setting& settings, const std::string& when) const {
    const struct {
      const StoreKey& key;
      int expected;
    } rows[] = {{Setting::RecordHandsPlayed, hands}, {Setting::RecordHandsWon, handsWon},
                {Setting::RecordGins, gins},         {Setting::RecordBigGins, bigGins},
                {Setting::RecordUndercuts, undercuts}, {Setting::RecordGamePlayed, games},
                {Setting::RecordGameWon, gamesWon},  {Setting::RecordGameLost, gamesLost}};
    for (const auto& row : rows)
      EXPECT_EQ(settings.Get(row.key), row.expected) << row.key.text << " " << when;
  }
};


class Soak {
 public:
  Soak(uint32_t seed, int hands, double seconds)
      : seed_(seed), targetHands_(hands), wallLimit_(seconds), random_(seed) {}

  void Run() {
    engine::Seed(seed_);
    const auto start = std::chrono::steady_clock::now();
    const auto wall = [&] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    while (ledger_.hands < targetHands_ && wall() < wallLimit_ && !::testing::Test::HasFailure())
      Visit(wall);
    ledger_.ExpectStored(Setting(store_), "at the end (seed " + std::to_string(seed_) + ")");
    EXPECT_GE(ledger_.hands, std::min(targetHands_, 10)) << "too few hands were played to count";
    std::printf("monkey soak: %d hands, %d games, %d visits of the screen, %ld monkey moves\n",
                ledger_.hands, ledger_.games, visits_, moves_);
  }

 private:
  // One stay on the game screen, from its loading until the monkey leaves it (or the run ends).
  void Visit(const std::function<double()>& wall) {
    ++visits_;
    leaving_ = false;
    TableRig rig;
    // The statistics outlive the screen: each visit's table counts on from the last.
    for (const auto& [key, value] : store_.Values()) rig.store.SetInt(key, value);
    engine::HeadlessHost& host = rig.host;
    GameDesk& desk = rig.desk;
    auto* watchdog = host.GetWorld().Root().AddChild<Watchdog>(desk);
    // A hand is scored in the table's step ShowScore; every new deal but a game's first follows
    // ReadyToSendCard, whoever asked for it.
    bool scoring = false, restarted = false;
    host.GetWorld().Calls().SetObserver([&](const engine::Node& owner, const std::string& name) {
      if (&owner != &desk) return;
      scoring |= name == "ShowScore";
      restarted |= name == "ReadyToSendCard";
    });
    // Until the screen's cover opens no touch reaches it; the monkey starts with the first deal.
    rig.StartGame();
    auto player = std::make_unique<AutoPlayer>(host.GetWorld(), desk, rig.table.controls);
    const SheetWatch& sheet = *rig.table.sheet;
    size_t entriesOnSheet = sheet.Scores().size();
    // The sheet and the game points go apart, by design, when a developer key hands the sheet a
    // hand of its own or restarts a scored hand; they agree again from the next game.
    bool awaitingSheet = false, sheetApart = false;
    // A game is played once its first Continue at the target has ended it.
    bool gameCounted = false;
    double progressAt = host.Time(), scoredAt = 0;
    const std::string where = " (seed " + std::to_string(seed_) + ", visit " + std::to_string(visits_) + ")";
    const auto context = [&] {
      return where + "; the monkey's last moves:" + RecentMoves() + "\nthe table's last events:\n" +
             TraceTail();
    };

    while (ledger_.hands < targetHands_ && wall() < wallLimit_) {
      const bool atTarget = std::max(desk.Seat(0).winPoint, desk.Seat(1).winPoint) >= GameDesk::TargetScore;
      if (!player->Busy() && Chance(0.12)) {
        Mischief(rig, sheetApart);
      } else if (player->Act()) {
        host.Step();
      } else if (!host.AdvanceToNextEvent()) {
        host.Step();
      }
      if (Left(rig) || leaving_) break;
      // The monkey may have confused the autoplayer's plan; a fresh one looks at the table anew.
      if (!player->stuck.empty()) player = std::make_unique<AutoPlayer>(host.GetWorld(), desk, rig.table.controls);
      const double now = host.Time();
      lastTime_ = now;
      const bool continued = ReadTrace(rig.traceText);

      ASSERT_EQ(watchdog->fault, "") << context();
      if (scoring) {
        scoring = false;
        ledger_.Scored(desk);
        awaitingSheet = true;
        scoredAt = now;
      }
      const std::vector<int32_t>& entries = sheet.Scores();
      if (entries.size() > entriesOnSheet) {
        progressAt = now;
        if (awaitingSheet && !sheetApart) {
          const int32_t points = desk.result().winner == GameDesk::Myself ? desk.result().points : -desk.result().points;
          ASSERT_EQ(entries.back(), points) << "the sheet's entry at " << now << " s" << context();
          ASSERT_EQ(ScoresAddUp(desk, entries), "") << "at " << now << " s" << context();
        }
        awaitingSheet = false;
      }
      entriesOnSheet = entries.size();
      // A stand-in hand end of the developer's keys reveals the sheet again, Continue with it,
      // and so ends the game once more: only then may one game be counted twice.
      if (continued && atTarget && (!gameCounted || sheetApart)) {
        gameCounted = true;
        ledger_.GameEnded(sheet.IsFinalWin(), sheet.IsFinalDraw());
      }
      ASSERT_EQ(rig.settings.Get(Setting::RecordGamePlayed), ledger_.games)
          << "games played, at " << now << " s" << context();
      if (desk.Seat(0).winPoint == 0 && desk.Seat(1).winPoint == 0) {
        gameCounted = false;
        if (entries.empty()) sheetApart = false;
      }
      if (restarted) {
        // A restart keeps the game points (the developer's key) or clears them with the sheet
        // (a new game); a hand scored but not yet on the sheet is dropped from it either way.
        restarted = false;
        sheetApart |= awaitingSheet;
        awaitingSheet = false;
        progressAt = now;
      }
      ASSERT_FALSE(awaitingSheet && now - scoredAt > 30)
          << "a hand scored at " << scoredAt << " s never reached the score sheet" << context();
      ASSERT_LT(now - progressAt, 600) << "no hand has ended for ten minutes of game time" << context();
    }
    host.GetWorld().Calls().SetObserver(nullptr);
    for (const auto& [key, value] : rig.store.Values()) store_.SetInt(key, value);
    ledger_.ExpectStored(Setting(store_), "after visit " + std::to_string(visits_));
  }

  // The screen has asked for another: the game screen would be gone.
  static bool Left(const TableRig& rig) { return rig.table.screen->sceneRequested.has_value(); }

  // Keeps the table's last calls and inputs, without the card motions and sounds around them,
  // and empties the trace (the soak reads it only here); true when the human pressed Continue
  // since the last read.
  bool ReadTrace(std::ostringstream& text) {
    bool continued = false;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.find("\"event\":\"card\"") != std::string::npos ||
          line.find("\"event\":\"sound\"") != std::string::npos)
        continue;
      continued |= line.find("\"name\":\"OnBtnContinue\"") != std::string::npos;
      events_.push_back(line);
      if (events_.size() > 60) events_.erase(events_.begin());
    }
    text.str("");
    return continued;
  }
  std::string TraceTail() const {
    std::string text;
    for (const std::string& line : events_) text += line + "\n";
    return text;
  }

  // The last moves, named in a failure so it can be understood without a replay.
  void Recent(int kind) {
    static constexpr const char* kNames[] = {"tap a card", "tap a card", "tap the screen", "drag a card",
                                             "press a control", "press a control", "double-tap the stock",
                                             "developer key", "wait", "wait or leave"};
    recent_.push_back(std::to_string(lastTime_) + " s " + kNames[kind]);
    if (recent_.size() > 6) recent_.erase(recent_.begin());
  }
  std::string RecentMoves() const {
    std::string text;
    for (const std::string& move : recent_) text += "\n  " + move;
    return text;
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // One random act of a player who does not follow the game.
  void Mischief(TableRig& rig, bool& sheetApart) {
    ++moves_;
    GameDesk& desk = rig.desk;
    engine::HeadlessHost& host = rig.host;
    const auto& platform = host.GetWorld().GetPlatform();
    const int kind = Pick(10);
    Recent(kind);
    switch (kind) {
      case 0:
      case 1: {  // a tap on any card, where it can be touched
        Card* card = rig.cards[static_cast<size_t>(Pick(52))];
        engine::Vec3 point;
        if (TouchPointOn(host.GetWorld(), *card, point)) host.Tap(point);
        break;
      }
      case 2:  // a tap anywhere on the screen
        host.TapScreen({static_cast<float>(Pick(static_cast<int>(platform.ScreenWidth()))),
                        static_cast<float>(Pick(static_cast<int>(platform.ScreenHeight())))});
        break;
      case 3: {  // a card of the hand dragged anywhere, in or out of turn
        const auto& hand = desk.Seat(GameDesk::Myself).handCard;
        if (hand.empty()) break;
        Card* card = hand[static_cast<size_t>(Pick(static_cast<int>(hand.size())))];
        engine::Vec3 from;
        if (!TouchPointOn(host.GetWorld(), *card, from)) break;
        const engine::Vec3 to{from.x + (Pick(900) - 450) / 100.0f, from.y + (Pick(900) - 200) / 100.0f, 0};
        host.Drag(from, to, 1 + Pick(6));
        break;
      }
      case 4:
      case 5: {  // any control, shown or not
        std::vector<engine::Button*> buttons;
        Collect(host.GetWorld().Canvas(), buttons);
        engine::Button* button = buttons[static_cast<size_t>(Pick(static_cast<int>(buttons.size())))];
        const bool shown = button->ActiveInHierarchy() && button->Interactable();
        recent_.back().append(1, ' ').append(button->Name()).append(shown ? " (shown)" : "");
        host.Press(*button);
        break;
      }
      case 6:  // a card of the stock or the pile tapped twice in quick succession
        if (desk.StockTop() != nullptr) {
          engine::Vec3 point;
          if (TouchPointOn(host.GetWorld(), *desk.StockTop(), point)) {
            host.Tap(point);
            host.Tap(point);
          }
        }
        break;
      case 7: {  // a developer key; the restart and the sheet's stand-in hand ends rarely
        static constexpr engine::Key kHarmless[] = {engine::Key::H,    engine::Key::K,
                                                    engine::Key::D,    engine::Key::S,
                                                    engine::Key::Num1, engine::Key::Num2,
                                                    engine::Key::Num3};
        engine::Key key = kHarmless[Pick(7)];
        if (Chance(0.05)) {
          key = engine::Key::R;
        } else if (Chance(0.03)) {
          key = Chance(0.5) ? engine::Key::O : engine::Key::F;
          sheetApart = true;
        }
        recent_.back().append(" key ").append(std::to_string(static_cast<int>(key)));
        host.PressKey(key);
        break;
      }
      case 8:  // a pause of a few frames
        host.Step(1 + Pick(30));
        break;
      default:  // off to the start menu and back to a new game screen, now and then
        if (Chance(0.02)) {
          leaving_ = true;
        } else {
          host.Step();
        }
        break;
    }
  }

  static void Collect(engine::Node& node, std::vector<engine::Button*>& found) {
    if (auto* button = dynamic_cast<engine::Button*>(&node)) found.push_back(button);
    for (const auto& child : node.Children()) Collect(*child, found);
  }

  uint32_t seed_;
  int targetHands_;
  double wallLimit_;
  std::mt19937 random_;
  engine::MemoryStore store_;
  Ledger ledger_;
  int visits_ = 0;
  long moves_ = 0;
  bool leaving_ = false;
  double lastTime_ = 0;
  std::vector<std::string> recent_, events_;
};

TEST(MonkeySoak, NothingAMonkeyDoesBreaksTheGameScreen) {
  Soak(static_cast<uint32_t>(EnvOr("GIN_SOAK_SEED", 4242)), static_cast<int>(EnvOr("GIN_SOAK_HANDS", 40)),
       static_cast<double>(EnvOr("GIN_SOAK_SECONDS", 60)))
      .Run();
}

}  // namespace
