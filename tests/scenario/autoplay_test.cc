// The autoplayer answers what comes over the hand sheet, as a player would, before it goes on:
// the rating prompt is closed with its cross, the game's own advert with its close control once
// its count-down lets the control show; the covered Continue is pressed only after.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenario_play.h"
#include "services/local_interstitial.h"
#include "table/autoplayer.h"

namespace {

struct Cover {
  const char* name;
  bool advert;  // else the rating prompt
};

const Cover kCovers[] = {{"the rating prompt", false}, {"an advert counting down", true}};

TEST(AutoPlay, AnswersWhatCoversTheSheetBeforeItContinues) {
  for (const Cover& c : kCovers) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    rig.analytics.enabled = true;
    engine::World& world = rig.host.GetWorld();
    auto& owner = *world.Root().AddChild<engine::Node>("adverts");
    LocalInterstitial advert(owner, {1, 0, 0, 0});
    double closedAt = -1;
    advert.OnInterstitialHiddenEvent = [&](const std::string&, const AdInfo&) {
      closedAt = rig.host.Time();
    };
    advert.LoadInterstitial("unit");

    rig.Arrange(kHumanKnocksWithLayOff);
    rig.StartGame();
    ASSERT_GE(TakeFaceUpAndPress(rig, rig.table.controls.btnKnock, "OnKnockBtn"), 0);
    FinishHand(rig);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Pressable(rig.table.controls.btnContinue); }, 5));

    const double covered = rig.host.Time();
    if (c.advert) {
      advert.ShowInterstitial("unit");
      ASSERT_NE(advert.Panel(), nullptr);
    } else {
      rig.desk.ShowRateDialog();
    }

    AutoPlayer player(world, rig.desk, rig.table.controls);
    const auto continued = [&] { return rig.TimeOf({{"name", "OnBtnContinue"}}, covered); };
    for (int frame = 0; frame < 600 && continued() < 0; ++frame) {
      player.Act();
      rig.Step();
    }
    ASSERT_GE(continued(), 0) << "the autoplayer never went on";
    EXPECT_EQ(player.stuck, "");
    if (c.advert) {
      EXPECT_GE(closedAt - covered, LocalInterstitial::kCloseDelaySeconds - 0.001)
          << "closed before the control showed";
      EXPECT_LT(closedAt, continued());
      EXPECT_EQ(advert.Panel(), nullptr);
    } else {
      const std::vector<std::string>& events = rig.analytics.events;
      EXPECT_NE(std::find(events.begin(), events.end(), "rate_end"), events.end());
      const double closing = rig.TimeOf({{"event", "sound"}, {"name", "dialogClose"}}, covered);
      ASSERT_GE(closing, 0);
      EXPECT_LT(closing, continued());
    }
  }
}

}  // namespace
