#include "app/trace_file.h"

#include "engine/quote.h"

namespace app {

bool OpenTrace(const std::string& path, std::ofstream& out, std::string& error) {
  out.open(path);
  if (out) return true;
  error = "cannot write the trace to " + engine::Quote(path);
  return false;
}

bool CloseTrace(const std::string& path, std::ofstream& out, std::string& error) {
  if (!out.is_open()) return true;
  out.flush();
  // A failed write sets the stream's bad bit and it stays set, so this sees every one of them.
  const bool written = static_cast<bool>(out);
  out.close();
  if (written && !out.fail()) return true;
  error = "the trace could not be written whole to " + engine::Quote(path) + " (is the disk full?)";
  return false;
}

}  // namespace app
