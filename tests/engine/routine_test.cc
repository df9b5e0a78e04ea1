/*
 * Checks how coroutines run under a node: when they start, when their waits end, and what stops
 * them. The routines write a name and the game time to the fixture's log, while the host steps
 * frames by hand, so the order and the moment of each step can be compared as text. The count of
 * live coroutine frames shows that finished, stopped or orphaned routines were freed.
 */
#include "engine/coroutine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless_host.h"

namespace {

using engine::HeadlessHost;
using engine::Node;
using engine::Routine;
using engine::Wait;

struct RoutineTest : ::testing::Test {
  HeadlessHost host;
  // Declared after host because its initialiser uses it; members are built in the order they are
  // declared.
  Node* owner = host.GetWorld().Root().AddChild<Node>("desk");
  std::vector<std::string> log;
  void Mark(const std::string& what) {
    char buf[64];
    // Three decimals make the times comparable as text: frame 8 at 60 frames per second is written
    // as 0.133.
    std::snprintf(buf, sizeof buf, "%s@%.3f", what.c_str(), host.Time());
    log.push_back(buf);
  }
};

// The coroutine keeps only a reference to the fixture, so the fixture must outlive every routine
// started with it.
Routine Steps(RoutineTest& t, int count, double wait) {
  for (int i = 0; i < count; ++i) {
    t.Mark("step" + std::to_string(i));
    co_await Wait(wait);
  }
  t.Mark("end");
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOnTheFramesItsWaitsEnd) {
  owner->StartRoutine(Steps(*this, 3, 0.12));
  EXPECT_EQ(log, (std::vector<std::string>{"step0@0.000"}));
  host.StepSeconds(0.5);
  // Waits count from their due times, so 0.12 s steps land on frames 8, 15, 22 (ceil of 7.2 k).
  EXPECT_EQ(log, (std::vector<std::string>{"step0@0.000", "step1@0.133", "step2@0.250",
                                           "end@0.367"}));
  EXPECT_EQ(Routine::LiveFrames(), 0);
}

Routine Inner(RoutineTest& t) {
  t.Mark("inner");
  co_await Wait(0.2);
  t.Mark("inner done");
}

Routine Outer(RoutineTest& t) {
  // The inner routine starts at once, and the outer one goes on in the same frame the inner ends,
  // hence both log lines at 0.200.
  co_await Inner(t);
  t.Mark("outer after inner");
  co_await Wait(0.1);
  t.Mark("outer end");
}

TEST_F(RoutineTest, AwaitsANestedRoutineToItsEnd) {
  owner->StartRoutine(Outer(*this));
  host.StepSeconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner@0.000", "inner done@0.200",
                                           "outer after inner@0.200", "outer end@0.300"}));
  EXPECT_EQ(Routine::LiveFrames(), 0);
}

TEST_F(RoutineTest, StoppedMidWaitLeaksNoFrameAndNeverResumes) {
  owner->StartRoutine(Outer(*this));  // two frames alive: outer and the inner it awaits
  owner->StartRoutine(Steps(*this, 5, 0.1));
  EXPECT_EQ(Routine::LiveFrames(), 3);
  // Three frames are 0.05 s, so all the waits, of 0.2 and 0.1 s, are still pending when the
  // routines are stopped.
  host.Step(3);
  owner->StopAllRoutines();
  EXPECT_EQ(Routine::LiveFrames(), 0);
  log.clear();
  host.StepSeconds(1);
  EXPECT_TRUE(log.empty());
}

Routine StopsItself(RoutineTest& t) {
  t.Mark("before");
  // The stop comes while this coroutine is running, and a coroutine may only be destroyed while
  // suspended. It therefore carries on to the next co_await, which does not return.
  t.owner->StopAllRoutines();
  co_await Wait(0.1);
  t.Mark("never");
}

TEST_F(RoutineTest, StoppingFromInsideItselfIsSafe) {
  owner->StartRoutine(StopsItself(*this));
  host.StepSeconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"before@0.000"}));
  EXPECT_EQ(Routine::LiveFrames(), 0);
}

TEST_F(RoutineTest, DiesWithItsOwner) {
  Node* doomed = host.GetWorld().Root().AddChild<Node>("doomed");
  doomed->StartRoutine(Steps(*this, 5, 0.1));
  host.Step();
  doomed->Destroy();
  host.StepSeconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"step0@0.000"}));
  EXPECT_EQ(Routine::LiveFrames(), 0);
}

TEST_F(RoutineTest, WaitsAreGameSeconds) {
  host.GetWorld().Time().SetTimeScale(0.5f);
  owner->StartRoutine(Steps(*this, 1, 0.1));
  host.Step(11);  // 11 real frames = 0.0917 game seconds
  EXPECT_EQ(log.size(), 1u);
  // 13 frames at half speed are 0.108 game seconds, just past the 0.1 s wait.
  host.Step(2);
  EXPECT_EQ(log.back().substr(0, 3), "end");
}

}  // namespace
