// The game view: the score table, the bonuses and totals, the final result with its statistics,
// and the game reveal and hide to the frame.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "rect_edges.h"
#include "sheet_fixture.h"

namespace {

// Entries are signed from the human's side: 17 is a hand won by the human, -37 one won by the
// computer, 0 a drawn hand. The second argument of PlayGame is the seat that reached the target,
// here 1, the computer.
TEST_F(SheetTest, TheScoreTableHasOneRowPerHandAndTheTotalsAddUp) {
  // The computer reached the target; the human won two hands, one hand was drawn.
  PlayGame({17, 0, -37, 12, -80}, 1);
  // Three labels a row, the hand's number and one for each seat, so five hands make 15; the
  // content is 80 units high for each row, 5 * 80 = 400.
  ASSERT_EQ(sheet->Parts().textList.size(), 15u);
  EXPECT_FLOAT_EQ(sheet->Parts().scrollContent->SizeDelta().y, 400);
  const char* cells[5][3] = {
      {"1", "17", "-"}, {"2", "-", "-"}, {"3", "-", "37"}, {"4", "12", "-"}, {"5", "-", "80"}};
  const float columnX[3] = {66, 370, 674};
  for (size_t row = 0; row < 5; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // The list is flat, row after row: the computer's cell of the third hand is 2 * 3 + 2 = 8.
      const engine::Label* cell = sheet->Parts().textList[row * 3 + column];
      EXPECT_EQ(cell->Text(), cells[row][column]) << "row " << row << " column " << column;
      EXPECT_TRUE(cell->ActiveSelf());
      EXPECT_EQ(cell->Parent(), sheet->Parts().scrollContent);
      EXPECT_FLOAT_EQ(cell->LocalPosition().x, columnX[column]);
      // Cells sit on the middle of their row, measured down from the content's top: the first at
      // -40, the fifth at -360.
      EXPECT_FLOAT_EQ(cell->LocalPosition().y, -80.0f * static_cast<float>(row) - 40);
    }
  }
  EXPECT_EQ(sheet->Parts().textGameBounsYou->Text(), "0");
  EXPECT_EQ(sheet->Parts().textGameBounsOpponent->Text(), "100");
  EXPECT_EQ(sheet->Parts().textBoxBounsYou->Text(), "50") << "the drawn hand earns no box";
  EXPECT_EQ(sheet->Parts().textBoxBounsOpponent->Text(), "50");
  // Hand points, then 25 for each hand won, then the game bonus: 17 + 12 + 50 + 0 = 79 for the
  // human, 37 + 80 + 50 + 100 = 267 for the computer.
  EXPECT_EQ(sheet->Parts().textYouTotal->Text(), "79");
  EXPECT_EQ(sheet->Parts().textOtherTotal->Text(), "267");
  EXPECT_FALSE(sheet->IsFinalWin());
}

