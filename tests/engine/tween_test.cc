/*
 * Drives tweens and sequences on a headless world whose clock moves only when a test steps it,
 * then compares node values with hand-worked ones. A tween is started on a node, frames are
 * stepped, and the position, rotation, scale or colour is read back. Callbacks append to the
 * fixture's events list, which shows both their order and that none ran twice or after a kill.
 * Lengths such as 0.3 s are whole numbers of 60 fps frames, so a test can name the exact frame on
 * which something ends.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/headless_host.h"
#include "engine/sprite.h"

namespace {

using engine::Ease;
using engine::HeadlessHost;
using engine::Node;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;

struct TweenTest : ::testing::Test {
  HeadlessHost host;
  // The world inside host creates this node, so host has to be declared first: members are
  // initialised in declaration order.
  Node* node = host.GetWorld().Root().AddChild<Node>("card");
  std::vector<std::string> events;
  float X() const { return node->LocalPosition().x; }
  // Steps whole 60 fps frames until `seconds` of game time have passed since the test began.
  void At(double seconds) { host.StepSeconds(seconds - host.Time()); }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndIsExact) {
  // The curve gives 1 - (1 - 0.5) * (1 - 0.5) = 0.75 at half time, and 0.75 of the way from 0 to
  // 10 is 7.5.
  engine::LocalMoveX(*node, 10, 1);
  At(0.5);
  EXPECT_NEAR(X(), 7.5, 1e-3);  // out-quad at 0.5 is 0.75
  At(1.0);
  EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  engine::LocalMoveX(*node, 10, 1).SetDelay(0.5).SetEase(Ease::Linear);
  At(0.25);
  EXPECT_FLOAT_EQ(X(), 0);  // waiting: untouched
  node->SetLocalPosition({4, 0, 0});
  // The delay ended at 0.5, so half of the one-second move has run: 4 + (10 - 4) * 0.5 = 7. A
  // start value read at creation would give 5.
  At(1.0);
  EXPECT_NEAR(X(), 7, 1e-3);  // halfway from 4, not from 0
}

TEST_F(TweenTest, RotationTakesTheShortestWayPerAxis) {
  // From 350 to 10 the short way is 20 degrees up, so halfway is 360 and not 180. When both ways
  // are 180 degrees long, the sign of the plain difference decides: 0 to -180 goes down, 0 to 180
  // goes up.
  struct Row {
    const char* name;
    Vec3 from, to;
    Vec3 halfway;
  } rows[] = {
      {"0 to -180 passes through negative angles", {0, 0, 0}, {0, -180, 0}, {0, -90, 0}},
      {"0 to 180 passes through positive angles", {0, 0, 0}, {0, 0, 180}, {0, 0, 90}},
      {"already at its target does not turn", {0, -180, 0}, {0, -180, 0}, {0, -180, 0}},
      {"across 360", {0, 0, 350}, {0, 0, 10}, {0, 0, 360}},
      {"180 back to 0 comes back", {0, 0, 180}, {0, 0, 0}, {0, 0, 90}},
  };
  for (const auto& r : rows) {
    Node* body = host.GetWorld().Root().AddChild<Node>(r.name);
    body->SetLocalEuler(r.from);
    engine::LocalRotate(*body, r.to, 1).SetEase(Ease::Linear);
    // The rows share one clock, so each notes its own start and later steps just the time left
    // until one second after it.
    double start = host.Time();
    host.StepSeconds(0.5);
    EXPECT_TRUE(engine::Near(body->LocalEuler(), r.halfway, 1e-2)) << r.name;
    host.StepSeconds(start + 1 - host.Time());
    EXPECT_TRUE(engine::Near(body->LocalEuler(), r.to, 1e-4)) << r.name;
  }
}

TEST_F(TweenTest, SequenceStepsHandTheirLeftoverTimeOnExactToTheFrame) {
  // The first move fills 0 to 0.3. The second move and the joined scale share 0.3 to 0.6, so the
  // duration is 0.6 and not 0.9. The callback sits on the border between them, and recording frame
  // numbers shows that neither it nor the completion slips by a frame.
  Sequence s = engine::NewSequence(*node);
  s.Append(engine::LocalMoveX(*node, 1, 0.3f).SetEase(Ease::Linear))
      .Append(engine::LocalMoveX(*node, 2, 0.3f).SetEase(Ease::Linear))
      .Join(engine::Scale(*node, 2, 0.3f).SetEase(Ease::Linear))
      .InsertCallback(0.3f, [&] { events.push_back("mid@" + std::to_string(host.GetWorld().Time().FrameCount())); })
      .OnComplete([&] { events.push_back("done@" + std::to_string(host.GetWorld().Time().FrameCount())); });
  EXPECT_NEAR(s.Duration(), 0.6, 1e-6);
  host.Step(18);  // 0.3 s
  EXPECT_FLOAT_EQ(X(), 1);
  host.Step(9);  // 0.45 s: halfway through the second step
  EXPECT_NEAR(X(), 1.5, 1e-4);
  EXPECT_NEAR(node->LocalScale().x, 1.5, 1e-4);
  // Frame 35 is about 0.583 s, still short of the end, which pins the finish to frame 36.
  host.Step(8);
  EXPECT_TRUE(s.IsActive());
  host.Step(1);  // frame 36 = 0.6 s
  EXPECT_FALSE(s.IsActive());
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"mid@18", "done@36"}));
}

TEST_F(TweenTest, CompletingASequenceTakesEveryEndValueInTimelineOrder) {
  Node* shadow = node->AddChild<Node>("shadow");
  Sequence s = engine::NewSequence(*node);
  // Inserted out of order: the move to 3 starts later, so it must win.
  s.Insert(0.3f, engine::LocalMove(*node, {3, 3, 0}, 0.3f));
  s.Insert(0, engine::LocalMove(*node, {1, -1, 0}, 0.3f));
  s.Insert(0.1f, engine::LocalRotate(*shadow, {0, -180, 0}, 0.25f));
  s.InsertCallback(0.5f, [&] { events.push_back("callback"); });
  s.OnComplete([&] { events.push_back("complete"); });
  // Two frames reach about 0.033 s, so only the move to (1, -1, 0) has begun. Complete therefore
  // has to start the later steps itself and run the callback at 0.5 before the completion.
  host.Step(2);
  s.Complete();
  EXPECT_TRUE(engine::Near(node->LocalPosition(), {3, 3, 0}));
  EXPECT_TRUE(engine::Near(shadow->LocalEuler(), {0, -180, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
  EXPECT_FALSE(s.IsActive());
  s.Complete();  // a finished handle is inert
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, ACallbackThatCompletesOrExtendsItsOwnSequenceIsSafe) {
  Sequence s = engine::NewSequence(*node);
  s.Append(engine::LocalMoveX(*node, 1, 0.2f))
      .AppendCallback([&] {
        // Both calls below change the sequence while it is in the middle of running this callback.
        // Complete must not run the callback again, yet must finish the steps after it, including
        // the one just appended, which is why y ends at 4.
        events.push_back("callback");
        s.Append(engine::LocalMoveY(*node, 4, 0.2f));  // placed while the sequence runs
        s.Complete();
      })
      .Append(engine::LocalMoveX(*node, 2, 0.2f))
      .OnComplete([&] { events.push_back("complete"); });
  host.StepSeconds(1);
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_FLOAT_EQ(node->LocalPosition().y, 4);
}

TEST_F(TweenTest, KillDropsWithoutCompletionAndCompleteRunsItOnce) {
  Tween killed = engine::LocalMoveX(*node, 10, 1).OnComplete([&] { events.push_back("killed"); });
  host.Step(6);
  // After 6 frames, 0.1 s, the move is under way. Kill must leave the node at this spot, neither
  // at 10 nor back at 0.
  float x = X();
  killed.Kill();
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(X(), x);
  EXPECT_FALSE(killed.IsActive());

  Tween done = engine::LocalMoveY(*node, 5, 1).OnComplete([&] { events.push_back("done"); });
  done.Complete();
  EXPECT_FLOAT_EQ(node->LocalPosition().y, 5);
  done.Complete();
  // Stepping past the tween's natural end shows that a completion already run by hand doesn't fire
  // again.
  host.StepSeconds(1);
  EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, ACompletionThatStartsANewTweenOnItsNodeChainsExactly) {
  // The second move runs from 0.25 to 0.75, not from the frame at 0.3 where the first was seen to
  // end. At 0.5 it is thus 0.25 / 0.5 = half done, at 1.5; starting from 0.3 would give 1.4.
  engine::LocalMoveX(*node, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
    engine::LocalMoveX(*node, 2, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
      events.push_back("second");
    });
  });
  host.Step(1, 0.2);
  host.Step(1, 0.1);  // 0.3: the first ended at 0.25, the second starts from there
  host.Step(1, 0.2);  // 0.5: halfway through the second
  EXPECT_NEAR(X(), 1.5, 1e-4);
  host.Step(1, 0.25);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"second"}));
  EXPECT_EQ(host.GetWorld().Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, ANodeDestroyedMidTweenTakesItsTweensAndSequencesAlong) {
  Node* doomed = host.GetWorld().Root().AddChild<Node>("doomed");
  auto* face = doomed->AddChild<engine::Sprite>("face");
  Tween t = engine::Fade(*face, 0, 1).OnComplete([&] { events.push_back("tween"); });
  Sequence s = engine::NewSequence(*doomed);
  // The sequence belongs to doomed but moves node, which lives on, so it is the owner's end that
  // must stop it.
  s.Append(engine::LocalMoveX(*node, 5, 1)).OnComplete([&] { events.push_back("sequence"); });
  // A weak pointer shows whether a tween or sequence still holds the node after Destroy.
  std::weak_ptr<Node> weak = doomed->weak_from_this();
  host.Step(10);
  doomed->Destroy();
  host.StepSeconds(2);
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(s.IsActive());
  t.Complete();  // the handle outlives the node harmlessly
  s.Complete();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(host.GetWorld().Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, CompleteTweensOfANodeWithOrWithoutCompletions) {
  engine::LocalMoveX(*node, 3, 1).OnComplete([&] { events.push_back("x"); });
  engine::Scale(*node, 2, 1).OnComplete([&] { events.push_back("scale"); });
  Node* other = host.GetWorld().Root().AddChild<Node>("other");
  engine::LocalMoveX(*other, 3, 1);
  // The count covers the two tweens on node alone. The one on other stays active, so KillTweens
  // below still finds it.
  EXPECT_EQ(engine::CompleteTweens(*node, /*runCompletions=*/false), 2);
  EXPECT_FLOAT_EQ(X(), 3);
  EXPECT_FLOAT_EQ(node->LocalScale().y, 2);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(other->LocalPosition().x, 0);
  EXPECT_EQ(engine::KillTweens(*other), 1);
}

