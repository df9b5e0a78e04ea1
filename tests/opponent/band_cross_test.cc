// Adaptive through `Choose` against the table itself: whole games on the headless table, the
// autoplayer in the human's seat; at every decision of the computer, `Choose` at the table's band,
// asked with the computer's view of the table as it stands, must name what the table then does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/random.h"
#include "model/seat_view.h"
#include "opponent/opponent.h"
#include "table_rig.h"

namespace {

using model::Action;
using model::ActionKind;

model::CardId IdOf(const Card* card) { return model::IdOf(*card); }

// The computer's view of the table at a moment it decides: the table's own hand in play.
model::SeatView ComputerView(const GameDesk& desk) {
  return model::ViewOf(desk.hand(), model::kComputer);
}

class CrossGame {
 public:
  explicit CrossGame(uint32_t seed, opponent::Band band) : band_(band) {
    engine::Seed(seed);
    rig_.SetComputerBand(static_cast<float>(band.aiScore), static_cast<float>(band.aiMode));
    rig_.host.GetWorld().Calls().SetObserver(
        [this](const engine::Node& owner, const std::string& name) { BeforeCall(owner, name); });
  }

  void Play(int games) { rig_.Autoplay(games, [this] { AfterFrame(); }); }

  int checked = 0;

 private:
  Action Expected(model::Phase phase) const {
    EXPECT_EQ(rig_.desk.hand().phase(), phase);
    const opponent::GameSituation game{};
    return opponent::Choose(ComputerView(rig_.desk), game, {opponent::Level::Adaptive, band_}, 0);
  }

  void BeforeCall(const engine::Node& owner, const std::string& name) {
    const GameDesk& desk = rig_.desk;
    if (&owner != &desk) return;
    // The offer's answer is the step the table schedules: the card is still on offer.
    if (name == "OnEnemyPass" || name == "EnemyReadyToGetDeskCard") {
      Check(Expected(model::Phase::Offer).kind == ActionKind::TakeOffer,
            name == "EnemyReadyToGetDeskCard", "the offer");
      return;
    }
    if (desk.ToAct() != GameDesk::Opponent || pending_) return;
    if (name == "ReadyToActive" && desk.StockCount() > 0) {
      Begin(Expected(model::Phase::Draw));
    } else if (name == "ReadyToOutCard") {
      Begin(Expected(model::Phase::Discard));
    }
  }

  void Begin(const Action& expected) {
    pending_ = true;
    expected_ = expected;
    pileTop_ = rig_.desk.TakeablePile();
  }

  // The draw and the end of the turn run within the frame that began them.
  void AfterFrame() {
    if (!pending_) return;
    pending_ = false;
    const GameDesk& desk = rig_.desk;
    const model::Ending ending = desk.result().ending;
    const auto& hand = desk.Seat(GameDesk::Opponent).handCard;
    switch (expected_.kind) {
      case ActionKind::TakePile:
      case ActionKind::DrawStock: {
        const bool took =
            pileTop_ != nullptr && std::find(hand.begin(), hand.end(), pileTop_) != hand.end();
        Check(expected_.kind == ActionKind::TakePile, took, "the draw");
        break;
      }
      case ActionKind::BigGin:
        Check(true, ending == model::Ending::BigGin, "big gin");
        break;
      case ActionKind::Gin:
        Check(true, ending == model::Ending::Gin, "gin");
        break;
      case ActionKind::Knock:
        Check(true, ending == model::Ending::Knock, "the knock");
        break;
      default:
        Check(true,
              ending == model::Ending::None && desk.PileTop() != nullptr &&
                  IdOf(desk.PileTop()) == expected_.card,
              "the discard");
        break;
    }
  }

  void Check(bool expected, bool happened, const char* what) {
    EXPECT_EQ(happened, expected) << what << " at " << rig_.host.Time() << " s";
    checked += 1;
  }

  TableRig rig_;
  opponent::Band band_;
  bool pending_ = false;
  Action expected_;
  const Card* pileTop_ = nullptr;
};

TEST(BandCross, ChooseAtABandDecidesAsTheTablesComputer) {
  // Each band's taking score and knock mode, the knock that waits on the hand's length among them.
  const opponent::Band bands[] = {{0, 0}, {2, 4}, {4, 6}, {6, 8}, {8, 8}};
  uint32_t seed = 21;
  for (const opponent::Band& band : bands) {
    for (int game = 0; game < 2; ++game, ++seed) {
      SCOPED_TRACE(opponent::StrengthName({opponent::Level::Adaptive, band}) + ", seed " +
                   std::to_string(seed));
      CrossGame cross(seed, band);
      cross.Play(1);
      EXPECT_GT(cross.checked, 30);
    }
  }
}

}  // namespace
