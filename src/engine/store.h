// Intent: keep the player's values between runs as signed 32-bit integers by key.
//
// Every read names its default, returned while the key has never been written. `FileStore` keeps
// the values in one file in the player's data folder and replaces that file atomically on every
// write, so a crash at any moment loses nothing written before; a file it cannot read is set aside
// (renamed), one line is logged and the defaults are used. `MemoryStore` serves tests and `sim`.
//
// Rules kept:
// - One copy of the game writes a file at a time: a `FileStore` that may write holds the file's
//   lock for its whole life, and a second one opened on the same file (another copy of the game,
//   in this process or another) reads the values and keeps its changes in memory only. Interleaved
//   writers would each rewrite the file from their own counts and lose the other's hands.
// - A save that fails keeps the values in memory, and every later write saves them all again.
//   The store knows nothing of screens: it tells whoever listens, through `SetProblemHandler`, once
//   when its values stop reaching the disk, with the reason in a player's words.
// - A file is never written that the reader would refuse (larger than 1 MB): the old file stays.
// - A store file that is a symbolic link is written through to the file it points at.
// - A read-only `FileStore` (a tool that only shows the record) never writes, renames or locks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Takes the reason, e.g. "the disk is full", "another copy of the game is using it".
using StoreProblemHandler = std::function<void(const std::string& why)>;

class Store {
 public:
  virtual ~Store() = default;
  // Keys are looked up as they are given (a key's text, a literal): a read builds no string.
  virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  // Called when the values stop reaching the disk: once for a run of failed saves (again only after
  // a save has worked in between), and at once when set while such a problem stands. A store that
  // keeps nothing on disk never calls it.
  virtual void SetProblemHandler(StoreProblemHandler handler) { (void)handler; }
  // Moves on with every change of a value: a value read at one count still stands while it holds.
  uint64_t Changes() const { return changes_; }

 protected:
  void Changed() { ++changes_; }

 private:
  uint64_t changes_ = 0;
};

class MemoryStore : public Store {
 public:
  using ValueMap = std::map<std::string, int32_t, std::less<>>;
  int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
  }
  void SetInt(std::string_view key, int32_t value) override { Put(key, value); }
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  const ValueMap& Values() const { return values_; }

 protected:
  void Put(std::string_view key, int32_t value) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
    Changed();
  }
  ValueMap values_;
};

enum class StoreAccess {
  kReadWrite,  // the game: holds the file for the run and saves every change
  kReadOnly,   // a tool that shows the record: changes stay in memory, the file is left as it is
};

// The values live in memory and in `file`; every SetInt rewrites the file atomically.
class FileStore : public MemoryStore {
 public:
  explicit FileStore(std::filesystem::path file, StoreAccess access = StoreAccess::kReadWrite);
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;
  // Saves once more what a failed save left unsaved, then lets the file go.
  ~FileStore() override;

  void SetInt(std::string_view key, int32_t value) override;
  void SetProblemHandler(StoreProblemHandler handler) override;
  const std::filesystem::path& File() const { return file_; }
  // For a file that reads but whose values make no sense to their user: set aside as an
  // unreadable file is, with one log line giving `reason`, and the defaults used from now on.
  void SetAside(const std::string& reason);
  // Whether this store's changes can reach the file: false for a read-only store and for a
  // second copy on a file another one holds.
  bool MayWrite() const { return access_ == StoreAccess::kReadWrite && !inUse_; }

 private:
  void Load();
  void Save();
  // Takes the file's lock when it is not held yet; false when it cannot be had (with `problem_`
  // set when another copy holds it).
  bool HoldLock(int* error);
  // Whether this store may set the file aside: it writes, and no other copy can be reading it.
  bool HoldsFile() const;
  void Failed(const std::string& why);
  void Saved();

  std::filesystem::path file_;
  std::filesystem::path target_;  // `file_` with its symbolic links followed
  StoreAccess access_;
  int lockFd_ = -1;
  bool inUse_ = false;    // another copy holds the file: nothing is written this run
  bool failing_ = false;  // the last save did not reach the disk
  bool loaded_ = false;
  size_t seen_ = 0;       // hash of the file's content as this store last read or wrote it
  std::string problem_;
  StoreProblemHandler handler_;
};

}  // namespace engine
