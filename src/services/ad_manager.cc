/*
 * Drives interstitial adverts as a loop of service events. Init starts the service, its
 * initialised event installs the handlers and asks for the first load, and from then on each
 * failed load, failed display or close leads to another load. ShowAd raises `showing_`, and the
 * failed-display and hidden events lower it. The timing methods stand apart: RecordAdTime stamps
 * `lastTime` and HasOverTime measures from it, so showing an advert does not itself restart the
 * interval.
 */
#include "services/ad_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log.h"

// The service is held by plain pointer and must outlive its use here. `retryAttempt` and
// `lastTime` keep their values across a reconnect.
void AdManager::Connect(Wiring wiring) {
  mediation_ = wiring.mediation;
  after_ = std::move(wiring.after);
  now_ = std::move(wiring.now);
  sdkKey_ = std::move(wiring.sdkKey);
  interstitialAdUnitId = std::move(wiring.adUnitId);
  showing_ = false;
}

void AdManager::Init() {
  if (!mediation_) {
    engine::Log("AdManager: no advert service connected");
    return;
  }
  // The handler is set before the service starts, so an initialised event raised during the start
  // is not missed.
  mediation_->OnSdkInitializedEvent = [this] { InitializeInterstitialAds(); };
  mediation_->SetSdkKey(sdkKey_);
  mediation_->InitializeSdk();
  mediation_->SetVerboseLogging(true);
}

// Uses `mediation_` untested, as Init installs this callback only with a service connected. The
// handlers bind `this`, so the manager must stay alive while the service can raise events; they
// are in place before the first load so its outcome is heard.
void AdManager::InitializeInterstitialAds() {
  using std::placeholders::_1;
  using std::placeholders::_2;
  using std::placeholders::_3;
  AdMediation& m = *mediation_;
  m.OnInterstitialLoadedEvent = std::bind(&AdManager::OnInterstitialLoadedEvent, this, _1, _2);
  m.OnInterstitialLoadFailedEvent =
      std::bind(&AdManager::OnInterstitialLoadFailedEvent, this, _1, _2);
  m.OnInterstitialDisplayedEvent =
      std::bind(&AdManager::OnInterstitialDisplayedEvent, this, _1, _2);
  m.OnInterstitialAdFailedToDisplayEvent =
      std::bind(&AdManager::OnInterstitialAdFailedToDisplayEvent, this, _1, _2, _3);
  m.OnInterstitialClickedEvent = std::bind(&AdManager::OnInterstitialClickedEvent, this, _1, _2);
  m.OnInterstitialHiddenEvent = std::bind(&AdManager::OnInterstitialHiddenEvent, this, _1, _2);
  LoadInterstitial();
}

void AdManager::LoadInterstitial() {
  if (mediation_) mediation_->LoadInterstitial(interstitialAdUnitId);
}

void AdManager::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) { retryAttempt = 0; }

void AdManager::OnInterstitialLoadFailedEvent(const std::string&, const AdErrorInfo&) {
  ++retryAttempt;
  // Without a delay function the failure is still counted, but no retry follows.
  if (after_) after_(RetryDelaySeconds(retryAttempt), [this] { LoadInterstitial(); });
}

void AdManager::OnInterstitialDisplayedEvent(const std::string&, const AdInfo&) {}

void AdManager::OnInterstitialAdFailedToDisplayEvent(const std::string&, const AdErrorInfo&,
                                                     const AdInfo&) {
  showing_ = false;
  LoadInterstitial();
}

void AdManager::OnInterstitialClickedEvent(const std::string&, const AdInfo&) {}

void AdManager::OnInterstitialHiddenEvent(const std::string&, const AdInfo&) {
  // Cleared before `onAdClose` runs, so the callback already sees the screen as free of the
  // advert.
  showing_ = false;
  LoadInterstitial();
  // A copy: the callback may replace itself (a screen change clears or sets it).
  if (auto close = onAdClose) close();
}

bool AdManager::IsAdReady() const {
  return mediation_ && mediation_->IsInterstitialReady(interstitialAdUnitId);
}

void AdManager::ShowAd() {
  if (!mediation_) return;
  // Raised before the call, so a failure reported from inside ShowInterstitial can lower it again
  // and is not overwritten.
  showing_ = true;
  mediation_->ShowInterstitial(interstitialAdUnitId);
}

void AdManager::RecordAdTime() { lastTime = ConvertDateTimeToLong(Now()); }

// The subtraction is done in 64-bit integers before the narrowing to float, which keeps short
// intervals exact. With an interval of 1, 60 seconds gives 0 and is not enough; 61 is.
bool AdManager::HasOverTime() const {
  const float passed = static_cast<float>(ConvertDateTimeToLong(Now()) - lastTime);
  return passed - 60.0f * insterstitialAdCD > 0.0f;
}

// The clamp comes before the cast because converting an out-of-range double to int32_t is
// undefined.
int32_t AdManager::ConvertDateTimeToLong(TimePoint time) {
  const double seconds = std::chrono::duration<double>(time.time_since_epoch()).count();
  const double rounded = std::round(seconds);
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(rounded, lo, hi));
}

// The result is 2 to the clamped count: 3 failures give 8 seconds, 9 give 64, and 0 is treated as
// 1 and gives 2.
double AdManager::RetryDelaySeconds(int32_t failures) {
  return std::ldexp(1.0, std::clamp(failures, 1, 6));
}

AdManager::TimePoint AdManager::Now() const {
  return now_ ? now_() : std::chrono::system_clock::now();
}
