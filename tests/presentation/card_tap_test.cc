// Taps through the real camera ray: two cards overlapping as neighbours in a hand do, touched on
// one, on the other, on both, and dragged across.
#include <string>
#include <vector>

#include "card_fixture.h"
#include "cards/card_text.h"

namespace {

using engine::Vec3;

// A (ace of spades) on the left, B (two of spades) on the right, overlapping in between.
constexpr Vec3 kLeftPlace{-0.4f, -5, 0};
constexpr Vec3 kRightPlace{0.4f, -5, 0};
constexpr Vec3 kOnlyLeft{-1.3f, -5, 0};
constexpr Vec3 kOnlyLeftHigher{-1.3f, -4, 0};
constexpr Vec3 kOnlyRight{1.3f, -5, 0};
constexpr Vec3 kOverlap{0, -5, 0};
constexpr Vec3 kEmpty{0, 3, 0};

struct Stroke {
  Vec3 from, to;  // a tap when both are the same
};

struct TapCase {
  const char* name;
  int leftOrder, rightOrder;
  bool rightHasHandler;
  std::vector<Stroke> strokes;
  std::string reported;  // the cards reported, in order
};

const TapCase kTaps[] = {
    {"OnOneCard", 200, 202, true, {{kOnlyLeft, kOnlyLeft}}, "AS"},
    {"OnTheOverlapTheHigherOrderWins", 200, 202, true, {{kOverlap, kOverlap}}, "2S"},
    {"HigherOrderWinsWhereverItLies", 204, 202, true, {{kOverlap, kOverlap}}, "AS"},
    {"BeganOnOneEndedOnTheOther", 200, 202, true, {{kOnlyLeft, kOnlyRight}}, ""},
    {"MovedAboutOnTheSameCard", 200, 202, true, {{kOnlyLeft, kOnlyLeftHigher}}, "AS"},
    {"AnEndOffTheCardForgetsTheBeginning", 200, 202, true,
     {{kOnlyLeft, kEmpty}, {kEmpty, kOnlyLeft}}, ""},
    {"OnTheEmptyTable", 200, 202, true, {{kEmpty, kEmpty}}, ""},
    // The top card has no handler: the tap is on it all the same, not on the card below.
    {"ACoveredCardIsNotReachedThroughOneWithoutHandler", 200, 202, false, {{kOverlap, kOverlap}},
     ""},
};

class CardTapTest : public CardTableTest {
 protected:
  CardTapTest() {
    Lay(Left(), kLeftPlace, 200);
    Lay(Right(), kRightPlace, 202);
  }
  Card& Left() { return CardAt(kAceOfSpades); }
  Card& Right() { return CardAt(kTwoOfSpades); }
  void Lay(Card& card, Vec3 place, int order) {
    card.SetLocalPosition(place);
    card.SetSortOrder(order);
    card.SetClickable(true);
    card.OnClick = [this](Card* tapped) { reported += CardName(*tapped); };
  }
  void Play(const Stroke& stroke) {
    if (stroke.from == stroke.to)
      host.Tap(stroke.from);
    else
      host.Drag(stroke.from, stroke.to);
  }
  std::string reported;
};

class CardTapTableTest : public CardTapTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CardTapTableTest, ReportsTheCardATouchBeganAndEndedOn) {
  const TapCase& row = GetParam();
  Left().SetSortOrder(row.leftOrder);
  Right().SetSortOrder(row.rightOrder);
  if (!row.rightHasHandler) Right().OnClick = nullptr;
  for (const Stroke& stroke : row.strokes) Play(stroke);
  host.Step();
  EXPECT_EQ(reported, row.reported);
}

INSTANTIATE_TEST_SUITE_P(Taps, CardTapTableTest, ::testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardTapTest, ReportsOnceWhenTheTouchEndsNotWhenItBegins) {
  engine::Input& input = host.GetWorld().GetInput();
  const engine::Vec2 pixel = host.WorldToPixel(kOnlyLeft);
  input.TouchBegan(0, pixel);
  host.Step(3);
  EXPECT_EQ(reported, "");
  EXPECT_TRUE(SpriteAt(kAceOfSpades).isOn);
  input.TouchEnded(0, pixel);
  host.Step(3);
  EXPECT_EQ(reported, "AS");
  EXPECT_FALSE(SpriteAt(kAceOfSpades).isOn);
}

TEST_F(CardTapTest, AJustTakenCardCannotBeTakenUntilMadeClickableAgain) {
  Right().SetJustGet(true);
  host.Tap(kOverlap);
  EXPECT_EQ(reported, "AS") << "the greyed card lets the tap through to the one below";
  Right().SetJustGet(false);
  host.Tap(kOnlyRight);
  EXPECT_EQ(reported, "AS") << "clearing the grey does not make it pickable";
  Right().SetClickable(true);
  host.Tap(kOnlyRight);
  EXPECT_EQ(reported, "AS2S");
}

TEST_F(CardTapTest, AHandlerMayTakeItselfOffTheCard) {
  int calls = 0;
  Left().OnClick = [&](Card* tapped) {
    ++calls;
    tapped->OnClick = nullptr;
  };
  host.Tap(kOnlyLeft);
  host.Tap(kOnlyLeft);
  EXPECT_EQ(calls, 1);
}

}  // namespace
