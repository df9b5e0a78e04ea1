// Intent: turn shapes into coverage, the one thing every picture is made of: how much of each
// pixel a shape covers, exactly, so edges are smooth at any size without supersampling.
//
// Rules kept: a mask is a window of the canvas (its place and size in pixels) holding coverage
// 0..1 per pixel. Rasterising accumulates the signed area each edge sweeps (the method of the
// small fast font rasterisers), so a pixel's coverage is the exact area of it inside the shape.
// Two fill rules: `Union` treats every contour as solid, whatever its winding, so overlapping
// parts merge; `EvenOdd` lets an inner contour cut a hole. Everything outside the canvas is
// clipped away.
#pragma once

#include <cstddef>
#include <vector>

#include "art/path.h"

namespace art {

enum class FillRule { Union, EvenOdd };

struct Mask {
  int x0 = 0, y0 = 0, width = 0, height = 0;
  std::vector<float> alpha;  // row after row

  bool Empty() const { return width <= 0 || height <= 0; }
  float& At(int x, int y) { return alpha[static_cast<size_t>(y) * width + x]; }
  float At(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
  // Coverage at canvas pixel (x, y); 0 outside the window.
  float Sample(int x, int y) const;
};

// The coverage of `contours` (pixel coordinates) on a canvas of `canvasW` x `canvasH`.
Mask Rasterise(const std::vector<Contour>& contours, FillRule rule, int canvasW, int canvasH);

// Softens `mask` with a blur of about `radius` pixels (three box passes, close to a Gaussian),
// growing its window by the reach of the blur, still clipped to the canvas.
void Blur(Mask& mask, float radius, int canvasW, int canvasH);

}  // namespace art
