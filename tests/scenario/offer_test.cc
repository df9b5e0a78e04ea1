// The deal and the offer of the face-up card, played from the screen's hand-over: the deal's
// timeline to the frame, and every way the offer can go, each as its chain of steps in time.
#include <gtest/gtest.h>

#include "cards/card_text.h"
#include "scenario_play.h"
#include "table/table_waits.h"

namespace {

using nlohmann::json;
using namespace waits;

// The computer's answer to the offer made to it after the human passed.
constexpr double kComputerAnswersAfterPass = kAfterHumanPass + kComputerAnswersOffer;

// The computer's hand: a set of fives and a spade run, deadwood 2D 4H QH KC. It takes the 6S
// (it extends the run) and passes on the JS (no swap gains anything).
const char* const kComputer = "5H 5C 5D 7S 8S 9S KC QH 2D 4H";
const char* const kHuman = "AS 2S 3S 9H 9C 9D KD QS JH 6C";
const char* const kStockTop = "8D";

TEST(Deal, CardsLeaveInPairsAndTheOfferBeginsAt370) {
  TableRig rig;
  rig.Arrange({kHuman, kComputer, "JS", kStockTop});
  const double begin = rig.StartGame();
  rig.RunUntil([&] { return rig.TimeOf({{"name", "AskPass"}}) >= 0; }, 5);

  // The human (first) receives cards 1, 3 ... 19 from the top, the computer 2, 4 ... 20.
  const std::vector<Card*> human = rig.CardsNamed(kHuman), computer = rig.CardsNamed(kComputer);
  int sent = 0;
  for (const json& event : rig.Events()) {
    if (event["event"] != "card" || event["op"] != "SendTo") continue;
    const int pair = sent / 2, seat = sent % 2;
    SCOPED_TRACE("card " + std::to_string(sent));
    EXPECT_NEAR(event["t"].get<double>() - begin, kDealCard * sent, 0.0015);
    EXPECT_EQ(event["seat"], seat);
    EXPECT_EQ(event["card"], CardName(*(seat == 0 ? human : computer)[pair]));
    ++sent;
  }
  EXPECT_EQ(sent, 20);
  EXPECT_EQ(rig.Count({{"event", "sound"}, {"name", "sendCard"}}), 20);
  EXPECT_NEAR(rig.TimeOf({{"event", "sound"}, {"name", "sendCard"}}) - begin, kDealCard, 0.0015);
  EXPECT_NEAR(rig.TimeOf({{"name", "OpenFirstCard"}}) - begin, kDealToFaceUpTurned, 0.0015);
  EXPECT_NEAR(rig.TimeOf({{"name", "SortCard"}}) - begin, kDealToFaceUpTurned + kFaceUpToSort,
              0.0015);
  EXPECT_NEAR(rig.TimeOf({{"name", "AskPass"}, {"seat", 0}}) - begin, kDealToOffer, 0.0015);
  EXPECT_EQ(rig.desk.StockCount(), 31);
  EXPECT_EQ(rig.desk.PileCards(), std::vector<Card*>{rig.CardNamed("JS")});
  EXPECT_EQ(rig.desk.Seat(0).handCard.size(), 10u);
  EXPECT_EQ(rig.desk.Seat(1).handCard.size(), 10u);
}

enum class Choice { None, Take, Pass };
enum class Holder { Human, Computer, Pile };

struct Step {
  const char* name;
  int seat;  // -2: any
  double after;
};

struct OfferCase {
  const char* name;
  int first;
  const char* faceUp;
  Choice choice;
  // Relative to the human's choice, or to the offer to the computer when the human makes none.
  std::vector<Step> steps;
  Holder holder;
};

const OfferCase kOfferCases[] = {
    {"human first takes",
     0,
     "JS",
     Choice::Take,
     {{"ReadyToOutCard", -2, kHumanTakesToDiscard}},
     Holder::Human},
    {"human first passes, computer takes",
     0,
     "6S",
     Choice::Pass,
     {{"AskPass", 1, kAfterHumanPass},
      {"EnemyReadyToGetDeskCard", -2, kComputerAnswersAfterPass},
      {"OutCard", 1, kComputerAnswersAfterPass + kComputerTakesToDiscard}},
     Holder::Computer},
    {"both pass: the human gets the stock's top without tapping",
     0,
     "JS",
     Choice::Pass,
     {{"AskPass", 1, kAfterHumanPass},
      {"OnEnemyPass", -2, kComputerAnswersAfterPass},
      {"PlayerGetFirstCard", -2, kComputerAnswersAfterPass + kBothPassedToDraw},
      {"ReadyToOutCard", -2, kComputerAnswersAfterPass + kBothPassedToDraw + kHumanTakesToDiscard}},
     Holder::Pile},
    {"computer first takes",
     1,
     "6S",
     Choice::None,
     {{"EnemyReadyToGetDeskCard", -2, kComputerAnswersOffer},
      {"OutCard", 1, kComputerAnswersOffer + kComputerTakesToDiscard}},
     Holder::Computer},
    {"computer first passes, the human takes before Pass shows",
     1,
     "JS",
     Choice::Take,
     {{"ReadyToOutCard", -2, kHumanTakesToDiscard}},
     Holder::Human},
    {"computer first passes, the human passes: the computer draws from the stock",
     1,
     "JS",
     Choice::Pass,
     {{"ReadyToActive", -2, kAfterHumanPass}, {"ActivePlayer", 1, kAfterHumanPass}},
     Holder::Pile},
};

TEST(Offer, EveryWayTheFaceUpCardGoes) {
  for (const OfferCase& c : kOfferCases) {
    SCOPED_TRACE(c.name);
    TableRig rig;
    rig.Arrange({kHuman, kComputer, c.faceUp, kStockTop});
    rig.Run(0.1);
    rig.desk.SetFirst(c.first);
    rig.StartGame();
    Card* faceUp = rig.CardNamed(c.faceUp);
    engine::Button* pass = rig.table.controls.btnPass;

    double anchor = -1;
    if (c.choice == Choice::None) {
      ASSERT_TRUE(rig.RunUntil([&] { return rig.TimeOf({{"name", "AskPass"}}) >= 0; }, 5));
      anchor = rig.TimeOf({{"name", "AskPass"}});
    } else if (c.choice == Choice::Take) {
      ASSERT_TRUE(rig.RunUntil([&] { return rig.Tappable(faceUp); }, 6));
      rig.Tap(faceUp);
      anchor = rig.TimeOf({{"event", "input"}, {"name", "OnPassCardClick"}});
    } else {
      ASSERT_TRUE(rig.RunUntil([&] { return rig.Pressable(pass); }, 6));
      rig.Press(pass);
      anchor = rig.TimeOf({{"event", "input"}, {"name", "OnPassBtn"}});
      EXPECT_NEAR(rig.TimeOf({{"event", "badge"}, {"seat", 0}, {"action", "Pass"}}), anchor,
                  0.0015);
    }
    ASSERT_GE(anchor, 0);
    rig.Run(4);

    for (const Step& step : c.steps) {
      json match{{"event", "call"}, {"name", step.name}};
      if (step.seat != -2) match["seat"] = step.seat;
      EXPECT_NEAR(rig.TimeOf(match, anchor - 0.0005) - anchor, step.after, 0.0015) << step.name;
    }
    const auto& human = rig.desk.Seat(0).handCard;
    const auto& computer = rig.desk.Seat(1).handCard;
    const auto holds = [faceUp](const std::vector<Card*>& hand) {
      return std::find(hand.begin(), hand.end(), faceUp) != hand.end();
    };
    EXPECT_EQ(holds(human), c.holder == Holder::Human);
    EXPECT_EQ(holds(computer), c.holder == Holder::Computer);
    const std::vector<Card*> pile = rig.desk.PileCards();
    EXPECT_EQ(std::find(pile.begin(), pile.end(), faceUp) != pile.end(), c.holder == Holder::Pile);
    if (c.holder == Holder::Human) {
      // Taken from the pile: greyed, and it cannot be dragged out in the same turn.
      EXPECT_TRUE(faceUp->isJustGet);
      rig.Drag(faceUp, 3);
      EXPECT_TRUE(holds(human));
      EXPECT_EQ(rig.Count({{"event", "call"}, {"name", "OutCard"}, {"seat", 0}}), 0);
      EXPECT_EQ(rig.Count({{"event", "call"}, {"name", "AskPass"}, {"seat", 0}}),
                c.first == 0 ? 1 : 0);
    }
  }
}

}  // namespace

namespace {

// Two presses of Pass before the indicator turns away pass once: the computer is asked once and
// cannot take the card twice.
TEST(Offer, PassPressedTwiceInOneMomentPassesOnce) {
  TableRig rig;
  rig.Arrange({kHuman, kComputer, "6S", kStockTop});
  rig.StartGame();
  engine::Button* pass = rig.table.controls.btnPass;
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Pressable(pass); }, 6));
  rig.Press(pass);
  ASSERT_TRUE(rig.Pressable(pass));  // the face turns over only 0.125 s later
  rig.Press(pass);
  rig.Run(4);
  EXPECT_EQ(rig.Count({{"event", "input"}, {"name", "OnPassBtn"}}), 2);
  EXPECT_EQ(rig.Count({{"event", "badge"}, {"seat", 0}, {"action", "Pass"}}), 1);
  EXPECT_EQ(rig.Count({{"name", "AskPass"}, {"seat", 1}}), 1);
  EXPECT_EQ(rig.Count({{"name", "EnemyReadyToGetDeskCard"}}), 1);
}

}  // namespace
