// Intent: show that the computer plays only on what its seat may know. Whole games run on the
// headless table with the autoplayer in the human's seat; at every moment the computer is about
// to decide (take or pass the first card, draw from the pile or the stock, end the hand or
// discard), the process forks and each copy deals the human's hand and the stock again among
// themselves, behind the computer's back. The copy then lets the table run the decision and
// reports it; it must be the decision of the untouched game.
//
// The copies are separate processes, so a position is replayed exactly as it stood, the table's
// timers, routines and the random source included, without the table having to be copyable.
//
// Every strength of `opponent::Choose` is held to the same on the model of a hand, which forks by
// copying: at each of its decisions the hand is dealt again with the cards the seat has not seen
// shuffled among themselves, played again to the same moment, and asked the same question.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "cards/card_text.h"
#include "engine/random.h"
#include "model/seat_view.h"
#include "opponent/opponent.h"
#include "table_rig.h"

namespace {

enum class Moment { None, Offer, Draw, Discard };

const char* MomentName(Moment m) {
  switch (m) {
    case Moment::Offer: return "take or pass";
    case Moment::Draw: return "draw";
    case Moment::Discard: return "end the hand or discard";
    default: return "none";
  }
}

// The copies a position is replayed in, each with its own re-deal of the hidden cards.
constexpr int kCopies = 2;
// A copy that has not decided within this much game time reports that instead.
constexpr double kCopySeconds = 10;

struct Copy {
  pid_t pid;
  int readEnd;
};

class BlindGame {
 public:
  BlindGame(uint32_t seed, float computerLevel) : seed_(seed) {
    engine::Seed(seed);
    rig_.SetComputerBand(computerLevel, computerLevel);
    rig_.host.GetWorld().Calls().SetObserver(
        [this](const engine::Node& owner, const std::string& name) { BeforeCall(owner, name); });
  }

  // Plays `games` games, replaying every computer decision; `checked` counts them by moment.
  // Plays `games` games, replaying every computer decision; `checked` counts them by moment.
  void Play(int games) { rig_.Autoplay(games, [this] { AfterFrame(); }); }

  int checked[4] = {};

 private:
  // The computer's decision is made by the step about to run.
  Moment MomentOf(const engine::Node& owner, const std::string& name) const {
    const GameDesk& desk = rig_.desk;
    if (&owner != &desk || pending_ != Moment::None) return Moment::None;
    if (name == "ReadyToAskEnemyPass") return Moment::Offer;
    if (desk.ToAct() != GameDesk::Opponent) return Moment::None;
    if (name == "ReadyToActive") return Moment::Draw;
    if (name == "ReadyToOutCard") return Moment::Discard;
    return Moment::None;
  }

  void BeforeCall(const engine::Node& owner, const std::string& name) {
    if (pending_ == Moment::Offer && (name == "OnEnemyPass" || name == "EnemyReadyToGetDeskCard")) {
      Decided(name == "OnEnemyPass" ? "passes" : "takes");
      return;
    }
    const Moment moment = MomentOf(owner, name);
    if (moment != Moment::None) Begin(moment);
  }

  // Forks the copies that replay the decision about to be made.
  void Begin(Moment moment) {
    pending_ = moment;
    since_ = rig_.host.Time();
    pileBefore_ = rig_.desk.TakeablePile();
    stockBefore_ = rig_.desk.StockCount();
    for (int c = 0; c < kCopies; ++c) {
      int ends[2];
      if (::pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
      }
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(ends[0]);
        copyPipe_ = ends[1];
        Redeal(static_cast<uint32_t>(seed_ * 7919u + stockBefore_ * 131u + c));
        return;  // the copy lets the table go on from here
      }
      ::close(ends[1]);
      if (pid < 0) {
        ::close(ends[0]);
        ADD_FAILURE() << "no fork";
        return;
      }
      copies_.push_back({pid, ends[0]});
    }
  }

