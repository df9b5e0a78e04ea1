// Intent: interstitial adverts served by the game itself: a full-screen panel of our own with a
// close control, whose fill and failures the service settings choose, so the whole advert flow
// (load, retry, show, close, resume) runs and can be seen without any outside network.
//
// Rules kept:
// - The panel is the game's own advert: its fan of cards and its words over a green ground, laid
//   out for the screen's shape and again whenever that changes (advert_layout.h). Its top-right
//   corner counts down the whole seconds of `kCloseDelaySeconds` (game time) in a ring; then the
//   ring gives way to the close control, the button "Close", shown and enabled like any other
//   button. From then on the back key closes the advert too; before, it does nothing.
// - Every event is raised by a delayed call of the owner node, never inside the call that caused
//   it: a load reports after `loadSeconds`, a show or the start-up on the next frame. Closing the
//   panel reports at once, as it comes from the player's tap.
// - A load fails while fewer than `failedLoads` loads have been made; after that a share `fill`
//   of the loads fills, spread evenly (fill 0.5: every second load), so runs repeat exactly and
//   the game's random draws are left alone.
// - A show fails to display while fewer than `failedShows` shows have been made, or when no
//   advert is ready; either way the loaded advert is used up.
// - While the panel is up it is the topmost thing on the canvas and catches every touch; it is
//   kept across screen loads, so an advert always ends with its hidden event; the music pauses.
//   Its close control carries `kCloseControlTag`.
// - A load asked for while one is loading or loaded changes nothing.
// - Verbose lines say what happened, never the unit or the key.
// Main thread only; the owner node must be in a World and outlive this object's use.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "engine/node.h"
#include "services/ad_mediation.h"
#include "services/service_settings.h"

class LocalInterstitial : public AdMediation {
 public:
  static constexpr int kCloseDelaySeconds = 3;

  LocalInterstitial(engine::Node& owner, InterstitialSettings settings);
  LocalInterstitial(const LocalInterstitial&) = delete;
  LocalInterstitial& operator=(const LocalInterstitial&) = delete;
  // Takes down a panel still up: its close control would reach this object.
  ~LocalInterstitial() override;

  void SetSdkKey(const std::string&) override {}  // the game's own panel needs no key
  void SetVerboseLogging(bool on) override { verbose_ = on; }
  void InitializeSdk() override;
  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string&) const override { return ready_; }
  void ShowInterstitial(const std::string& adUnitId) override;

  // The panel while it is up, else nullptr; its close control (inactive during the count-down)
  // and the count-down's seconds.
  engine::Image* Panel() const { return panel_; }
  engine::Button* CloseButton() const { return close_; }
  engine::Label* CountdownLabel() const { return seconds_; }
  void Close();

 private:
  void Loaded(const std::string& adUnitId);
  void BuildPanel();
  void CountDown(int secondsLeft);
  void Verbose(const std::string& line) const;
  AdInfo Info(const std::string& adUnitId) const { return {adUnitId, "local"}; }

  engine::Node& owner_;
  InterstitialSettings settings_;
  bool verbose_ = false, loading_ = false, ready_ = false;
  int loads_ = 0, shows_ = 0;
  double fillCredit_ = 0;
  std::string shownUnit_;
  engine::Image* panel_ = nullptr;
  engine::Button* close_ = nullptr;
  engine::Image* countdown_ = nullptr;
  engine::Label* seconds_ = nullptr;
};