// A dozen hands do not fit: the table shows a cut row and a scroll bar, moves under a finger that
// drags it and under the wheel, and the next game's table opens at its first hand.
TEST_F(SheetTest, TheScoreTableScrollsUnderTheFingerAndTheWheel) {
  const std::vector<int32_t> dozen{17, -25, 0, 31, -12, 22, 9, -40, 0, 15, 28, 30};
  PlayGame(dozen, 0);
  // The cast relies on the content's direct parent being the scroll view. The reference is used
  // again after the second game, so the view has to outlive a GameEndHide.
  auto& view = static_cast<engine::ScrollView&>(*sheet->Parts().scrollContent->Parent());
  const auto* thumb = static_cast<engine::Image*>(view.Find("scrollThumb"));
  ASSERT_NE(thumb, nullptr);
  EXPECT_TRUE(thumb->ActiveInHierarchy()) << "the bar shows there is more";
  // Top and foot are taken through the view's own transform, so that they compare with the world
  // positions of the rows and the thumb.
  const float viewTop = view.TransformPoint({0, view.RectMin().y + view.Size().y, 0}).y;
  const float viewFoot = view.TransformPoint({0, view.RectMin().y, 0}).y;
  const auto rowY = [this](size_t row) { return sheet->Parts().textList[row * 3]->WorldPosition().y; };
  // A row is 80 high and its cells sit at its middle, so a middle less than 40 from the foot, on
  // either side, means the foot cuts through the row.
  EXPECT_LT(rowY(4), viewFoot + 40) << "the fifth row is cut at the foot";
  EXPECT_GT(rowY(4), viewFoot - 40);

  // A finger on the table drags it 200 canvas units up, the rows with it.
  const engine::Camera& camera = host.GetWorld().GetCamera();
  const engine::Vec3 middle = view.TransformPoint({0, 0, 0});
  const float firstRow = rowY(0), thumbY = thumb->WorldPosition().y;
  engine::Input& input = host.GetWorld().GetInput();
  // Touches are given in screen points while the sheet is laid out in canvas units, so each
  // position goes through the camera first.
  input.TouchBegan(0, camera.CanvasToScreenPoint({middle.x, middle.y}));
  host.Step();
  // Four moves of 50 make the 200, with a step after each so that the view meets the drag over
  // several frames. The finger lifts where the last move left it, so the release adds nothing.
  for (int i = 1; i <= 4; ++i) {
    input.TouchMoved(0, camera.CanvasToScreenPoint({middle.x, middle.y + 50.0f * i}));
    host.Step();
  }
  input.TouchEnded(0, camera.CanvasToScreenPoint({middle.x, middle.y + 200}));
  host.Step();
  // The offset matches the finger's whole path: no part of the 200 may be lost to a threshold
  // before the drag starts.
  EXPECT_NEAR(view.ScrollOffset().y, 200, 0.01f);
  EXPECT_NEAR(rowY(0) - firstRow, 200, 0.01f);
  EXPECT_LT(thumb->WorldPosition().y, thumbY) << "the thumb goes down as the rows go up";
  EXPECT_GE(viewTop - thumb->WorldPosition().y, 0);

  // The wheel turned towards the player shows what lies further down, away from it what lies up.
  host.Wheel({middle.x, middle.y}, -1);
  EXPECT_GT(view.ScrollOffset().y, 200);
  // Ten notches up ask for more than the table has scrolled, and a hundred down for more than
  // there is, so these two turns test the stops at both ends.
  host.Wheel({middle.x, middle.y}, 10);
  EXPECT_FLOAT_EQ(view.ScrollOffset().y, 0);
  host.Wheel({middle.x, middle.y}, -100);
  EXPECT_FLOAT_EQ(view.ScrollOffset().y, view.MaxScrollOffset().y) << "no further than the last";
  // The thumb's position is its top edge, so its height is taken off to reach its lower end.
  EXPECT_NEAR(thumb->WorldPosition().y - thumb->Size().y, viewFoot, 0.01f) << "the thumb at the foot";

  // The table is left scrolled to its end on purpose: the next game has to reset the offset
  // itself.
  sheet->GameEndHide();
  Settle();
  PlayGame({60, 45}, 0);
  EXPECT_FLOAT_EQ(view.ScrollOffset().y, 0) << "a new game's table opens at its first hand";
  EXPECT_FALSE(thumb->ActiveInHierarchy()) << "two hands fit: no bar";
}

// The bonus is 100, or 200 when the other seat scored no points in the game.
TEST_F(SheetTest, GameBonusGoesToTheSeatThatReachedTheTargetDoubledForAShutout) {
  struct Case {
    const char* name;
    std::vector<int32_t> entries;
    int32_t reachPlayer;
    const char *bounsYou, *bounsOpponent;
    bool won;
  };
  // The drawn hand in the first case does not spoil the shutout, since it gives the computer no
  // points; the 10 points in the third case do, and the bonus stays at 100.
  const Case cases[] = {
      {"human shuts the computer out", {40, 0, 65}, 0, "200", "0", true},
      {"computer shuts the human out", {-101}, 1, "0", "200", false},
      {"human reaches, computer scored", {60, -10, 45}, 0, "100", "0", true},
  };
  for (const Case& c : cases) {
    PlayGame(c.entries, c.reachPlayer);
    EXPECT_EQ(sheet->Parts().textGameBounsYou->Text(), c.bounsYou) << c.name;
    EXPECT_EQ(sheet->Parts().textGameBounsOpponent->Text(), c.bounsOpponent) << c.name;
    EXPECT_EQ(sheet->IsFinalWin(), c.won) << c.name;
    sheet->GameEndHide();
    Settle();
  }
}

