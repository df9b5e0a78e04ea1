// Each motion checked at the moments its tracks name, at 60 frames a second: where the card
// stands, which face the frame draws and which way up, how far it is lifted.
#include <functional>
#include <optional>
#include <vector>

#include "card_fixture.h"

namespace {

using engine::Vec3;

constexpr Vec3 kStock{-3, 0.5f, 0};
constexpr Vec3 kOpponentSlot{0, 6, 0};
constexpr float kLift = 1.16f;
constexpr Vec3 kLiftedShadow{-0.7f, -0.6f, 0};

// What is checked at one moment; an empty field is not looked at.
struct Pose {
  // Seconds since StartClock, which the tests call right beside the motion they time.
  double at = 0;
  std::optional<Vec3> position;
  std::optional<Face> face;
  std::optional<bool> upsideDown;
  std::optional<float> bodyScale;
  std::optional<Vec3> shadowOffset;
  std::optional<float> angle;  // the root's turn in the table plane

  // Returning the pose itself lets the calls chain off the temporary that When makes. The pose
  // list copies the result before that temporary is gone.
  Pose& Position(Vec3 v) { position = v; return *this; }
  // Leaving out the second argument clears upsideDown, so the orientation goes unchecked. The rows
  // use this for moments when the card may still be turning.
  Pose& Showing(Face f, std::optional<bool> upside = std::nullopt) {
    face = f;
    upsideDown = upside;
    return *this;
  }
  Pose& Lift(float scale) { bodyScale = scale; return *this; }
  Pose& Shadow(Vec3 offset) { shadowOffset = offset; return *this; }
  Pose& Angle(float degrees) { angle = degrees; return *this; }
};
Pose When(double seconds) {
  Pose pose;
  pose.at = seconds;
  return pose;
}

// One row of the motion table. The poses are visited in the order listed on a clock that only runs
// forward, so their times must rise.
struct MotionCase {
  const char* name;
  std::function<void(Card&)> prepare;  // the card's state before the motion
  std::function<void(Card&)> motion;
  std::vector<Pose> poses;
};

void AtStock(Card& card) { card.SetLocalPosition(kStock); }
// Gives the state the computer's cards are in before they are played: at the slot, back showing
// and upside down. OutAndTurnTo and DiscardTo must undo both, and their rows expect that already
// at time 0.
void InOpponentHand(Card& card) {
  card.SetLocalPosition(kOpponentSlot);
  card.TurnFaceDownInHandAtOnce();
}

constexpr Vec3 kMySlot{1, -6, 0};
constexpr Vec3 kPile{0.5f, 0.2f, 0};

// The mid-flight poses follow from the end ones. SendTo to the player goes from x -3 to 0.5 in its
// first 0.3 s, so at 0.15 s it stands at -3 + 3.5 / 2 = -1.25, with half of the 0.16 lift (1.08)
// and half of the shadow offset. The second argument of SendTo picks the seat: 0 ends face up
// after 0.6 s, 1 stays face down and ends upside down after 0.4 s.
const MotionCase kMotions[] = {
    {"SendToMyself", AtStock, [](Card& c) { c.SendTo(kMySlot, 0); },
     {
         When(0).Position(kStock).Showing(Face::Back).Lift(1),
         // Halfway out to the right, lifted, the turn not yet edge-on.
         When(0.15).Position(Vec3{-1.25f, 0.15f, 0}).Showing(Face::Back).Lift(1.08f)
             .Shadow(Vec3{-0.35f, -0.3f, 0}),
         When(0.25).Showing(Face::Front),
         When(0.3).Position(kStock + Vec3{3.5f, -0.7f, 0}).Showing(Face::Front).Lift(kLift)
             .Shadow(kLiftedShadow),
         When(0.6).Position(kMySlot).Showing(Face::Front, false).Lift(1).Shadow(Vec3{}),
     }},
    {"SendToOpponent", AtStock, [](Card& c) { c.SendTo(kOpponentSlot, 1); },
     {
         When(0.2).Showing(Face::Back).Lift(kLift).Shadow(kLiftedShadow),
         When(0.4).Position(kOpponentSlot).Showing(Face::Back, true).Lift(1).Shadow(Vec3{}),
     }},
    {"OpenTo", AtStock, [](Card& c) { c.OpenTo({1.5f, 1, 0}); },
     {
         When(0.35).Position(Vec3{0, 1, 0}).Showing(Face::Front).Lift(1.2f).Shadow(kLiftedShadow),
         When(0.7).Position(Vec3{1.5f, 1, 0}).Showing(Face::Front, false).Lift(1).Shadow(Vec3{}),
     }},
    {"OutAndTurnTo", InOpponentHand, [](Card& c) { c.OutAndTurnTo(kPile, 4); },
     {
         When(0).Position(kOpponentSlot).Showing(Face::Front, false),
         When(0.1).Position(kOpponentSlot - Vec3{0, Card::CardHeight / 2, 0}),
         When(0.4).Position(kOpponentSlot - Vec3{0, Card::CardHeight / 2 + 1, 0})
             .Lift(1.1f).Shadow(Vec3{-0.45f, -0.38f, 0}).Angle(0),
         When(0.8).Position(kPile).Showing(Face::Front, false).Lift(1).Shadow(Vec3{}).Angle(4),
     }},
    {"DiscardTo", InOpponentHand, [](Card& c) { c.DiscardTo(kPile); },
     {
         When(0).Position(kOpponentSlot).Showing(Face::Front, false),
         When(0.5).Position(kPile).Showing(Face::Front).Angle(0),
     }},
    {"MoveToDropsTheLift",
     [](Card& c) {
       AtStock(c);
       c.TurnFaceUpAtOnce();
       // Raises the card by a full card height, which scales the body to 1.2. The pose at 0 finds
       // that lift still there and the one at 0.35 s finds it gone.
       c.MoveUp(Card::CardHeight);
     },
     [](Card& c) { c.MoveTo(kMySlot); },
     {
         When(0).Lift(1.2f),
         When(0.35).Position(kMySlot).Showing(Face::Front).Lift(1).Shadow(Vec3{}),
     }},
    {"OutTo",
     [](Card& c) {
       AtStock(c);
       // Turned up beforehand, so this row checks only the move and the tilt and does not ask
       // OutTo to turn the card over.
       c.TurnFaceUpAtOnce();
     },
     [](Card& c) { c.OutTo(kPile, -3); },
     {
         When(0.35).Position(kPile).Showing(Face::Front).Lift(1).Angle(-3),
     }},
};

class CardMotionTest : public CardTableTest, public ::testing::WithParamInterface<MotionCase> {};

// Runs one row of kMotions: prepare, one frame, then the motion with the clock started just before
// it. Each pose compares only the fields it sets, so a row can name the lift at one moment and the
// position at another.
TEST_P(CardMotionTest, StandsWhereItsTracksSayAtEachMoment) {
  const MotionCase& row = GetParam();
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  row.prepare(card);
  host.Step();
  StartClock();
  row.motion(card);
  for (const Pose& pose : row.poses) {
    Until(pose.at);
    SCOPED_TRACE("at " + std::to_string(pose.at) + " s");
    if (pose.position) {
      EXPECT_TRUE(Near3(sprite.LocalPosition(), *pose.position))
          << Text(sprite.LocalPosition()) << " instead of " << Text(*pose.position);
    }
    if (pose.face) {
      EXPECT_EQ(FaceName(DrawnFace(sprite)), FaceName(*pose.face));
    }
    if (pose.upsideDown) {
      // The orientation is read from whichever side the frame really draws, not from the side the
      // row expects.
      const engine::Sprite* drawn = DrawnFace(sprite) == Face::Front ? sprite.front : sprite.back;
      EXPECT_EQ(DrawnUpsideDown(drawn), *pose.upsideDown);
    }
    if (pose.bodyScale) {
      // The lift scales the body under the root, so it is read there and not on the sprite itself.
      EXPECT_NEAR(sprite.body->LocalScale().x, *pose.bodyScale, 1e-3);
    }
    if (pose.shadowOffset) {
      EXPECT_TRUE(Near3(sprite.shadow->LocalPosition(), *pose.shadowOffset))
          << Text(sprite.shadow->LocalPosition());
    }
    if (pose.angle) {
      // Compared as a turn and not as a plain number, because -3 and 357 degrees are the same
      // angle.
      EXPECT_TRUE(SameAngle(sprite.LocalEuler().z, *pose.angle)) << sprite.LocalEuler().z;
    }
  }
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Motions, CardMotionTest, ::testing::ValuesIn(kMotions),
                         [](const auto& info) { return std::string(info.param.name); });

// A motion that finishes the running one: the first lands at its target the moment the second is
// asked for, before any frame, and the second then runs from there to its own end.
struct Interruption {
  const char* name;
  std::function<void(Card&)> second;
  Vec3 target;
  // The full length of the second motion in seconds. The target is checked exactly then, so it
  // must change together with the motion's own timing.
  double duration;
};

const Interruption kInterruptions[] = {
    {"SendTo", [](Card& c) { c.SendTo(kMySlot, 0); }, kMySlot, 0.6},
    {"OpenTo", [](Card& c) { c.OpenTo(kPile); }, kPile, 0.7},
    {"OutAndTurnTo", [](Card& c) { c.OutAndTurnTo(kPile, 2); }, kPile, 0.8},
};

class CardInterruptionTest : public CardTableTest,
                             public ::testing::WithParamInterface<Interruption> {};

TEST_P(CardInterruptionTest, EndsTheRunningSendToAtItsTargetAtOnce) {
  const Interruption& row = GetParam();
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  AtStock(card);
  card.SendTo(kOpponentSlot, 1);
  // Halfway through the 0.4 s that a SendTo to the opponent takes, so the card is still lifted and
  // short of its slot.
  host.StepSeconds(0.2);
  row.second(card);
  StartClock();
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kOpponentSlot)) << Text(sprite.LocalPosition());
  // The shadow is back at its plain size, which shows that the lift was finished along with the
  // move.
  EXPECT_NEAR(sprite.shadow->LocalScale().x, 1, 1e-4);
  Until(row.duration);
  EXPECT_TRUE(Near3(sprite.LocalPosition(), row.target)) << Text(sprite.LocalPosition());
  // The first SendTo leaves the card face down, so the front can only come from the second motion.
  EXPECT_EQ(FaceName(DrawnFace(sprite)), "front");
}

