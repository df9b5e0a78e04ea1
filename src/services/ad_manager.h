// Intent: the run's advert manager. It keeps an interstitial loaded through the mediation
// service, retries failed loads with a growing delay, and decides whether enough time has passed
// since the last advert for the table to offer the next one.
//
// Rules kept:
// - Loads start when the service reports it is initialised. A load that fails is retried after
//   2^min(6, failures in a row) seconds: 2, 4, 8, 16, 32, then 64 s without end; a successful load
//   resets the count. An advert shown, failed to show or closed is followed by the next load.
// - `HasOverTime()`: more than 60 x `insterstitialAdCD` seconds since `lastTime`, worked out in
//   32-bit floating point. `lastTime` starts at 0, so the first advert of a run is never held back.
// - Closing an advert loads the next one first, then runs `onAdClose` (the current screen's).
// - From `ShowAd()` until the advert has failed to show or been closed, the advert has the screen:
//   `IsAdShowing()`, so the screens leave the back key to it.
// - Times are whole seconds since 1970-01-01 00:00 UTC of the instant itself, not of the local
//   wall-clock reading, so a daylight-saving change neither stretches nor cuts the interval.
// - The SDK key and the unit identifier are settings; they are never logged.
// Main thread only. Until `Connect` is called no advert is ever ready and nothing is loaded. The
// game's services own the run's one (game_services.h) and hand it to the table and the screens.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "services/ad_mediation.h"
#include "table/services.h"

class AdManager : public AdService {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  // Runs `fn` once after `seconds` of game time, on the main thread.
  using After = std::function<void(double seconds, std::function<void()> fn)>;

  struct Wiring {
    AdMediation* mediation = nullptr;
    After after;
    // The wall clock; empty: the system's.
    std::function<TimePoint()> now;
    std::string sdkKey;
    std::string adUnitId;
  };

  AdManager() = default;
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;

  // Hands the manager its service, its delayed calls and its identifiers; before `Init`.
  void Connect(Wiring wiring);
  // Subscribes to the service's initialised event, sets the SDK key, starts the service with
  // verbose logging. Once per run.
  void Init();
  void InitializeInterstitialAds();
  void LoadInterstitial();

  void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
  void OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                            const AdErrorInfo& errorInfo, const AdInfo& adInfo);
  void OnInterstitialClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);

  // ---- AdService
  bool IsAdReady() const override;
  void ShowAd() override;
  void RecordAdTime() override;
  bool HasOverTime() const override;
  bool IsAdShowing() const { return showing_; }

  // Whole seconds from 1970-01-01 00:00 UTC to `time`, rounded to the nearest, clamped to 32 bits.
  static int32_t ConvertDateTimeToLong(TimePoint time);
  // The wait before the next load after `failures` failed loads in a row (at least 1).
  static double RetryDelaySeconds(int32_t failures);

  std::function<void()> onAdClose;
  int32_t retryAttempt = 0;
  // Minutes between two adverts: 1 until the remote settings give "ad_interval".
  float insterstitialAdCD = 1;
  int64_t lastTime = 0;
  std::string interstitialAdUnitId;

 private:
  TimePoint Now() const;

  AdMediation* mediation_ = nullptr;
  After after_;
  std::function<TimePoint()> now_;
  std::string sdkKey_;
  bool showing_ = false;
};
