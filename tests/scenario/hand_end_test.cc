// Every way a hand ends, by either seat, played from the deal: who wins and how much, the records
// it adds, the merged counter's number, who begins the next hand, and the ending's timeline.
#include <gtest/gtest.h>

#include "scenario_play.h"
#include "records/setting.h"
#include "table/table_waits.h"

namespace {

using nlohmann::json;

enum class Ending { Knock, Gin, BigGin };

struct EndingCase {
  const char* name;
  int ender;  // the seat that ends the hand on its first turn, after taking the face-up card
  Ending ending;
  Deal deal;
  bool layOff;
  int winner;
  int points;
  const char* bouns;
  const char* record;  // the record the human's win adds besides "hands_won", or nullptr
  int merged;          // what the winner's counter shows once the counters have merged
};

// The computer's hand holds a set of kings, 2-3-4 and 10-J-Q of diamonds; the human's two melds
// of spades and hearts. What changes from case to case is the one or two loose cards.
const EndingCase kEndings[] = {
    {"human knocks with 8 against 20 after a lay-off", 0, Ending::Knock, kHumanKnocksWithLayOff,
     true, 0, 12, "NO", nullptr, 12},
    {"human knocks with 8 against 5: undercut", 0, Ending::Knock, kHumanKnocksUndercut, false, 1,
     28, "UNDERCUT", nullptr, 3},
    {"human knocks with 7 against 7: undercut for 25",
     0,
     Ending::Knock,
     {"AS 2S 3S 4H 5H 6H 9C 9D 9H 7C", "KS KH KC 2D 3D 4D TD JD QD 7S", "8D", ""},
     false,
     1,
     25,
     "UNDERCUT",
     nullptr,
     0},
    {"human goes gin against 5",
     0,
     Ending::Gin,
     {"AS 2S 3S 4H 5H 6H 7H 9C 9D KD", "KS KH KC 2D 3D 4D TD JD QD 5S", "9H", ""},
     false,
     0,
     30,
     "GIN",
     "record_gins",
     5},
    {"human goes big gin against 8",
     0,
     Ending::BigGin,
     {"AS 2S 3S 4H 5H 6H 7H 9C 9D 9H", "KS KH KC 2D 3D 4D TD JD QD 8S", "4S", ""},
     false,
     0,
     39,
     "BIGGIN",
     "record_big_gins",
     8},
    {"computer knocks with 2 against 8 after a lay-off",
     1,
     Ending::Knock,
     {"AS 2S 3S 4H 5H 6H 7H 8H 5D 8C", "KS KH KC 2D 3D 4D TD JD QD 5S", "2C", ""},
     true,
     1,
     6,
     "NO",
     nullptr,
     6},
    {"computer goes gin while the human holds 12",
     1,
     Ending::Gin,
     {"AS 2S 3S 4H 5H 6H 7H 8H 4C 8C", "KS KH KC 2D 3D 4D TD JD QD 5S", "5D", ""},
     false,
     1,
     37,
     "GIN",
     nullptr,
     12},
    {"computer goes big gin against 12",
     1,
     Ending::BigGin,
     {"AS 2S 3S 4H 5H 6H 7H 8H 4C 8C", "KS KH KC 2D 3D 4D 5D TD JD QD", "KD", ""},
     false,
     1,
     43,
     "BIGGIN",
     nullptr,
     12},
};

// The ending's steps from the moment the seat ends the hand, and from its ShowScore.
struct Timeline {
  double badge, hammer, finish, counters, score;
};

Timeline TimelineOf(const EndingCase& c) {
  using namespace waits;
  const bool bigGin = c.ending == Ending::BigGin;
  const double finish = bigGin ? kBigGinToShowdown : kEndingToShowdown;
  const double counters = finish + kShowdownToCounters;
  const double score = c.ending != Ending::Knock ? counters + kCountersToScore
                       : c.layOff
                           ? counters + kCountersToLayOff + kLayOffBadgeToCards + kLayOffToScore
                           : counters + kCountersToLayOff + kNoLayOffToScore;
  return {bigGin ? 0 : kEndingBadge, bigGin ? kBigGinHammer : kEndingHammer, finish, counters,
          score};
}

const char* BadgeOf(Ending ending) {
  return ending == Ending::Knock ? "Knock" : ending == Ending::Gin ? "Gin" : "BigGin";
}

double EndTheHand(TableRig& rig, const EndingCase& c) {
  if (c.ender == GameDesk::Myself) {
    const TableControls& controls = rig.table.controls;
    if (c.ending == Ending::Knock) return TakeFaceUpAndPress(rig, controls.btnKnock, "OnKnockBtn");
    if (c.ending == Ending::Gin) return TakeFaceUpAndPress(rig, controls.btnGin, "OnGinBtn");
    return TakeFaceUpAndPress(rig, controls.btnBigGin, "OnBigGinBtn");
  }
  const char* call = c.ending == Ending::Knock ? "OnPlayerKnock"
                     : c.ending == Ending::Gin ? "OnPlayerGin"
                                               : "OnPlayerBigGin";
  const json match{{"event", "call"}, {"name", call}, {"seat", 1}};
  EXPECT_TRUE(rig.RunUntil([&] { return rig.TimeOf(match) >= 0; }, 10)) << call;
  return rig.TimeOf(match);
}

TEST(HandEnd, EveryEndingByEitherSeat) {
  for (const EndingCase& c : kEndings) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    KnockAtOnce(rig);
    StartArranged(rig, c.deal, c.ender);
    const double t0 = EndTheHand(rig, c);
    ASSERT_GE(t0, 0);
    FinishHand(rig);
    rig.Run(1);

    // Points, winner and records.
    const int loser = 1 - c.winner;
    EXPECT_EQ(rig.desk.result().winner, c.winner);
    EXPECT_EQ(rig.desk.Seat(c.winner).winPoint, c.points);
    EXPECT_EQ(rig.desk.Seat(loser).winPoint, 0);
    EXPECT_EQ(
        rig.Count(
            {{"event", "hand"}, {"winner", c.winner}, {"points", c.points}, {"bouns", c.bouns}}),
        1);
    EXPECT_EQ(rig.table.sheet->Scores(),
              std::vector<int32_t>{c.winner == 0 ? c.points : -c.points});
    EXPECT_EQ(rig.desk.First(), loser);
    const bool humanWon = c.winner == GameDesk::Myself;
    EXPECT_EQ(rig.Stored("hands_played"), 1);
    EXPECT_EQ(rig.Stored("hands_won"), humanWon ? 1 : 0);
    for (const char* record : {"record_gins", "record_big_gins", "record_undercuts"})
      EXPECT_EQ(rig.Stored(record), c.record != nullptr && std::string(record) == c.record ? 1 : 0)
          << record;

    // The loser's counter has gone into the winner's, which shows the deadwood difference.
    DeadwoodFrame& won = humanWon ? *rig.table.deadwoodSelf : *rig.table.deadwoodOpponent;
    DeadwoodFrame& lost = humanWon ? *rig.table.deadwoodOpponent : *rig.table.deadwoodSelf;
    EXPECT_EQ(won.GetText(), std::to_string(c.merged));
    EXPECT_FLOAT_EQ(lost.LocalScale().y, 0);
    EXPECT_NEAR(won.LocalPosition().y, won.GetOldPos().y, 1e-3);

    // The timeline, from the moment the seat ended the hand.
    const Timeline at = TimelineOf(c);
    const auto after = [&](const json& match) { return rig.TimeOf(match, t0 - 0.0005) - t0; };
    EXPECT_NEAR(after({{"event", "badge"}, {"seat", c.ender}, {"action", BadgeOf(c.ending)}}),
                at.badge, 0.0015);
    EXPECT_NEAR(after({{"name", "ShowHammerAnim"}}), at.hammer, 0.0015);
    EXPECT_NEAR(after({{"event", "sound"}, {"name", "hammer"}}), at.hammer + waits::kHammerSound,
                0.0015);
    EXPECT_NEAR(after({{"name", "GameFinish"}}), at.finish, 0.0015);
    EXPECT_NEAR(after({{"name", "CalculatePoint"}}), at.counters, 0.0015);
    EXPECT_NEAR(after({{"name", "ShowScore"}}), at.score, 0.0015);
    const double layOffBadge = after({{"event", "badge"}, {"action", "LayOff"}});
    if (c.ending == Ending::Knock) {
      EXPECT_NEAR(after({{"name", "CheckLayOff"}}), at.counters + waits::kCountersToLayOff, 0.0015);
    } else {
      EXPECT_EQ(rig.Count({{"name", "CheckLayOff"}}), 0);
    }
    if (c.layOff) {
      EXPECT_NEAR(layOffBadge, at.counters + waits::kCountersToLayOff, 0.0015);
      EXPECT_EQ(rig.Count({{"event", "badge"}, {"seat", loser}, {"action", "LayOff"}}), 1);
      EXPECT_NEAR(after({{"name", "PlayerLayOff"}}),
                  at.counters + waits::kCountersToLayOff + waits::kLayOffBadgeToCards, 0.0015);
    } else {
      EXPECT_EQ(rig.Count({{"event", "badge"}, {"action", "LayOff"}}), 0);
    }
    const bool banner = std::string(c.bouns) != "NO";
    if (banner) {
      EXPECT_NEAR(after({{"event", "banner"}}), at.score + waits::kScoreToBanner, 0.0015);
    }
    EXPECT_EQ(rig.Count({{"event", "banner"}}), banner ? 1 : 0);
    EXPECT_NEAR(after({{"name", "GameEnd"}}),
                at.score + (banner ? waits::kBannerScoreToSheet : waits::kScoreToSheet), 0.0015);

    // The loser of the hand receives the first card of the next one.
    Continue(rig);
    const double next = rig.TimeOf({{"name", "OnBtnContinue"}});
    ASSERT_TRUE(rig.RunUntil([&] { return rig.TimeOf({{"op", "SendTo"}}, next) >= 0; }, 2));
    EXPECT_NEAR(rig.TimeOf({{"name", "ReadyToSendCard"}}, next) - next,
                waits::kContinueToRestart + waits::kRestartToDeal, 0.0015);
    EXPECT_EQ(rig.Count({{"op", "SendTo"}, {"seat", loser}}, next), 1);
  }
}

}  // namespace
