/*
 * Loads service settings from small JSON files and checks what each bad value falls back to, where
 * file paths end up and what is logged. One test runs both loads, so the log it searches last
 * holds the lines of both.
 */
#include "shell/services/service_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "services_fixture.h"

namespace services_test {
namespace {

TEST_F(ServicesTest, SettingsOfTheWrongKindKeepTheirDefaultsAndPathsResolveWhereTheyBelong) {
  Write("services.json", R"({
    "ads": {"sdk_key": 12, "interstitial_ad_unit_id": "0123456789abcdef"},
    "links": {"privacy_policy": ["https://example.com"]},
    "files": {"analytics": "mine/events.jsonl"},
    "local_interstitial": {"fill": 3.5, "failed_loads": 1.5, "failed_shows": 2, "load_seconds": -4}
  })");
  const auto data = folder / "data";
  const ServiceSettings s = ServiceSettings::Load(folder / "services.json", data);
  EXPECT_EQ(s.sdkKey, "");
  EXPECT_EQ(s.interstitialAdUnitId, "0123456789abcdef");
  EXPECT_EQ(s.privacyPolicy, "");
  // A relative path given in the file is joined to the data folder, not to the settings' own
  // folder.
  EXPECT_EQ(s.analyticsFile, data / "mine/events.jsonl");
  EXPECT_EQ(s.remoteSettingsFile, folder / "remote_settings.json") << "beside the settings";
  // Out of range, 3.5 is held to 1 and -4 seconds to 0. A count must be whole, so 1.5 is a wrong
  // type and gives 0, while 2 is taken.
  EXPECT_EQ(s.interstitial.fill, 1);
  EXPECT_EQ(s.interstitial.failedLoads, 0);
  EXPECT_EQ(s.interstitial.failedShows, 2);
  EXPECT_EQ(s.interstitial.loadSeconds, 0);
  for (const char* field : {"ads.sdk_key", "links.privacy_policy",
                            "local_interstitial.failed_loads"}) {
    EXPECT_TRUE(host.Logged(std::string(field) + " has the wrong type")) << field;
  }

  Write("broken.json", "{ not json");
  const ServiceSettings broken = ServiceSettings::Load(folder / "broken.json", data);
  EXPECT_TRUE(host.Logged("is not a JSON object; defaults used"));
  EXPECT_EQ(broken.interstitial.fill, 1);
  for (const std::string& line : host.LogLines()) {
    EXPECT_EQ(line.find(folder.string()), std::string::npos) << "no path in the log: " << line;
  }
}

}  // namespace
}  // namespace services_test
