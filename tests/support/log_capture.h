// Intent: catch the log lines written while a test looks, and give the log back to whoever had it
// on every way out of the test, a failed assertion's early return included.
#pragma once

#include <string>
#include <vector>

#include "engine/log.h"

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::SetLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { engine::SetLogSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;

 private:
  engine::LogSink previous_;
};