TEST_F(SheetTest, TheLargerTotalWinsWhicheverSeatReachedTheTarget) {
  // The computer reaches 105 in one hand; six small wins with their boxes carry the human past.
  PlayGame({15, 15, 15, 15, 15, 15, -105}, 1);
  // The human has 6 * 15 = 90 and six boxes of 25, 240 in all; the computer has 105, one box and
  // the game bonus of 100, 230 in all. The bonus stays with the seat that reached the target even
  // though it loses.
  EXPECT_EQ(sheet->Parts().textYouTotal->Text(), "240");
  EXPECT_EQ(sheet->Parts().textOtherTotal->Text(), "230");
  EXPECT_TRUE(sheet->IsFinalWin());
  EXPECT_FALSE(sheet->IsFinalDraw());
  EXPECT_EQ(Stored(Setting::RecordGameWon), 1);
  // The high score is the total with boxes and bonus, not the 90 points of the hands.
  EXPECT_EQ(Stored(Setting::RecordHighScore), 240);
}

// The steps share one store, so each row expects what the rows before it left behind; moving or
// adding a step changes the numbers of those after it.
TEST_F(SheetTest, StreaksHighScoreAndCountersFollowEachFinalResult) {
  struct Step {
    const char* name;
    std::vector<int32_t> entries;
    int32_t reachPlayer;
    int32_t high, streak, longest, flag, played, won, lost;
  };
  // The high score follows from the totals: 120 + 25 + 200 = 345 for the first win, 101 + 25 + 200
  // = 326 for the second, which leaves it alone, and 150 + 25 + 200 = 375 for the fifth step.
  const Step steps[] = {
      {"a first win", {120}, 0, 345, 1, 1, 1, 1, 1, 0},
      {"a second, lower win", {101}, 0, 345, 2, 2, 1, 2, 2, 0},
      {"a loss breaks the streak", {-110}, 1, 345, 0, 2, 0, 3, 2, 1},
      // Equal totals: 100 + 100 + 25 against 75 in six hands with their boxes.
      {"a draw counts as played only", {-12, -12, -12, -12, -12, -15, 100}, 0, 345, 0, 2, 0, 4, 2,
       1},
      {"a win after the loss starts anew", {150}, 0, 375, 1, 2, 1, 5, 3, 1},
      {"and goes on", {110}, 0, 375, 2, 2, 1, 6, 4, 1},
      {"past the longest", {130}, 0, 375, 3, 3, 1, 7, 5, 1},
  };
  for (const Step& s : steps) {
    PlayGame(s.entries, s.reachPlayer);
    EXPECT_EQ(Stored(Setting::RecordHighScore), s.high) << s.name;
    EXPECT_EQ(Stored(Setting::RecordWinStreak), s.streak) << s.name;
    EXPECT_EQ(Stored(Setting::RecordLongestWinStreak), s.longest) << s.name;
    EXPECT_EQ(Stored(Setting::RecordIsStreakWin), s.flag) << s.name;
    EXPECT_EQ(Stored(Setting::RecordGamePlayed), s.played) << s.name;
    EXPECT_EQ(Stored(Setting::RecordGameWon), s.won) << s.name;
    EXPECT_EQ(Stored(Setting::RecordGameLost), s.lost) << s.name;
    // Hiding empties the score list, so the next game adds up from nothing while the stored
    // statistics stay.
    sheet->GameEndHide();
    Settle();
  }
}

