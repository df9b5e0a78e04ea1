/*
 * Checks delayed calls made through a node: when they run, in what order, and what cancels them.
 * The fixture's helper schedules a call that appends its own name to a list, the host then steps
 * frames, and the list shows which calls ran and in what sequence. Pending calls belong to the
 * node that made them, so cancelling or destroying one node leaves those of another alone.
 */
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless_host.h"

namespace {

using engine::HeadlessHost;
using engine::Node;

struct SchedulerTest : ::testing::Test {
  HeadlessHost host;
  Node* owner = host.GetWorld().Root().AddChild<Node>("desk");
  std::vector<std::string> ran;
  void Call(Node& who, const std::string& name, double delay) {
    // The name is copied into the lambda because the call runs long after the caller's string may
    // be gone.
    who.Invoke(name, delay, [this, name] { ran.push_back(name); });
  }
};

TEST_F(SchedulerTest, RunInDueOrderTiesInScheduleOrder) {
  Call(*owner, "late", 0.3);
  Call(*owner, "first", 0.1);
  Call(*owner, "tieA", 0.2);
  Call(*owner, "tieB", 0.2);
  host.Step(30);  // all due within one long stretch of frames
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "tieA", "tieB", "late"}));
}

TEST_F(SchedulerTest, DueCallsOfOneFrameStillRunInDueOrder) {
  Call(*owner, "b", 0.2);
  Call(*owner, "a", 0.1);
  // One frame of 0.25 s passes both due times at once, so the order must come from 0.1 and 0.2 and
  // not from the order of scheduling.
  host.Step(1, 0.25);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SchedulerTest, RunsOnTheFrameItFallsDueAt60Fps) {
  Call(*owner, "step", 0.3);
  // 17 frames are 0.283 s, still short of 0.3.
  host.Step(17);
  EXPECT_TRUE(ran.empty());
  host.Step(1);  // 18 frames = 0.3 s
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(SchedulerTest, ALaterCallOfTheSameNameDoesNotCancelTheEarlier) {
  Call(*owner, "step", 0.1);
  Call(*owner, "step", 0.2);
  host.StepSeconds(0.3);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(SchedulerTest, CancelByNameAndAll) {
  Node* other = host.GetWorld().Root().AddChild<Node>("other");
  Call(*owner, "a", 0.1);
  Call(*owner, "a", 0.2);
  Call(*owner, "b", 0.1);
  Call(*other, "a", 0.1);
  // Drops both of the owner's "a" calls, whatever their due times, but not the one that "other"
  // made under the same name.
  owner->CancelInvoke("a");
  EXPECT_FALSE(owner->IsInvoking("a"));
  EXPECT_TRUE(owner->IsInvoking("b"));
  host.StepSeconds(0.3);
  EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));  // other's "a" still ran
  ran.clear();
  Call(*owner, "a", 0.1);
  Call(*owner, "b", 0.1);
  owner->CancelInvoke();
  host.StepSeconds(0.3);
  EXPECT_TRUE(ran.empty());
}

TEST_F(SchedulerTest, CancellingItsOwnCallsFromInsideOneIsSafe) {
  owner->Invoke("first", 0.1, [this] {
    ran.push_back("first");
    // "second" is due at the same time but was scheduled later, so it is still waiting when this
    // cancel removes it.
    owner->CancelInvoke();
    Call(*owner, "after", 0.1);  // scheduled after the cancel: runs
  });
  Call(*owner, "second", 0.1);  // same frame, cancelled by "first"
  host.StepSeconds(0.5);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "after"}));
}

TEST_F(SchedulerTest, ChainedCallsCountFromTheirDueTimeNotTheFrame) {
  // 0.25 then 0.25: due at 0.5 exactly, even though the first ran late, at 0.4.
  owner->Invoke("one", 0.25, [this] { Call(*owner, "two", 0.25); });
  // The first call is due at 0.25 and runs on the frame at 0.4. Counted from that frame the second
  // would be due at 0.65; counted from the due time it is 0.5, which the next two steps approach
  // to 0.4999 and then pass at 0.5001.
  host.Step(2, 0.2);
  EXPECT_TRUE(ran.empty());
  host.Step(1, 0.1 - 1e-4);
  EXPECT_TRUE(ran.empty());
  host.Step(1, 2e-4);
  EXPECT_EQ(ran, (std::vector<std::string>{"two"}));
}

TEST_F(SchedulerTest, AZeroDelayCallFromACallRunsNextFrame) {
  // The lambda refers to itself by reference, so it has to stay in scope while the frames are
  // stepped.
  std::function<void()> again = [&] {
    ran.push_back("tick");
    owner->Invoke("tick", 0, again);
  };
  owner->Invoke("tick", 0, again);
  // Three frames give exactly three runs. If a call with no delay ran in the frame that scheduled
  // it, this chain would never let the frame end.
  host.Step(3);
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(SchedulerTest, OwnerDestroyedDropsItsCallsAndObserverSeesEachRun) {
  std::vector<std::string> seen;
  host.GetWorld().Calls().SetObserver(
      [&](const Node& who, const std::string& name) { seen.push_back(who.Name() + ":" + name); });
  Node* doomed = host.GetWorld().Root().AddChild<Node>("doomed");
  Call(*doomed, "never", 0.1);
  Call(*owner, "kept", 0.1);
  doomed->Destroy();
  host.StepSeconds(0.2);
  EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"desk:kept"}));
  // Zero covers both calls: the one that ran and the one dropped with its owner.
  EXPECT_EQ(host.GetWorld().Calls().PendingCount(), 0u);
}

TEST_F(SchedulerTest, ScaledTimeSpeedsCallsUp) {
  host.GetWorld().Time().SetTimeScale(2);
  Call(*owner, "step", 0.6);
  // At double speed 18 frames make 0.6 game seconds, exactly the delay.
  host.Step(18);  // 0.3 s of real time
  EXPECT_EQ(ran.size(), 1u);
}

}  // namespace
