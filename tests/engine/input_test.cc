/*
 * Feeds raw touch, key and wheel events to the input and checks what each frame then sees. Events
 * wait until Sample is called, which stands for the start of a frame and makes them readable.
 * Touch phases are checked by a table that feeds events, samples and compares the first touch,
 * frame by frame. Keys and wheel turns last for one sample and are gone at the next.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

// What the first touch looks like in one frame; count 0 means no touch.
struct FrameState {
  int count;
  TouchPhase phase;
  Vec2 position;
};

// A row may list fewer events than frames; the frames left over are sampled with nothing fed.
struct InputRow {
  const char* name;
  bool multiTouch;
  // events[i] is fed before frame i is sampled.
  std::vector<std::function<void(Input&)>> events;
  std::vector<FrameState> frames;
};

// Three different points, so the position a frame reports tells which event it came from.
const Vec2 kA{100, 200};
const Vec2 kB{150, 260};
const Vec2 kC{300, 900};

TEST(Input, TouchPhasesFrameByFrame) {
  using P = TouchPhase;
  const InputRow rows[] = {
      {"press, hold, move, release",
       false,
       {[](Input& in) { in.TouchBegan(0, kA); }, [](Input&) {},
        [](Input& in) { in.TouchMoved(0, kB); }, [](Input& in) { in.TouchEnded(0, kC); },
        [](Input&) {}},
       {{1, P::Began, kA}, {1, P::Stationary, kA}, {1, P::Moved, kB}, {1, P::Ended, kC}, {0, {}, {}}}},
      {"a tap faster than a frame is still Began then Ended",
       false,
       {[](Input& in) {
          // Both events arrive before the first sample. The end is held back one frame, so code
          // that polls once a frame still sees the press.
          in.TouchBegan(0, kA);
          in.TouchEnded(0, kA);
        },
        [](Input&) {}, [](Input&) {}},
       {{1, P::Began, kA}, {1, P::Ended, kA}, {0, {}, {}}}},
      {"moves in the frame it began keep Began at the last position",
       false,
       {[](Input& in) {
          // The position is already kB in the first frame, but the phase does not become Moved, so
          // the press itself is not lost.
          in.TouchBegan(0, kA);
          in.TouchMoved(0, kB);
        }},
       {{1, P::Began, kB}}},
      {"release and press again within one frame",
       false,
       {[](Input& in) { in.TouchBegan(0, kA); },
        [](Input& in) {
          // One frame shows one phase, so this takes two samples to play out: Ended at kA, then
          // Began at kC. The touch is Stationary once the queue has caught up.
          in.TouchEnded(0, kA);
          in.TouchBegan(0, kC);
        },
        [](Input&) {}, [](Input&) {}},
       {{1, P::Began, kA}, {1, P::Ended, kA}, {1, P::Began, kC}, {1, P::Stationary, kC}}},
      {"cancel",
       false,
       {[](Input& in) { in.TouchBegan(0, kA); }, [](Input& in) { in.TouchCanceled(0); },
        [](Input&) {}},
       {{1, P::Began, kA}, {1, P::Canceled, kA}, {0, {}, {}}}},
      {"second finger ignored with multi-touch off",
       false,
       {[](Input& in) { in.TouchBegan(0, kA); },
        [](Input& in) {
          // The second finger's press, move and release must all leave the first touch at kA, and
          // the count at 1.
          in.TouchBegan(1, kC);
          in.TouchMoved(1, kB);
        },
        [](Input& in) { in.TouchEnded(1, kC); }},
       {{1, P::Began, kA}, {1, P::Stationary, kA}, {1, P::Stationary, kA}}},
      {"events of an unknown finger do nothing",
       false,
       {[](Input& in) {
          // Finger 3 never began, so there is no touch for these to change.
          in.TouchMoved(3, kA);
          in.TouchEnded(3, kA);
        }},
       {{0, {}, {}}}},
  };
  for (const InputRow& r : rows) {
    SCOPED_TRACE(r.name);
    // A new input for each row, so no touch or queued event carries over.
    Input in;
    in.SetMultiTouch(r.multiTouch);
    for (size_t f = 0; f < r.frames.size(); ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      if (f < r.events.size()) r.events[f](in);
      in.Sample();
      const FrameState& want = r.frames[f];
      // Stops the test on a mismatch, because reading touch 0 below makes sense only if there is
      // one.
      ASSERT_EQ(in.TouchCount(), want.count);
      if (want.count > 0) {
        EXPECT_EQ(in.GetTouch(0).phase, want.phase);
        EXPECT_EQ(in.GetTouch(0).position, want.position);
      }
    }
  }
}

TEST(Input, MultiTouchOnTracksEveryFinger) {
  Input in;
  in.SetMultiTouch(true);
  in.TouchBegan(0, kA);
  in.TouchBegan(1, kB);
  in.Sample();
  ASSERT_EQ(in.TouchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).id, 0);
  EXPECT_EQ(in.GetTouch(1).id, 1);
  in.TouchEnded(0, kA);
  // The first sample still counts finger 0, as Ended; the second drops it. Finger 1 then moves to
  // index 0 but keeps its id, so code that follows a finger must go by id, not index.
  in.Sample();
  in.Sample();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).id, 1);
}

TEST(Input, KeyDownLastsOneFrame) {
  Input in;
  in.KeyPressed(Key::Escape);
  in.KeyPressed(engine::KeyForChar('R'));
  EXPECT_TRUE(in.HasPendingEvents());
  EXPECT_FALSE(in.GetKeyDown(Key::Escape)) << "not before the frame samples it";
  in.Sample();
  EXPECT_FALSE(in.HasPendingEvents());
  EXPECT_TRUE(in.GetKeyDown(Key::Escape));
  EXPECT_TRUE(in.GetKeyDown(Key::R));
  EXPECT_FALSE(in.GetKeyDown(Key::S));
  in.Sample();
  EXPECT_FALSE(in.GetKeyDown(Key::Escape));
  EXPECT_FALSE(in.GetKeyDown(Key::R));
}

TEST(Input, WheelTurnsAddUpForOneFrameAndPressNothing) {
  Input in;
  // Turns within a frame are summed, 1 + 0.5 = 1.5, while the pixel is that of the latest one.
  in.WheelScrolled(kA, 1);
  in.WheelScrolled(kB, 0.5f);
  in.Sample();
  EXPECT_FLOAT_EQ(in.WheelNotches(), 1.5f);
  EXPECT_FLOAT_EQ(in.WheelPixel().x, kB.x);
  EXPECT_EQ(in.TouchCount(), 0);
  in.Sample();
  EXPECT_FLOAT_EQ(in.WheelNotches(), 0);
}

TEST(Input, KeyForChar) {
  // Upper and lower case letters give the same key, and characters with no key give Unknown.
  struct Row {
    char c;
    Key want;
  } rows[] = {{'0', Key::Num0}, {'7', Key::Num7}, {'a', Key::A}, {'z', Key::Z},
              {'K', Key::K},    {'D', Key::D},    {' ', Key::Unknown}, {'#', Key::Unknown}};
  for (const Row& r : rows) EXPECT_EQ(engine::KeyForChar(r.c), r.want) << r.c;
}

}  // namespace
