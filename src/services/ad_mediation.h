// Intent: the interstitial-advert mediation service as the advert manager sees it, so the manager
// runs the same over the game's own panel, a phone's advert network or a scripted test fake.
//
// Rules kept:
// - The service reports through the event slots below; a slot left empty drops its event. Events
//   are raised on the main thread, never from inside the call that caused them (a load reports
//   later, on a following frame or delayed call), so a handler may call the service again.
// - `IsInterstitialReady(unit)` is true from the loaded event until the advert is shown.
// - A unit identifier or an SDK key is a setting, never written to the log by an implementation.
#pragma once

#include <functional>
#include <string>

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
};

struct AdErrorInfo {
  int code = 0;
  std::string message;
};

class AdMediation {
 public:
  using AdHandler = std::function<void(const std::string& adUnitId, const AdInfo& adInfo)>;
  using ErrorHandler =
      std::function<void(const std::string& adUnitId, const AdErrorInfo& errorInfo)>;
  using DisplayErrorHandler = std::function<void(
      const std::string& adUnitId, const AdErrorInfo& errorInfo, const AdInfo& adInfo)>;

  virtual ~AdMediation() = default;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  // Starts the service; `OnSdkInitializedEvent` follows once it is ready.
  virtual void InitializeSdk() = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  std::function<void()> OnSdkInitializedEvent;
  AdHandler OnInterstitialLoadedEvent;
  ErrorHandler OnInterstitialLoadFailedEvent;
  AdHandler OnInterstitialDisplayedEvent;
  DisplayErrorHandler OnInterstitialAdFailedToDisplayEvent;
  AdHandler OnInterstitialClickedEvent;
  AdHandler OnInterstitialHiddenEvent;
};
