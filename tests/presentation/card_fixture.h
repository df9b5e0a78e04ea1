// A table of 52 cards on the headless host, with the camera set as the game sets it (the screen
// 10.8 world units wide at the table), and the few readings the card tests make: which face the
// frame draws, and time counted from the moment a motion was asked for.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "engine/headless_host.h"
#include "presentation/card_table.h"

enum class Face { None, Back, Front };

inline std::string FaceName(Face face) {
  return face == Face::Back ? "back" : face == Face::Front ? "front" : "none";
}

class CardTableTest : public ::testing::Test {
 protected:
  static constexpr int kAceOfSpades = 0;
  static constexpr int kTwoOfSpades = 1;

  CardTableTest()
      : table(*host.GetWorld().Root().AddChild<engine::Node>("table")), cards(table) {
    engine::Camera& camera = host.GetWorld().GetCamera();
    const double visibleHeight = 10.8 * camera.PixelHeight() / camera.PixelWidth();
    const double distance = -camera.Position().z;
    camera.SetFieldOfView(
        static_cast<float>(2 * std::atan(visibleHeight / 2 / distance) * 180 / std::numbers::pi));
  }

  Card& CardAt(int index) { return cards.CardAt(index); }
  CardSprite& SpriteAt(int index) { return *cards.SpriteAt(index); }

  // Marks now as the start of a motion; `Until(t)` then runs frames until t seconds after it.
  void StartClock() { start_ = host.Time(); }
  double Elapsed() const { return host.Time() - start_; }
  void Until(double seconds) {
    const long frames = std::lround((start_ + seconds - host.Time()) * 60);
    if (frames > 0) host.Step(static_cast<int>(frames));
  }

  // The face of `sprite`'s card that the frame draws now.
  Face DrawnFace(const CardSprite& sprite) {
    const engine::DrawList& list = host.GetWorld().BuildDrawList();
    const bool back = list.FindSprite(sprite.back) != nullptr;
    const bool front = list.FindSprite(sprite.front) != nullptr;
    EXPECT_FALSE(back && front) << "both faces drawn";
    return back ? Face::Back : front ? Face::Front : Face::None;
  }
  // True when the drawn face has its picture's top edge below its bottom edge on screen.
  bool DrawnUpsideDown(const engine::Sprite* face) {
    const engine::DrawQuad* quad = host.GetWorld().BuildDrawList().FindSprite(face);
    return quad && quad->corners[0].y > quad->corners[3].y;  // screen y runs down
  }

  engine::HeadlessHost host;
  engine::Node& table;
  CardTable cards;

 private:
  double start_ = 0;
};

inline bool Near3(engine::Vec3 a, engine::Vec3 b) { return engine::Near(a, b, 1e-3f); }
// Angles compared as turns: 357 and -3 are the same.
inline bool SameAngle(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d < 1e-3f || d > 360 - 1e-3f;
}

inline std::string Text(engine::Vec3 v) {
  std::ostringstream text;
  text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return text.str();
}
