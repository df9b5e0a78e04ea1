/*
 * Keeps three JSON objects apart: the defaults, the last fetched values and the active ones. A
 * fetch replaces the second, activation copies it over the third, and a lookup tries the third and
 * then the defaults. Only the file read runs as a background job; its completion stores the
 * outcome in the members.
 */
#include "services/local_remote_config.h"

#include <ctime>
#include <fstream>

const char* FetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::Pending: return "Pending";
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
  }
  return "Unknown";
}

LocalRemoteConfig::LocalRemoteConfig(BackgroundTasks& tasks, std::filesystem::path file)
    : tasks_(tasks), file_(std::move(file)) {}

void LocalRemoteConfig::SetDefaults(const nlohmann::json& defaults) {
  if (defaults.is_object()) defaults_ = defaults;
}

// Static and free of members, so the background job shares no state with the main thread. Each
// failure returns no values and a reason, which the completion passes on.
LocalRemoteConfig::Read LocalRemoteConfig::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {std::nullopt, "the remote settings file cannot be opened"};
  // With exceptions off, bad syntax or an empty file gives a discarded value instead of a throw.
  nlohmann::json values = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (values.is_discarded()) return {std::nullopt, "the remote settings file is not JSON"};
  if (!values.is_object()) return {std::nullopt, "the remote settings file holds no object"};
  return {std::move(values), {}};
}

void LocalRemoteConfig::FetchAsync(double, std::function<void(const FetchTask&)> done) {
  // The job gets its own copy of the path, while the completion writes through `this`, so this
  // object must still exist when it runs.
  tasks_.Run<Read>([file = file_] { return ReadFile(file); },
                   [this, done = std::move(done)](Read read) {
                     FetchTask task{true, read.error};
                     if (read.values) {
                       fetched_ = std::move(*read.values);
                       status_ = FetchStatus::Success;
                       fetchedAt_ = std::chrono::system_clock::now();
                     } else {
                       status_ = FetchStatus::Failure;
                     }
                     // Called last, so `done` already sees the new status and values.
                     if (done) done(task);
                   });
}

void LocalRemoteConfig::ActivateAsync(std::function<void()> done) {
  tasks_.Post([this, done = std::move(done)] {
    // The copy is made when the posted task runs, so a fetch that finishes between the call and
    // the task is included.
    active_ = fetched_;
    if (done) done();
  });
}

void LocalRemoteConfig::FetchAndActivateAsync() {
  FetchAsync(0, [this](const FetchTask&) {
    if (status_ == FetchStatus::Success) ActivateAsync({});
  });
}

std::string LocalRemoteConfig::LastFetchTime() const {
  if (!fetchedAt_) return "never";
  const std::time_t t = std::chrono::system_clock::to_time_t(*fetchedAt_);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

nlohmann::json LocalRemoteConfig::GetValue(const std::string& key) const {
  // A key fetched with the value null counts as found and hides its default.
  if (auto it = active_.find(key); it != active_.end()) return *it;
  if (auto it = defaults_.find(key); it != defaults_.end()) return *it;
  return nullptr;
}
