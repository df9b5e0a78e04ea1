#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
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

LogSink SetLogSink(LogSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace engine
