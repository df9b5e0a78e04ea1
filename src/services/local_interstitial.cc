/*
 * Plays an advert network with a panel made of the game's own pictures, its failures and fill set
 * by the settings. A single advert passes through loading_, ready_ and panel_, whatever unit is
 * named: a load ends in Loaded after a delay, a show uses ready_ up and builds the panel, and
 * Close takes the panel down and raises the hidden event. Results of loads and shows are raised
 * from calls queued on the owner node, so a caller's own call has returned before its handler
 * runs.
 */
#include "services/local_interstitial.h"

#include <array>
#include <functional>
#include <string>

#include "art/picture_names.h"
#include "engine/log.h"
#include "engine/world.h"
#include "services/advert_layout.h"
#include "table/table_controls.h"

namespace {

// Every code here must differ from 0, since ShowInterstitial reads a code of 0 as no error.
constexpr int kErrorNoFill = 204;
constexpr int kErrorLoadFailed = -1;
constexpr int kErrorNotReady = -2;
constexpr int kErrorDisplayFailed = -3;
// Fill credit short of 1 by less than this counts as 1, so that shares such as 0.1 add up.
constexpr double kCreditSlack = 1e-9;

constexpr engine::Color kGold{1, 0.84f, 0.42f, 1};

// Runs `onBack` when the back key goes down, for as long as the panel it sits on is up.
class BackKey : public engine::Behaviour {
 public:
  explicit BackKey(std::function<void()> onBack)
      : Behaviour("BackKey"), onBack_(std::move(onBack)) {}

 protected:
  void Update() override {
    if (GetWorld()->GetInput().GetKeyDown(engine::Key::Escape)) onBack_();
  }

 private:
  std::function<void()> onBack_;
};

// Places the advert's pieces for the canvas's shape, and again whenever it changes (a window
// resized, a phone turned), in the frame it changes.
class FollowTheShape : public engine::Behaviour {
 public:
  // The pieces are held by reference, so this node belongs on the same panel as they do and goes
  // when they go.
  FollowTheShape(engine::RectNode& fan, engine::RectNode& words,
                 std::array<engine::RectNode*, 2> corner)
      : Behaviour("FollowTheShape"), fan_(fan), words_(words), corner_(corner) {}

  void LayOut(engine::Vec2 canvas) {
    // Remembered so that Update lays out again only when the width or height differs from this.
    laidOutFor_ = canvas;
    const advert_layout::Places places = advert_layout::For(canvas);
    fan_.SetAnchoredPosition(places.fan);
    words_.SetAnchoredPosition(places.words);
    for (engine::RectNode* piece : {&fan_, &words_}) piece->SetLocalScale(places.scale);
    for (engine::RectNode* piece : corner_) piece->SetAnchoredPosition(places.corner);
  }

 protected:
  void Update() override {
    const engine::Vec2 canvas = GetWorld()->Canvas().Size();
    if (canvas.x != laidOutFor_.x || canvas.y != laidOutFor_.y) LayOut(canvas);
  }

 private:
  engine::RectNode& fan_;
  engine::RectNode& words_;
  std::array<engine::RectNode*, 2> corner_;
  engine::Vec2 laidOutFor_;
};

engine::Image* AddPiece(engine::RectNode& panel, const char* name, const char* picture,
                        engine::Vec2 size) {
  auto* piece = panel.AddChild<engine::Image>(name);
  piece->SetPicture(picture);
  piece->SetSize(size);
  piece->SetCatchesTouches(false);
  return piece;
}

}  // namespace

LocalInterstitial::LocalInterstitial(engine::Node& owner, InterstitialSettings settings)
    : owner_(owner), settings_(settings) {}

LocalInterstitial::~LocalInterstitial() {
  // Takes the panel down without going through Close, so no hidden event is raised during
  // destruction.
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
  // A load asked for while one is under way or an advert is waiting is dropped without an event;
  // the one already going reports for both.
  if (loading_ || ready_) return;
  loading_ = true;
  Verbose("loading");
  owner_.Invoke("AdLoad", settings_.loadSeconds, [this, adUnitId] { Loaded(adUnitId); });
}

