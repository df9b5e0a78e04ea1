// The table's parts on screens of every shape, measured from what the screen draws: while a hand
// is played and when it is shown down, no part lies over another and every part stays on the
// screen and out of its cutouts, on a screen of that size from the start and on one that took
// that size mid-hand. The seats' badges and the hammer are brief announcements drawn over the
// table on every shape, so they are not among the parts.
#include <algorithm>
#include <string>
#include <vector>

#include "presentation/card_sprite.h"
#include "presentation/coach_bubble.h"
#include "records/setting.h"
#include "ui/player_activity.h"
#include "table_rig.h"

namespace {

// A rectangle in screen pixels, y down.
struct Rect {
  float left, top, right, bottom;
};

// A part of the table: what it is and the rectangles it draws.
struct Part {
  std::string what;
  std::vector<Rect> rects;

  void Add(const engine::Vec2 (&corners)[4]) {
    Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vec2& c : corners) {
      r.left = std::min(r.left, c.x);
      r.right = std::max(r.right, c.x);
      r.top = std::min(r.top, c.y);
      r.bottom = std::max(r.bottom, c.y);
    }
    rects.push_back(r);
  }
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Describe(const std::string& what, const Rect& r) {
  return what + " [" + std::to_string(r.left) + ", " + std::to_string(r.top) + " .. " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + "]";
}

class Measure {
 public:
  explicit Measure(TableRig& rig)
      : rig_(rig),
        list_(rig.host.GetWorld().BuildDrawList()),
        sprites_(*rig.host.GetWorld().Root().Find("Cards")) {}

  Part Cards(const std::string& what, const std::vector<Card*>& cards) const {
    Part part{what, {}};
    for (Card* card : cards) {
      // The table's node holds one sprite per card, in the deck's order.
      const auto index = std::find(rig_.cards.begin(), rig_.cards.end(), card) - rig_.cards.begin();
      const auto& sprite =
          static_cast<const CardSprite&>(*sprites_.Children()[static_cast<size_t>(index)]);
      const engine::DrawQuad* quad = list_.FindSprite(sprite.front);
      if (quad == nullptr) quad = list_.FindSprite(sprite.back);
      if (quad != nullptr) part.Add(quad->corners);
    }
    return part;
  }

  // Everything the canvas draws of `node` and below it.
  Part Canvas(const std::string& what, const engine::Node& node) const {
    Part part{what, {}};
    AddCanvas(part, node);
    return part;
  }
  void AddCanvas(Part& part, const engine::Node& node) const {
    if (const engine::CanvasItem* item = list_.FindCanvas(&node)) part.Add(item->corners);
    for (const auto& child : node.Children()) AddCanvas(part, *child);
  }

  Part Hand(int seat) const {
    return Cards(seat == GameDesk::Myself ? "the player's hand" : "the computer's hand",
                 rig_.desk.Seat(seat).handCard);
  }
  Part Bar() const { return Canvas("the bar", *rig_.Scene().textDeadwook->Parent()->Parent()); }
  Part TurnIndicator() const { return Canvas("the turn indicator", *rig_.Scene().turnBtn); }
  Part Counter(const std::string& what, DeadwoodFrame& counter) const {
    Part part = Canvas(what, counter);
    AddCanvas(part, counter.textDeadwood);
    return part;
  }

