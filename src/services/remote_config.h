// Intent: the remote configuration service as the game's start-up sees it: defaults given by the
// game, a fetch of the served values, their activation, and values read by key.
//
// Rules kept:
// - A value read by key is the activated fetched value when there is one, else the default the
//   game gave, else null. Fetched values take effect only when activated.
// - Completions of `FetchAsync` and `ActivateAsync` run on the main thread, never inside the call.
// - `LastFetchStatus()` describes the last fetch that finished.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

enum class FetchStatus { Pending, Success, Failure };

const char* FetchStatusName(FetchStatus status);

// What a finished (or abandoned) fetch hands to its completion.
struct FetchTask {
  bool isCompleted = false;
  std::string error;  // why it failed, when it did; never holds a secret
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  // `defaults`: an object of key to value.
  virtual void SetDefaults(const nlohmann::json& defaults) = 0;
  virtual void FetchAsync(double cacheExpirationSeconds,
                          std::function<void(const FetchTask&)> done) = 0;
  virtual void ActivateAsync(std::function<void()> done) = 0;
  virtual void FetchAndActivateAsync() = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  // When the last successful fetch finished, as text for the log ("never" before one).
  virtual std::string LastFetchTime() const = 0;
  virtual nlohmann::json GetValue(const std::string& key) const = 0;
};
