// Intent: show that no player, however clumsy or mischievous, can break the table. Hands are
// played by the autoplayer while a monkey taps cards and empty table, drags cards of the hand to
// anywhere, presses every control whether shown or not, opens the menu's New game and Main menu
// questions and answers them, presses the developer keys, and leaves the screen to come back to
// a new one, all at random moments. After every frame every card must be in one place; no hand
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
#include "scoring/setting.h"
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

// What the table played, counted from its own outcome as each hand is scored and from the score
// sheet as each game ends; the stored statistics must say the same.
struct Ledger {
  int hands = 0, handsWon = 0, gins = 0, bigGins = 0, undercuts = 0;
  int games = 0, gamesWon = 0, gamesLost = 0;

  void Scored(const GameDesk& desk) {
    ++hands;
    if (desk.isDrawGame || desk.winner != GameDesk::Myself) return;
    ++handsWon;
    gins += desk.isGin;
    bigGins += desk.isBigGin;
    undercuts += desk.isUndercut;
  }
  void GameEnded(const HeadlessScoreSheet& sheet) {
    ++games;
    if (sheet.isFinalDraw) return;
    ++(sheet.isFinalWin ? gamesWon : gamesLost);
  }
  void ExpectStored(const std::string& when) const {
    const struct {
      const StoreKey& key;
      int expected;
    } rows[] = {{Setting::RecordHandsPlayed, hands}, {Setting::RecordHandsWon, handsWon},
                {Setting::RecordGins, gins},         {Setting::RecordBigGins, bigGins},
                {Setting::RecordUndercuts, undercuts}, {Setting::RecordGamePlayed, games},
                {Setting::RecordGameWon, gamesWon},  {Setting::RecordGameLost, gamesLost}};
    for (const auto& row : rows)
      EXPECT_EQ(Setting::Get(row.key), row.expected) << row.key.text << " " << when;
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
    ledger_.ExpectStored("at the end (seed " + std::to_string(seed_) + ")");
    EXPECT_GE(ledger_.hands, std::min(targetHands_, 10)) << "too few hands were played to count";
    std::printf("monkey soak: %d hands, %d games, %d visits of the screen, %ld monkey moves\n",
                ledger_.hands, ledger_.games, visits_, moves_);
  }

 private:
  // One stay on the game screen, from its loading until the monkey leaves it (or the run ends).
  void Visit(const std::function<double()>& wall) {
    ++visits_;
    TableRig rig;
    Setting::UseStore(store_);  // the statistics outlive the screen
    GameDesk& desk = rig.desk;
    HeadlessScoreSheet& sheet = *rig.table.sheet;
    auto* watchdog = rig.host.GetWorld().Root().AddChild<Watchdog>(desk);
    // A hand is scored in the table's step ShowScore; every new deal but a game's first follows
    // ReadyToSendCard, whoever asked for it.
    bool scoring = false, restarted = false;
    rig.host.GetWorld().Calls().SetObserver(
        [&](const engine::Node& owner, const std::string& name) {
          if (&owner != &desk) return;
          scoring |= name == "ShowScore";
          restarted |= name == "ReadyToSendCard";
        });
    // Until the screen's cover opens no touch reaches it; the monkey starts with the first deal.
    rig.StartGame();
    auto player = std::make_unique<AutoPlayer>(rig.host.GetWorld(), desk, rig.table.controls);
    int handsOnSheet = 0, gamesOnSheet = 0;
    // The sheet and the game points go apart, by design, when a developer key hands the sheet a
    // hand of its own or restarts a scored hand; they agree again from the next game.
    bool awaitingSheet = false, sheetApart = false;
    double progressAt = 0, scoredAt = 0;
    const std::string where = " (seed " + std::to_string(seed_) + ", visit " + std::to_string(visits_) + ")";

    while (ledger_.hands < targetHands_ && wall() < wallLimit_) {
      bool left = false;
      if (!player->Busy() && Chance(0.12)) {
        Mischief(rig, left, sheetApart);
      } else if (player->Act()) {
        rig.host.Step();
      } else if (!rig.host.AdvanceToNextEvent()) {
        rig.host.Step();
      }
      // The monkey may have confused the autoplayer's plan; a fresh one looks at the table anew.
      if (!player->stuck.empty()) player = std::make_unique<AutoPlayer>(rig.host.GetWorld(), desk, rig.table.controls);
      const double now = rig.host.Time();
      lastTime_ = now;

      ASSERT_EQ(watchdog->fault, "") << where << "; the monkey's last moves:" << RecentMoves()
                                     << "\nthe table's last events:\n" << TraceTail(rig);
      if (scoring) {
        scoring = false;
        ledger_.Scored(desk);
        awaitingSheet = true;
        scoredAt = now;
      }
      if (sheet.handsRecorded > handsOnSheet) {
        handsOnSheet = sheet.handsRecorded;
        progressAt = now;
        if (awaitingSheet && !sheetApart) {
          const int32_t points = desk.isDrawGame ? 0 : desk.winner == GameDesk::Myself ? desk.lastHandPoints : -desk.lastHandPoints;
          ASSERT_EQ(sheet.scoreList.back(), points) << "the sheet's entry at " << now << " s" << where;
          ASSERT_EQ(ScoresAddUp(desk, sheet.scoreList), "")
              << "at " << now << " s" << where << "; the monkey's last moves:" << RecentMoves()
              << "\nthe table's last events:\n" << TraceTail(rig);
        }
        awaitingSheet = false;
      }
      if (sheet.gamesRecorded > gamesOnSheet) {
        gamesOnSheet = sheet.gamesRecorded;
        ledger_.GameEnded(sheet);
      }
      if (sheet.scoreList.empty() && desk.players[0]->winPoint == 0 && desk.players[1]->winPoint == 0)
        sheetApart = false;
      if (restarted) {
        // A restart keeps the game points (the developer's key) or clears them with the sheet
        // (a new game); a hand scored but not yet on the sheet is dropped from it either way.
        restarted = false;
        sheetApart |= awaitingSheet;
        awaitingSheet = false;
        progressAt = now;
      }
      ASSERT_FALSE(awaitingSheet && now - scoredAt > 30)
          << "a hand scored at " << scoredAt << " s never reached the score sheet" << where
          << "; the monkey's last moves:" << RecentMoves() << "\nthe table's last events:\n"
          << TraceTail(rig);
      ASSERT_LT(now - progressAt, 600) << "no hand has ended for ten minutes of game time" << where;
      if (left) break;
    }
    ledger_.ExpectStored("after visit " + std::to_string(visits_));
  }

