// Whole games through the real flow with the autoplayer in the human's seat: the run is sound,
// replays the same from the same seed, and its trace is one well-formed JSON line per event.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/table_sim.h"
#include "engine/headless_host.h"
#include "engine/random.h"
#include "engine/store.h"
#include "records/setting.h"
#include "scripted_services.h"

namespace {

// One run on a host of its own, with scripted services: no advert interrupts it.
struct SimRun {
  explicit SimRun(uint32_t seed) {
    engine::Random::Global().Seed(seed);
    options.services = {&ads, &analytics, &settings, &rules, {}};
  }
  SimSummary Play() { return RunTableSim(host, options); }

  engine::MemoryStore store;
  Setting settings{store};
  RemoteRules rules;
  LocalAds ads{[] { return 0.0; }};  // never filled
  RecordingAnalytics analytics;
  engine::HeadlessHost host;
  SimOptions options;
};

using Strength = std::optional<opponent::Strength>;

SimSummary Play(uint32_t seed, int games, Strength human, Strength computer,
                std::ostream* trace = nullptr) {
  SimRun run(seed);
  run.options.games = games;
  run.options.human = human;
  run.options.computer = computer;
  run.options.trace = trace;
  return run.Play();
}

TEST(Sim, WholeGamesStaySoundAndReplayFromTheirSeed) {
  const SimSummary first = Play(7, 3, {}, {});
  EXPECT_EQ(first.violation, "");
  EXPECT_EQ(first.games, 3);
  EXPECT_GT(first.hands, 3);
  EXPECT_EQ(first.handWins[0] + first.handWins[1] + first.drawnHands, first.hands);
  EXPECT_EQ(Play(7, 3, {}, {}).checksum, first.checksum);

  const SimSummary levels = Play(8, 2, opponent::Strength{opponent::Level::Adaptive, {8, 8}},
                                 opponent::Strength{opponent::Level::Adaptive, {0, 0}});
  EXPECT_EQ(levels.violation, "");
  EXPECT_EQ(levels.games, 2);
}

TEST(Sim, TheTraceIsOneTimedJsonObjectPerLine) {
  std::ostringstream text;
  const SimSummary summary = Play(3, 1, {}, {}, &text);
  ASSERT_EQ(summary.violation, "");
  std::istringstream lines(text.str());
  double last = 0;
  int hands = 0, lines_read = 0;
  for (std::string line; std::getline(lines, line); ++lines_read) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(event.is_object()) << line;
    ASSERT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
    const double t = event["t"];
    EXPECT_GE(t, last) << line;
    last = t;
    ASSERT_TRUE(event["event"].is_string()) << line;
    if (event["event"] == "hand") ++hands;
  }
  EXPECT_GT(lines_read, 1000);
  EXPECT_EQ(hands, summary.hands);
}

// A player of 200 hands who was never asked is due every stage of the rating prompt at the first
// hand the seat wins: the run answers the dialog and plays on.
TEST(Sim, ALongTimePlayersRunAnswersTheRatingPrompt) {
  SimRun run(6);
  run.store.SetInt("hands_played", 200);
  run.options.games = 2;
  const SimSummary summary = run.Play();
  EXPECT_EQ(summary.violation, "");
  EXPECT_EQ(summary.games, 2);
  EXPECT_EQ(run.store.GetInt("have_show_rated3", 0), 1);
}

// A run asked to stop ends with the hand under way and has stored every hand it counts; a long
// one keeps only a bounded history of what it played and heard.
TEST(Sim, StopsAtTheEndOfAHandWhenAskedAndKeepsBoundedHistory) {
  SimRun run(5);
  run.options.games = 1000;
  int asked = 0;
  run.options.stopAfterHand = [&] { return ++asked == 40; };
  const SimSummary summary = run.Play();
  ASSERT_EQ(summary.violation, "");
  EXPECT_EQ(summary.hands, 40);
  EXPECT_GE(summary.games, 2);
  EXPECT_EQ(run.settings.Get(Setting::RecordHandsPlayed), summary.hands);
  EXPECT_EQ(run.settings.Get(Setting::RecordGamePlayed), summary.games);

  const engine::RecordingAudio& audio = run.host.GetAudio();
  EXPECT_GT(audio.CountOf("Sound/sendCard"), static_cast<int>(2 * audio.kKept));
  EXPECT_LE(audio.Played().size(), 2 * audio.kKept);
  EXPECT_LE(run.host.GetMusic().Calls().size(), 2 * engine::RecordingMusic::kKept);
  EXPECT_LE(run.host.LogLines().size(), 2 * engine::HeadlessHost::kKeptLogLines);
}

// Played as `gin-rummy sim` plays it, the run has the game's own services started as a real game
// starts them: the remote minimum of discards before a knock is in force, and the analytics go
// to the run's data folder. (The player's services file there turns adverts off, which the
// autoplayer leaves to a real player's seat.)
TEST(Sim, WithTheGameServicesPlaysOnTheValuesAGameHasAndKeepsItsAnalyticsInItsFolder) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("gin_sim_services_" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  std::ofstream(data / "services.json") << R"({"local_interstitial": {"fill": 0}})";
  engine::MemoryStore store;
  const Setting settings(store);
  engine::Random::Global().Seed(7);
  SimOptions options;
  options.services.settings = &settings;
  options.games = 1;
  const RemoteRules* rules = nullptr;
  options.onTable = [&](const TableServices& table) { rules = table.rules; };
  int handsAtTwo = 0;
  options.onHand = [&](const SimSummary&) { handsAtTwo += rules && rules->minOutCount == 2; };
  const SimSummary summary = RunTableSimWithGameServices(options, {data, GIN_CONFIG_FOLDER});
  EXPECT_EQ(summary.violation, "");
  EXPECT_EQ(handsAtTwo, summary.hands) << "the remote value, in force from the first hand";

  std::ifstream events(data / "analytics.jsonl");
  std::string first;
  ASSERT_TRUE(std::getline(events, first));
  EXPECT_EQ(nlohmann::json::parse(first)["event"], "login");
  int levelEnds = 0;
  for (std::string line; std::getline(events, line);)
    levelEnds += nlohmann::json::parse(line)["event"] == "level_end";
  EXPECT_EQ(levelEnds, summary.hands);
  std::filesystem::remove_all(data);
}

}  // namespace
