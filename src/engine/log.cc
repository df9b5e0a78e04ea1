/*
 * Passes each line to the one installed sink, or to standard error while there is none.
 */
#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
// Built on first use, so logging works even during static initialisation.
LogSink& CurrentSink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void Log(const std::string& line) {
  if (const LogSink& sink = CurrentSink()) {
    sink(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

void Warn(const std::string& line) { Log(kWarningPrefix + line); }

bool IsWarning(const std::string& line) { return line.rfind(kWarningPrefix, 0) == 0; }

LogSink SetLogSink(LogSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace engine
