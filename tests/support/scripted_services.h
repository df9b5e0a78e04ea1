// Intent: the advert and analytics services as a test scripts them: adverts whose fill the test
// sets and whose interval runs on the clock it gives, and analytics that remember every event.
//
// Rules kept: an advert is due once more than the interval (60 x `insterstitialAdCD` seconds)
// has passed since the last recorded advert time, which starts at 0 so the first advert of a run
// is never held back. Analytics drops every event while it is not enabled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "table/services.h"

class LocalAds : public AdService {
 public:
  // `now` gives seconds.
  explicit LocalAds(std::function<double()> now) : now_(std::move(now)) {}

  bool HasOverTime() const override {
    return static_cast<float>(now_() - lastTime) - 60 * insterstitialAdCD > 0;
  }
  bool IsAdReady() const override { return ready; }
  void ShowAd() override { ++shown; }
  void RecordAdTime() override { lastTime = now_(); }

  bool ready = false;
  float insterstitialAdCD = 1;
  double lastTime = 0;
  int shown = 0;

 private:
  std::function<double()> now_;
};

class RecordingAnalytics : public Analytics {
 public:
  bool IsEnabled() const override { return enabled; }
  void LogTutorialBegin() override { Record("tutorial_begin"); }
  void LogLevelStart() override { Record("level_start"); }
  void LogLevelEnd() override { Record("level_end"); }
  void LogEvent(const std::string& name) override { Record(name); }
  void LogEvent(const std::string& name, int32_t value) override {
    Record(name + "=" + std::to_string(value));
  }

  bool enabled = false;
  // "name" or "name=value", in the order sent.
  std::vector<std::string> events;

 private:
  void Record(const std::string& line) {
    if (enabled) events.push_back(line);
  }
};
