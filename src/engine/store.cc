// FileStore: the player's values in one text file, replaced atomically on every write.
//
// File format (text, one entry a line):
//   gin-store 1
//   <key> <decimal int32>
//   ...
//   end
// The closing "end" line tells a complete file from a truncated one (a file with no keys is still
// two lines, so an empty file is never a valid store). Keys are 1..64 characters of letters, digits
// and "_.-". A write goes to "<file>.tmp" in the same folder, is flushed and fsync'ed, then renamed
// over the old file: a crash leaves either the old or the new file whole. A file that cannot be read
// is renamed to "<file>.corrupt-<n>" (the first n free), one line is logged and the defaults are used.
#include "engine/store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>

#include "engine/log.h"

#if defined(__unix__) || defined(__APPLE__) || defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>
#define GIN_STORE_POSIX 1
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

constexpr const char* kHeader = "gin-store 1";
constexpr const char* kFooter = "end";
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
constexpr size_t kMaxKeyLength = 64;

bool ValidKey(const std::string& key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  for (char c : key) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Strict decimal int32: optional '-', digits only, within range.
bool ParseInt32(const std::string& text, int32_t* out) {
  if (text.empty() || text.size() > 11) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (size_t k = i; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
  }
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  *out = static_cast<int32_t>(v);
  return true;
}

// Parses the whole content; on failure returns false with a reason.
bool Parse(const std::string& content, std::map<std::string, int32_t>* values,
           std::string* reason) {
  if (content.empty()) {
    *reason = "empty";
    return false;
  }
  if (content.find('\0') != std::string::npos) {
    *reason = "binary content";
    return false;
  }
  std::istringstream in(content);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) {
    *reason = "no header";
    return false;
  }
  bool closed = false;
  int lineNo = 1;
  while (std::getline(in, line)) {
    ++lineNo;
    if (closed) {
      *reason = "text after the end line";
      return false;
    }
    if (line == kFooter) {
      closed = true;
      continue;
    }
    size_t space = line.find(' ');
    if (space == std::string::npos) {
      *reason = "line " + std::to_string(lineNo) + " is not 'key value'";
      return false;
    }
    std::string key = line.substr(0, space);
    std::string value = line.substr(space + 1);
    int32_t v = 0;
    if (!ValidKey(key)) {
      *reason = "line " + std::to_string(lineNo) + " has a bad key";
      return false;
    }
    if (!ParseInt32(value, &v)) {
      *reason = "line " + std::to_string(lineNo) + " has a value that is not a 32-bit integer";
      return false;
    }
    (*values)[key] = v;
  }
  if (!closed) {
    *reason = "truncated (no end line)";
    return false;
  }
  return true;
}

std::filesystem::path FreeCorruptName(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = file;
    candidate += ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(candidate, ec)) return candidate;
  }
}

}  // namespace

FileStore::FileStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void FileStore::SetInt(const std::string& key, int32_t value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;  // the file already says so
  values_[key] = value;
  if (!ValidKey(key)) {
    Log("store: key '" + key + "' cannot be written to " + file_.string() +
        " (letters, digits and _.- only); kept for this run only");
    return;
  }
  Save();
}

void FileStore::Load() {
  values_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;  // first run: defaults, nothing to say

  std::string reason;
  std::string content;
  const std::uintmax_t size = std::filesystem::file_size(file_, ec);
  if (ec) {
    reason = "size unknown (" + ec.message() + ")";
  } else if (size > kMaxFileBytes) {
    reason = "larger than 1 MB";
  } else {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
      reason = "cannot be opened";
    } else {
      content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  std::map<std::string, int32_t> parsed;
  if (reason.empty() && Parse(content, &parsed, &reason)) {
    values_ = std::move(parsed);
    return;
  }

  // Unreadable: set it aside for a human to look at, and start from the defaults.
  const std::filesystem::path aside = FreeCorruptName(file_);
  std::filesystem::rename(file_, aside, ec);
  Log("store: " + file_.string() + " could not be read (" + reason + "); " +
      (ec ? "could not set it aside (" + ec.message() + ")" : "set aside as " + aside.string()) +
      "; defaults used");
}

void FileStore::Save() const {
  std::string text = std::string(kHeader) + "\n";
  for (const auto& [key, value] : values_) {
    if (!ValidKey(key)) continue;
    text += key;
    text += ' ';
    text += std::to_string(value);
    text += '\n';
  }
  text += kFooter;
  text += '\n';

  std::error_code ec;
  const std::filesystem::path folder = file_.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::filesystem::path temp = file_;
  temp += ".tmp";

  std::FILE* f = std::fopen(temp.string().c_str(), "wb");
  if (!f) {
    Log("store: cannot write " + temp.string() + " (" + std::strerror(errno) +
        "); the values are kept for this run only");
    return;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
#ifdef GIN_STORE_POSIX
  ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    Log("store: writing " + temp.string() + " failed; the old file is kept");
    std::filesystem::remove(temp, ec);
    return;
  }
  std::filesystem::rename(temp, file_, ec);
  if (ec) {
    Log("store: cannot replace " + file_.string() + " (" + ec.message() + "); the old file is kept");
    std::filesystem::remove(temp, ec);
    return;
  }
#ifdef GIN_STORE_POSIX
  // Make the rename itself durable: sync the folder's entry list (best effort).
  const std::string dir = folder.empty() ? std::string(".") : folder.string();
  int fd = ::open(dir.c_str(), O_RDONLY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#endif
#ifdef __EMSCRIPTEN__
  // In the browser the file lives in memory until the page writes it back to IndexedDB.
  EM_ASM(if (Module.persistData) Module.persistData(););
#endif
}

}  // namespace engine
