// The turns of a hand played by a scripted human: a card dropped back into the hand and the hint
// that follows, a discard and the computer's turn in time, the human's draw from the stock or the
// pile, a card taken up again on its way back; the demo's discards at long frames and its pause on
// the score sheet; and hands played out to a drawn hand, where each seat finds the stock too low
// at its own size.
#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "engine/random.h"
#include "scenario_play.h"
#include "table/autoplayer.h"
#include "table/table_invariants.h"
#include "table/table_waits.h"

namespace {

using nlohmann::json;
using namespace waits;

// The human melds A-2-3 of spades and three nines; KD, QS, JH and 6C are loose. The computer
// holds nothing it could end the hand with in its first turns.
const Deal kTurns{"AS 2S 3S 9H 9C 9D KD QS JH 6C", "5H 5C 5D 7S 8S 9S KC QH 2D 4H", "JS",
                  "8D 7C 2C 3C TC"};

// Deals kTurns, the human first, and takes the face-up JS; true once the human may discard.
bool TakeTheFaceUpCard(TableRig& rig) {
  rig.Arrange(kTurns);
  rig.StartGame();
  Card* faceUp = rig.CardNamed("JS");
  if (!rig.RunUntil([&] { return rig.Tappable(faceUp); }, 6)) return false;
  rig.Tap(faceUp);
  return rig.RunUntil([&] { return rig.desk.Seat(0).isCanOut; }, 1);
}

bool Holds(const std::vector<Card*>& cards, const Card* card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

struct DrawCase {
  const char* name;
  bool fromPile;
};

const DrawCase kDraws[] = {{"the human draws from the stock", false},
                           {"the human takes the computer's discard", true}};

TEST(Turns, DropBackDiscardComputerTurnAndDraw) {
  for (const DrawCase& c : kDraws) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    ASSERT_TRUE(TakeTheFaceUpCard(rig));
    Player& human = rig.desk.Seat(0);

    // Let go below the line: the card goes back to its slot and the hint starts over 7 s later.
    Card* king = rig.CardNamed("KD");
    rig.Drag(king, 1.0f);
    const double letGo = rig.TimeOf({{"event", "input"}, {"name", "LetGo"}});
    ASSERT_GE(letGo, 0);
    EXPECT_TRUE(Holds(human.handCard, king));
    EXPECT_EQ(rig.Count({{"name", "OutCard"}}), 0);
    EXPECT_GE(rig.TimeOf({{"op", "MoveTo"}, {"card", "KD"}}, letGo - 0.001), 0);
    rig.Run(9.1);
    const double hint = rig.TimeOf({{"name", "ShakeHandCard"}}, letGo);
    EXPECT_NEAR(hint - letGo, kHintFirst, 0.0015);
    EXPECT_NEAR(rig.TimeOf({{"name", "ShakeHandCard"}}, hint + 0.001) - hint, kHintAgain, 0.0015);
    EXPECT_GE(rig.TimeOf({{"op", "StartShake"}, {"card", "KD"}}, letGo), 0);

    // Above the line it is discarded, and the computer's turn takes 1.7 s.
    rig.Drag(king, 3.0f);
    const double out = rig.TimeOf({{"name", "OutCard"}, {"seat", 0}});
    ASSERT_GE(out, 0);
    EXPECT_EQ(rig.desk.PileTop(), king);
    EXPECT_EQ(rig.Count({{"name", "ShakeHandCard"}}, out), 0);
    ASSERT_TRUE(rig.RunUntil(
        [&] {
          return rig.TimeOf({{"name", "ActivePlayer"}, {"seat", 0}}) >= 0;
        },
        5));
    const auto since = [&rig](const json& match, double from) {
      return rig.TimeOf(match, from - 0.0005) - from;
    };
    EXPECT_NEAR(since({{"event", "sound"}, {"name", "outCard"}}, out), kHumanDiscardSound, 0.0015);
    EXPECT_NEAR(since({{"name", "TurnToEnemy"}}, out), kIndicatorToComputer, 0.0015);
    EXPECT_NEAR(since({{"name", "ActivePlayer"}, {"seat", 1}}, out), kDiscardToTurn, 0.0015);
    const double computerOut = rig.TimeOf({{"name", "OutCard"}, {"seat", 1}});
    EXPECT_NEAR(computerOut - out, kDiscardToTurn + kComputerTakesToDiscard, 0.0015);
    EXPECT_NEAR(since({{"event", "sound"}, {"name", "outCard"}}, computerOut),
                kComputerDiscardSound, 0.0015);
    EXPECT_NEAR(since({{"name", "TurnToYour"}}, computerOut), kIndicatorToHuman, 0.0015);
    EXPECT_NEAR(since({{"name", "ActivePlayer"}, {"seat", 0}}, computerOut), kDiscardToTurn,
                0.0015);

    // Both the stock's top and the computer's discard are on offer; the hint comes after 7 s.
    const double turn = rig.TimeOf({{"name", "ActivePlayer"}, {"seat", 0}});
    Card* stockTop = rig.desk.StockTop();
    Card* discard = rig.desk.TakeablePile();
    ASSERT_NE(discard, nullptr);
    EXPECT_TRUE(rig.Tappable(stockTop));
    EXPECT_TRUE(rig.Tappable(discard));
    rig.Run(7.1);
    EXPECT_NEAR(since({{"name", "ShakeDeskCard"}}, turn), kHintFirst, 0.0015);

    const int stockBefore = rig.desk.StockCount();
    Card* taken = c.fromPile ? discard : stockTop;
    rig.Tap(taken);
    const double tap =
        rig.TimeOf({{"event", "input"}, {"name", c.fromPile ? "OnCardClick" : "OnDeskCardClick"}});
    ASSERT_GE(tap, 0);
    rig.Run(0.5);
    EXPECT_TRUE(Holds(human.handCard, taken));
    EXPECT_EQ(rig.desk.TakeablePile(), nullptr);
    EXPECT_FALSE(rig.Tappable(stockTop));
    EXPECT_FALSE(rig.Tappable(discard));
    EXPECT_NEAR(since({{"name", "ReadyToOutCard"}}, tap), kHumanTakesToDiscard, 0.0015);
    EXPECT_EQ(rig.Count({{"name", "ShakeDeskCard"}}, tap), 0);
    EXPECT_EQ(taken->isJustGet, c.fromPile);
    if (c.fromPile) {
      EXPECT_EQ(rig.desk.StockCount(), stockBefore);
      EXPECT_NEAR(since({{"event", "sound"}, {"name", "sendCard"}}, tap), 0, 0.0015);
      // Taken from the pile: it stays in the hand this turn however far it is dragged.
      rig.Drag(taken, 3.0f);
      EXPECT_TRUE(Holds(human.handCard, taken));
      EXPECT_EQ(rig.Count({{"name", "OutCard"}, {"seat", 0}}, tap), 0);
    } else {
      EXPECT_EQ(rig.desk.StockCount(), stockBefore - 1);
      EXPECT_NEAR(since({{"event", "sound"}, {"name", "takeCard"}}, tap), kTakeCardSound, 0.0015);
    }
  }
}


TEST(Turns, TheStockRunsLowAtEachSeatsOwnSize) {
  engine::Random::Global().Seed(13);
  TableRig rig;
  rig.rules.minOutCount = 1000;  // no seat knocks: most hands run to the bottom of the stock
  AutoPlayer player(rig.host.GetWorld(), rig.desk, rig.table.controls);
  rig.StartGame();

  int drawnHands = 0;
  int humanFoundTwo = 0, computerDrewAtTwoOrOne = 0;
  while ((drawnHands < 2 || humanFoundTwo == 0 || computerDrewAtTwoOrOne == 0) &&
         rig.table.sheet->handsRecorded < 200) {
    const int handsBefore = rig.table.sheet->handsRecorded;
    const int firstBefore = rig.desk.First();
    const int playedBefore = rig.Stored("hands_played");
    const double start = rig.host.Time();
    while (rig.table.sheet->handsRecorded == handsBefore) {
      // A hand without knocking lasts some 31 turns: far longer means the flow went round in a
      // circle, which must fail rather than run on for ever.
      ASSERT_LT(rig.host.Time() - start, 600) << "the hand never ended";
      Player& human = rig.desk.Seat(0);
      if (human.isCanOut && !player.Busy()) {
        // The human never ends a hand that can go on: it discards instead of going gin.
        if (human.CanBigGin()) {
          engine::Button* bigGin = rig.table.controls.btnBigGin;
          ASSERT_TRUE(rig.RunUntil([&] { return rig.Pressable(bigGin); }, 1));
          rig.Press(bigGin);
        } else {
          rig.Drag(human.GetOutCard(), 3.0f);
        }
        continue;
      }
      if (player.Act()) {
        rig.Step();
      } else {
        ASSERT_TRUE(rig.RunUntil([] { return true; }, 60)) << "the flow stuck";
      }
      ASSERT_EQ(player.stuck, "");
    }
    if (rig.desk.result().ending != model::Ending::Drawn) continue;
    ++drawnHands;
    SCOPED_TRACE("drawn hand " + std::to_string(drawnHands));

    // Each seat's turns in this hand, with the stock it found.
    double gameOver = -1;
    for (const json& event : rig.Events()) {
      if (event["t"].get<double>() < start || event["event"] != "call") continue;
      if (event["name"] == "GameOver") gameOver = event["t"];
      if (event["name"] != "ActivePlayer" || gameOver >= 0) continue;
      const int stock = event["stock"];
      if (event["seat"] == 1 && stock <= 2) ++computerDrewAtTwoOrOne;
      if (event["seat"] == 0 && stock < 3) {
        // The human's turn finds the hand drawn below 3 cards, on that very step.
        EXPECT_EQ(rig.TimeOf({{"name", "GameOver"}}, start), event["t"].get<double>());
        humanFoundTwo += stock == 2 ? 1 : 0;
      }
    }
    ASSERT_GE(gameOver, 0);
    EXPECT_NEAR(rig.TimeOf({{"name", "GameFinish"}}, gameOver - 0.0005) - gameOver,
                kDrawnToShowdown, 0.0015);
    const double score = kDrawnToShowdown + kShowdownToCounters + kCountersToScore;
    EXPECT_NEAR(rig.TimeOf({{"name", "ShowScore"}}, gameOver) - gameOver, score, 0.0015);
    EXPECT_NEAR(rig.TimeOf({{"name", "GameEnd"}}, gameOver) - gameOver, score + kScoreToSheet,
                0.0015);
    EXPECT_GE(rig.desk.StockCount(), 0);
    EXPECT_LE(rig.desk.StockCount(), 2);
    // The stock counter popped up once in the hand, at 9 cards.
    EXPECT_TRUE(rig.desk.StockCounterShown());

    // A drawn hand scores nothing, counts only as played, and the same seat begins again.
    EXPECT_EQ(rig.desk.result().winner, -1);
    EXPECT_EQ(rig.table.sheet->lastPlayer, -1);
    EXPECT_EQ(rig.table.sheet->Scores().back(), 0);
    EXPECT_EQ(ScoresAddUp(rig.desk, rig.table.sheet->Scores()), "");
    EXPECT_EQ(rig.desk.First(), firstBefore);
    EXPECT_EQ(rig.Stored("hands_played"), playedBefore + 1);
    EXPECT_EQ(rig.Count({{"event", "hand"}, {"winner", -1}, {"points", 0}}, start), 1);
  }
  EXPECT_GE(drawnHands, 2);
  EXPECT_GE(humanFoundTwo, 1);
  EXPECT_GE(computerDrewAtTwoOrOne, 1);
}

}  // namespace

