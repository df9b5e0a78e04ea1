// SDL events become the engine's touches and keys: the mouse as the first touch, fingers scaled
// from SDL's 0..1 to pixels, high-DPI points scaled to pixels, nothing counted twice.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/canvas.h"
#include "engine/headless_host.h"
#include "engine/sdl/event_input.h"

namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Vec2;
using engine::sdl::EventInput;

// SDL_Event is a union, so only the member that belongs to the type is filled. A `which` of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    // Motion is sent as a drag with the left button held; a test that wants plain hovering clears
    // this.
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

// Takes x and y as fractions of the window from 0 to 1, as SDL reports fingers.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyDown(SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class EventInputTest : public ::testing::Test {
 protected:
  // The input object belongs to the host's world, so the host member must be declared before the
  // events member.
  EventInputTest() : events(host.GetWorld().GetInput()) {
    // Pixel size first, then window size in points. Equal sizes make one point one pixel.
    events.SetSizes(400, 800, 400, 800);
  }
  // The whole list lands in a single frame. Events that must be seen in successive frames need
  // separate calls, because the touch phases and key presses are read after the one step.
  void Feed(const std::vector<SDL_Event>& list) {
    for (const SDL_Event& e : list) events.Handle(e);
    host.Step();
  }
  engine::Input& Input() { return host.GetWorld().GetInput(); }

  engine::HeadlessHost host{400, 800};
  EventInput events;
};

TEST(EventInput, TouchesArriveAtTheirPixel) {
  struct Case {
    const char* name;
    std::function<void(EventInput&)> sizes;
    SDL_Event down;
    int id;
    Vec2 pixel;
  };
  // Worked positions: with 400 pixels over 200 points the scale is 2, so (60, 150) becomes (120,
  // 300); the finger at (0.25, 0.5) of 400 by 800 becomes (100, 400). SDL's finger id 77 turns
  // into touch id 1, since 0 belongs to the mouse.
  const Case cases[] = {
      {"mouse", [](EventInput&) {}, Mouse(SDL_MOUSEBUTTONDOWN, 120, 300), 0, {120, 300}},
      {"mouse on a high-DPI window (points x2)",
       [](EventInput& e) { e.SetSizes(400, 800, 200, 400); }, Mouse(SDL_MOUSEBUTTONDOWN, 60, 150),
       0, {120, 300}},
      {"finger, normalised", [](EventInput&) {}, Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f), 1,
       {100, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host for each case, so that no touch of an earlier case is still counted.
    engine::HeadlessHost fresh(400, 800);
    EventInput input(fresh.GetWorld().GetInput());
    input.SetSizes(400, 800, 400, 800);
    c.sizes(input);
    input.Handle(c.down);
    fresh.Step();
    engine::Input& state = fresh.GetWorld().GetInput();
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).id, c.id);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(state.GetTouch(0).position.x, c.pixel.x);
    EXPECT_FLOAT_EQ(state.GetTouch(0).position.y, c.pixel.y);
  }
}

TEST_F(EventInputTest, MouseDownAndUpPressTheButtonUnderThem) {
  auto* button = host.GetWorld().Canvas().AddChild<engine::Button>("Ok");
  // At 400/1080 pixels per unit the button is about 111 by 56 pixels, spanning roughly x 144 to
  // 256 and y 372 to 428. The press at (200, 400) hits it and the one at (20, 40) misses.
  button->SetSize({300, 150});  // at the centre: 400 px wide screen, 1080 canvas units
  int clicks = 0;
  button->SetOnClick([&clicks] { ++clicks; });

  Feed({Mouse(SDL_MOUSEBUTTONDOWN, 200, 400)});
  Feed({Mouse(SDL_MOUSEBUTTONUP, 200, 400)});
  EXPECT_EQ(clicks, 1);

  Feed({Mouse(SDL_MOUSEBUTTONDOWN, 20, 40)});  // far from the button
  Feed({Mouse(SDL_MOUSEBUTTONUP, 20, 40)});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventInputTest, DragMovesTheFirstTouchAndReleaseEndsIt) {
  Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10)});
  Feed({Mouse(SDL_MOUSEMOTION, 50, 60)});
  ASSERT_EQ(Input().TouchCount(), 1);
  EXPECT_EQ(Input().GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input().GetTouch(0).position.y, 60);
  Feed({Mouse(SDL_MOUSEBUTTONUP, 50, 60)});
  // An ended touch is still listed in the frame of its release, so that the game can read the
  // Ended phase, and is gone in the next.
  ASSERT_EQ(Input().TouchCount(), 1);
  EXPECT_EQ(Input().GetTouch(0).phase, TouchPhase::Ended);
  // The event still carries the left-button mask set by Mouse(), so the count of 0 shows that
  // motion after the release does not start a touch.
  Feed({Mouse(SDL_MOUSEMOTION, 90, 90)});  // moving without a button is no touch
  EXPECT_EQ(Input().TouchCount(), 0);
}

