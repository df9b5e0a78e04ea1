/*
 * Drives ServiceSettings::Load with small JSON files and compares the fields, paths and log lines
 * that come out. Load gets two folders: the data folder, which is looked in first, and the shipped
 * resources folder. The first test covers bad values and a bad file, the second which folder wins
 * for each file. The fixture supplies the working folder and the host whose log is searched.
 */
#include "services/service_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services_fixture.h"

namespace services_test {
namespace {

TEST_F(ServicesTest, SettingsOfTheWrongKindKeepTheirDefaultsAndPathsResolveWhereTheyBelong) {
  // The data folder does not exist yet, so this file is read as the shipped one.
  Write("services.json", R"({
    "ads": {"sdk_key": 12, "interstitial_ad_unit_id": "0123456789abcdef"},
    "links": {"privacy_policy": ["https://example.com"]},
    "files": {"analytics": "mine/events.jsonl"},
    "local_interstitial": {"fill": 3.5, "failed_loads": 1.5, "failed_shows": 2, "load_seconds": -4}
  })");
  const auto data = folder / "data";
  const ServiceSettings s = ServiceSettings::Load({data, folder});
  EXPECT_EQ(s.sdkKey, "");
  EXPECT_EQ(s.interstitialAdUnitId, "0123456789abcdef");
  EXPECT_EQ(s.privacyPolicy, "");
  EXPECT_EQ(s.analyticsFile, data / "mine/events.jsonl");
  EXPECT_EQ(s.remoteSettingsFile, folder / "remote_settings.json") << "the shipped one";
  // 3.5 is a number but too large, and comes out as 1; load_seconds likewise goes from -4 to 0.
  // The count 1.5 is of the wrong kind instead, so it is logged below.
  EXPECT_EQ(s.interstitial.fill, 1);
  EXPECT_EQ(s.interstitial.failedLoads, 0);
  EXPECT_EQ(s.interstitial.failedShows, 2);
  EXPECT_EQ(s.interstitial.loadSeconds, 0);
  for (const char* field : {"ads.sdk_key", "links.privacy_policy",
                            "local_interstitial.failed_loads"}) {
    EXPECT_TRUE(host.Logged(std::string(field) + " has the wrong type")) << field;
  }

  std::filesystem::create_directories(data);
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(data / "services.json") << "{ not json";
  const ServiceSettings broken = ServiceSettings::Load({data, folder});
  EXPECT_TRUE(host.Logged("is not a JSON object; defaults used"));
  EXPECT_EQ(broken.interstitial.fill, 1);
  for (const std::string& line : host.LogLines()) {
    EXPECT_EQ(line.find(folder.string()), std::string::npos) << "no path in the log: " << line;
  }
}

// The player's own copy of a file in the data folder is used first, each file on its own: a
// services file of the player's must not hide the shipped remote settings.
TEST_F(ServicesTest, EachFileIsThePlayersCopyWhenThereIsOneElseTheShippedOne) {
  struct Row {
    const char* name;
    bool servicesInData, remoteInData;
  };
  const Row rows[] = {{"shipped files only", false, false},
                      {"the player's services file", true, false},
                      {"the player's remote settings", false, true},
                      {"both the player's", true, true}};
  const ServiceFolders folders{folder / "data", folder / "assets"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both folders are emptied for each row, or a player's file from an earlier row would still
    // win.
    std::filesystem::remove_all(folders.data);
    std::filesystem::remove_all(folders.resources);
    for (const auto& place : {folders.data, folders.resources})
      std::filesystem::create_directories(place);
    // Fills tell the services files apart.
    std::ofstream(folders.resources / "services.json") << R"({"local_interstitial": {"fill": 1}})";
    std::ofstream(folders.resources / "remote_settings.json") << "{}";
    if (row.servicesInData)
      std::ofstream(folders.data / "services.json") << R"({"local_interstitial": {"fill": 0}})";
    if (row.remoteInData) std::ofstream(folders.data / "remote_settings.json") << "{}";

    const ServiceSettings s = ServiceSettings::Load(folders);
    // A fill of 0 can only have come from the player's file, 1 from the shipped one.
    EXPECT_EQ(s.interstitial.fill, row.servicesInData ? 0 : 1);
    EXPECT_EQ(s.remoteSettingsFile,
              (row.remoteInData ? folders.data : folders.resources) / "remote_settings.json");
    EXPECT_EQ(s.analyticsFile, folders.data / "analytics.jsonl");
  }
}

}  // namespace
}  // namespace services_test