namespace {

// A card let go short slides back to its slot; taken up again before it gets there it still
// follows the finger, and is discarded when let go above the line.
TEST(Turns, ACardTakenUpAgainOnItsWayBackFollowsTheFinger) {
  TableRig rig;
  ASSERT_TRUE(TakeTheFaceUpCard(rig));
  Card* king = rig.CardNamed("KD");
  rig.Drag(king, 1.0f);
  const double letGo = rig.TimeOf({{"event", "input"}, {"name", "LetGo"}});
  ASSERT_GE(letGo, 0);
  rig.Drag(king, 3.0f);
  EXPECT_LT(rig.host.Time() - letGo, 0.35) << "the slide back had ended: the test shows nothing";
  ASSERT_GE(rig.TimeOf({{"name", "OutCard"}, {"seat", 0}}, letGo), 0);
  EXPECT_EQ(rig.desk.PileTop(), king);
}

// The human holds two melds and four loose cards; the stock's top cards fit nothing either seat
// holds, so the human throws out what it draws.
const Deal kJunkFromTheStock{"AS 2S 3S 9H 9C 9D 4D 7C 8H JH", "5H 5C 5D 7S 8S 9S 2C QH 2D 4H", "QC",
                             "KD KS KH KC TD"};

// The demo's discard at the frame lengths a slow device runs, played from within the frames as
// the demo plays: the drawn card it throws out is still flying into the hand when it is chosen and
// moves on before the finger reaches it, yet every card it lets go is a discard.
TEST(Turns, TheDemoDiscardsWhatItDrawsAtLongFramesToo) {
  for (const double frame : {1.0 / 60, 1.0 / 30, 1.0 / 20}) {
    SCOPED_TRACE("frames of " + std::to_string(frame) + " s");
    TableRig rig;
    rig.Arrange(kJunkFromTheStock);
    rig.host.GetWorld().Root().AddChild<AutoPlayDriver>(rig.host.GetWorld(), rig.desk,
                                                        rig.table.controls);
    rig.StartGame();
    const double limit = rig.host.Time() + 60;
    while (rig.Count({{"name", "OutCard"}, {"seat", 0}}) < 4 && rig.host.Time() < limit)
      rig.Step(frame);
    EXPECT_EQ(rig.Count({{"name", "OutCard"}, {"seat", 0}}), 4);
    EXPECT_EQ(rig.Count({{"name", "LetGo"}}), 4);
    const double drawn = rig.TimeOf({{"op", "SendTo"}, {"card", "KD"}});
    ASSERT_GE(drawn, 0) << "the stock's king was not drawn";
    EXPECT_GE(rig.TimeOf({{"op", "OutTo"}, {"card", "KD"}}, drawn), 0);
  }
}

// Whoever watches the demo gets to read the score sheet: the demo waits its reading time once
// Continue shows, then goes on by itself.
TEST(Turns, TheDemoLeavesTheScoreSheetUpToBeReadThenGoesOn) {
  TableRig rig;
  rig.Arrange(kHumanKnocksWithLayOff);
  rig.host.GetWorld().Root().AddChild<AutoPlayDriver>(rig.host.GetWorld(), rig.desk,
                                                      rig.table.controls);
  rig.StartGame();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Pressable(rig.table.controls.btnContinue); }, 120));
  const double shown = rig.host.Time();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.TimeOf({{"name", "OnBtnContinue"}}) >= 0; }, 10));
  // The tap itself takes a few frames: the finger goes down, then up.
  const double up = rig.TimeOf({{"name", "OnBtnContinue"}}) - shown;
  EXPECT_GE(up, 2.5);
  EXPECT_LT(up, 2.5 + 5 * engine::HeadlessHost::kFrame);
}

