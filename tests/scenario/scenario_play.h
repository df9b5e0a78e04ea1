// Deals and moves shared by the whole-hand tests: hands that end in a known way, and the few
// moves a scripted player makes with them.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "table/autoplayer.h"
#include "table_rig.h"

// The human knocks with 8 (8C) after taking the face-up 8D; the computer holds 27, of which the
// 7H lays off onto the human's hearts: 20 left, so the human wins 12.
inline const Deal kHumanKnocksWithLayOff{"AS 2S 3S 4H 5H 6H 9C 9D 9H 8C",
                                         "KS KH KC 7H AC 2D 3C 4C 5S 5D", "8D", ""};
// The same knock against 5 with nothing to lay off: the computer undercuts and wins 28.
inline const Deal kHumanKnocksUndercut{"AS 2S 3S 4H 5H 6H 9C 9D 9H 8C",
                                       "KS KH KC 2D 3D 4D TD JD QD 5S", "8D", ""};

// Lets the computer knock from its first discard on.
inline void KnockAtOnce(TableRig& rig) { rig.rules.minOutCount = -1; }

// Starts the game with `deal` as its first deal, the seat `first` dealt and offered first.
inline void StartArranged(TableRig& rig, const Deal& deal, int first) {
  rig.Arrange(deal);
  rig.Run(0.1);
  rig.desk.SetFirst(first);
  rig.StartGame();
}

// Waits for the face-up card to be offered to the human, taps it, waits for `control` and presses
// it; returns the time its handler (`handler`) was reached.
inline double TakeFaceUpAndPress(TableRig& rig, engine::Button* control, const char* handler) {
  Card* faceUp = nullptr;
  EXPECT_TRUE(rig.RunUntil([&] {
    faceUp = rig.desk.PileTop();
    return faceUp != nullptr && rig.Tappable(faceUp);
  }));
  if (faceUp == nullptr) return -1;
  rig.Tap(faceUp);
  EXPECT_TRUE(rig.RunUntil([&] { return rig.Pressable(control); }, 5));
  rig.Press(control);
  return rig.TimeOf({{"event", "input"}, {"name", handler}});
}

// Runs until the score sheet has one more hand than it had.
inline void FinishHand(TableRig& rig) {
  const int before = rig.table.sheet->handsRecorded;
  EXPECT_TRUE(rig.RunUntil([&] { return rig.table.sheet->handsRecorded > before; }, 30));
}

// Runs until the sheet's Continue shows and presses it.
inline void Continue(TableRig& rig) {
  EXPECT_TRUE(rig.RunUntil([&] { return rig.Pressable(rig.table.controls.btnContinue); }, 10));
  rig.Press(rig.table.controls.btnContinue);
}

// Plays the human's seat with `player` until `stop` holds; a game that stops with nothing due
// fails the test, and a test that has failed plays no further.
inline void PlayOn(TableRig& rig, AutoPlayer& player, const std::function<bool()>& stop) {
  while (!stop() && !::testing::Test::HasFailure()) {
    if (player.Act()) {
      rig.Step();
    } else {
      ASSERT_TRUE(rig.host.AdvanceToNextEvent());
    }
  }
}
