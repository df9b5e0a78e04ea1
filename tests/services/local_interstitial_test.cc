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


// A rectangle of the canvas, from its centre, y up.
struct Box {
  float left, bottom, right, top;
};

Box BoxOf(const engine::RectNode& n) {
  const engine::Vec3 a = n.TransformPoint({n.RectMin().x, n.RectMin().y, 0});
  const engine::Vec3 b =
      n.TransformPoint({n.RectMin().x + n.Size().x, n.RectMin().y + n.Size().y, 0});
  return {a.x, a.y, b.x, b.y};
}

bool Meet(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The fan, the words and the corner control whole on the screen and apart from each other, on
// the screen it was shown on and on every shape the window takes after; the pictures' boxes are
// measured, so a piece that fits has room for its shadows too.
TEST_F(LocalInterstitialTest, TheAdvertsPiecesStayWholeAndApartOnEveryShapeTheWindowTakes) {
  struct Shape {
    const char* name;
    int width, height;
  };
  const Shape shapes[] = {
      {"tall phone", 540, 1170}, {"small phone", 360, 780},     {"tablet", 768, 1024},
      {"tablet sideways", 1024, 768}, {"phone sideways", 1170, 540}, {"square", 900, 900},
      {"very wide window", 2400, 800},
  };
  host.GetPlatform().SetScreenSize(shapes[0].width, shapes[0].height);
  host.Step();
  Make({});
  ASSERT_TRUE(ReadyWithin(1.5));
  ads.ShowAd();
  const auto* fanNode = dynamic_cast<engine::RectNode*>(panel->Panel()->Find("Fan"));
  const auto* wordsNode = dynamic_cast<engine::RectNode*>(panel->Panel()->Find("Words"));
  ASSERT_TRUE(fanNode != nullptr && wordsNode != nullptr) << "the advert's cards and words";
  bool first = true;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    if (!first) {
      host.GetPlatform().SetScreenSize(shape.width, shape.height);
      host.Step();  // laid out again in the frame the window changed
    }
    first = false;
    const engine::Vec2 half = world().Canvas().Size() * 0.5f;
    const Box screen{-half.x, -half.y, half.x, half.y};
    const Box fan = BoxOf(*fanNode), words = BoxOf(*wordsNode);
    const Box corner = BoxOf(*panel->CountdownLabel()->Parent()->AsRectNode());
    const Box close = BoxOf(*panel->CloseButton());
    EXPECT_FLOAT_EQ(close.left, corner.left) << "the close control takes the count-down's place";
    EXPECT_FLOAT_EQ(close.top, corner.top);
    for (const Box& b : {fan, words, corner}) {
      EXPECT_TRUE(b.left >= screen.left && b.right <= screen.right && b.bottom >= screen.bottom &&
                  b.top <= screen.top)
          << "a piece runs off the screen";
    }
    EXPECT_FALSE(Meet(fan, words));
    EXPECT_FALSE(Meet(fan, corner));
    EXPECT_FALSE(Meet(words, corner));
    // Shrunk only as the screen asks: a phone shows the words at their drawn size.
    if (shape.height > 2 * shape.width) {
      EXPECT_FLOAT_EQ(words.right - words.left, 960);
    }
  }
}

}  // namespace
}  // namespace services_test
