/*
 * Runs the services as a whole, from settings files in a temporary folder up to adverts shown and
 * closed in a headless world. The settings are read on construction, so a test writes its files
 * first; starting then fetches the remote values, which reach the table's rules and the advert
 * interval. Identifiers from the settings are also looked for in the log and the event file, where
 * they must not appear.
 */
#include "services/game_services.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/ad_manager.h"
#include "services/data_manager.h"
#include "services_fixture.h"

namespace services_test {
namespace {

const std::string kKey = "Ab-" + std::string(83, 'z');
const std::string kUnit = "0123456789abcdef";

class GameServicesTest : public ServicesTest {
 protected:
  // These settings name remote.json for the remote values and events.jsonl for the events, so the
  // tests must use those names.
  void WriteSettings(const std::string& key, const std::string& unit) {
    nlohmann::json settings = {
        {"ads", {{"sdk_key", key}, {"interstitial_ad_unit_id", unit}}},
        {"links", {{"privacy_policy", "https://example.com/p"}, {"email_url", "a@example.com"}}},
        {"files", {{"remote_settings", "remote.json"}, {"analytics", "events.jsonl"}}},
        {"local_interstitial", {{"load_seconds", 0.5}}}};
    Write("services.json", settings.dump());
  }
  // Searches the host's log as well as the event file, and prints the line that holds the secret.
  void ExpectNeverLogged(const std::string& secret) {
    for (const std::string& line : host.LogLines()) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    for (const std::string& line : Lines("events.jsonl")) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
};

TEST_F(GameServicesTest, ARunStartsOnceAppliesRemoteValuesAndServesAdverts) {
  WriteSettings(kKey, kUnit);
  Write("remote.json", R"({"ad_interval": 2, "min_out_count": 4})");
  GameServices services(world(), {folder, folder});
  EXPECT_EQ(services.Links().PrivacyPolicy, "https://example.com/p");
  EXPECT_EQ(services.Ads().interstitialAdUnitId, kUnit);
  services.StartOnce();
  // The second call must change nothing; the single login counted below shows it.
  services.StartOnce();
  // The fetch ends some time after the start, so the remote values are checked once its line is in
  // the log.
  ASSERT_TRUE(StepUntil([&] { return host.Logged("Fetch completed."); }));
  EXPECT_EQ(services.ForTable().rules->minOutCount, 4);
  EXPECT_FLOAT_EQ(services.Ads().insterstitialAdCD, 2);
  EXPECT_EQ(Lines("events.jsonl").size(), 1u) << "one login for the run";

  ASSERT_TRUE(StepUntil([&] { return services.Ads().IsAdReady(); }));
  TableServices table = services.ForTable();
  EXPECT_TRUE(table.analytics->IsEnabled());
  table.ads->ShowAd();
  table.analytics->LogEvent("show_ads");
  ASSERT_NE(services.Interstitial().CloseButton(), nullptr);
  // The close control does not respond until its count-down is over, so that time passes before
  // the press.
  host.StepSeconds(LocalInterstitial::kCloseDelaySeconds);
  host.Press(*services.Interstitial().CloseButton());
  // Closing loads the next advert, so one becomes ready again without another start.
  ASSERT_TRUE(StepUntil([&] { return services.Ads().IsAdReady(); }));
  ExpectNeverLogged(kKey);
  ExpectNeverLogged(kUnit);
}

TEST_F(GameServicesTest, APlayersServicesFileLeavesTheShippedRemoteSettingsInForce) {
  const ServiceFolders folders{folder / "data", folder / "assets"};
  std::filesystem::create_directories(folders.data);
  std::filesystem::create_directories(folders.resources);
  // The settings come from this file in the data folder, but neither settings file names the
  // remote one, so the default name must still be found among the resources.
  std::ofstream(folders.data / "services.json") << R"({"local_interstitial": {"fill": 0}})";
  std::ofstream(folders.resources / "services.json") << "{}";
  std::ofstream(folders.resources / "remote_settings.json") << R"({"min_out_count": 2})";
  GameServices services(world(), folders);
  services.StartOnce();
  // A warning ends the wait too, so a failed fetch is reported with its own line.
  ASSERT_TRUE(StepUntil([&] { return host.Logged("Fetch completed.") || host.Logged("warning"); }));
  EXPECT_FALSE(host.Logged("warning")) << host.LogLines().back();
  EXPECT_EQ(services.ForTable().rules->minOutCount, 2);
}

// A demo's start is done before its first frame, and its adverts follow the game's clock, so a
// seeded demo plays the same however fast the disk and the machine are.
TEST_F(GameServicesTest, ADemoStartsSettledAndSpacesItsAdvertsByGameTime) {
  WriteSettings(kKey, kUnit);
  // An interval of 0.5 min is 30 s: 29 s after the recorded advert is too soon, and 29 + 2 = 31 s
  // is enough.
  Write("remote.json", R"({"ad_interval": 0.5, "min_out_count": 4})");
  GameServices services(world(), {folder, folder}, GameServices::AdClock::GameTime);
  services.StartAndSettle();
  EXPECT_TRUE(host.Logged("Fetch completed.")) << "no frame has run";
  EXPECT_EQ(services.ForTable().rules->minOutCount, 4);
  AdManager& ads = services.Ads();
  EXPECT_TRUE(ads.HasOverTime()) << "the first advert is never held back";
  ads.RecordAdTime();
  host.StepSeconds(29);
  EXPECT_FALSE(ads.HasOverTime());
  host.StepSeconds(2);
  EXPECT_TRUE(ads.HasOverTime()) << "30 s of game time have passed";
}

TEST_F(GameServicesTest, MalformedIdentifiersAreDroppedWithoutBeingWritten) {
  const std::string badKey = "not-a-key-secret-value";
  // Sixteen hex digits like kUnit, but with capitals, which is enough to have it dropped.
  const std::string badUnit = "ABCDEF0123456789";
  WriteSettings(badKey, badUnit);
  GameServices services(world(), {folder, folder});
  EXPECT_TRUE(host.Logged("advert SDK key is malformed"));
  EXPECT_TRUE(host.Logged("advert unit identifier is malformed"));
  EXPECT_EQ(services.Ads().interstitialAdUnitId, "");
  ExpectNeverLogged(badKey);
  ExpectNeverLogged(badUnit);
}

TEST_F(GameServicesTest, MissingSettingsFileLeavesAPlayableGame) {
  {
    // No services.json is written in this test, so the defaults alone must bring an advert.
    GameServices services(world(), {folder, folder / "nowhere"});
    EXPECT_TRUE(host.Logged("cannot be read; defaults used"));
    services.StartOnce();
    ASSERT_TRUE(StepUntil([&] { return services.Ads().IsAdReady(); }));
  }
  // The services are destroyed but the world goes on: a timer or callback of theirs left behind in
  // it could run now.
  host.Step(3);  // the world plays on with nothing of the services left to reach
}

}  // namespace
}  // namespace services_test
