/*
 * Checks the analytics file by writing events to a temporary folder and parsing the lines back as
 * JSON: what is written, what is dropped, and how the file moves aside as it grows. A log writes
 * nothing until Enable is called, so the tests enable it before they expect lines. Where contents
 * are compared, a clock fixed at 100 s keeps the time field the same on every run.
 */
#include "services/event_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

  events.Enable();
  events.LogLevelEnd();
  events.LogEvent("game_win_percent", 0);
  // The quotes and the newline must be escaped or the event would not stay one JSON line, and 0xff
  // is not valid UTF-8, which the JSON library by default refuses to write.
  events.LogEvent("odd \"name\"\nwith\ta line break and \xff bad byte", -7);
  const auto lines = Lines("sub/events.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  std::vector<json> parsed;
  for (const std::string& line : lines) {
    // With exceptions off, bad text comes back as a discarded value, so the failure can print its
    // line.
    json j = json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    parsed.push_back(j);
  }
  // An event logged without a value has no params at all, while a value of 0 is still written.
  EXPECT_EQ(parsed[0], (json{{"time", 100.0}, {"event", "level_end"}}));
  EXPECT_EQ(parsed[1]["params"], (json{{"value", 0}}));
  EXPECT_EQ(parsed[2]["params"]["value"], -7);
  EXPECT_EQ(parsed[2]["event"].get<std::string>().substr(0, 10), "odd \"name\"");
}

TEST_F(ServicesTest, EventsThatCannotBeWrittenAreDroppedWithOneLine) {
  // A plain file at the parent's path keeps the folder from being made.
  Write("blocker", "a file where a folder should be");
  EventLog events(folder / "blocker" / "events.jsonl");
  events.Enable();
  EXPECT_FALSE(EventLog::CanWrite(events.File()));
  events.LogLevelStart();
  events.LogLevelEnd();
  int lines = 0;
  for (const std::string& l : host.LogLines()) lines += l.find("analytics") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

struct Rotation {
  const char* name;
  int events;
  bool olderKept;
};

TEST_F(ServicesTest, TheFileMovesAsideAtItsSizeKeepingTheNewestEventsAndOneOlderFile) {
  // Each event line is about 57 bytes: {"event":"hand_count","params":{"value":n},"time":100.0}.
  constexpr std::uintmax_t kMax = 500;
  // At 57 bytes a line, eight events take 456 bytes and fit in 500; a ninth would make 513. So 15
  // events need one move, with 8 in the older file and 7 in the new one.
  const Rotation rows[] = {
      {"below the size, one file", 8, false},
      {"past the size once", 15, true},
      {"past it many times", 200, true},
  };
  for (const Rotation& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this, the older file of one row would be counted in the next.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
      // A log opened on a file it left before goes on counting from the file's size.
      EventLog first(folder / "events.jsonl",
                     [] { return std::chrono::system_clock::time_point(std::chrono::seconds(100)); },
                     kMax);
      first.Enable();
      // This is event 0; the loop below starts at 1, so the two logs together write row.events
      // events.
      first.LogEvent("hand_count", 0);
    }
    EventLog events(folder / "events.jsonl",
                    [] { return std::chrono::system_clock::time_point(std::chrono::seconds(100)); },
                    kMax);
    events.Enable();
    for (int i = 1; i < row.events; ++i) events.LogEvent("hand_count", i);

    const auto newest = Lines("events.jsonl");
    const auto older = Lines("events.jsonl.1");
    EXPECT_EQ(std::filesystem::exists(folder / "events.jsonl.1"), row.olderKept);
    EXPECT_LE(std::filesystem::file_size(folder / "events.jsonl"), kMax);
    if (row.olderKept) {
      EXPECT_LE(std::filesystem::file_size(folder / "events.jsonl.1"), kMax);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              row.olderKept ? 2 : 1);
    // Whole lines only, the last event last, and the two files follow on without a gap.
    std::vector<std::string> kept = older;
    kept.insert(kept.end(), newest.begin(), newest.end());
    ASSERT_FALSE(kept.empty());
    const int last = row.events - 1;
    for (size_t i = 0; i < kept.size(); ++i) {
      const json j = json::parse(kept[i], nullptr, false);
      ASSERT_FALSE(j.is_discarded()) << kept[i];
      EXPECT_EQ(j["params"]["value"], last - static_cast<int>(kept.size() - 1 - i));
    }
  }
}

}  // namespace
}  // namespace services_test
