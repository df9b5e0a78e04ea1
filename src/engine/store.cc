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
//
// The lock is an advisory lock (flock) on "<file>.lock", held from the store's opening to its end:
// the kernel lets it go when the process dies however it dies, so a killed game never leaves the
// record locked. The browser has no second process and no such locks: there the store writes
// without one.
#include "engine/store.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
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

#if (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#include <sys/file.h>
#define GIN_STORE_LOCKS 1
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

bool ValidKey(std::string_view key) {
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
bool Parse(const std::string& content, MemoryStore::ValueMap* values,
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

// The file a chain of symbolic links ends at (itself when it is none); a loop gives it unchanged.
std::filesystem::path FollowLinks(const std::filesystem::path& file) {
  std::filesystem::path at = file;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) return at;
    const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) return at;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return file;
}

// The whole file, or false with a reason; a missing file reads as empty.
bool ReadWhole(const std::filesystem::path& file, std::string* content, std::string* reason) {
  std::error_code ec;
  content->clear();
  if (!std::filesystem::exists(file, ec)) return true;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    *reason = "size unknown (" + ec.message() + ")";
    return false;
  }
  if (size > kMaxFileBytes) {
    *reason = "larger than 1 MB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *reason = "cannot be opened";
    return false;
  }
  content->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

size_t HashOf(const std::string& content) { return std::hash<std::string>{}(content); }

// Why a write failed, in words a player can act on.
std::string Reason(int error) {
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "the disk is full";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "the game may not write to its data folder";
    default: {
      std::string text = std::strerror(error);
      if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
      return text;
    }
  }
}

#ifdef GIN_STORE_LOCKS
constexpr const char* kInUse = "another copy of the game is using it";
#endif

}  // namespace

FileStore::FileStore(std::filesystem::path file, StoreAccess access)
    : file_(std::move(file)), target_(FollowLinks(file_)), access_(access) {
  if (access_ == StoreAccess::kReadWrite) {
    // Taken before the file is read, so every value read here is one no other copy will change.
    int ignored = 0;
    HoldLock(&ignored);
  }
  Load();
}

FileStore::~FileStore() {
  if (failing_) Save();
#ifdef GIN_STORE_POSIX
  if (lockFd_ >= 0) ::close(lockFd_);
#endif
}

void FileStore::SetInt(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  // Nothing changed: the file says so already, or the next change (or the store's end) will try
  // again to save it. A caller writing back many values must not rewrite the file for each.
  if (it != values_.end() && it->second == value) return;
  Put(key, value);
  if (!ValidKey(key)) {
    Log("store: key '" + std::string(key) + "' cannot be written to " + file_.string() +
        " (letters, digits and _.- only); kept for this run only");
    return;
  }
  Save();
}

void FileStore::SetProblemHandler(StoreProblemHandler handler) {
  handler_ = std::move(handler);
  if (failing_ && handler_) handler_(problem_);
}

void FileStore::Load() {
  values_.clear();
  std::string reason;
  std::string content;
  ValueMap parsed;
  const bool read = ReadWhole(target_, &content, &reason);
  seen_ = HashOf(content);
  loaded_ = true;
  if (read && content.empty() && reason.empty()) {
    std::error_code ec;
    if (!std::filesystem::exists(target_, ec)) return;  // first run: defaults, nothing to say
  }
  if (read && Parse(content, &parsed, &reason)) {
    values_ = std::move(parsed);
    Changed();
    return;
  }

  SetAside(reason);
}

void FileStore::SetAside(const std::string& reason) {
  values_.clear();
  Changed();
  // The copy that holds the file sets it aside for a human to look at; anyone else leaves it to
  // that copy. Either way the defaults are used.
  std::string fate = "left as it is";
  if (HoldsFile()) {
    std::error_code ec;
    const std::filesystem::path aside = FreeCorruptName(target_);
    std::filesystem::rename(target_, aside, ec);
    fate = ec ? "could not set it aside (" + ec.message() + ")" : "set aside as " + aside.string();
    seen_ = HashOf({});
  }
  Log("store: " + file_.string() + " could not be read (" + reason + "); " + fate +
      "; defaults used");
}

bool FileStore::HoldsFile() const {
#ifdef GIN_STORE_LOCKS
  return MayWrite() && lockFd_ >= 0;
#else
  return MayWrite();
#endif
}

bool FileStore::HoldLock(int* error) {
#ifdef GIN_STORE_LOCKS
  if (lockFd_ >= 0) return true;
  if (inUse_) return false;
  std::error_code ec;
  const std::filesystem::path folder = target_.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::filesystem::path lock = target_;
  lock += ".lock";
  // Not inherited by a program the game starts (a browser for a link), which could outlive it.
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = errno;
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int failure = errno;
    // A file system that keeps no locks at all: one copy writing unlocked beats none writing.
    if (failure != ENOLCK && failure != ENOSYS && failure != EOPNOTSUPP) {
      ::close(fd);
      if (failure == EWOULDBLOCK) {
        inUse_ = true;
        Failed(kInUse);
      }
      *error = failure;
      return false;
    }
  }
  lockFd_ = fd;
  // Taken only after the values were read (the folder could not be written then): a file that
  // changed in between was written by another copy, and these values would overwrite its hands.
  std::string content, reason;
  if (loaded_ && (!ReadWhole(target_, &content, &reason) || HashOf(content) != seen_)) {
    ::close(lockFd_);
    lockFd_ = -1;
    inUse_ = true;
    Failed(kInUse);
    return false;
  }
  return true;
#else
  (void)error;
  return true;
#endif
}

void FileStore::Failed(const std::string& why) {
  if (failing_) return;
  failing_ = true;
  problem_ = why;
  Log("store: cannot save " + file_.string() + " (" + why + "); the values are kept for this run" +
      (inUse_ ? std::string() : " and saved at the next write that works"));
  if (handler_) handler_(why);
}

void FileStore::Saved() {
  if (!failing_) return;
  failing_ = false;
  problem_.clear();
  Log("store: " + file_.string() + " is saved again");
}

void FileStore::Save() {
  if (!MayWrite()) return;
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
  // The next start would set such a file aside and lose the whole record: keep the old one.
  if (text.size() > kMaxFileBytes) {
    Failed("the record has grown past 1 MB");
    return;
  }
  int error = 0;
  if (!HoldLock(&error)) {
    if (!inUse_) Failed(Reason(error));
    return;
  }

  std::error_code ec;
  const std::filesystem::path folder = target_.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::filesystem::path temp = target_;
  temp += ".tmp";

  std::FILE* f = std::fopen(temp.string().c_str(), "wb");
  if (!f) {
    Failed(Reason(errno));
    return;
  }
  // The first failure's cause: a full disk may show only at the flush or the sync.
  int failure = 0;
  const auto check = [&failure](bool ok) {
    if (!ok && failure == 0) failure = errno != 0 ? errno : EIO;
  };
  errno = 0;
  check(std::fwrite(text.data(), 1, text.size(), f) == text.size());
  check(std::fflush(f) == 0);
#ifdef GIN_STORE_POSIX
  check(::fsync(::fileno(f)) == 0);
#endif
  check(std::fclose(f) == 0);
  if (failure != 0) {
    std::filesystem::remove(temp, ec);
    Failed(Reason(failure));
    return;
  }
  std::filesystem::rename(temp, target_, ec);
  if (ec) {
    const int renameFailure = ec.value();
    std::filesystem::remove(temp, ec);
    Failed(Reason(renameFailure));
    return;
  }
  seen_ = HashOf(text);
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
  Saved();
}

}  // namespace engine
