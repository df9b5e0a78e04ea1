// The knock hammer: a gavel swinging about the hand that holds its handle down onto a round
// block, a burst of light where it strikes. Frame by frame only the angle and the burst change,
// so the frames play as one smooth swing.
#include <algorithm>
#include <cmath>

#include "art/drawings.h"
#include "art/finish.h"
#include "art/picture_names.h"

namespace art {

namespace {

constexpr Vec2 kPivot{218, 150};     // where the hand holds the handle
constexpr float kHandle = 118;       // pivot to the head's centre
constexpr Vec2 kStrike{100, 204};    // where the head meets the block

// Degrees the gavel is raised in each frame: up, wound back, down, the strike, a small rebound.
constexpr float kAngles[kHammerFrames] = {40, 56, 30, 11, 0, 4, 7, 8};

constexpr Rgba kWood = Hex(0x8a4b22);
constexpr Rgba kWoodDark = Hex(0x4d2510);

void Block(Canvas& c) {
  const Rect side{38, 204, 124, 26};
  c.Shadow(Path().AddEllipse({100, 232}, 70, 12), {0, 2}, 6, Rgba{0, 0, 0, 0.45f});
  c.Fill(Path().AddRoundRect(side, 12), Paint::Linear({38, 0}, {162, 0}, {{0, kWoodDark}, {0.45f, kWood}, {1, kWoodDark}}));
  c.Fill(Path().AddEllipse({100, 206}, 62, 11), Paint::Vertical({0, 195, 0, 22}, Shade(kWood, 0.35f), kWood));
  c.Stroke(Path().AddEllipse({100, 206}, 62, 11), c.AtLeastPixels(1.2f, 0.6f), Paint(kWoodDark));
}

void Gavel(Canvas& c, float degrees) {
  c.Save();
  c.Translate(kPivot.x, kPivot.y);
  c.Rotate(degrees);
  // In the gavel's own frame the handle runs left from the hand along y = 0 and the head stands
  // across it, its lower face at y = +50 when level.
  const Path handle = Path().AddRoundRect({-kHandle, -7, kHandle + 22, 14}, 7);
  c.Fill(handle, Paint::Vertical({0, -7, 0, 14}, Shade(kWood, 0.3f), kWoodDark));
  c.Fill(Path().AddRoundRect({-6, -9, 30, 18}, 9), Paint::Vertical({0, -9, 0, 18}, Hex(0x3b3b42), Hex(0x15151a)));
  const Rect head{-kHandle - 24, -50, 48, 100};
  const Path headPath = Path().AddRoundRect(head, 12);
  c.Fill(headPath, Paint::Linear({head.x, 0}, {head.Right(), 0},
                                 {{0, kWoodDark}, {0.35f, Shade(kWood, 0.3f)}, {1, kWoodDark}}));
  for (float y : {-34.0f, 34.0f})
    c.Fill(Path().AddRect({head.x, y - 5, head.w, 10}), Gold({head.x, y - 5, head.w, 10}));
  c.Stroke(headPath, c.AtLeastPixels(1.4f, 0.6f), Paint(Hex(0x2a1408)));
  c.Restore();
}

// The flash of the strike: rays fanning up from the block, growing and fading after the blow.
void Burst(Canvas& c, float grow, float opacity) {
  c.SetOpacity(opacity);
  Path rays;
  // Three rays to each side: straight up is where the head is.
  for (int i = 0; i < 6; ++i) {
    const float degrees = i < 3 ? -172 + 22.0f * i : -52 + 22.0f * (i - 3);
    const float a = degrees * 3.14159265f / 180;
    const float r0 = 34 * grow, r1 = 62 * grow, half = 5;
    const Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y * half, dir.x * half};
    const Vec2 from = kStrike + dir * r0, to = kStrike + dir * r1;
    rays.AddPolygon({from + side, to, from - side});
  }
  c.Fill(rays, Paint::Radial(kStrike, 56 * grow, {{0, Rgba{1, 1, 1, 1}}, {1, Hex(0xffc93c)}}));
  c.Fill(Path().AddEllipse(kStrike, 40 * grow, 12 * grow),
         Paint::Radial(kStrike, 40 * grow, {{0, Rgba{1, 0.97f, 0.8f, 1}}, {1, Rgba{1, 0.85f, 0.4f, 0}}}));
  c.SetOpacity(1);
}

}  // namespace

void DrawHammer(Canvas& c, int frame) {
  c.UseDesignSize(260, 260);
  frame = std::clamp(frame, 0, kHammerFrames - 1);
  Block(c);
  // The flash lies behind the head, so the head stays solid on the block.
  if (frame >= kHammerStrikeFrame) {
    const int after = frame - kHammerStrikeFrame;
    Burst(c, 1 + 0.2f * after, 1 - 0.27f * after);
  }
  Gavel(c, kAngles[frame]);
}

}  // namespace art
