/*
 * Stands in for an advert network inside the game: a load takes a set time and succeeds or fails
 * as the settings say, and a plain panel serves as the advert. LoadInterstitial leads to Loaded,
 * which sets ready_; ShowInterstitial uses ready_ up and builds the panel; Close takes it down.
 * Each later show therefore needs a new load. Results go out through callbacks that may be left
 * empty.
 */
#include "shell/services/local_interstitial.h"

#include "engine/log.h"
#include "engine/world.h"

namespace {

// None of these codes may be 0, because ShowInterstitial takes code 0 to mean that nothing went
// wrong.
constexpr int kErrorNoFill = 204;
constexpr int kErrorLoadFailed = -1;
constexpr int kErrorNotReady = -2;
constexpr int kErrorDisplayFailed = -3;
// Fill credit short of 1 by less than this counts as 1, so that shares such as 0.1 add up.
constexpr double kCreditSlack = 1e-9;

}  // namespace

LocalInterstitial::LocalInterstitial(engine::Node& owner, InterstitialSettings settings)
    : owner_(owner), settings_(settings) {}

LocalInterstitial::~LocalInterstitial() {
  // The panel hangs on the canvas and outlasts scene changes, and its button calls back into this
  // object, so it has to go too.
  if (panel_) panel_->Destroy();
}

void LocalInterstitial::Verbose(const std::string& line) const {
  if (verbose_) engine::Log("local interstitial: " + line);
}

void LocalInterstitial::InitializeSdk() {
  owner_.Invoke("AdsInitialized", 0, [this] {
    Verbose("ready");
    if (OnSdkInitializedEvent) OnSdkInitializedEvent();
  });
}

void LocalInterstitial::LoadInterstitial(const std::string& adUnitId) {
  // A request made during a load, or with an advert already waiting, is dropped and raises no
  // event of its own.
  if (loading_ || ready_) return;
  loading_ = true;
  Verbose("loading");
  owner_.Invoke("AdLoad", settings_.loadSeconds, [this, adUnitId] { Loaded(adUnitId); });
}

void LocalInterstitial::Loaded(const std::string& adUnitId) {
  loading_ = false;
  AdErrorInfo error;
  // The first failedLoads loads fail: with 2, counts 0 and 1 fail and the third load goes on to
  // the fill share. Failed loads earn no credit.
  if (loads_++ < settings_.failedLoads) {
    error = {kErrorLoadFailed, "load failed"};
  } else {
    // Spreads the fill evenly without chance. With a fill of 0.4 and credit starting at 0, the
    // credit runs 0.4, 0.8, 1.2: the third load fills and leaves 0.2, then 0.6 and 1.0 fill the
    // fifth. Taking off 1 instead of clearing keeps the remainder.
    fillCredit_ += settings_.fill;
    if (fillCredit_ + kCreditSlack >= 1) {
      fillCredit_ -= 1;
      ready_ = true;
    } else {
      error = {kErrorNoFill, "no fill"};
    }
  }
  if (ready_) {
    Verbose("loaded");
    if (OnInterstitialLoadedEvent) OnInterstitialLoadedEvent(adUnitId, Info(adUnitId));
  } else {
    Verbose("failed to load: " + error.message);
    if (OnInterstitialLoadFailedEvent) OnInterstitialLoadFailedEvent(adUnitId, error);
  }
}

void LocalInterstitial::ShowInterstitial(const std::string& adUnitId) {
  if (panel_) return;  // one advert at a time
  AdErrorInfo error;
  // This is tested first, so a show with nothing loaded does not use up one of the failedShows.
  if (!ready_) {
    error = {kErrorNotReady, "no advert loaded"};
  } else if (shows_++ < settings_.failedShows) {
    error = {kErrorDisplayFailed, "display failed"};
  }
  // Cleared on failure as well, so a failed display also costs the loaded advert.
  ready_ = false;
  if (error.code != 0) {
    Verbose("failed to show: " + error.message);
    owner_.Invoke("AdShowFailed", 0, [this, adUnitId, error] {
      if (OnInterstitialAdFailedToDisplayEvent) {
        OnInterstitialAdFailedToDisplayEvent(adUnitId, error, Info(adUnitId));
      }
    });
    return;
  }
  // Kept for Close, which is not told the unit it reports as hidden.
  shownUnit_ = adUnitId;
  BuildPanel();
  if (engine::World* world = owner_.GetWorld(); world && world->Music().IsPlaying()) {
    world->Music().Pause();
  }
  Verbose("shown");
  owner_.Invoke("AdDisplayed", 0, [this, adUnitId] {
    if (OnInterstitialDisplayedEvent) OnInterstitialDisplayedEvent(adUnitId, Info(adUnitId));
  });
}

void LocalInterstitial::Close() {
  // A repeated call stops here, so hidden is reported once per panel. The pointers are cleared
  // before the event, so a handler that shows another advert is not turned away by the old panel.
  if (!panel_) return;
  panel_->Destroy();
  panel_ = nullptr;
  close_ = nullptr;
  Verbose("closed");
  if (OnInterstitialHiddenEvent) OnInterstitialHiddenEvent(shownUnit_, Info(shownUnit_));
}

void LocalInterstitial::BuildPanel() {
  engine::World* world = owner_.GetWorld();
  if (!world) return;
  panel_ = world->Canvas().AddChild<engine::Image>("LocalInterstitial");
  panel_->Stretch();
  panel_->SetColor({0.07f, 0.22f, 0.15f, 1});
  panel_->DontDestroyOnLoad();
  panel_->SetAsLastSibling();

  auto* title = panel_->AddChild<engine::Label>("Title");
  title->SetSize({900, 120});
  title->SetAnchoredPosition({0, 120});
  title->SetFontSize(72);
  title->SetBold(true);
  title->SetText("Advert");
  auto* body = panel_->AddChild<engine::Label>("Body");
  body->SetSize({900, 200});
  body->SetAnchoredPosition({0, -40});
  body->SetFontSize(44);
  body->SetColor({0.85f, 0.92f, 0.87f, 1});
  body->SetText("Your game goes on when you close this.");

  // Below the top edge by more than any phone's notch strip.
  close_ = panel_->AddChild<engine::Button>("Close");
  close_->SetAnchor({1, 1});
  close_->SetSize({140, 140});
  close_->SetAnchoredPosition({-110, -220});
  close_->SetColor({1, 1, 1, 0.9f});
  close_->SetOnClick([this] { Close(); });
  auto* cross = close_->AddChild<engine::Label>("Cross");
  cross->SetSize({140, 140});
  cross->SetFontSize(80);
  cross->SetBold(true);
  cross->SetColor({0.07f, 0.22f, 0.15f, 1});
  cross->SetText("X");
}