  // Deals the human's hand and the stock again among themselves.
  void Redeal(uint32_t seed) {
    GameDesk& desk = rig_.desk;
    std::vector<Card*>& hand = desk.Seat(GameDesk::Myself).handCard;
    std::vector<Card*> hidden(hand);
    hidden.insert(hidden.end(), desk.Deck().begin(), desk.Deck().begin() + desk.StockCount());
    const std::vector<Card*> before = hidden;
    std::mt19937 generator(seed);
    do {
      std::shuffle(hidden.begin(), hidden.end(), generator);
    } while (hidden == before);
    std::copy(hidden.begin(), hidden.begin() + static_cast<long>(hand.size()), hand.begin());
    std::copy(hidden.begin() + static_cast<long>(hand.size()), hidden.end(), desk.DeckForTest().begin());
    for (Card* card : hand) card->isJustGet = false;
    if (!desk.Seat(GameDesk::Myself).myCard.empty())
      desk.Seat(GameDesk::Myself).GetBestCardSorting(hand);
    desk.RedealFromTable(GameDesk::Myself);
  }

  // After a frame the draw and the discard steps have run; their outcome is in the table.
  // A computer asked first about the face-up card decides in the deal's last step, 1.1 s after
  // the card turns; from the turn on nothing it may not see is shown to it.
  void AfterFrame() {
    if (pending_ == Moment::Draw || pending_ == Moment::Discard) {
      Decided(pending_ == Moment::Draw ? DrawOutcome() : DiscardOutcome());
    } else if (pending_ != Moment::None && rig_.host.Time() - since_ > kCopySeconds) {
      Decided("no decision");
    }
    const GameDesk& desk = rig_.desk;
    const bool faceUpTurned = desk.StockCount() == 31 && stockLastFrame_ == 32;
    stockLastFrame_ = desk.StockCount();
    if (faceUpTurned && desk.First() == GameDesk::Opponent && pending_ == Moment::None)
      Begin(Moment::Offer);
  }

  std::string DrawOutcome() const {
    const GameDesk& desk = rig_.desk;
    const auto& hand = desk.Seat(GameDesk::Opponent).handCard;
    if (pileBefore_ != nullptr && std::find(hand.begin(), hand.end(), pileBefore_) != hand.end())
      return "takes the discard";
    if (desk.StockCount() == stockBefore_ - 1) return "draws from the stock";
    if (desk.result().ending == model::Ending::Drawn) return "the hand is drawn";
    return "no draw";
  }

  std::string DiscardOutcome() const {
    const GameDesk& desk = rig_.desk;
    const model::Ending ending = desk.result().ending;
    std::string outcome = ending == model::Ending::BigGin ? "big gin" : ending == model::Ending::Gin ? "gin" : ending == model::Ending::Knock ? "knock" : "discard";
    if (desk.PileTop() != nullptr) outcome += ", pile " + CardName(*desk.PileTop());
    std::vector<Card*> hand = desk.Seat(GameDesk::Opponent).handCard;
    Player::SortCard(hand);
    return outcome + ", keeps " + GroupText(hand);
  }