INSTANTIATE_TEST_SUITE_P(Motions, CardInterruptionTest, ::testing::ValuesIn(kInterruptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardTableTest, SecondSendToStartsFromTheFirstsTargetAndDoesNotTurnAFaceUpCard) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  AtStock(card);
  card.SendTo(kMySlot, 0);
  host.StepSeconds(0.1);  // still face down, turning
  const Vec3 nextSlot{-2, -6, 0};
  card.SendTo(nextSlot, 0);
  StartClock();
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kMySlot)) << Text(sprite.LocalPosition());
  // A card sent from the stock still shows its back at 0.15 s. Seeing the front at each of these
  // moments means that the first turn was completed by the second call and that no new one began.
  for (double t : {0.0, 0.05, 0.15, 0.3, 0.45}) {
    Until(t);
    EXPECT_EQ(FaceName(DrawnFace(sprite)), "front") << "at " << t << " s";
  }
  Until(0.6);
  EXPECT_TRUE(Near3(sprite.LocalPosition(), nextSlot)) << Text(sprite.LocalPosition());
}

TEST_F(CardTableTest, ResetDuringASendToLandsItThenTurnsItFaceDownStraightAndBare) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  card.SetFlag(2);
  card.SetClickable(true);
  AtStock(card);
  card.SendTo(kMySlot, 0);
  host.StepSeconds(0.2);
  card.Reset();
  StartClock();
  // The deal motion ended at once; the shadow hides while the card straightens.
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kMySlot));
  EXPECT_EQ(card.curFlag, 0);
  EXPECT_FALSE(sprite.hoopTrigger->Enabled());
  // Hidden by Reset itself, before any frame has run; it is still hidden at 0.2 s and back to
  // plain white by 0.35 s.
  EXPECT_EQ(sprite.shadow->Alpha(), 0);
  Until(0.2);
  EXPECT_EQ(sprite.shadow->Alpha(), 0);
  Until(0.35);
  EXPECT_EQ(FaceName(DrawnFace(sprite)), "back");
  EXPECT_FALSE(DrawnUpsideDown(sprite.back));
  EXPECT_NEAR(sprite.body->LocalScale().x, 1, 1e-4);
  EXPECT_EQ(sprite.shadow->GetColor(), engine::Color::White());
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kMySlot)) << "Reset does not move the card";
}

