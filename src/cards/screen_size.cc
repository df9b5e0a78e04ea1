/*
 * Keeps one size in a function's static, which both getters read and Set overwrites as a whole.
 */
#include "cards/screen_size.h"

namespace {
struct Size {
  float width = 1080.0f;
  float height = 1920.0f;
};

Size& Current() {
  static Size size;
  return size;
}
}  // namespace

float ScreenSize::Width() { return Current().width; }

float ScreenSize::Height() { return Current().height; }

void ScreenSize::Set(float width, float height) { Current() = {width, height}; }
