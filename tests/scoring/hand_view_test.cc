// The hand view: what each kind of hand shows and records, and its reveal and hide to the frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/picture_names.h"
#include "sheet_fixture.h"

namespace {

using BOUNS = ScoreSheet::BOUNS;

// How far an end piece of a strip, as drawn, stands off the centre piece's middle: the distance
// from that middle to the piece's inner edge, negative when the piece reaches across the middle.
// The right arm's picture belongs on the right of the centre, the left arm's on the left.
float EndGap(const Border& strip, const engine::Image& piece) {
  // Gives the world x of a point at the middle height of an image, `across` being 0 for one side
  // edge of its rectangle and 1 for the other.
  const auto x = [](const engine::Image& image, float across) {
    const engine::Vec2 min = image.RectMin(), size = image.Size();
    return image.TransformPoint({min.x + across * size.x, min.y + size.y / 2, 0}).x;
  };
  const float middle = x(*strip.center, 0.5f);
  // A mirrored piece has its edge 0 on the right, so the inner edge is picked with min or max and
  // not by its number. With the middle at 300, a right arm whose edges land on 340 and 440 gives
  // 40 either way round, and one reaching back to 290 gives -10.
  const float a = x(piece, 0), b = x(piece, 1);
  return piece.Picture() == art::kBorderRight ? std::min(a, b) - middle
                                              : middle - std::max(a, b);
}

TEST_F(SheetTest, EachKindOfHandShowsAndRecordsItsFigures) {
  struct Case {
    const char* name;
    // `player` is the winner: 0 the human, 1 the computer, -1 nobody. `you` and `opponent` are the
    // deadwood counts.
    int32_t player, you, opponent;
    BOUNS bouns;
    // The winner's own count is shown with a minus because it is taken off the loser's: 20 - 3 + 0
    // makes 17, and an undercut at 9 against 5 makes 9 - 5 + 25 = 29. A count of 0 gets no minus,
    // and a drawn hand totals 0 whatever the counts.
    const char *youShown, *opponentShown, *bounsText, *bounsPoints, *total;
    // The total as the score list keeps it: positive for the human, negative for the computer, 0
    // for a drawn hand.
    int32_t entry;
  };
  const Case cases[] = {
      {"knock won by the human", 0, 3, 20, ScoreSheet::NO, "-3", "20", "No Bonus", "0", "17", 17},
      {"gin by the computer", 1, 12, 0, ScoreSheet::GIN, "12", "0", "Gin", "25", "37", -37},
      {"big gin by the human", 0, 0, 8, ScoreSheet::BIGGIN, "0", "8", "Big Gin", "31", "39", 39},
      {"undercut by the human", 0, 5, 9, ScoreSheet::UNDERCUT, "-5", "9", "Undercut", "25", "29",
       29},
      {"undercut on equal deadwood", 0, 7, 7, ScoreSheet::UNDERCUT, "-7", "7", "Undercut", "25",
       "25", 25},
      {"knock won by the computer", 1, 30, 4, ScoreSheet::NO, "30", "-4", "No Bonus", "0", "26",
       -26},
      {"drawn hand, counts unsigned", -1, 14, 22, ScoreSheet::NO, "14", "22", "No Bonus", "0",
       "0", 0},
      {"unknown bonus counts as none", 0, 2, 12, static_cast<BOUNS>(7), "-2", "12", "No Bonus",
       "0", "10", 10},
  };
  // All cases run on one sheet without a HandHide between them, so HandEnd must also set every
  // text afresh on a sheet that is still open, and the score list grows by one entry a case.
  for (const Case& c : cases) {
    sheet->HandEnd(c.player, {}, {}, c.you, c.opponent, c.bouns);
    // The texts are read before a frame has run: HandEnd fills them at once, and only their
    // showing waits for the reveal.
    EXPECT_EQ(sheet->Parts().textYouScore->Text(), c.youShown) << c.name;
    EXPECT_EQ(sheet->Parts().textOpponentScore->Text(), c.opponentShown) << c.name;
    EXPECT_EQ(sheet->Parts().textBouns->Text(), c.bounsText) << c.name;
    EXPECT_EQ(sheet->Parts().textBounsScore->Text(), c.bounsPoints) << c.name;
    EXPECT_EQ(sheet->Parts().textTotalScore->Text(), c.total) << c.name;
    EXPECT_EQ(sheet->Scores().back(), c.entry) << c.name;
    // A drawn hand leaves its bonus and total rows hidden, and its content sits 75 units lower.
    EXPECT_EQ(sheet->Parts().contentHand->LocalPosition().y, c.player == -1 ? -75.0f : 0.0f) << c.name;
    Settle();
  }
  EXPECT_EQ(sheet->Scores().size(), std::size(cases)) << "every hand is recorded, oldest first";
  EXPECT_EQ(sheet->Scores().front(), 17);
}

TEST_F(SheetTest, DeadwoodCardsAreLaidInTheirRowsAndReplacedByTheNextHand) {
  // The deadwood count is passed apart from the cards; here 3 + 9 + 10 for the king makes the 22.
  sheet->HandEnd(1, Cards(Card::Heart, {3, 9, 13}), {}, 22, 0, ScoreSheet::GIN);
  // An assertion, since the loop below indexes three cards and must not run on a shorter list.
  ASSERT_EQ(sheet->Parts().cardYou.size(), 3u);
  EXPECT_TRUE(sheet->Parts().cardOpponent.empty()) << "no deadwood, no cards";
  for (size_t i = 0; i < 3; ++i) {
    const engine::Image* card = sheet->Parts().cardYou[i];
    EXPECT_EQ(card->Parent(), sheet->Parts().contentHand);
    // Cards stand 40 units apart from -157, so these three are at -157, -117 and -77.
    EXPECT_FLOAT_EQ(card->LocalPosition().x, 40.0f * static_cast<float>(i) - 157);
    EXPECT_FLOAT_EQ(card->LocalPosition().y, sheet->Parts().textYou->LocalPosition().y);
    EXPECT_EQ(card->Alpha(), 0) << "hidden until the reveal";
  }
  EXPECT_EQ(sheet->Parts().cardYou[0]->Picture(), "card/thumb/3H");
  EXPECT_EQ(sheet->Parts().cardYou[2]->Picture(), "card/thumb/KH");
  Settle();
  EXPECT_EQ(sheet->Parts().cardYou[1]->Alpha(), 1) << "shown by the reveal";

  // Weak pointers tell whether a node is gone without keeping it alive; the raw pointers in
  // cardYou could not be asked once their nodes are destroyed.
  std::vector<std::weak_ptr<engine::Node>> old;
  for (engine::Image* card : sheet->Parts().cardYou) old.push_back(card->weak_from_this());
  sheet->HandHide();
  Settle();
  // The face style changes between the two hands, so the second hand's picture names show that
  // HandEnd uses the style in force when it is called.
  sheet->SetFaceStyle({true, true});
  sheet->HandEnd(0, {}, Cards(Card::Diamond, {1, 10}), 0, 11, ScoreSheet::GIN);
  // The old cards are looked for one frame after HandEnd, which leaves room for nodes that are
  // destroyed only as a frame runs.
  host.Step();
  for (const auto& card : old) EXPECT_TRUE(card.expired()) << "the last hand's cards are gone";
  EXPECT_TRUE(sheet->Parts().cardYou.empty());
  ASSERT_EQ(sheet->Parts().cardOpponent.size(), 2u);
  EXPECT_FLOAT_EQ(sheet->Parts().cardOpponent[1]->LocalPosition().y,
                  sheet->Parts().textOpponentName->LocalPosition().y);
  EXPECT_EQ(sheet->Parts().cardOpponent[0]->Picture(), "card/thumb/AD-4-L") << "in the deck's face style";
}

TEST_F(SheetTest, ContinueShowsWhenTheRevealEnds) {
  struct Case {
    const char* name;
    int32_t player;
    // Seconds from HandEnd to the frame in which Continue appears. A drawn hand gets there 0.25 s
    // sooner.
    double continueAt;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {"won hand", 0, 2.1, {"win"}},
      {"lost hand", 1, 2.1, {"lost"}},
      {"drawn hand", -1, 1.85, {}},
  };
  for (const Case& c : cases) {
    // The screen keeps adding to its list of sounds, so each case starts with an empty one.
    screen.played.clear();
    StartClock();
    sheet->HandEnd(c.player, {}, {}, 10, 10, ScoreSheet::NO);
    EXPECT_TRUE(sheet->ActiveSelf()) << c.name;
    // The check one frame early and the check on time pin the moment to a single frame: 2.1 s is
    // frame 126, so Continue is still hidden at frame 125.
    Until(c.continueAt - 1.0 / 60);
    EXPECT_FALSE(sheet->Parts().btnContinue->ActiveSelf()) << c.name;
    Until(c.continueAt);
    EXPECT_TRUE(sheet->Parts().btnContinue->ActiveSelf()) << c.name;
    EXPECT_EQ(Sounds(), c.sounds) << c.name;
    const bool drawn = c.player == -1;
    EXPECT_EQ(sheet->Parts().textOpponentScore->Alpha(), 1) << c.name;
    EXPECT_EQ(sheet->Parts().textTotalScore->Alpha(), drawn ? 0 : 1) << c.name << ": total row";
    EXPECT_EQ(sheet->Parts().textBouns->Alpha(), drawn ? 0 : 1) << c.name << ": bonus row";
    // The hide is run to its end, so the next case begins with an inactive panel and HandEnd has
    // to bring it back.
    Settle();
    sheet->HandHide();
    Settle();
  }
}

TEST_F(SheetTest, TheHandRevealPlaysItsSoundAfterTheBannerAndRaisesIt) {
  StartClock();
  sheet->HandEnd(0, {}, {}, 0, 30, ScoreSheet::NO);
  // The banner's picture and its low starting place are set by HandEnd itself, before any frame
  // runs.
  EXPECT_EQ(sheet->Parts().Left2->Picture(), sheet->Parts().WinLeft2);
  EXPECT_FLOAT_EQ(sheet->Parts().WinLose2->LocalPosition().y, 175);
  Until(0.2 - 1.0 / 60);
  EXPECT_TRUE(screen.played.empty());
  Until(0.2);
  ASSERT_EQ(Sounds(), std::vector<std::string>{"win"});
  // At 1.3 s, frame 78, the banner has risen from 175 to 422 and the two strips have parted to
  // equal distances above and below the middle.
  Until(0.6 + 0.35 + 0.35);
  EXPECT_FLOAT_EQ(sheet->Parts().WinLose2->LocalPosition().y, 422);
  EXPECT_FLOAT_EQ(sheet->Parts().borderUp->LocalPosition().y, 247);
  EXPECT_FLOAT_EQ(sheet->Parts().borderDown->LocalPosition().y, -247);
  EXPECT_FLOAT_EQ(sheet->Parts().mask->GetColor().a, 0.85f);
  EXPECT_EQ(sheet->Parts().mask->GetColor().r, 0) << "the mask is black";

  sheet->HandHide();
  // No frame runs between the hide and this hand, so the new hand must take over the banner while
  // the hide has not yet played.
  sheet->HandEnd(1, {}, {}, 30, 0, ScoreSheet::NO);
  EXPECT_EQ(sheet->Parts().Left2->Picture(), sheet->Parts().LoseLeft2) << "a lost hand takes the red halves";
}

TEST_F(SheetTest, TheHandBannerPopsInByTheKindOfHand) {
  struct Keyframe {
    // Seconds after HandEnd. At 0 no frame is run, so the first keyframe is the state HandEnd
    // leaves behind.
    double at;
    float scale, alpha;
  };
  struct Case {
    const char* name;
    int32_t player;
    bool drawPicture;  // the drawn hand's picture, else the left banner half
    std::vector<Keyframe> frames;
  };
  // A won hand's alpha follows an out-quad over 0.3 s, so half way it is 1 - 0.5 * 0.5 = 0.75. A
  // lost hand's is linear and stands at 0.5 there, with the scale midway between 1.2 and 1.
  const Case cases[] = {
      {"won: overshoots and settles", 0, false, {{0, 0.8f, 0}, {0.15, 1.2f, 0.75f}, {0.3, 1, 1}}},
      {"lost: shrinks evenly", 1, false, {{0, 1.2f, 0}, {0.15, 1.1f, 0.5f}, {0.3, 1, 1}}},
      {"drawn: the draw picture", -1, true, {{0, 0.8f, 0}, {0.25, 1.2f, 1}, {0.4, 1, 1}}},
  };
  for (const Case& c : cases) {
    StartClock();
    sheet->HandEnd(c.player, {}, {}, 10, 10, ScoreSheet::NO);
    const engine::Image& image = c.drawPicture ? *sheet->Parts().imageDraw : *sheet->Parts().Left2;
    for (const Keyframe& k : c.frames) {
      Until(k.at);
      EXPECT_NEAR(image.LocalScale().x, k.scale, 1e-4) << c.name << " at " << k.at;
      EXPECT_NEAR(image.Alpha(), k.alpha, 1e-4) << c.name << " at " << k.at;
      // Only the ribbon has two halves to keep together. Each changes its scale, so a wrong pivot
      // or offset would open a gap or an overlap at 0.8 or 1.2 that does not show at scale 1.
      if (!c.drawPicture)
        ExpectHalvesMeet(*sheet->Parts().WinLose2, *sheet->Parts().Left2, *sheet->Parts().Right2,
                         std::string(c.name) + " at " + std::to_string(k.at));
    }
    Settle();
    sheet->HandHide();
    Settle();
  }
}

// The strips above and below the sheet, frame by frame as the game draws them: each shown end
// piece stays on its own side of the centre piece; at the show the ends come in from far out and
// close onto the centre, and at the hide they go back out the way they came.
TEST_F(SheetTest, TheBorderEndsSlideInOntoTheCentreAndBackOut) {
  // Steps the host frame by frame, checks the end pieces of both strips for crossing, and returns
  // the gaps of the upper strip's right piece. `direction` is -1 when the gaps should shrink and 1
  // when they should grow.
  const auto watch = [this](double seconds, int direction, const std::string& when) {
    std::vector<float> gaps;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      host.Step();
      for (const Border* strip : {sheet->Parts().borderUp, sheet->Parts().borderDown})
        for (const engine::Image* piece : {strip->left, strip->right}) {
          // A piece with alpha 0 is not seen, so its place is neither checked nor recorded.
          if (piece->Alpha() == 0) continue;
          const float gap = EndGap(*strip, *piece);
          EXPECT_GE(gap, -0.01f) << when << " at " << t << ": " << piece->Name() << " crosses";
          if (piece == sheet->Parts().borderUp->right) gaps.push_back(gap);
        }
    }
    // Sorted from the back means never growing. Equal neighbours count as sorted, so a piece may
    // rest but may not turn back.
    EXPECT_TRUE(direction < 0 ? std::is_sorted(gaps.rbegin(), gaps.rend())
                              : std::is_sorted(gaps.begin(), gaps.end()))
        << when << ": the ends turn back on their way";
    return gaps;
  };
  sheet->HandEnd(0, {}, {}, 0, 30, ScoreSheet::NO);
  // 2.5 s outlasts the whole reveal, so the last gap is that of the piece at rest.
  const std::vector<float> in = watch(2.5, -1, "show");
  ASSERT_FALSE(in.empty());
  // The first gap comes from the first frame in which the piece is visible; the tolerance of half
  // a unit allows for a little movement by then.
  EXPECT_NEAR(in.front(), Border::kEndOffset, 0.5f) << "the ends start far out";
  EXPECT_NEAR(in.back(), 0, 0.01f) << "and close onto the centre";

