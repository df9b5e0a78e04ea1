// Intent: remote settings served from a JSON file, read off the frame, so the game can be tuned
// without a new build and a slow or missing file never stalls play.
//
// Rules kept:
// - A fetch reads the whole file as one JSON object through the background tasks; a missing file,
//   one that is not JSON or not an object fails the fetch (status Failure, reason in the task) and
//   keeps what was fetched before. The cache expiration is accepted and not used: every fetch reads.
// - Activation copies the last fetched values into force; reads see them from then on.
// Main thread only, but for the file read itself.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "services/background_tasks.h"
#include "services/remote_config.h"

class LocalRemoteConfig : public RemoteConfig {
 public:
  LocalRemoteConfig(BackgroundTasks& tasks, std::filesystem::path file);

  void SetDefaults(const nlohmann::json& defaults) override;
  void FetchAsync(double cacheExpirationSeconds,
                  std::function<void(const FetchTask&)> done) override;
  void ActivateAsync(std::function<void()> done) override;
  void FetchAndActivateAsync() override;
  FetchStatus LastFetchStatus() const override { return status_; }
  std::string LastFetchTime() const override;
  nlohmann::json GetValue(const std::string& key) const override;

 private:
  struct Read {
    std::optional<nlohmann::json> values;
    std::string error;
  };
  static Read ReadFile(const std::filesystem::path& file);

  BackgroundTasks& tasks_;
  std::filesystem::path file_;
  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json fetched_ = nlohmann::json::object();
  nlohmann::json active_ = nlohmann::json::object();
  FetchStatus status_ = FetchStatus::Pending;
  std::optional<std::chrono::system_clock::time_point> fetchedAt_;
};
