// A `decide` question with a level read as the computer's view: what each kind of question
// gives the level to choose from, and every way a history can disagree with the hand.
#include <gtest/gtest.h>

#include <string>

#include "app/decide_view.h"
#include "cards/card_mask.h"
#include "cards/card_text.h"

namespace {

using Json = nlohmann::ordered_json;
using model::Phase;

// The computer's hand when it has yet to take a card. The refusals below rely on what it holds: KS
// is in it, QH and 3H are not.
const char* const kTen = R"(["2S","3S","4S","6D","7D","8D","AH","5H","9C","KS"])";
// The same ten with KD added, the size of a hand that has to discard.
const char* const kEleven = R"(["2S","3S","4S","6D","7D","8D","AH","5H","9C","KS","KD"])";

// `fields` is the inside of a JSON object without its braces. It must not be empty, or the comma
// after the level would leave the line unreadable.
std::string Question(const std::string& fields) {
  return R"({"level":"Expert",)" + fields + "}";
}

// The parsed card is used without a check, so `name` must be a valid card.
model::CardId Id(Deck& deck, const char* name) {
  std::string error;
  return model::IdOf(*ParseCard(deck, name, error));
}

// The hand's size and the fields beside it settle the phase: ten cards with `offered` give Offer,
// ten with a history give Draw, and eleven give Discard. A stock count the question leaves out is
// worked out from the full 52 cards.
TEST(DecideView, EachQuestionGivesTheViewTheComputerWouldHave) {
  struct Case {
    const char* name;
    std::string line;
    Phase phase;
    int32_t pileSize, stockCount;
    bool pileTakeable;
    const char* justTaken;  // null: none
  };
  // The first row's stock is 52 less 10 in each hand and the 1 offered, so 31; a pile of two makes
  // it 30. A lone face-up card that both seats have passed on leaves the pile not takeable, which
  // is all that sets the third row's answer apart from a normal draw.
  const Case cases[] = {
      {"offered, no history", Question(std::string(R"("hand":)") + kTen + R"(,"offered":"3H")"),
       Phase::Offer, 1, 31, true, nullptr},
      {"to draw after the human's throw",
       Question(std::string(R"("hand":)") + kTen +
                R"(,"history":{"pile":["3H","QC"],"passedFirstCard":{"computer":true,"human":true}})"),
       Phase::Draw, 2, 30, true, nullptr},
      {"to draw, the face-up card passed by both",
       Question(std::string(R"("hand":)") + kTen +
                R"(,"history":{"pile":["3H"],"passedFirstCard":{"computer":true,"human":true}})"),
       Phase::Draw, 1, 31, false, nullptr},
      {"to discard after taking the pile card",
       Question(std::string(R"("hand":)") + kEleven +
                R"(,"justTaken":"KD","history":{"pile":["3H"],"tookFromPile":{"computer":["KD"]},"stockCount":30})"),
       Phase::Discard, 1, 30, false, "KD"},
      {"to discard, no history", Question(std::string(R"("hand":)") + kEleven),
       Phase::Discard, 0, 31, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deck deck;
    app::LevelQuestion q;
    std::string error;
    // A failed read ends the whole test here, since the checks below would only look at an
    // unfilled view.
    ASSERT_TRUE(app::ReadLevelQuestion(deck, Json::parse(c.line), q, error)) << error;
    EXPECT_EQ(q.strength.level, opponent::Level::Expert);
    EXPECT_EQ(q.view.seat, model::kComputer);
    EXPECT_EQ(q.view.toAct, model::kComputer);
    EXPECT_EQ(q.view.phase, c.phase);
    EXPECT_EQ(q.view.pileSize, c.pileSize);
    EXPECT_EQ(q.view.stockCount, c.stockCount);
    EXPECT_EQ(q.view.pileTakeable, c.pileTakeable);
    EXPECT_EQ(q.view.otherCount, 10);
    // Rows without a taken card expect `kNoCard`, so a card made up by the reader would show.
    EXPECT_EQ(q.view.justTaken, c.justTaken ? Id(deck, c.justTaken) : model::kNoCard);
    // No card may be lost or counted twice: after taking KD it is 11 in hand, 1 on the pile, 30 in
    // the stock and the human's 10.
    EXPECT_EQ(cardmask::Count(q.view.own) + q.view.pileSize + q.view.stockCount + 10, 52);
  }
}

TEST(DecideView, TheHistoryGivesTheScoresAndWhatEachSeatTook) {
  Deck deck;
  app::LevelQuestion q;
  std::string error;
  // The two seats get different values throughout and are not named in the same order in each
  // object, so a reader that mixed them up, or went by position, would fail. KS can stand as taken
  // by the computer because it is in the hand.
  const std::string line = Question(
      std::string(R"("hand":)") + kTen +
      R"(,"minOutCount":2,"history":{"pile":["3H","JC","QC"],"tookFromPile":{"human":["JH"],"computer":["KS"]},)"
      R"("passedFirstCard":{"computer":false,"human":true},"scores":{"computer":40,"human":75}})");
  ASSERT_TRUE(app::ReadLevelQuestion(deck, Json::parse(line), q, error)) << error;
  EXPECT_EQ(q.game.scores[model::kHuman], 75);
  EXPECT_EQ(q.game.scores[model::kComputer], 40);
  EXPECT_EQ(q.game.minOutCount, 2);
  // Comparing with a single bit also proves that no other card is in the mask.
  EXPECT_EQ(q.view.tookFromPile[model::kHuman], cardmask::Bit(Id(deck, "JH")));
  EXPECT_EQ(q.view.tookFromPile[model::kComputer], cardmask::Bit(Id(deck, "KS")));
  EXPECT_TRUE(q.view.passedFirstCard[model::kHuman]);
  // The pile keeps the order of the question's list, so index 2 is its third card.
  EXPECT_EQ(q.view.pile[2], Id(deck, "QC"));
}

TEST(DecideView, AHistoryThatDisagreesWithTheHandIsRefusedSayingHow) {
  // A sound hand to build on, so that a row's refusal comes from what it adds after it.
  const std::string ten = std::string(R"("hand":)") + kTen;
  struct Case {
    std::string line;
    const char* says;
  };
  // The hand with 2S twice still has ten cards, so its size alone would not give it away. A stock
  // of 30 with a pile of one makes 10 + 10 + 1 + 30 = 51. The last two rows have a hand of one
  // card as well, yet the message they expect is about the level.
  const Case cases[] = {
      {Question(R"("hand":["2S","3S"])"), "or 11 to discard, not 2"},
      {Question(R"("hand":["2S","2S","4S","6D","7D","8D","AH","5H","9C","KS"])"), "2S twice"},
      {Question(ten + R"(,"history":{"pile":["3H","3H"]})"), "3H twice"},
      {Question(ten + R"(,"history":{"pile":["3H","KS"]})"), "KS is both in the hand and on the pile"},
      {Question(ten + R"(,"history":{"pile":["3H"],"stockCount":30})"), "make 51, not 52"},
      {Question(ten + R"(,"history":{"pile":["3H"],"tookFromPile":{"computer":["QH"]}})"),
       "the computer took QH from the pile"},
      {Question(ten + R"(,"history":{"pile":["3H"],"tookFromPile":{"human":["KS"]}})"),
       "the human took KS from the pile, but it is in the computer's hand"},
      {Question(std::string(R"("hand":)") + kEleven + R"(,"justTaken":"KD","history":{"tookFromPile":{"computer":["KS"]}})"),
       "is not among the cards the computer took"},
      {Question(std::string(R"("hand":)") + kEleven + R"(,"justTaken":"QH")"), "QH is not in the hand"},
      {Question(ten + R"(,"justTaken":"KS")"), "needs a hand of 11"},
      {Question(ten + R"(,"offered":"3H","history":{"pile":["JC","3H"]})"), "holds it alone"},
      {Question(ten + R"(,"offered":"3H","history":{"passedFirstCard":{"computer":true}})"),
       "has passed on the face-up card already"},
      {Question(ten + R"(,"history":{"passedFirstCard":{"human":"yes"}})"), "true or false"},
      {Question(ten + R"(,"history":{"scores":{"human":-5}})"), "history.scores.human"},
      {Question(ten + R"(,"history":{"tookFromPile":["KS"]})"), "history.tookFromPile\" must be an object"},
      {Question(ten + R"(,"history":{"pile":"3H"})"), "history.pile\" must be a list"},
      {R"({"level":"Superb","hand":["2S"]})", "field \"level\": a strength is Adaptive"},
      {R"({"level":7,"hand":["2S"]})", "field \"level\": must be a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Deck deck;
    app::LevelQuestion q;
    std::string error;
    EXPECT_FALSE(app::ReadLevelQuestion(deck, Json::parse(c.line), q, error));
    // Only a telling part of the message is looked for, so the words around it may change; the
    // full text is printed when the part is missing.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