  void Decided(const std::string& outcome) {
    const Moment moment = pending_;
    pending_ = Moment::None;
    if (copyPipe_ >= 0) {
      const std::string line = outcome + "\n";
      const bool written = ::write(copyPipe_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
      ::_exit(written ? 0 : 3);
    }
    for (const Copy& copy : copies_) {
      std::string reported;
      char buffer[256];
      for (ssize_t n; (n = ::read(copy.readEnd, buffer, sizeof buffer)) > 0;) reported.append(buffer, static_cast<size_t>(n));
      ::close(copy.readEnd);
      int status = 0;
      ::waitpid(copy.pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
          << "the replay of a " << MomentName(moment) << " at " << since_ << " s ended badly";
      EXPECT_EQ(reported, outcome + "\n")
          << "the computer's " << MomentName(moment) << " at " << since_
          << " s changed when the human's hand and the stock were dealt again (seed " << seed_ << ")";
    }
    copies_.clear();
    checked[static_cast<int>(moment)] += 1;
  }

  TableRig rig_;
  uint32_t seed_;
  Moment pending_ = Moment::None;
  double since_ = 0;
  const Card* pileBefore_ = nullptr;
  int32_t stockBefore_ = 0;
  int32_t stockLastFrame_ = 0;
  std::vector<Copy> copies_;
  int copyPipe_ = -1;  // set in a copy only
};

TEST(BlindComputer, NoDecisionChangesWhenTheHiddenCardsAreDealtAgain) {
  // The strongest level, whose knock waits on the length of the hand, and the weakest.
  struct Row {
    uint32_t seed;
    float level;
  };
  for (const Row& row : {Row{11, Setting::Level5}, Row{12, Setting::Level1}}) {
    SCOPED_TRACE("seed " + std::to_string(row.seed));
    BlindGame game(row.seed, row.level);
    game.Play(1);
    EXPECT_GT(game.checked[static_cast<int>(Moment::Offer)], 0);
    EXPECT_GT(game.checked[static_cast<int>(Moment::Draw)], 10);
    EXPECT_GT(game.checked[static_cast<int>(Moment::Discard)], 10);
  }
}

// The deck of `hand` as it was dealt from `order`, with the cards of `hidden` shuffled among
// themselves; the same deck when none of `hidden` moves.
model::DeckOrder Reshuffled(const model::DeckOrder& order, CardMask hidden, std::mt19937& generator) {
  std::vector<model::CardId> cards;
  for (CardMask left = hidden; left != 0; left &= left - 1)
    cards.push_back(static_cast<model::CardId>(cardmask::Lowest(left)));
  std::vector<model::CardId> shuffled = cards;
  std::shuffle(shuffled.begin(), shuffled.end(), generator);
  model::DeckOrder changed = order;
  for (model::CardId& card : changed) {
    const auto at = std::find(cards.begin(), cards.end(), card);
    if (at != cards.end()) card = shuffled[static_cast<size_t>(at - cards.begin())];
  }
  return changed;
}

// Deals `order` and plays `actions` on it; false when one of them is not legal there (the other
// seat, holding other cards, could not have played so).
bool Replayed(const model::DeckOrder& order, int32_t first, const std::vector<model::Action>& actions,
              model::Hand& hand) {
  hand.Deal(order, first);
  for (const model::Action& action : actions)
    if (!hand.Apply(action)) return false;
  return true;
}

TEST(BlindComputer, EveryStrengthChoosesTheSameWhenTheHiddenCardsAreDealtAgain) {
  using opponent::Level;
  const opponent::Strength strengths[] = {{Level::Easy, {}},   {Level::Medium, {}},
                                          {Level::Hard, {}},   {Level::Expert, {}},
                                          {Level::Adaptive, {0, 0}}, {Level::Adaptive, {8, 8}}};
  std::mt19937 generator(5);
  for (const opponent::Strength& strength : strengths) {
    SCOPED_TRACE(opponent::StrengthName(strength));
    // One hand each, the strength in both seats: a hand holds some fifty decisions, and the
    // Expert's take their time.
    int checked = 0;
    model::DeckOrder order = model::FreshDeck();
    std::shuffle(order.begin(), order.end(), generator);
    model::Hand hand;
    hand.Deal(order, model::kHuman);
    std::vector<model::Action> actions;
    while (hand.phase() != model::Phase::Ended) {
      const int32_t seat = hand.toAct();
      const model::SeatView view = model::ViewOf(hand, seat);
      const uint64_t seed = actions.size();
      const model::Action choice = opponent::Choose(view, {}, strength, seed);
      // What the seat cannot see: the stock and the other hand but the cards it saw go there.
      const CardMask hidden = view.Unseen();
      model::Hand copy;
      for (int attempt = 0; attempt < 10; ++attempt) {
        if (!Replayed(Reshuffled(order, hidden, generator), model::kHuman, actions, copy)) continue;
        const model::SeatView copied = model::ViewOf(copy, seat);
        ASSERT_EQ(copied, view) << "the view shows a hidden card";
        EXPECT_EQ(opponent::Choose(copied, {}, strength, seed), choice)
            << "decision " << actions.size() << " changed with the hidden cards dealt again";
        checked += copy.handOf(1 - seat) != hand.handOf(1 - seat) ? 1 : 0;
        break;
      }
      ASSERT_TRUE(hand.Apply(choice));
      actions.push_back(choice);
    }
    EXPECT_GT(checked, 15) << "too few decisions were asked again with another hand opposite";
  }
}

}  // namespace