 private:
  TableRig& rig_;
  const engine::DrawList& list_;
  const engine::Node& sprites_;
};

// A screen, in pixels, with the safe insets of its cutouts: a notch, a home bar, and on a phone
// turned on its side the notch's end.
struct Size {
  int width, height;
  int top = 0, bottom = 0, left = 0, right = 0;
};

std::string Named(Size size) {
  std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
  if (size.left > 0) name += " notched on the left";
  if (size.right > 0) name += " notched on the right";
  return name;
}

void ExpectApartAndOnScreen(const std::vector<Part>& parts, Size size) {
  for (size_t i = 0; i < parts.size(); ++i) {
    const Part& a = parts[i];
    ASSERT_FALSE(a.rects.empty()) << a.what << " is not drawn";
    for (const Rect& r : a.rects) {
      EXPECT_TRUE(r.left >= size.left && r.top >= size.top && r.right <= size.width - size.right &&
                  r.bottom <= size.height - size.bottom)
          << Describe(a.what, r) << " leaves the screen or lies under a cutout";
      for (size_t j = i + 1; j < parts.size(); ++j)
        for (const Rect& other : parts[j].rects)
          EXPECT_FALSE(Overlap(r, other))
              << Describe(a.what, r) << " overlaps " << Describe(parts[j].what, other);
    }
  }
}

// The player's hand holds dropped melds and deadwood on the hand line, each hand a meld longer
// than a short screen's column; two of the player's cards lay off onto the computer's runs.
const Deal kDeal{"AS AH AC AD 2S 2H 2C 9D JH 8S", "4S 5S 6S 7S 8H 9H TH JC QC KC", "5D", "6D 7D"};


// Deals kDeal and waits for the offer of the face-up card: the hands arranged, the Pass face
// risen on the indicator.
void DealToTheOffer(TableRig& rig) {
  rig.Arrange(kDeal);
  rig.StartGame();
  ASSERT_TRUE(rig.RunUntil(
      [&] { return rig.Scene().turnBtn->nowState == TurnButton::Pass; }, 10));
}

// A new player's coach mark, at the offer, at the discard or at Knock, covers none of the player's cards,
// nor the stock, the pile or the turn indicator, and stays on the screen; only the computer's
// face-down hand may lie under it.
void ExpectTheCoachMarkClear(TableRig& rig, Size size, const char* step) {
  SCOPED_TRACE(step);
  rig.Run(0.5);
  const Measure m(rig);
  const std::vector<Card*> stock(rig.desk.Deck().begin(),
                                 rig.desk.Deck().begin() + rig.desk.StockCount());
  Part centreRow = m.Cards("the stock and the pile", stock);
  for (const Rect& r : m.Cards("", rig.desk.PileCards()).rects) centreRow.rects.push_back(r);
  ExpectApartAndOnScreen({m.Canvas("the coach mark", *rig.host.GetWorld().Canvas().FindKind<CoachBubble>()),
                          m.Hand(GameDesk::Myself), centreRow, m.TurnIndicator()},
                         size);
}

void ExpectATableInPlay(TableRig& rig, Size size) {
  // The stock's counter shows only near the stock's end; it is measured where it stands.
  rig.desk.content().remainCounter->SetLocalScale(1.0f);
  rig.desk.content().textRemain->SetText("9");
  const Measure m(rig);
  const std::vector<Card*> stock(rig.desk.Deck().begin(),
                                 rig.desk.Deck().begin() + rig.desk.StockCount());
  Part stockAndCounter = m.Cards("the stock with its counter", stock);
  m.AddCanvas(stockAndCounter, *rig.desk.content().remainCounter);
  ExpectApartAndOnScreen({m.Hand(GameDesk::Myself), m.Hand(GameDesk::Opponent),
                          stockAndCounter, m.Cards("the discard pile", rig.desk.PileCards()),
                          m.TurnIndicator(), m.Bar()},
                         size);
}

// Both hands laid open, the player's cards laid off onto the computer's columns (spaced wider
// then), the counters popped up at their largest. Returns the laid-off cards.
std::vector<Card*> ShowDown(TableRig& rig) {
  Player& player = rig.desk.Seat(GameDesk::Myself);
  Player& computer = rig.desk.Seat(GameDesk::Opponent);
  rig.desk.SeatLayoutOf(GameDesk::Myself).ShowCard();
  rig.desk.SeatLayoutOf(GameDesk::Opponent).ShowCard();
  rig.Run(1);
  const auto layOff = computer.CheckLayOff(player.GetDeadwoodCard());
  std::vector<Card*> laidOff;
  for (const auto& list : layOff) laidOff.insert(laidOff.end(), list.begin(), list.end());
  EXPECT_EQ(laidOff.size(), 2u);
  rig.desk.SeatLayoutOf(GameDesk::Opponent).InsertDeadwood(layOff);
  for (DeadwoodFrame* counter : {rig.table.deadwoodSelf, rig.table.deadwoodOpponent}) {
    counter->SetText("98");
    counter->Show();
  }
  rig.Run(1);
  return laidOff;
}

void ExpectAShowdown(TableRig& rig, Size size, const std::vector<Card*>& laidOff) {
  // Laid-off cards stay in the player's hand but lie in the computer's columns.
  std::vector<Card*> playerCards, computerCards = rig.desk.Seat(GameDesk::Opponent).handCard;
  for (Card* card : rig.desk.Seat(GameDesk::Myself).handCard) {
    const bool moved = std::find(laidOff.begin(), laidOff.end(), card) != laidOff.end();
    (moved ? computerCards : playerCards).push_back(card);
  }
  const Measure m(rig);
  ExpectApartAndOnScreen({m.Cards("the player's columns", playerCards),
                          m.Cards("the computer's columns", computerCards),
                          m.Counter("the player's counter", *rig.table.deadwoodSelf),
                          m.Counter("the computer's counter", *rig.table.deadwoodOpponent),
                          m.TurnIndicator(), m.Bar()},
                         size);
}

const Size kScreens[] = {{360, 780}, {540, 1170}, {768, 1024}, {1024, 768}, {1170, 540}};
// A phone turned on its side either way: a wide notch at one end, its home bar along the foot.
const Size kNotchedScreens[] = {{1170, 540, 0, 29, 132, 0}, {1170, 540, 0, 29, 0, 132}};

// The middle of what a part draws, in screen pixels.
float MiddleX(const Part& part) {
  float left = part.rects.front().left, right = part.rects.front().right;
  for (const Rect& r : part.rects) {
    left = std::min(left, r.left);
    right = std::max(right, r.right);
  }
  return (left + right) / 2;
}

TEST(TableLayout, NothingOverlapsOrLeavesTheScreenInPlayOrAtTheShowdown) {
  std::vector<Size> screens(std::begin(kScreens), std::end(kScreens));
  screens.insert(screens.end(), std::begin(kNotchedScreens), std::end(kNotchedScreens));
  for (const Size size : screens) {
    for (const bool leftHanded : {false, true}) {
      SCOPED_TRACE(Named(size) + (leftHanded ? " left-handed" : ""));
      TableRig rig(size.width, size.height);
      // Answered from the first frame on, when the table is first laid out.
      rig.activity = DesktopActivity(size.top, size.bottom, size.left, size.right);
      rig.settings.Set(Setting::IsLeftHanded, leftHanded ? 1 : 0);
      DealToTheOffer(rig);
      rig.Run(1);
      ExpectATableInPlay(rig, size);
      {
        // The controls are on the player's side of the screen.
        const Measure m(rig);
        const auto& pieces = rig.Scene().tableFrame.pieces;
        const float middle = static_cast<float>(size.width) / 2;
        for (const Part& control :
             {m.TurnIndicator(),
              m.Canvas("the settings", *pieces[static_cast<size_t>(BarPiece::Settings)])})
          EXPECT_EQ(MiddleX(control) < middle - 1, leftHanded) << control.what;
      }
      const std::vector<Card*> laidOff = ShowDown(rig);
      ExpectAShowdown(rig, size, laidOff);
    }
  }
}

TEST(TableLayout, ANewPlayersCoachMarksCoverNoneOfTheirCards) {
  for (const Size size : kScreens) {
    for (const bool leftHanded : {false, true}) {
      SCOPED_TRACE(Named(size) + (leftHanded ? " left-handed" : ""));
      TableRig rig(size.width, size.height);
      rig.settings.Set(Setting::IsLeftHanded, leftHanded ? 1 : 0);
      DealToTheOffer(rig);
      ExpectTheCoachMarkClear(rig, size, "the offer");
      rig.Tap(rig.desk.PileTop());
      ASSERT_TRUE(rig.RunUntil([&] { return rig.desk.Seat(GameDesk::Myself).isCanOut; }, 2));
      ExpectTheCoachMarkClear(rig, size, "the discard");
      rig.Scene().turnBtn->TurnToState(TurnButton::Knock);
      ExpectTheCoachMarkClear(rig, size, "the knock offered");
    }
  }
}

// The window turned or resized mid-hand, to every other shape: every part moves to its place on
// the new screen, in play and while the hands are being laid open, and the hand goes on as it
// was.
TEST(TableLayout, AResizeMidHandLaysTheTableOutAgain) {
  for (const Size from : {kScreens[1], kScreens[4]}) {
    for (const Size to : kScreens) {
      if (to.width == from.width) continue;
      SCOPED_TRACE(Named(from) + " to " + Named(to));
      TableRig rig(from.width, from.height);
      DealToTheOffer(rig);
      const std::vector<Card*> hand = rig.desk.Seat(GameDesk::Myself).handCard;
      const int32_t stock = rig.desk.StockCount();
      rig.host.GetPlatform().SetScreenSize(to.width, to.height);
      rig.Run(1);
      EXPECT_EQ(rig.desk.Seat(GameDesk::Myself).handCard, hand);
      EXPECT_EQ(rig.desk.StockCount(), stock);
      EXPECT_EQ(rig.Scene().turnBtn->nowState, TurnButton::Pass);
      ExpectATableInPlay(rig, to);

      // Back, then to the new shape again while the hands are being laid open.
      rig.host.GetPlatform().SetScreenSize(from.width, from.height);
      rig.desk.SeatLayoutOf(GameDesk::Myself).ShowCard();
      rig.desk.SeatLayoutOf(GameDesk::Opponent).ShowCard();
      rig.host.Step(3);
      rig.host.GetPlatform().SetScreenSize(to.width, to.height);
      const std::vector<Card*> laidOff = ShowDown(rig);
      ExpectAShowdown(rig, to, laidOff);
    }
  }
}

}  // namespace
