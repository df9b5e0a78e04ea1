// The real score sheet on the headless host, built as the game screen builds it, with a screen
// that records each sound and when it played, the store bound to the host's, and time counted in
// whole frames of 1/60 s from the moment a call was made.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cards/card.h"
#include "engine/headless_host.h"
#include "presentation/border.h"
#include "scoring/game_over_view_content.h"
#include "records/setting.h"
#include "table/game_desk.h"

struct SoundScreen : CurrentScreen {
  struct Played {
    std::string name;
    double at;
  };
  explicit SoundScreen(engine::HeadlessHost& host) : host(host) {}
  float GetSafeInsetTop() const override { return 0; }
  float GetSafeInsetBottom() const override { return 0; }
  float GetSafeInsetLeft() const override { return 0; }
  float GetSafeInsetRight() const override { return 0; }
  void SceneIn(int32_t) override {}
  void ShowRotatePanel() override {}
  void HideRotatePanel() override {}
  void DoPlaySound(const std::string& name) override { played.push_back({name, host.Time()}); }

  engine::HeadlessHost& host;
  std::vector<Played> played;
};

class SheetTest : public ::testing::Test {
 protected:
  SheetTest() : screen(host) {
    sheet = BuildGameOverView(host.GetWorld().Canvas(), &screen, settings);
    sheet->Parts().btnContinue->SetOnClick([this] { ++continues; });
    sheet->Parts().btnNewGame->SetOnClick([this] { ++newGames; });
    host.Step();
  }

  // Cards of one suit, ranks as given, owned by the test.
  std::vector<Card*> Cards(Card::CardType suit, std::initializer_list<int> ranks) {
    std::vector<Card*> out;
    for (int rank : ranks) {
      owned_.push_back(std::make_unique<Card>(suit, rank));
      out.push_back(owned_.back().get());
    }
    return out;
  }

  // Marks now as the start of a sequence; `Until(t)` runs whole frames up to t seconds after it.
  void StartClock() { start_ = host.Time(); }
  double Since() const { return host.Time() - start_; }
  void Until(double seconds) {
    const long frames = std::lround((start_ + seconds - host.Time()) * 60);
    if (frames > 0) host.Step(static_cast<int>(frames));
  }
  // Runs every sequence to its end.
  void Settle() { host.RunFor(5); }

  // The two halves of a ribbon touch at the banner's middle, whatever their scale: neither runs
  // over the other's part of the word.
  static void ExpectHalvesMeet(const engine::RectNode& banner, const engine::Image& left,
                               const engine::Image& right, const std::string& when) {
    const float middle = banner.TransformPoint({0, 0, 0}).x;
    const float leftEnd = left.TransformPoint({left.RectMin().x + left.Size().x, 0, 0}).x;
    const float rightEnd = right.TransformPoint({right.RectMin().x, 0, 0}).x;
    EXPECT_NEAR(leftEnd, middle, 1e-3) << when << ": the left half's inner end";
    EXPECT_NEAR(rightEnd, middle, 1e-3) << when << ": the right half's inner end";
  }

  // A whole hand from its result to Continue, the sheet then closed.
  void PlayHand(int32_t player, int32_t you, int32_t opponent,
                ScoreSheet::BOUNS bouns = ScoreSheet::NO) {
    sheet->HandEnd(player, {}, {}, you, opponent, bouns);
    Settle();
  }
  // The hands of `entries` (as the score list keeps them) recorded, then the game ended.
  void PlayGame(const std::vector<int32_t>& entries, int32_t reachPlayer) {
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
      PlayEntry(entries[i]);
      sheet->HandHide();
      Settle();
    }
    PlayEntry(entries.back());
    sheet->GameEnd(reachPlayer);
    Settle();
  }
  void PlayEntry(int32_t entry) {
    if (entry > 0) PlayHand(GameDesk::Myself, 0, entry);
    if (entry < 0) PlayHand(GameDesk::Opponent, -entry, 0);
    if (entry == 0) PlayHand(-1, 10, 10);
  }

  int32_t Stored(const StoreKey& key) const { return settings.Get(key); }

  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    for (const auto& p : screen.played) names.push_back(p.name);
    return names;
  }

  engine::HeadlessHost host;
  Setting settings{host.GetStore()};
  SoundScreen screen;
  GameOverView* sheet = nullptr;
  int continues = 0, newGames = 0;

 private:
  std::vector<std::unique_ptr<Card>> owned_;
  double start_ = 0;
};
