// Intent: bring up analytics and the remote settings once per run, and put the remote tuning
// values into force when they arrive, leaving the game fully playable on its built-in values
// whenever any of it fails.
//
// Rules kept:
// - First the analytics' dependency check runs off the frame. Unless it reports "Available", the
//   services stay disabled: one line "Could not resolve all Service dependencies: {status}", no
//   event, no fetch, the built-in values (interval 1 minute, earliest knock 3) stay in force.
// - Otherwise, on the main thread: the login event, the defaults "ad_interval" = 1.2 and
//   "min_out_count" = 2 given to the remote settings, a fetch with no cache, and then the services
//   are marked enabled.
// - `FetchComplete`: an unfinished task logs "Retrieval hasn't finished."; a fetch that did not
//   succeed logs "FetchComplete was unsuccessful\nLastFetchStatus: {status}" and a warning with
//   the reason (a tester trying a settings file must see that it was not read); otherwise the
//   values are activated, and when that is done: "Remote data loaded and ready for use. Last fetch time
//   {time}.", one more fetch-and-activate started without waiting, the two values applied, then
//   "ad cd = {interval}", "MinOut = {count}" and "Fetch completed.".
// - A value read that is not a number of its kind, negative or absurd (an interval over a day, an
//   earliest knock past the number of discards a hand can hold) is not applied: one log line, and
//   the value in force stays.
// Main thread only, but for the dependency check itself.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/background_tasks.h"
#include "services/remote_config.h"
#include "table/services.h"

class AdManager;
class EventLog;

enum class DependencyStatus { Available, DataFolderUnwritable };

const char* DependencyStatusName(DependencyStatus status);

class ServiceStartup {
 public:
  static constexpr double kRemoteAdInterval = 1.2;
  static constexpr int kRemoteMinOutCount = 2;
  static constexpr double kMaxAdIntervalMinutes = 24 * 60;
  // A hand's stock holds 31 cards, so no seat ever makes more discards than that.
  static constexpr int kMaxMinOutCount = 31;

  struct Parts {
    BackgroundTasks& tasks;
    EventLog& analytics;
    RemoteConfig& remote;
    AdManager& ads;
    // Where the remote rules of play are put in force.
    RemoteRules& rules;
    // Runs off the frame.
    std::function<DependencyStatus()> checkDependencies;
  };

  explicit ServiceStartup(Parts parts) : p_(std::move(parts)) {}

  void Start();
  void FetchComplete(const FetchTask& fetchTask);

 private:
  void DependenciesChecked(DependencyStatus status);
  void Activated();
  void ApplyAdInterval(const nlohmann::json& value);
  void ApplyMinOutCount(const nlohmann::json& value);

  Parts p_;
};