TEST_F(SheetTest, TheGameRevealShowsNewGameAndThePictureOfTheResult) {
  struct Case {
    const char* name;
    std::vector<int32_t> entries;
    int32_t reachPlayer;
    const char* sound;  // nullptr: none
    double soundAt;
  };
  const Case cases[] = {
      {"won game", {120}, 0, "finalWin", 0.7 + 0.25},
      {"lost game", {-120}, 1, "finalLost", 0.7 + 0.5},
      {"drawn game", {-12, -12, -12, -12, -12, -15, 100}, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    // Every hand but the last is hidden again. The last stays up, because GameEnd is called while
    // that hand's result still shows.
    for (size_t i = 0; i + 1 < c.entries.size(); ++i) {
      PlayEntry(c.entries[i]);
      sheet->HandHide();
      Settle();
    }
    PlayEntry(c.entries.back());
    // The hand's own reveal may have played sounds; they are dropped so that the list holds those
    // of the game's reveal alone.
    screen.played.clear();
    StartClock();
    sheet->GameEnd(c.reachPlayer);
    EXPECT_FALSE(sheet->Parts().btnContinue->ActiveSelf()) << c.name;
    EXPECT_EQ(sheet->Parts().textYou->Alpha(), 0) << c.name << ": the hand rows go at once";
    // Checking one frame of 1/60 s before the moment and then at the moment pins the change to a
    // single frame.
    Until(0.7 - 1.0 / 60);
    EXPECT_FALSE(sheet->Parts().btnNewGame->ActiveSelf()) << c.name;
    Until(0.7);
    EXPECT_FLOAT_EQ(sheet->Parts().borderUp->LocalPosition().y, 350) << c.name;
    EXPECT_FLOAT_EQ(sheet->Parts().borderDown->LocalPosition().y, -350) << c.name;
    EXPECT_TRUE(sheet->Parts().btnNewGame->ActiveSelf()) << c.name;
    EXPECT_FLOAT_EQ(sheet->Parts().WinLose->LocalPosition().y, 545) << c.name;
    if (c.sound) {
      Until(c.soundAt - 1.0 / 60);
      EXPECT_TRUE(screen.played.empty()) << c.name;
      Until(c.soundAt);
      EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound}) << c.name;
    }
    Settle();
    EXPECT_EQ(sheet->Parts().contentGame->Alpha(), 1) << c.name;
    const bool drawn = c.sound == nullptr;
    EXPECT_EQ(sheet->IsFinalDraw(), drawn) << c.name;
    if (drawn) {
      // Looked at after everything has settled, so a sound that came late would be caught too.
      EXPECT_TRUE(screen.played.empty()) << c.name;
      EXPECT_FLOAT_EQ(sheet->Parts().imageDraw->LocalPosition().y, 545) << c.name;
      EXPECT_EQ(sheet->Parts().imageDraw->Alpha(), 1) << c.name;
      EXPECT_EQ(sheet->Parts().Left->Alpha(), 0) << c.name << ": no ribbon for a draw";
    } else {
      engine::Image* logo = c.reachPlayer == 0 ? sheet->Parts().imageWinLogo : sheet->Parts().imageLoseLogo;
      EXPECT_EQ(logo->Alpha(), 1) << c.name;
      EXPECT_FLOAT_EQ(logo->LocalScale().x, 1) << c.name;
      EXPECT_EQ(sheet->Parts().Left->Alpha(), 1) << c.name;
      ExpectHalvesMeet(*sheet->Parts().WinLose, *sheet->Parts().Left, *sheet->Parts().Right, c.name);
      EXPECT_EQ(sheet->Parts().Right->Picture(), c.reachPlayer == 0 ? sheet->Parts().WinRight : sheet->Parts().LoseRight)
          << c.name;
    }
    sheet->GameEndHide();
    Settle();
  }
}

TEST_F(SheetTest, TheResultLogoGrowsOrSettlesIntoPlace) {
  // From 0.7 s into the reveal: the won logo fades out-quad and grows linearly in 0.1 s; the lost
  // one settles from 1.2 over a whole second, both out-quad.
  PlayEntry(120);
  StartClock();
  sheet->GameEnd(0);
  Until(0.7 + 0.05);
  // Half of the 0.1 s has passed. Linear growth from 0.8 to 1 stands at 0.9, and the out-quad fade
  // at 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(sheet->Parts().imageWinLogo->LocalScale().x, 0.9f, 1e-4);
  EXPECT_NEAR(sheet->Parts().imageWinLogo->Alpha(), 0.75f, 1e-4);
  Settle();
  sheet->GameEndHide();
  Settle();

  PlayEntry(-120);
  StartClock();
  sheet->GameEnd(1);
  Until(0.7 + 0.5);
  // Half of the second has passed, where out-quad has covered 0.75 of the way: 1.2 - 0.2 * 0.75 =
  // 1.05.
  EXPECT_NEAR(sheet->Parts().imageLoseLogo->LocalScale().x, 1.05f, 1e-4);
  EXPECT_NEAR(sheet->Parts().imageLoseLogo->Alpha(), 0.75f, 1e-4);
  EXPECT_NEAR(sheet->Parts().Left->Alpha(), 0, 1e-4) << "the ribbon waits for the logo";
  Until(0.7 + 0.5 + 0.25);
  EXPECT_NEAR(sheet->Parts().Left->Alpha(), 0.5f, 1e-4) << "then fades in evenly";
}

