// Intent: one place where every part of the game writes its diagnostic lines.
//
// The game logic never fails loudly: states that should not happen are written here as one text
// line and play continues. Lines go to standard error unless a sink is installed (tests install one
// to read back what was logged).
#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

// Writes one line (without its newline) to the current sink.
void Log(const std::string& line);

// A line a tester must see, even where the ordinary lines are kept out of sight (a headless run
// shows these on standard error): `Log` of the line after `kWarningPrefix`.
inline constexpr const char* kWarningPrefix = "warning: ";
void Warn(const std::string& line);
bool IsWarning(const std::string& line);

// Replaces the sink; an empty sink restores standard error. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

}  // namespace engine
