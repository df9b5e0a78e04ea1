// Intent: the outside services the table uses between hands: interstitial adverts and analytics.
//
// Rules kept:
// - Adverts: `HasOverTime()` is true once more than the advert interval has passed since the last
//   `RecordAdTime()`; `IsAdReady()` while an advert is loaded; `ShowAd()` shows it full screen.
// - Analytics: no event is sent while `IsEnabled()` is false (the services did not start). The
//   three predefined events have their own calls; named events carry at most one value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "opponent/opponent.h"
#include "records/setting.h"

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool HasOverTime() const = 0;
  virtual bool IsAdReady() const = 0;
  virtual void ShowAd() = 0;
  virtual void RecordAdTime() = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool IsEnabled() const = 0;
  virtual void LogTutorialBegin() = 0;
  virtual void LogLevelStart() = 0;
  virtual void LogLevelEnd() = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, int32_t value) = 0;
};

// The remote settings that change how the table plays, written by the services when they
// arrive: the computer may knock only after it has made more than `minOutCount` discards.
struct RemoteRules {
  int32_t minOutCount = 3;
};

// What the table is handed beside its content; all of them outlive the table. `settings` is the
// program's store, where the table counts the record and reads the player's choices.
struct TableServices {
  AdService* ads = nullptr;
  Analytics* analytics = nullptr;
  const Setting* settings = nullptr;
  const RemoteRules* rules = nullptr;
  // The computer's strength for the whole run (`play --level`); unset, each new game takes the
  // level the player chose in the settings.
  std::optional<opponent::Strength> strength;
};
