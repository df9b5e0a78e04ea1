/*
 * Writes events through the log into the fixture's folder, then reads the file back as lines and
 * parses each one. Whether anything is written hangs on the shared ServiceFlags::isServiceEnable,
 * so where a test sets the flag among its calls decides how many lines it may expect.
 */
#include "shell/services/event_log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "services_fixture.h"

namespace services_test {
namespace {

using nlohmann::json;

TEST_F(ServicesTest, EventsAreOneWellFormedJsonObjectPerLineOnlyWhileEnabled) {
  EventLog events(folder / "sub" / "events.jsonl",
                  [] { return std::chrono::system_clock::time_point(std::chrono::seconds(100)); });
  ASSERT_TRUE(EventLog::CanWrite(events.File())) << "the folder is made when missing";
  events.LogEvent("show_ads");
  events.LogLevelEnd();
  EXPECT_TRUE(Lines("sub/events.jsonl").empty()) << "nothing before the services are up";

  ServiceFlags::isServiceEnable = true;
  events.LogLevelEnd();
  events.LogEvent("game_win_percent", 0);
  // Unescaped, the newline in this name would split the record in two and break the count of 3
  // below.
  events.LogEvent("odd \"name\"\nwith\ta line break and \xff bad byte", -7);
  const auto lines = Lines("sub/events.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  std::vector<json> parsed;
  for (const std::string& line : lines) {
    // With exceptions off, bad text gives a discarded value, so the assertion can print the line.
    json j = json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    parsed.push_back(j);
  }
  EXPECT_EQ(parsed[0], (json{{"time", 100.0}, {"event", "level_end"}}));
  EXPECT_EQ(parsed[1]["params"], (json{{"value", 0}}));
  EXPECT_EQ(parsed[2]["params"]["value"], -7);
  EXPECT_EQ(parsed[2]["event"].get<std::string>().substr(0, 10), "odd \"name\"");
}

TEST_F(ServicesTest, EventsThatCannotBeWrittenAreDroppedWithOneLine) {
  ServiceFlags::isServiceEnable = true;
  // A plain file where the parent folder belongs makes the folder impossible to create.
  Write("blocker", "a file where a folder should be");
  EventLog events(folder / "blocker" / "events.jsonl");
  EXPECT_FALSE(EventLog::CanWrite(events.File()));
  events.LogLevelStart();
  events.LogLevelEnd();
  int lines = 0;
  for (const std::string& l : host.LogLines()) lines += l.find("analytics") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace services_test
