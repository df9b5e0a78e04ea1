// Intent: watch what the table hands the real screen parts, for tests: the hands and games it
// gives the score sheet and the screen it asks to leave for. Each watch stands between the table
// and the real part and passes every call on unchanged, so the game plays exactly as it does
// without it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scoring/game_over_view.h"
#include "table/current_screen.h"
#include "table/score_sheet.h"

class SheetWatch : public ScoreSheet {
 public:
  explicit SheetWatch(GameOverView& sheet) : real(sheet) {}

  void SetOpponentName(const std::string& name) override { real.SetOpponentName(name); }
  void HandEnd(int32_t player, const std::vector<Card*>& youCard,
               const std::vector<Card*>& opponentCard, int32_t youScore, int32_t opponentScore,
               BOUNS bouns) override {
    ++handsRecorded;
    lastPlayer = player;
    real.HandEnd(player, youCard, opponentCard, youScore, opponentScore, bouns);
  }
  void HandHide() override { real.HandHide(); }
  void GameEnd(int32_t player) override {
    ++gamesRecorded;
    real.GameEnd(player);
  }
  void GameEndHide() override { real.GameEndHide(); }
  void ClearScoreList() override { real.ClearScoreList(); }
  void ReplaceScores(std::vector<int32_t> scores) override { real.ReplaceScores(std::move(scores)); }

  GameOverView& real;
  // The real sheet's list of hand results and the finished game's result.
  const std::vector<int32_t>& Scores() const override { return real.Scores(); }
  bool IsFinalWin() const { return real.IsFinalWin(); }
  bool IsFinalDraw() const { return real.IsFinalDraw(); }
  // Hands and games handed over since the watch was put in, and the last hand's winner.
  int handsRecorded = 0, gamesRecorded = 0;
  int32_t lastPlayer = 0;
};

class ScreenWatch : public CurrentScreen {
 public:
  explicit ScreenWatch(CurrentScreen& screen) : real_(screen) {}

  float GetSafeInsetTop() const override { return real_.GetSafeInsetTop(); }
  float GetSafeInsetBottom() const override { return real_.GetSafeInsetBottom(); }
  float GetSafeInsetLeft() const override { return real_.GetSafeInsetLeft(); }
  float GetSafeInsetRight() const override { return real_.GetSafeInsetRight(); }
  void SceneIn(int32_t index) override {
    sceneRequested = index;
    real_.SceneIn(index);
  }
  void ShowRotatePanel() override { real_.ShowRotatePanel(); }
  void HideRotatePanel() override { real_.HideRotatePanel(); }

  // The screen asked for: from the moment the table asked, or (the rig notes it) from when the
  // screen the screen's own controls asked for would load.
  std::optional<int32_t> sceneRequested;

 protected:
  void DoPlaySound(const std::string& name) override { real_.PlaySound(name); }

 private:
  CurrentScreen& real_;
};
