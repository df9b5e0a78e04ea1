#include "app/table_sim.h"

#include <algorithm>
#include <optional>

#include "engine/headless_host.h"
#include "game_screen/game_scene.h"
#include "game_screen/game_scene_content.h"
#include "scoring/game_over_view.h"
#include "records/setting.h"
#include "services/game_services.h"
#include "table/autoplayer.h"
#include "table/game_desk.h"
#include "table/table_invariants.h"
#include "table/table_trace.h"

namespace {

// Ten minutes of game time without a hand ending means the flow is stuck somewhere.
constexpr double kLongestHandSeconds = 600;

// Runs one frame that ends at the next delayed call or routine wait; false when none is due.
// The ends of tweens are stepped over: the table never waits for a motion, so its timeline is
// the same, and a motion that ends inside the frame takes its end values there. (When only
// motions run, the caller goes to the end of the next one: a control may switch on there.)
bool JumpToNextStep(engine::HeadlessHost& host) {
  engine::World& world = host.GetWorld();
  std::optional<double> next = world.Calls().NextDue();
  const std::optional<double> routine = world.Routines().NextDue();
  if (routine && (!next || *routine < *next)) next = routine;
  if (!next) return false;
  engine::Clock& clock = world.Time();
  const double seconds = std::max(0.0, *next - clock.Time());
  const float savedMax = clock.MaxDeltaTime();
  clock.SetMaxDeltaTime(static_cast<float>(seconds) + 1.0f);
  world.RunOneFrame(seconds);
  clock.SetMaxDeltaTime(savedMax);
  return true;
}

// The hand just handed to the sheet, counted from the model's result of it.
void CountHand(const GameDesk& desk, SimSummary& summary) {
  const model::HandResult& hand = desk.result();
  summary.hands += 1;
  const bool drawn = hand.ending == model::Ending::Drawn;
  const uint64_t kind = drawn                               ? 0
                        : hand.bouns == HandBonus::BIGGIN   ? 1
                        : hand.bouns == HandBonus::GIN      ? 2
                        : hand.bouns == HandBonus::UNDERCUT ? 3
                                                            : 4;
  for (const uint64_t part :
       {static_cast<uint64_t>(hand.winner + 1), static_cast<uint64_t>(hand.points), kind})
    summary.checksum = (summary.checksum ^ part) * 1099511628211ull;
  if (drawn) {
    summary.drawnHands += 1;
    return;
  }
  summary.handWins[static_cast<size_t>(hand.winner)] += 1;
  if (hand.bouns == HandBonus::BIGGIN) summary.bigGins += 1;
  if (hand.bouns == HandBonus::GIN) summary.gins += 1;
  if (hand.bouns == HandBonus::UNDERCUT) summary.undercuts += 1;
  if (hand.ending == model::Ending::Knock) {
    summary.knocks += 1;
    summary.knockDeadwood += hand.deadwood[static_cast<size_t>(hand.ender)];
  }
}

std::string CheckHandPoints(const GameDesk& desk, const std::vector<int32_t>& scoreList) {
  const model::HandResult& hand = desk.result();
  const int32_t expected = hand.winner == GameDesk::Myself ? hand.points : -hand.points;
  if (scoreList.back() != expected)
    return "the table gave " + std::to_string(expected) + " points but the sheet recorded " +
           std::to_string(scoreList.back());
  return ScoresAddUp(desk, scoreList);
}

}  // namespace

SimSummary RunTableSim(engine::HeadlessHost& host, const SimOptions& options) {
  engine::World& world = host.GetWorld();
  GameSceneOptions screen;
  screen.services = options.services;
  screen.screenServices = options.screens;
  screen.services.strength = options.computer;
  screen.analytics = options.services.analytics;
  const GameSceneParts parts = BuildGameScene(world, screen);
  GameDesk& desk = *parts.desk;
  const auto& sheet = static_cast<const GameOverView&>(*desk.content().gameOverView);
  std::optional<Trace> trace;
  std::optional<TableTrace> traced;  // goes first, while the table and its cards are there
  if (options.trace != nullptr) {
    trace.emplace(*options.trace, world.Time());
    traced.emplace(*trace, world, desk, *parts.scene);
  }
  AutoPlayer player(world, desk, parts.controls);
  if (options.onTable) options.onTable(desk.Services());

  SimSummary summary;
  host.Step();  // the table's set-up, which chooses the computer's strength
  // The computer's strength came with the services; the human's seat plays at its own.
  if (options.human) player.SetStrength(*options.human);

  const Setting& settings = *options.services.settings;
  const int32_t gamesBefore = settings.Get(Setting::RecordGamePlayed);
  TableWatch watch;
  size_t listed = 0;  // hands on the sheet at the last look
  double handStarted = host.Time();
  bool stopping = false;
  while (summary.games < options.games && summary.violation.empty()) {
    if (player.Act()) {
      host.Step();
    } else if (!JumpToNextStep(host) && !host.AdvanceToNextEvent()) {
      summary.violation = "nothing is due and the human's seat has no move";
      break;
    }
    if (!player.stuck.empty()) {
      summary.violation = "the human's seat cannot make its move: " + player.stuck;
      break;
    }
    summary.violation = watch.Check(desk);
    if (sheet.Scores().size() > listed) {
      CountHand(desk, summary);
      if (summary.violation.empty()) summary.violation = CheckHandPoints(desk, sheet.Scores());
      handStarted = host.Time();
      if (options.onHand) options.onHand(summary);
      stopping = stopping || (options.stopAfterHand && options.stopAfterHand());
    } else if (host.Time() - handStarted > kLongestHandSeconds) {
      summary.violation = "no hand has ended for ten minutes of game time";
    }
    listed = sheet.Scores().size();
    // A game ends only while a seat stands at the target, so the store is asked only then.
    const bool atTarget = std::max(desk.Seat(0).winPoint, desk.Seat(1).winPoint) >=
                          GameDesk::TargetScore;
    if (atTarget && settings.Get(Setting::RecordGamePlayed) - gamesBefore > summary.games) {
      summary.games += 1;
      if (sheet.IsFinalDraw()) {
        summary.drawnGames += 1;
      } else {
        summary.gameWins[sheet.IsFinalWin() ? GameDesk::Myself : GameDesk::Opponent] += 1;
      }
      player.playAgain = summary.games < options.games;
    }
    // Asked to stop, the run ends with the hand; with the last hand of a game, once the game counts.
    if (stopping && (!atTarget || settings.Get(Setting::RecordGamePlayed) - gamesBefore ==
                                      summary.games))
      break;
  }
  summary.gameSeconds = host.Time();
  summary.frames = world.Time().FrameCount();
  return summary;
}

SimSummary RunTableSimWithGameServices(const SimOptions& options, const ServiceFolders& folders) {
  engine::HeadlessHost host;
  host.EchoWarnings(true);
  GameServices services(host.GetWorld(), folders, GameServices::AdClock::GameTime);
  services.StartAndSettle();
  SimOptions withServices = options;
  withServices.services = services.ForTable();
  withServices.services.settings = options.services.settings;
  withServices.screens.ads = &services.Ads();
  return RunTableSim(host, withServices);
}