TEST_F(SheetTest, TheLightBurstsFromTheWonGamesLogo) {
  PlayEntry(120);
  StartClock();
  sheet->GameEnd(0);
  // The logo has just finished its 0.1 s of growing; the light starts from there at its own size
  // and is gone 0.4 s later, at 1.8 times that size.
  Until(0.7 + 0.1);
  EXPECT_FLOAT_EQ(sheet->Parts().imageWinLogoLight->Alpha(), 0.4f);
  EXPECT_FLOAT_EQ(sheet->Parts().imageWinLogoLight->LocalScale().x, 1);
  Until(0.7 + 0.1 + 0.4);
  EXPECT_EQ(sheet->Parts().imageWinLogoLight->Alpha(), 0);
  EXPECT_FLOAT_EQ(sheet->Parts().imageWinLogoLight->LocalScale().x, 1.8f);
}

// With reduced motion the sheet's pictures fade in at their own size: every frame of a hand's
// reveal and a game's, nothing pops, settles from large or bursts outwards.
TEST_F(SheetTest, WithReducedMotionThePicturesOnlyFadeIn) {
  settings.Set(Setting::IsReducedMotion, 1);
  // 120 frames are two seconds, longer than the slowest reveal, the lost logo's, which ends 1.7 s
  // in. A failed ASSERT leaves this lambda only, and the test goes on after it.
  const auto watch = [this](std::initializer_list<const engine::Image*> images,
                            const std::string& when) {
    for (int frame = 0; frame < 120; ++frame) {
      host.Step();
      for (const engine::Image* image : images)
        ASSERT_FLOAT_EQ(image->LocalScale().x, 1) << when << ", frame " << frame;
    }
  };
  for (const int32_t player : {GameDesk::Myself, GameDesk::Opponent, -1}) {
    sheet->HandEnd(player, {}, {}, 10, 10, ScoreSheet::NO);
    watch({sheet->Parts().Left2, sheet->Parts().Right2, sheet->Parts().imageDraw}, "hand of " + std::to_string(player));
    // The picture must have faded in fully by now; without this, one that never appeared would
    // pass the scale check as well.
    EXPECT_FLOAT_EQ((player == -1 ? sheet->Parts().imageDraw : sheet->Parts().Left2)->Alpha(), 1);
    Settle();
    sheet->HandHide();
    Settle();
  }
  for (const int32_t entry : {120, -120}) {
    PlayEntry(entry);
    sheet->GameEnd(entry > 0 ? GameDesk::Myself : GameDesk::Opponent);
    watch({sheet->Parts().imageWinLogo, sheet->Parts().imageLoseLogo, sheet->Parts().imageWinLogoLight},
          "game of " + std::to_string(entry));
    EXPECT_FLOAT_EQ((entry > 0 ? sheet->Parts().imageWinLogo : sheet->Parts().imageLoseLogo)->Alpha(), 1);
    Settle();
    sheet->GameEndHide();
    Settle();
  }
}

TEST_F(SheetTest, GameEndHideEmptiesTheListAndLeavesThePanelInactiveAfterTheMaskFades) {
  PlayGame({30, -20, 90}, 0);
  host.Press(*sheet->Parts().btnNewGame);
  EXPECT_EQ(newGames, 1);
  StartClock();
  sheet->GameEndHide();
  // The list is empty as soon as the call returns, before any frame has run, while the fades still
  // have their time to take.
  EXPECT_TRUE(sheet->Scores().empty());
  EXPECT_FALSE(sheet->Parts().btnNewGame->ActiveSelf());
  Until(0.35);
  EXPECT_EQ(sheet->Parts().imageWinLogo->Alpha(), 0);
  EXPECT_EQ(sheet->Parts().contentGame->Alpha(), 0);
  // The content is gone by 0.35 s but the panel stays active until the mask has faded, at 1.25 s.
  Until(1.25 - 1.0 / 60);
  EXPECT_TRUE(sheet->ActiveSelf());
  Until(1.25);
  EXPECT_FALSE(sheet->ActiveSelf());
  // Three hands of three cells each.
  EXPECT_EQ(sheet->Parts().textList.size(), 9u) << "the cells stay, unseen, until the next game's table";
}

