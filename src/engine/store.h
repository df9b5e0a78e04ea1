// Intent: keep the player's values between runs as signed 32-bit integers by key.
//
// Every read names its default, returned while the key has never been written. `FileStore` keeps
// the values in one file in the player's data folder and replaces that file atomically on every
// write, so a crash at any moment loses nothing written before; a file it cannot read is set aside
// (renamed), one line is logged and the defaults are used. `MemoryStore` serves tests and `sim`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Store {
 public:
  virtual ~Store() = default;
  virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
};

class MemoryStore : public Store {
 public:
  int32_t GetInt(const std::string& key, int32_t defaultValue) const override {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
  }
  void SetInt(const std::string& key, int32_t value) override { values_[key] = value; }
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  const std::map<std::string, int32_t>& Values() const { return values_; }

 protected:
  std::map<std::string, int32_t> values_;
};

// The values live in memory and in `file`; every SetInt rewrites the file atomically.
class FileStore : public MemoryStore {
 public:
  explicit FileStore(std::filesystem::path file);
  void SetInt(const std::string& key, int32_t value) override;
  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();
  void Save() const;
  std::filesystem::path file_;
};

}  // namespace engine
