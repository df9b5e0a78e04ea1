// Intent: the game in progress as the screens of a run share it: the store the table keeps it in
// at every move, and the start menu's answer to whether the next game screen takes it up again.
//
// Rules kept: the answer holds for one game screen only (the screen takes it when it deals); a
// game screen that finds no game to take up deals a new one.
#pragma once

#include "engine/store.h"
#include "table/saved_game.h"

struct KeptGame {
  // Where the game in progress is kept; null: nowhere (nothing is saved or offered).
  engine::Store* store = nullptr;
  // The player chose to continue: the next game screen takes the saved game up.
  bool resumeNext = false;

  // The saved game and its hand, when the store holds one that can be played on.
  bool Read(SavedGame& game, model::Hand& hand) const {
    return store != nullptr && ReadSavedGame(*store, game, hand);
  }
  bool CanContinue() const {
    SavedGame game;
    model::Hand hand;
    return Read(game, hand);
  }
  // The player chose a new game: the saved one is offered no more.
  void Forget() {
    resumeNext = false;
    if (store != nullptr) ClearSavedGame(*store);
  }
};