TEST_F(CardTableTest, ResetEndsThePlainTweensAndStraightensACardTurnedInThePlane) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  InOpponentHand(card);
  card.OutTo(kPile, 5);
  // OutTo needs 0.35 s, so the card is caught part of the way to the pile and part of the way to
  // its 5 degree tilt.
  host.StepSeconds(0.1);
  card.Reset();
  StartClock();
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kPile)) << "running tweens end at their end";
  // Reset first lets the tilt reach its full 5 degrees and only then straightens the card over the
  // following 0.35 s.
  EXPECT_TRUE(SameAngle(sprite.LocalEuler().z, 5));
  Until(0.35);
  EXPECT_TRUE(SameAngle(sprite.LocalEuler().z, 0));
  EXPECT_EQ(FaceName(DrawnFace(sprite)), "back");
  EXPECT_FALSE(DrawnUpsideDown(sprite.back));
}

struct LiftCase {
  float dis, scale;
  Vec3 shadow;
};

// The lift is 1 + 0.2 * dis / CardHeight and stops growing at one card height. Half a height gives
// 1.1 and half of the shadow offset, while a distance of 10 gives the same 1.2 as a full height.
TEST_F(CardTableTest, MoveUpLiftsInProportionUpToOneCardHeight) {
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  const LiftCase rows[] = {
      {0, 1, {}},
      {Card::CardHeight / 2, 1.1f, {-0.35f, -0.3f, 0}},
      {Card::CardHeight, 1.2f, kLiftedShadow},
      {10, 1.2f, kLiftedShadow},
  };
  for (const LiftCase& row : rows) {
    CardAt(kAceOfSpades).MoveUp(row.dis);
    SCOPED_TRACE("dis " + std::to_string(row.dis));
    EXPECT_NEAR(sprite.body->LocalScale().x, row.scale, 1e-4);
    EXPECT_NEAR(sprite.shadow->LocalScale().x, row.scale, 1e-4);
    EXPECT_TRUE(Near3(sprite.shadow->LocalPosition(), row.shadow));
    EXPECT_TRUE(Near3(sprite.LocalPosition(), {})) << "the card itself stays put";
  }
}