// With reduced motion chosen, the hints keep still: their steps run as ever, no card shakes.
TEST(Turns, ReducedMotionKeepsTheHintsStill) {
  TableRig rig;
  rig.store.SetInt("is_reduced_motion", 1);
  ASSERT_TRUE(TakeTheFaceUpCard(rig));
  rig.Run(kHintFirst + 0.1);
  EXPECT_EQ(rig.Count({{"name", "ShakeHandCard"}}), 1);

  rig.Drag(rig.CardNamed("KD"), 3.0f);
  ASSERT_TRUE(rig.RunUntil(
      [&] {
        return rig.TimeOf({{"name", "ActivePlayer"}, {"seat", 0}}) >= 0;
      },
      5));
  rig.Run(kHintFirst + 0.1);
  EXPECT_EQ(rig.Count({{"name", "ShakeDeskCard"}}), 1);
  EXPECT_EQ(rig.Count({{"op", "StartShake"}}), 0);
}

// The table's `scale` is the game's time scale: at 2 the deal's 3.70 s pass in 1.85 s.
TEST(Turns, TimeScaleSpeedsTheDealAlike) {
  TableRig rig;
  rig.Arrange(kTurns);
  rig.desk.SetTimeScale(2);
  rig.StartGame();
  const engine::Clock& clock = rig.host.GetWorld().Time();
  const double dealt = clock.UnscaledTime();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.TimeOf({{"name", "AskPass"}}) >= 0; }, 5));
  EXPECT_FLOAT_EQ(clock.TimeScale(), 2);
  EXPECT_NEAR(clock.UnscaledTime() - dealt, kDealToOffer / 2, 0.002);
  EXPECT_NEAR(rig.TimeOf({{"name", "AskPass"}}) - rig.TimeOf({{"name", "SendCard"}}), kDealToOffer,
              0.0015);
}

}  // namespace