  // The last moves, named in a failure so it can be understood without a replay.
  void Recent(int kind) {
    static constexpr const char* kNames[] = {"tap a card", "tap a card", "tap the screen", "drag a card",
                                             "press a control", "press a control", "menu question",
                                             "developer key", "close dialogs or wait", "wait or leave"};
    recent_.push_back(std::to_string(lastTime_) + " s " + kNames[kind]);
    if (recent_.size() > 6) recent_.erase(recent_.begin());
  }
  std::string RecentMoves() const {
    std::string text;
    for (const std::string& move : recent_) text += "\n  " + move;
    return text;
  }

  // The table's last calls and inputs, without the card motions and sounds around them.
  static std::string TraceTail(const TableRig& rig) {
    std::vector<std::string> kept;
    std::istringstream lines(rig.traceText.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.find("\"event\":\"card\"") != std::string::npos ||
          line.find("\"event\":\"sound\"") != std::string::npos)
        continue;
      kept.push_back(line);
      if (kept.size() > 60) kept.erase(kept.begin());
    }
    std::string text;
    for (const std::string& line : kept) text += line + "\n";
    return text;
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // One random act of a player who does not follow the game.
  void Mischief(TableRig& rig, bool& left, bool& sheetApart) {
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
        const auto& hand = desk.players[GameDesk::Myself]->handCard;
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
        engine::Button* const controls[] = {
            rig.table.controls.btnPass,     rig.table.controls.btnKnock,
            rig.table.controls.btnGin,      rig.table.controls.btnBigGin,
            rig.table.controls.btnContinue, rig.table.controls.btnNewGame,
            rig.table.newGameDlg->btnYes,   rig.table.exitGameDlg->btnYes};
        engine::Button* button = controls[Pick(8)];
        recent_.back().append(1, ' ').append(button->Name()).append(rig.Pressable(button) ? " (shown)" : "");
        const bool leaves = button == rig.table.exitGameDlg->btnYes && rig.Pressable(button);
        host.Press(*button);
        left |= leaves;
        break;
      }
      case 6: {  // the menu's questions, as its buttons ask them (a first hand is not asked about)
        const bool firstHand = desk.playCount == 1;
        if (!Chance(0.2)) {
          host.Step();
        } else if (Chance(0.5)) {
          recent_.back() += ": new game";
          desk.OnBtnNewGame();
        } else {
          recent_.back() += ": main menu";
          desk.OnBtnMainMenu();
          left |= firstHand;
        }
        host.Step();
        break;
      }
      case 7: {  // a developer key; the restart and the sheet's stand-in hand ends rarely
        static constexpr engine::Key kHarmless[] = {engine::Key::H, engine::Key::K, engine::Key::D,
                                                    engine::Key::S};
        engine::Key key = kHarmless[Pick(4)];
        if (Chance(0.05)) {
          key = engine::Key::R;
        } else if (Chance(0.03)) {
          key = Chance(0.5) ? engine::Key::O : engine::Key::F;
          sheetApart = true;
        }
        recent_.back().append(1, ' ').append(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(engine::Key::A))));
        host.PressKey(key);
        break;
      }
      case 8:  // a dialog closed again, or a pause of a few frames
        if (Chance(0.5)) {
          rig.table.newGameDlg->Hide();
          rig.table.exitGameDlg->Hide();
        }
        host.Step(1 + Pick(30));
        break;
      default:  // off to the start menu and back to a new game screen, now and then
        left = Chance(0.02);
        host.Step();
        break;
    }
  }

  uint32_t seed_;
  int targetHands_;
  double wallLimit_;
  std::mt19937 random_;
  engine::MemoryStore store_;
  Ledger ledger_;
  int visits_ = 0;
  long moves_ = 0;
  double lastTime_ = 0;
  std::vector<std::string> recent_;
};

TEST(MonkeySoak, NothingAMonkeyDoesBreaksTheTable) {
  const auto seed = static_cast<uint32_t>(EnvOr("GIN_SOAK_SEED", 4242));
  Soak soak(seed, static_cast<int>(EnvOr("GIN_SOAK_HANDS", 40)),
            static_cast<double>(EnvOr("GIN_SOAK_SECONDS", 60)));
  soak.Run();
}

}  // namespace
