// Intent: the device screen in pixels, which the table's layout and the showdown's columns are
// shaped by; the game screen sets it when it is built.
//
// Rules kept:
// - Until Set is called the screen is taken as 1080 x 1920 pixels, the shape every layout was
//   first drawn for.
// Main thread only.
#pragma once

class ScreenSize {
 public:
  static float Width();
  static float Height();
  static void Set(float width, float height);
};
