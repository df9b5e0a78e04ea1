// Intent: the --trace file of `play` and `sim`, opened before anything runs and checked once the
// run is over, so that a trace that could not be written whole (a full disk, a device that takes
// nothing) fails the run with exit code 1 instead of being lost without a word.
#pragma once

#include <fstream>
#include <string>

namespace app {

// Opens `path` for the trace into `out`; false with `error` set when it cannot be.
bool OpenTrace(const std::string& path, std::ofstream& out, std::string& error);

// Flushes and closes `out` (true at once when it was never opened); false with `error` set when
// any write to it failed. Whatever wrote to `out` must be done with it.
bool CloseTrace(const std::string& path, std::ofstream& out, std::string& error);

}  // namespace app
