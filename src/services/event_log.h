// Intent: the game's analytics, kept as one JSON object per line in a file in the player's data
// folder, so what was reported can be read back by any tool and nothing leaves the device.
//
// Rules kept:
// - Nothing is written until the start-up has found the services available and called `Enable()`,
//   but the login event, which the start-up sends as the services come up, just before it enables
//   them. Each log has its own switch, so no run or test leaves it set for another.
// - A line is {"time": seconds since 1970 UTC, "event": name} with "params" {"value": n} for an
//   event with a value; names are written as given, escaped by the JSON writer, so every line is
//   well-formed JSON whatever the name.
// - Each event is appended and flushed at once, so a crash loses at most the event being written;
//   a file that cannot be opened drops the event with one log line for the first such failure.
//   The file stays open between events (a run logs several every hand, and opening it for each
//   cost more than writing it); one that failed is opened again for the next event.
// - The file is bounded: a line that would take it past `maxBytes` first moves it to
//   "<file>.1" (replacing the one there), so the newest events and one older file are kept and
//   the folder never holds much more than twice `maxBytes` of them. Every file holds whole lines.
// - The predefined events are "login", "tutorial_begin", "level_start" and "level_end"; the value
//   parameter is "value".
// Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "table/services.h"

class EventLog : public Analytics {
 public:
  static constexpr const char* EventLogin = "login";
  static constexpr const char* EventTutorialBegin = "tutorial_begin";
  static constexpr const char* EventLevelStart = "level_start";
  static constexpr const char* EventLevelEnd = "level_end";
  static constexpr const char* ParameterValue = "value";

  // About 2,600 hands of events.
  static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

  // `now` gives the wall clock; empty: the system's.
  explicit EventLog(std::filesystem::path file,
                    std::function<std::chrono::system_clock::time_point()> now = {},
                    std::uintmax_t maxBytes = kMaxBytes);

  bool IsEnabled() const override { return enabled_; }
  void Enable() { enabled_ = true; }
  void LogLogin() { Write(EventLogin, nullptr); }
  void LogTutorialBegin() override { Send(EventTutorialBegin, nullptr); }
  void LogLevelStart() override { Send(EventLevelStart, nullptr); }
  void LogLevelEnd() override { Send(EventLevelEnd, nullptr); }
  void LogEvent(const std::string& name) override { Send(name, nullptr); }
  void LogEvent(const std::string& name, int32_t value) override { Send(name, value); }

  // Whether the file can be appended to (made, with its folder, when missing).
  static bool CanWrite(const std::filesystem::path& file);
  const std::filesystem::path& File() const { return file_; }

 private:
  void Send(const std::string& name, const nlohmann::json& value);
  void Write(const std::string& name, const nlohmann::json& value);
  // Moves a file too full for `incoming` more bytes aside as the older one.
  void MakeRoomFor(std::uintmax_t incoming);

  std::filesystem::path file_;
  std::function<std::chrono::system_clock::time_point()> now_;
  std::uintmax_t maxBytes_;
  std::uintmax_t size_ = 0;  // of the file as this log found it, plus what it appended
  std::ofstream out_;        // open once the first event is written, until the file moves aside
  bool reportedFailure_ = false;
  bool enabled_ = false;
};