void LocalInterstitial::Loaded(const std::string& adUnitId) {
  // Cleared before any event is raised, so a handler may ask for the next load at once.
  loading_ = false;
  AdErrorInfo error;
  // The first failedLoads loads fail and leave the fill credit untouched; with 2, the third load
  // is the first to earn credit.
  if (loads_++ < settings_.failedLoads) {
    error = {kErrorLoadFailed, "load failed"};
  } else {
    // Credit spreads the fills evenly instead of by chance. With a fill of 0.5 the first load
    // reaches 0.5 and reports no fill, the second reaches 1, is filled and leaves 0, and so on in
    // turn.
    fillCredit_ += settings_.fill;
    // Ten additions of 0.1 come to just under 1 in a double; without the slack the tenth load
    // would miss its fill.
    if (fillCredit_ + kCreditSlack >= 1) {
      fillCredit_ -= 1;
      ready_ = true;
    } else {
      error = {kErrorNoFill, "no fill"};
    }
  }
  // ready_ was false when this load was accepted, so it now tells this load's own outcome.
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
  if (!ready_) {
    error = {kErrorNotReady, "no advert loaded"};
  } else if (shows_++ < settings_.failedShows) {
    error = {kErrorDisplayFailed, "display failed"};
  }
  // The advert is spent even when the show fails, so another load is needed before the next try.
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
  // Kept because Close is given no unit, yet the hidden event must name the one shown.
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
  // A second close, such as a click and the back key together, finds no panel and raises no second
  // event.
  if (!panel_) return;
  panel_->Destroy();
  // The pointers are cleared before the event, so a handler that shows another advert is not
  // turned away by the check on panel_.
  panel_ = nullptr;
  close_ = nullptr;
  countdown_ = nullptr;
  seconds_ = nullptr;
  Verbose("closed");
  if (OnInterstitialHiddenEvent) OnInterstitialHiddenEvent(shownUnit_, Info(shownUnit_));
}

void LocalInterstitial::BuildPanel() {
  engine::World* world = owner_.GetWorld();
  if (!world) return;
  panel_ = world->Canvas().AddChild<engine::Image>("LocalInterstitial");
  panel_->Stretch();
  panel_->SetPicture(art::kInterstitial);
  // Keeps the panel, and the countdown that runs on it, through a screen load.
  panel_->DontDestroyOnLoad();
  panel_->SetAsLastSibling();

  engine::Image* fan = AddPiece(*panel_, "Fan", art::kInterstitialFan, advert_layout::kFan);
  engine::Image* words =
      AddPiece(*panel_, "Words", art::kInterstitialWords, advert_layout::kWords);
  countdown_ = panel_->AddChild<engine::Image>("Countdown");
  seconds_ = countdown_->AddChild<engine::Label>("Seconds");
  close_ = panel_->AddChild<engine::Button>("Close");
  // The countdown and the close control share one place and size, as CountDown shows only one of
  // them at a time.
  for (engine::Image* corner : {countdown_, static_cast<engine::Image*>(close_)}) {
    corner->SetAnchor({1, 1});
    corner->SetSize(advert_layout::kCorner);
  }
  auto* follow = panel_->AddChild<FollowTheShape>(
      *fan, *words, std::array<engine::RectNode*, 2>{countdown_, close_});
  // Laid out at once, so the pieces do not wait for the first Update to be placed.
  follow->LayOut(world->Canvas().Size());
  countdown_->SetPicture(art::kDeadwoodFrame);
  countdown_->SetCatchesTouches(false);
  seconds_->SetSize(advert_layout::kCorner);
  seconds_->SetFontSize(60);
  seconds_->SetBold(true);
  seconds_->SetColor(kGold);
  close_->SetPicture(art::kIconClose);
  close_->SetOnClick([this] { Close(); });
  close_->SetTag(kCloseControlTag);
  panel_->AddChild<BackKey>([this] {
    // The back key obeys the same delay as the button: until the close control is active it does
    // nothing.
    if (close_ && close_->ActiveSelf()) Close();
  });
  CountDown(kCloseDelaySeconds);
}

// The close control shows only once the player has had a moment to see the advert.
void LocalInterstitial::CountDown(int secondsLeft) {
  // Called with 2, it shows "2", then "1" a second later, and after one more second hides the
  // number and brings up the close control. With 0 or less the control is there at once.
  countdown_->SetActive(secondsLeft > 0);
  close_->SetActive(secondsLeft <= 0);
  if (secondsLeft <= 0) return;
  seconds_->SetText(std::to_string(secondsLeft));
  // On the panel, so that no tick outlives it.
  panel_->Invoke("Countdown", 1, [this, secondsLeft] { CountDown(secondsLeft - 1); });
}
