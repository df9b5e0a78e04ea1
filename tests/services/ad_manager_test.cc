/*
 * Drives the advert manager through a scripted mediation that records the calls made to it and
 * lets the tests raise its events by hand. Retries and the wall clock both follow the host's game
 * time, so delays of a minute pass without real waiting. A test initializes the manager and raises
 * the initialized event, which brings the first load; failed, loaded and hidden events take it
 * from there.
 */
#include "services/ad_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "services_fixture.h"

namespace services_test {
namespace {

using std::chrono::duration;
using std::chrono::duration_cast;
using std::chrono::seconds;
using std::chrono::system_clock;

// Below INT32_MAX (2,147,483,647), so times near it convert without being clamped.
constexpr int64_t kLaunch = 1'790'000'000;  // a wall-clock reading at the run's start, in s
const std::string kUnit = "0123456789abcdef";
const std::string kKey(86, 'K');

class AdManagerTest : public ServicesTest {
 protected:
  // The retry timer is an Invoke on a node of the world, so it comes due as the host's time moves
  // on, and the clock handed over reads that same time.
  AdManagerTest() {
    auto* owner = world().Root().AddChild<engine::Node>("AdOwner");
    ads.Connect({&mediation,
                 [owner](double s, std::function<void()> fn) { owner->Invoke("Retry", s, fn); },
                 [this] { return At(host.Time()); }, kKey, kUnit});
  }
  // The wall clock `t` seconds of game time after launch.
  static AdManager::TimePoint At(double t) {
    // The cast is needed because fractional seconds do not convert implicitly to the system
    // clock's whole ticks.
    return system_clock::time_point(seconds(kLaunch)) +
           duration_cast<system_clock::duration>(duration<double>(t));
  }
  void InitAndStart() {
    ads.Init();
    // Init must have set the handler before it is raised here.
    ASSERT_TRUE(mediation.OnSdkInitializedEvent);
    mediation.OnSdkInitializedEvent();
  }

  ScriptedMediation mediation;
  AdManager ads;
};

TEST_F(AdManagerTest, InitSetsTheKeyStartsVerboseAndLoadsOnceTheServiceIsUp) {
  ads.Init();
  EXPECT_EQ(mediation.calls, (std::vector<std::string>{"key " + kKey, "initialize", "verbose on"}));
  mediation.calls.clear();
  mediation.OnSdkInitializedEvent();
  EXPECT_EQ(mediation.calls, std::vector<std::string>{"load " + kUnit});
  EXPECT_TRUE(mediation.OnInterstitialLoadedEvent && mediation.OnInterstitialLoadFailedEvent &&
              mediation.OnInterstitialDisplayedEvent && mediation.OnInterstitialClickedEvent &&
              mediation.OnInterstitialAdFailedToDisplayEvent && mediation.OnInterstitialHiddenEvent);
}

TEST_F(AdManagerTest, FailedLoadsRetryAfterDoublingDelaysUpTo64SecondsAndASuccessResets) {
  std::vector<double> loads;
  mediation.onLoad = [&] { loads.push_back(host.Time()); };
  InitAndStart();
  // Raises a failed load, then jumps to the retry it scheduled, which adds its time to loads.
  auto failThenRetry = [&] {
    mediation.OnInterstitialLoadFailedEvent(kUnit, {204, "no fill"});
    ASSERT_TRUE(host.AdvanceToNextEvent());
  };
  for (int i = 0; i < 7; ++i) failThenRetry();
  // One load from the start plus one for each retry: 1 + 7 = 8, which gives seven gaps.
  ASSERT_EQ(loads.size(), 8u);
  std::vector<double> gaps;
  for (size_t i = 1; i < loads.size(); ++i) gaps.push_back(loads[i] - loads[i - 1]);
  const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 1e-6) << i;
  // The count goes on past the cap: the sixth failure already waits 2^6 = 64 s, and the seventh
  // waits 64 s again.
  EXPECT_EQ(ads.retryAttempt, 7);

  mediation.OnInterstitialLoadedEvent(kUnit, {kUnit, "scripted"});
  EXPECT_EQ(ads.retryAttempt, 0);
  const double before = host.Time();
  failThenRetry();
  EXPECT_NEAR(loads.back() - before, 2, 1e-6);
}

TEST_F(AdManagerTest, IntervalHoldsTheNextAdvertForMoreThanItsMinutes) {
  EXPECT_TRUE(ads.HasOverTime()) << "the first advert of a run is never held back";
  struct Row {
    float minutes;
    double wait;
    bool over;
  };
  // The interval must be exceeded, not just met: 1.2 min is 72 s, so 72 s still holds the advert
  // and 73 s lets it go. Even an interval of 0 holds it at 0 s.
  const Row rows[] = {{1, 60, false}, {1, 61, true}, {1.2f, 72, false}, {1.2f, 73, true},
                      {0, 0, false},  {0, 1, true}};
  for (const Row& row : rows) {
    ads.insterstitialAdCD = row.minutes;
    ads.RecordAdTime();
    host.StepSeconds(row.wait);
    EXPECT_EQ(ads.HasOverTime(), row.over) << row.minutes << " min after " << row.wait << " s";
  }
}

TEST_F(AdManagerTest, TimesAreWholeSecondsSince1970RoundedToTheNearest) {
  struct Row {
    double t;
    int32_t seconds;
  };
  const Row rows[] = {{0.4, int32_t(kLaunch)}, {0.6, int32_t(kLaunch + 1)},
                      {59.5, int32_t(kLaunch + 60)}};
  for (const Row& row : rows) EXPECT_EQ(AdManager::ConvertDateTimeToLong(At(row.t)), row.seconds);
  // 2^33 s is past the 2^31 - 1 that an int32_t can hold.
  const auto far = system_clock::time_point(seconds(int64_t(1) << 33));
  EXPECT_EQ(AdManager::ConvertDateTimeToLong(far), INT32_MAX) << "clamped, not wrapped";
}

TEST_F(AdManagerTest, ClosingAnAdvertLoadsTheNextThenRunsTheCloseCallback) {
  InitAndStart();
  mediation.calls.clear();
  std::vector<std::string> order;
  mediation.onLoad = [&] { order.push_back("load"); };
  ads.onAdClose = [&] { order.push_back("close"); };
  mediation.OnInterstitialHiddenEvent(kUnit, {kUnit, "scripted"});
  EXPECT_EQ(order, (std::vector<std::string>{"load", "close"}));

  // A screen clearing the callback from inside it, then a close with none set.
  ads.onAdClose = [&] { ads.onAdClose = nullptr; };
  mediation.OnInterstitialHiddenEvent(kUnit, {});
  mediation.OnInterstitialHiddenEvent(kUnit, {});
  // Each of the two closes adds a load but no "close", since the recording callback was replaced:
  // 2 + 2 = 4.
  EXPECT_EQ(order.size(), 4u);

  mediation.OnInterstitialAdFailedToDisplayEvent(kUnit, {-3, "display failed"}, {});
  EXPECT_EQ(order.size(), 5u) << "a failed show loads the next";
}

TEST_F(AdManagerTest, ReadyAndShowGoToTheUnitAndNothingHappensUnconnected) {
  mediation.ready = true;
  EXPECT_TRUE(ads.IsAdReady());
  ads.ShowAd();
  EXPECT_EQ(mediation.calls.back(), "show " + kUnit);

  // With no Connect there is no mediation to call, and the methods must still return quietly.
  AdManager alone;
  alone.Init();
  alone.LoadInterstitial();
  alone.ShowAd();
  EXPECT_FALSE(alone.IsAdReady());
}

}  // namespace
}  // namespace services_test