TEST_F(SheetTest, AShortScreenShrinksTheSheetToFitAndATallOneSeesItAtItsSize) {
  struct Case {
    const char* name;
    int width, height;
    bool shrinks;
  };
  const Case cases[] = {
      {"tall phone", 1080, 2340, false},
      {"older phone", 1080, 1920, false},
      {"tablet", 768, 1024, true},
  };
  using rect_edges::Bottom;
  using rect_edges::Top;
  for (const Case& c : cases) {
    host.GetPlatform().SetScreenSize(c.width, c.height);
    PlayGame({40, -12, 55}, 0);
    const engine::RectNode& canvas = host.GetWorld().Canvas();
    // The canvas has its origin in the middle of the screen, so its edges lie at plus and minus
    // half its height.
    const float half = canvas.Size().y / 2;
    EXPECT_LT(Top(*sheet->Parts().imageWinLogo), half) << c.name << ": the trophy's top shows";
    EXPECT_GT(Bottom(*sheet->Parts().btnNewGame), -half) << c.name;
    EXPECT_FLOAT_EQ(sheet->Parts().WinLose->LocalPosition().y, 545) << c.name;
    // The banner's local position is 545 on every screen. The shrinking comes from a node above
    // it, so it shows only once the point is carried out to the canvas.
    const float bannerY = sheet->Parts().WinLose->TransformPoint({0, 0, 0}).y;
    if (c.shrinks)
      EXPECT_LT(bannerY, 545) << c.name;
    else
      EXPECT_FLOAT_EQ(bannerY, 545) << c.name << ": a tall screen keeps the sheet's size";
    // The mask must not shrink with the sheet, or a strip of the table would show above and below
    // it.
    EXPECT_FLOAT_EQ(Top(*sheet->Parts().mask), half) << c.name << ": the mask still covers the screen";
    EXPECT_FLOAT_EQ(Bottom(*sheet->Parts().mask), -half) << c.name;
    const int before = newGames;
    host.Press(*sheet->Parts().btnNewGame);
    EXPECT_EQ(newGames, before + 1) << c.name << ": New Game takes a tap where it is drawn";
    sheet->GameEndHide();
    Settle();
  }
}

TEST_F(SheetTest, NewGameTappedAsSoonAsItShowsLeavesNothingOfTheResultBehind) {
  struct Case {
    const char* name;
    int32_t entry, reachPlayer;
    double tapAt;  // after GameEnd
  };
  const Case cases[] = {
      {"won, before the fanfare", 120, 0, 0.7},
      {"won, while the ribbon fades in", 120, 0, 1.0},
      {"lost, while the logo settles", -120, 1, 0.8},
  };
  // Each tap lands while parts of the reveal are still running or waiting to start. Hiding has to
  // stop them, or a late fade would bring a picture back after the sheet is gone.
  for (const Case& c : cases) {
    PlayEntry(c.entry);
    screen.played.clear();
    StartClock();
    sheet->GameEnd(c.reachPlayer);
    Until(c.tapAt);
    host.Press(*sheet->Parts().btnNewGame);
    sheet->GameEndHide();
    Settle();
    EXPECT_FALSE(sheet->ActiveSelf()) << c.name;
    for (const engine::Image* image : {sheet->Parts().Left, sheet->Parts().Right, sheet->Parts().imageWinLogo,
                                       sheet->Parts().imageLoseLogo, sheet->Parts().imageWinLogoLight})
      EXPECT_EQ(image->Alpha(), 0) << c.name << ": " << image->Name();
    EXPECT_EQ(sheet->Parts().contentGame->Alpha(), 0) << c.name;
    // The won game's fanfare sounds at 0.7 + 0.25 = 0.95 s. The tap at 1.0 s comes after it, so
    // silence cannot be asked of that case.
    if (c.tapAt < 0.95) {
      EXPECT_TRUE(screen.played.empty()) << c.name << ": no fanfare after the player moved on";
    }
  }
  EXPECT_EQ(newGames, 3);
}

// ClearScoreList drops the entries alone, unlike GameEndHide, which also takes the sheet off the
// screen.
TEST_F(SheetTest, ClearingTheListChangesNothingShown) {
  PlayEntry(40);
  // The text is copied before the call, so the comparison below is with what was shown then.
  const std::string total = sheet->Parts().textTotalScore->Text();
  sheet->ClearScoreList();
  EXPECT_TRUE(sheet->Scores().empty());
  EXPECT_TRUE(sheet->ActiveSelf());
  EXPECT_TRUE(sheet->Parts().btnContinue->ActiveSelf());
  EXPECT_EQ(sheet->Parts().textTotalScore->Text(), total);
}

}  // namespace
