// Whole games through the real flow with the autoplayer in the human's seat: the run is sound,
// replays the same from the same seed, and its trace is one well-formed JSON line per event.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/table_sim.h"
#include "engine/random.h"
#include "engine/store.h"
#include "scoring/setting.h"
#include "scripted_services.h"

namespace {

SimSummary Play(uint32_t seed, int games, int humanLevel, int computerLevel,
                std::ostream* trace = nullptr) {
  engine::MemoryStore store;
  Setting::UseStore(store);
  engine::Random::Global().Seed(seed);
  LocalAds ads([] { return 0.0; });  // never filled: no advert interrupts the run
  RecordingAnalytics analytics;
  SimOptions options;
  options.games = games;
  options.humanLevel = humanLevel;
  options.computerLevel = computerLevel;
  options.services = {&ads, &analytics};
  options.trace = trace;
  return RunTableSim(options);
}

TEST(Sim, WholeGamesStaySoundAndReplayFromTheirSeed) {
  const SimSummary first = Play(7, 3, 0, 0);
  EXPECT_EQ(first.violation, "");
  EXPECT_EQ(first.games, 3);
  EXPECT_GT(first.hands, 3);
  EXPECT_EQ(first.handWins[0] + first.handWins[1] + first.drawnHands, first.hands);
  EXPECT_EQ(Play(7, 3, 0, 0).checksum, first.checksum);

  const SimSummary levels = Play(8, 2, 5, 1);
  EXPECT_EQ(levels.violation, "");
  EXPECT_EQ(levels.games, 2);
}

TEST(Sim, TheTraceIsOneTimedJsonObjectPerLine) {
  std::ostringstream text;
  const SimSummary summary = Play(3, 1, 0, 0, &text);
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
  engine::MemoryStore record;
  record.SetInt("hands_played", 200);
  Setting::UseStore(record);
  engine::Random::Global().Seed(6);
  LocalAds ads([] { return 0.0; });
  RecordingAnalytics analytics;
  SimOptions options;
  options.games = 2;
  options.services = {&ads, &analytics};
  const SimSummary summary = RunTableSim(options);
  EXPECT_EQ(summary.violation, "");
  EXPECT_EQ(summary.games, 2);
  EXPECT_EQ(record.GetInt("have_show_rated3", 0), 1);
}

}  // namespace