TEST_F(EventInputTest, TheWheelTurnsWhereTheMouseWasLastSeen) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -1.5f;
  SDL_Event hover = Mouse(SDL_MOUSEMOTION, 120, 300);
  hover.motion.state = 0;  // no button held: the pointer only moves
  // The hover goes first because the wheel event is given no position here; the expected pixel is
  // that of the last motion.
  Feed({hover, wheel});
  EXPECT_FLOAT_EQ(Input().WheelNotches(), -1.5f);
  EXPECT_FLOAT_EQ(Input().WheelPixel().x, 120);
  EXPECT_FLOAT_EQ(Input().WheelPixel().y, 300);
  EXPECT_EQ(Input().TouchCount(), 0);
  // A wheel event marked as coming from touch is dropped. The 0 also shows that the -1.5 of the
  // frame before does not linger.
  wheel.wheel.which = SDL_TOUCH_MOUSEID;
  Feed({wheel});
  EXPECT_FLOAT_EQ(Input().WheelNotches(), 0);
}

TEST_F(EventInputTest, MouseEventsMadeFromFingersAreNotCountedAgain) {
  // Both events name the same spot, as half of 400 by 800 is (200, 400). The remaining id of 1
  // shows that the finger was kept and the mouse copy ignored.
  Feed({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 200, 400, SDL_TOUCH_MOUSEID)});
  ASSERT_EQ(Input().TouchCount(), 1);
  EXPECT_EQ(Input().GetTouch(0).id, 1);
}

TEST_F(EventInputTest, LosingFocusCancelsTheTouchInProgress) {
  Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10)});
  Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
  ASSERT_EQ(Input().TouchCount(), 1);
  // Canceled rather than Ended, so the game can tell an interrupted touch from a real release.
  EXPECT_EQ(Input().GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(EventInputTest, KeysTheGameReads) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  // The back key of Android arrives as Escape, and keys outside the table's known ones come out as
  // Unknown instead of failing.
  const Case cases[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                        {SDLK_a, Key::A},           {SDLK_z, Key::Z},
                        {SDLK_7, Key::Num7},        {SDLK_RETURN, Key::Enter},
                        {SDLK_F1, Key::Unknown},    {SDLK_LSHIFT, Key::Unknown}};
  for (const Case& c : cases) EXPECT_EQ(EventInput::KeyFor(c.code), c.key) << c.code;

  Feed({KeyDown(SDLK_ESCAPE)});
  EXPECT_TRUE(Input().GetKeyDown(Key::Escape));
  // No key-up came in between, so the key counts as held; the repeat flag keeps it from being
  // reported as a new press.
  Feed({KeyDown(SDLK_ESCAPE, /*repeat=*/true)});
  EXPECT_FALSE(Input().GetKeyDown(Key::Escape)) << "a held key is not pressed again";
}

TEST_F(EventInputTest, QuitAndResizeAreReportedToTheHost) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Handle only returns the outcome; acting on a quit or a new size is left to its caller.
  EXPECT_EQ(events.Handle(quit), EventInput::Outcome::Quit);
  EXPECT_EQ(events.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), EventInput::Outcome::Resized);
  EXPECT_EQ(events.Handle(Window(SDL_WINDOWEVENT_MOVED)), EventInput::Outcome::None);
}

}  // namespace