  sheet->HandHide();
  const std::vector<float> out = watch(0.5, 1, "hide");
  ASSERT_FALSE(out.empty());
  EXPECT_NEAR(out.back(), Border::kEndOffset, 0.5f) << "the ends go back out";
}

TEST_F(SheetTest, HandHideLeavesThePanelInactiveAfterTheMaskFades) {
  // One card is dealt so that the hide has a deadwood card to clear.
  sheet->HandEnd(0, Cards(Card::Club, {4}), {}, 4, 30, ScoreSheet::NO);
  Settle();
  StartClock();
  sheet->HandHide();
  // These checks come before any frame: the button, the figures and the cards vanish inside
  // HandHide, while the mask and the panel need the 0.55 s that follow.
  EXPECT_FALSE(sheet->Parts().btnContinue->ActiveSelf()) << "Continue goes at once";
  EXPECT_EQ(sheet->Parts().textTotalScore->Alpha(), 0);
  EXPECT_EQ(sheet->Parts().cardYou[0]->Alpha(), 0);
  Until(0.55 - 1.0 / 60);
  EXPECT_TRUE(sheet->ActiveSelf());
  Until(0.55);
  EXPECT_FALSE(sheet->ActiveSelf());
  EXPECT_EQ(sheet->Parts().mask->GetColor().a, 0);
  EXPECT_EQ(sheet->Parts().Left2->Alpha(), 0);
}