TEST_F(TweenTest, IsTweeningAsksOneChannelOfOneNodeUntilItsTweensEnd) {
  using engine::Channel;
  Node* other = host.GetWorld().Root().AddChild<Node>("other");
  engine::LocalMoveX(*node, 3, 1).SetDelay(0.5);  // waiting to start counts
  Sequence s = engine::NewSequence(*node);
  s.Insert(0.5, engine::LocalRotate(*other, {0, 0, 90}, 0.5));  // placed, not yet started
  EXPECT_TRUE(engine::IsTweening(*node, Channel::Position));
  EXPECT_FALSE(engine::IsTweening(*node, Channel::Rotation));
  EXPECT_TRUE(engine::IsTweening(*other, Channel::Rotation));
  EXPECT_FALSE(engine::IsTweening(*other, Channel::Position));
  // The world can't know what a free setter writes, so this tween counts for the Scale channel
  // although its setter does nothing.
  engine::To(*other, [] { return 0.0f; }, [](float) {}, 1, 0.25);  // writes what it likes
  EXPECT_TRUE(engine::IsTweening(*other, Channel::Scale));
  // The latest end is the delayed move's, 0.5 + 1 = 1.5; the rotation ends at 1.0 and the free
  // tween at 0.25.
  At(1.5);
  for (Channel c : {Channel::Position, Channel::Rotation, Channel::Scale, Channel::Look}) {
    EXPECT_FALSE(engine::IsTweening(*node, c));
    EXPECT_FALSE(engine::IsTweening(*other, c));
  }
}