TEST_F(CardTableTest, ShakeHopsTwiceAndStopShakeLandsItAtOnce) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  AtStock(card);
  card.StartShake(0.13f);
  StartClock();
  // A hop's ends fall between frames: jump to each one exactly.
  const Vec3 up = kStock + Vec3{0, 0.1f, 0};
  double end = 0;
  // Two hops of two legs each, 0.13 s a leg, so the ends fall at 0.13, 0.26, 0.39 and 0.52 s. At
  // 60 frames a second a leg is 7.8 frames long, which is why stepping by frames would miss them.
  for (const Vec3& expected : {up, kStock, up, kStock}) {
    ASSERT_TRUE(host.AdvanceToNextEvent());
    end += 0.13;
    EXPECT_NEAR(Elapsed(), end, 1e-6);
    EXPECT_TRUE(Near3(sprite.LocalPosition(), expected)) << Text(sprite.LocalPosition());
  }
  EXPECT_FALSE(host.AdvanceToNextEvent()) << "two hops and no more";

  card.StartShake(0.13f);
  host.StepSeconds(0.2);  // between the hops, on the way down
  card.StopShake();
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kStock));
  host.Step(5);
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kStock)) << "no hop goes on after StopShake";
}

TEST_F(CardTableTest, StopShakeWithNoShakeLeavesOtherMotionsAlone) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  AtStock(card);
  card.StopShake();
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kStock));
  card.MoveTo(kMySlot);  // a dragged card going back to its place
  host.Step(3);
  // Taken three frames into the move. StopShake must leave the card exactly here, neither jumping
  // it to the slot nor halting it, and the wait below then lets the move finish.
  const Vec3 before = sprite.LocalPosition();
  card.StopShake();
  EXPECT_TRUE(Near3(sprite.LocalPosition(), before));
  host.StepSeconds(0.35);
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kMySlot));
}

// StartShake completes the root's move at once, so the hops start from the slot and end there. The
// turn-over is left running and still shows the back at this point.
TEST_F(CardTableTest, StartShakeFinishesOnlyTheRootsMotion) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  AtStock(card);
  card.SendTo(kMySlot, 0);
  host.StepSeconds(0.1);
  card.StartShake(0.13f);
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kMySlot));
  EXPECT_EQ(FaceName(DrawnFace(sprite)), "back") << "the turn-over goes on in its own time";
  // Outlasts both what is left of the turn-over and the 0.52 s of hops, so the face and the
  // resting place can be checked together.
  host.StepSeconds(0.6);
  EXPECT_EQ(FaceName(DrawnFace(sprite)), "front");
  EXPECT_TRUE(Near3(sprite.LocalPosition(), kMySlot));
}

}  // namespace

// Laying a hand out again tweens every card to its slot and straightens it: a card already there
// and still makes no tween at all, while one that another tween is turning still ends at the
// asked angle.
TEST_F(CardTableTest, PuttingACardWhereItStandsMakesNoTweenUnlessItIsMoving) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  AtStock(card);
  host.Step();
  // Counted after a frame and compared as a difference, so tweens that already exist in the world
  // do not matter.
  const size_t before = host.GetWorld().Tweens().ActiveCount();
  card.TweenLocalPosition(kStock, 0.35f);
  card.TweenLocalRotation({}, 0.35f);
  EXPECT_EQ(host.GetWorld().Tweens().ActiveCount(), before);

  card.OutTo(kPile, -30);
  host.StepSeconds(0.1);
  // The angle the card has reached after 0.1 s, somewhere short of -30. Asking for it looks like
  // no change at all, but skipping the tween would let the running turn carry the card on to -30.
  const Vec3 asked = sprite.LocalEuler();
  card.TweenLocalRotation(asked, 0.35f);
  host.StepSeconds(0.4);  // past the end of both turns
  EXPECT_TRUE(SameAngle(sprite.LocalEuler().z, asked.z)) << sprite.LocalEuler().z;
}
