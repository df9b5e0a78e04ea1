/*
 * Runs the start-up as a chain of callbacks: dependency check, fetch, activation, then applying
 * the two values to the advert manager and the rules of play. Each link starts the next only on
 * success, so a failure ends the chain with the values in force untouched. The callbacks hold
 * `this`, so the object and the parts it refers to must outlive the whole chain.
 */
#include "services/service_startup.h"

#include <sstream>

#include "engine/log.h"
#include "services/ad_manager.h"
#include "services/event_log.h"

namespace {

// Names of the remote settings, as the remote configuration knows them.
constexpr const char* kAdInterval = "ad_interval";
constexpr const char* kMinOutCount = "min_out_count";

// Stream formatting keeps the log short: 1.2f prints as "1.2", where `std::to_string` would give
// "1.200000".
template <class T>
std::string Text(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

void Reject(const char* key, const char* why, const std::string& kept) {
  engine::Log(std::string("remote ") + key + " " + why + "; " + kept + " stays in force");
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::DataFolderUnwritable: return "DataFolderUnwritable";
  }
  return "Unknown";
}

void ServiceStartup::Start() {
  p_.tasks.Run<DependencyStatus>(p_.checkDependencies,
                                 [this](DependencyStatus status) { DependenciesChecked(status); });
}

void ServiceStartup::DependenciesChecked(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    engine::Log(std::string("Could not resolve all Service dependencies: ") +
                DependencyStatusName(status));
    return;
  }
  p_.analytics.LogLogin();
  // Set before the fetch, so a key the fetched file lacks reads as its default once activated. If
  // the fetch fails, these defaults are never applied.
  p_.remote.SetDefaults({{kAdInterval, kRemoteAdInterval},
                         {kMinOutCount, kRemoteMinOutCount}});
  p_.remote.FetchAsync(0, [this](const FetchTask& task) { FetchComplete(task); });
  // Still runs ahead of `FetchComplete`, because a fetch's completion never runs inside the call
  // that started it.
  p_.analytics.Enable();
}

void ServiceStartup::FetchComplete(const FetchTask& fetchTask) {
  if (!fetchTask.isCompleted) {
    engine::Log("Retrieval hasn't finished.");
    return;
  }
  const FetchStatus status = p_.remote.LastFetchStatus();
  if (status != FetchStatus::Success) {
    engine::Log(std::string("FetchComplete was unsuccessful\nLastFetchStatus: ") +
                FetchStatusName(status));
    engine::Warn("the remote settings were not fetched (" +
                 (fetchTask.error.empty() ? std::string("no reason given") : fetchTask.error) +
                 "); the built-in values stay in force");
    return;
  }
  p_.remote.ActivateAsync([this] { Activated(); });
}

void ServiceStartup::Activated() {
  engine::Log("Remote data loaded and ready for use. Last fetch time " +
              p_.remote.LastFetchTime() + ".");
  // Finishes later, so the two reads below see the values just activated. It takes no completion,
  // so what it brings is not applied by this call.
  p_.remote.FetchAndActivateAsync();
  ApplyAdInterval(p_.remote.GetValue(kAdInterval));
  ApplyMinOutCount(p_.remote.GetValue(kMinOutCount));
  engine::Log("ad cd = " + Text(p_.ads.insterstitialAdCD));
  engine::Log("MinOut = " + Text(p_.rules.minOutCount));
  engine::Log("Fetch completed.");
}

// Both limits are allowed: 0 and 1440 minutes pass. The type test must precede `get`, which throws
// on a value that is not a number.
void ServiceStartup::ApplyAdInterval(const nlohmann::json& value) {
  const std::string kept = Text(p_.ads.insterstitialAdCD);
  if (!value.is_number()) return Reject(kAdInterval, "is not a number", kept);
  const double minutes = value.get<double>();
  if (minutes < 0) return Reject(kAdInterval, "is negative", kept);
  if (minutes > kMaxAdIntervalMinutes) return Reject(kAdInterval, "is over a day", kept);
  p_.ads.insterstitialAdCD = static_cast<float>(minutes);
}

void ServiceStartup::ApplyMinOutCount(const nlohmann::json& value) {
  const std::string kept = Text(p_.rules.minOutCount);
  if (!value.is_number_integer()) {
    return Reject(kMinOutCount, "is not a whole number", kept);
  }
  // The sign has to be tested before the unsigned read below, where -1 would wrap to a huge number
  // and be rejected for the wrong reason. Values stored as unsigned skip the signed read, which
  // could not hold the largest of them.
  if (!value.is_number_unsigned() && value.get<int64_t>() < 0) {
    return Reject(kMinOutCount, "is negative", kept);
  }
  if (value.get<uint64_t>() > kMaxMinOutCount) {
    return Reject(kMinOutCount, "is past any hand's discards", kept);
  }
  // The value is 0 to 31 by now, so the narrowing loses nothing.
  p_.rules.minOutCount = static_cast<int32_t>(value.get<uint64_t>());
}