TEST_F(SheetTest, ADrawnHandsPictureFadesWithTheBannerOnHide) {
  sheet->HandEnd(-1, {}, {}, 14, 22, ScoreSheet::NO);
  Settle();
  ASSERT_EQ(sheet->Parts().imageDraw->Alpha(), 1);
  StartClock();
  sheet->HandHide();
  Until(0.2);
  // The fade takes 0.4 s. Half way, out-quad has covered 0.75 of it, which leaves 0.25.
  EXPECT_NEAR(sheet->Parts().imageDraw->Alpha(), 0.25f, 1e-4) << "out-quad, half way";
  Until(0.4);
  EXPECT_EQ(sheet->Parts().imageDraw->Alpha(), 0);
  // The picture is gone at 0.4 s, but the panel stays active until the mask has faded at 0.55 s.
  EXPECT_TRUE(sheet->ActiveSelf());
}

TEST_F(SheetTest, ContinueReachesItsHandlerOnlyOnceShown) {
  sheet->HandEnd(0, {}, {}, 0, 30, ScoreSheet::NO);
  // One frame into the reveal the button is still inactive, so the press must not reach the
  // handler that the fixture set to count in `continues`.
  host.Step();
  host.Press(*sheet->Parts().btnContinue);
  EXPECT_EQ(continues, 0) << "not yet shown";
  Settle();
  host.Press(*sheet->Parts().btnContinue);
  EXPECT_EQ(continues, 1);
}

}  // namespace
