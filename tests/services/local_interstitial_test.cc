#include "services/local_interstitial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/picture_names.h"
#include "engine/world.h"
#include "services/ad_manager.h"
#include "services_fixture.h"

namespace services_test {
namespace {

const std::string kUnit = "00000000deadbeef";

// The advert manager over the game's own panel, as the real game wires them.
class LocalInterstitialTest : public ServicesTest {
 protected:
  void Make(InterstitialSettings settings) {
    auto* owner = world().Root().AddChild<engine::Node>("Services");
    owner->DontDestroyOnLoad();
    panel.emplace(*owner, settings);
    ads.Connect({&*panel,
                 [owner](double s, std::function<void()> fn) { owner->Invoke("Retry", s, fn); },
                 {}, {}, kUnit});
    ads.onAdClose = [this] { ++closes; };
    ads.Init();
  }
  // Runs events until the advert is ready or `seconds` have passed.
  bool ReadyWithin(double seconds) {
    const double end = host.Time() + seconds;
    while (!ads.IsAdReady() && host.Time() < end && host.AdvanceToNextEvent()) {
    }
    return ads.IsAdReady();
  }

  std::optional<LocalInterstitial> panel;
  AdManager ads;
  int closes = 0;
};

TEST_F(LocalInterstitialTest, AdvertShowsItsPictureOnTopAndClosesOnlyAfterACountDown) {
  Make({});
  world().Canvas().AddChild<engine::Button>("UnderTheAdvert")->SetOnClick([] { FAIL(); });
  host.GetMusic().Play();
  EXPECT_FALSE(ads.IsAdReady());
  ASSERT_TRUE(ReadyWithin(1.5));

  ads.ShowAd();
  EXPECT_FALSE(ads.IsAdReady());
  EXPECT_TRUE(ads.IsAdShowing());
  ASSERT_NE(panel->Panel(), nullptr);
  EXPECT_EQ(panel->Panel()->Picture(), art::kInterstitial);
  EXPECT_EQ(world().Canvas().Children().back().get(), panel->Panel());
  EXPECT_FALSE(host.GetMusic().IsPlaying());
  host.TapCanvas({0, 0});  // the middle of the advert: nothing below it is reached
  EXPECT_EQ(closes, 0);

  engine::Button& close = *panel->CloseButton();
  EXPECT_EQ(close.Name(), "Close");
  EXPECT_EQ(close.Picture(), art::kIconClose);
  // Each second of the count-down shows in the corner; the close control is not there yet, and
  // neither a tap on its place nor the back key ends the advert.
  const double shownAt = host.Time();
  for (int left = LocalInterstitial::kCloseDelaySeconds; left > 0; --left) {
    const std::string shown = std::to_string(left);
    SCOPED_TRACE(shown);
    EXPECT_FALSE(close.ActiveInHierarchy());
    EXPECT_TRUE(panel->CountdownLabel()->ActiveInHierarchy());
    EXPECT_EQ(panel->CountdownLabel()->Text(), shown);
    host.Press(close);
    host.PressKey(engine::Key::Escape);
    EXPECT_EQ(closes, 0);
    // To the middle of the next second.
    const int passed = LocalInterstitial::kCloseDelaySeconds - left;
    host.StepSeconds(shownAt + passed + 1.5 - host.Time());
  }
  EXPECT_TRUE(close.ActiveInHierarchy());
  EXPECT_TRUE(close.Interactable());
  EXPECT_FALSE(panel->CountdownLabel()->ActiveInHierarchy());

  host.Press(close);
  EXPECT_EQ(panel->Panel(), nullptr);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ads.IsAdShowing());
  host.Step();
  EXPECT_EQ(world().Canvas().FindDeep("LocalInterstitial"), nullptr);
  EXPECT_TRUE(ReadyWithin(1.5)) << "the next advert loads after the close";
}

TEST_F(LocalInterstitialTest, OnceTheCloseShowsTheBackKeyClosesTheAdvert) {
  Make({});
  ASSERT_TRUE(ReadyWithin(1.5));
  ads.ShowAd();
  host.StepSeconds(LocalInterstitial::kCloseDelaySeconds);
  ASSERT_NE(panel->Panel(), nullptr);
  host.PressKey(engine::Key::Escape);
  EXPECT_EQ(panel->Panel(), nullptr);
  EXPECT_EQ(closes, 1);
  host.PressKey(engine::Key::Escape);
  EXPECT_EQ(closes, 1);
}

TEST_F(LocalInterstitialTest, SettableFailuresAndFillDriveTheRetries) {
  InterstitialSettings settings;
  settings.failedLoads = 2;
  settings.fill = 0.5;
  settings.loadSeconds = 0;
  Make(settings);
  // Loads: fail, fail (set failures), no fill, fill (every second of the rest).
  ASSERT_TRUE(ReadyWithin(100));
  EXPECT_EQ(ads.retryAttempt, 0);
  EXPECT_NEAR(host.Time(), 2 + 4 + 8, 0.05);
}

TEST_F(LocalInterstitialTest, ShowThatFailsToDisplayLoadsTheNext) {
  InterstitialSettings settings;
  settings.failedShows = 1;
  Make(settings);
  ASSERT_TRUE(ReadyWithin(2));
  ads.ShowAd();
  EXPECT_EQ(panel->Panel(), nullptr);
  EXPECT_FALSE(ads.IsAdReady());
  ASSERT_TRUE(ReadyWithin(2)) << "the failed show's event loads another";
  ads.ShowAd();
  EXPECT_NE(panel->Panel(), nullptr);
}

TEST_F(LocalInterstitialTest, PanelOutlivesAScreenLoadSoTheAdvertStillCloses) {
  world().RegisterScene("Next", [](engine::World&) {});
  Make({});
  ASSERT_TRUE(ReadyWithin(2));
  ads.ShowAd();
  world().LoadScene("Next");
  host.Step();
  ASSERT_NE(panel->Panel(), nullptr);
  EXPECT_FALSE(panel->Panel()->IsDestroyed());
  host.StepSeconds(LocalInterstitial::kCloseDelaySeconds);
  host.Press(*panel->CloseButton());
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace services_test