TEST_F(TweenTest, EmptySequenceEndsOnItsFirstFrame) {
  Sequence s = engine::NewSequence(*node);
  s.OnComplete([&] { events.push_back("empty"); });
  // With no steps the duration is zero, yet completion waits for a frame, which leaves time to
  // attach OnComplete after creation.
  EXPECT_TRUE(s.IsActive());
  host.Step();
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTest, ColourOpacityAndAnyNumber) {
  auto* group = host.GetWorld().Canvas().AddChild<engine::Group>("panel");
  auto* label = group->AddChild<engine::Label>("score");
  float shown = 0;
  engine::Fade(*group, 0, 1).SetEase(Ease::Linear);
  engine::ColorTo(*label, {0, 0, 0, 1}, 1).SetEase(Ease::Linear);
  // The getter supplies the start, 10, and the setter receives each value, so half time gives 15.
  // The setter writes to a local, which has to outlive the stepping.
  engine::To(*label, [] { return 10.0f; }, [&](float v) { shown = v; }, 20, 1).SetEase(Ease::Linear);
  At(0.5);
  EXPECT_NEAR(group->Alpha(), 0.5, 1e-3);
  EXPECT_NEAR(label->GetColor().r, 0.5, 1e-3);
  EXPECT_NEAR(shown, 15, 1e-2);
}

TEST_F(TweenTest, CustomCurve) {
  // The middle key lies above 1, so the scale must overshoot its target to 1.2 before settling at
  // 1.
  engine::Curve popUp(std::vector<engine::Keyframe>{{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
  engine::Scale(*node, 1, 1).SetEase(popUp);
  // Set after the tween is made but before its first frame, so 0 is still taken as the start. From
  // the old scale of 1 to a target of 1 the curve would have nothing to show.
  node->SetLocalScale(0);
  At(0.5);
  EXPECT_NEAR(node->LocalScale().x, 1.2, 1e-3);
  At(1);
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
}

}  // namespace
