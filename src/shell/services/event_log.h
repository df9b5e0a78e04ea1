// Intent: the game's analytics, kept as one JSON object per line in a file in the player's data
// folder, so what was reported can be read back by any tool and nothing leaves the device.
//
// Rules kept:
// - Nothing is written while the services are not enabled (`ServiceFlags::isServiceEnable`), but
//   the login event, which the start-up sends as the services come up, just before they are
//   marked enabled.
// - A line is {"time": seconds since 1970 UTC, "event": name} with "params" {"value": n} for an
//   event with a value; names are written as given, escaped by the JSON writer, so every line is
//   well-formed JSON whatever the name.
// - Each event is appended and flushed at once, so a crash loses at most the event being written;
//   a file that cannot be opened drops the event with one log line for the first such failure.
// - The predefined events are "login", "tutorial_begin", "level_start" and "level_end"; the value
//   parameter is "value".
// Main thread only.
#pragma once

#include <chrono>
#include <filesystem>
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

  // `now` gives the wall clock; empty: the system's.
  explicit EventLog(std::filesystem::path file,
                    std::function<std::chrono::system_clock::time_point()> now = {});

  bool IsEnabled() const override;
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

  std::filesystem::path file_;
  std::function<std::chrono::system_clock::time_point()> now_;
  bool reportedFailure_ = false;
};
