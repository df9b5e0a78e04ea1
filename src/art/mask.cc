#include "art/mask.h"

#include <algorithm>
#include <cmath>

namespace art {

float Mask::Sample(int x, int y) const {
  x -= x0;
  y -= y0;
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return At(x, y);
}

namespace {

// Signed-area accumulation over a window of the canvas. Each edge deposits, into the cells it
// crosses, the area it adds to the right of itself; a running sum along a row then gives the
// winding-weighted coverage of every pixel.
class Accumulator {
 public:
  Accumulator(int w, int h) : w_(w), h_(h), stride_(w + 2), cells_(static_cast<size_t>(stride_) * h) {}

  // An edge in window coordinates, x already clamped to [0, w].
  void Line(Vec2 p0, Vec2 p1) {
    if (p0.y == p1.y) return;
    float dir = 1;
    if (p0.y > p1.y) {
      std::swap(p0, p1);
      dir = -1;
    }
    if (p1.y <= 0 || p0.y >= h_) return;
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float x = p0.x;
    if (p0.y < 0) {
      x -= p0.y * dxdy;
      p0.y = 0;
    }
    const int yEnd = std::min(h_, static_cast<int>(std::ceil(p1.y)));
    for (int y = static_cast<int>(p0.y); y < yEnd; ++y) {
      float* row = &cells_[static_cast<size_t>(y) * stride_];
      const float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
      const float xNext = x + dxdy * dy;
      const float d = dy * dir;
      const float xa = std::clamp(std::min(x, xNext), 0.0f, static_cast<float>(w_));
      const float xb = std::clamp(std::max(x, xNext), 0.0f, static_cast<float>(w_));
      const float xaFloor = std::floor(xa);
      const int xai = static_cast<int>(xaFloor);
      const float xbCeil = std::ceil(xb);
      const int xbi = static_cast<int>(xbCeil);
      if (xbi <= xai + 1) {
        const float xmf = 0.5f * (xa + xb) - xaFloor;
        row[xai] += d - d * xmf;
        row[xai + 1] += d * xmf;
      } else {
        const float s = 1 / (xb - xa);
        const float xaf = xa - xaFloor;
        const float a0 = 0.5f * s * (1 - xaf) * (1 - xaf);
        const float xbf = xb - xbCeil + 1;
        const float am = 0.5f * s * xbf * xbf;
        row[xai] += d * a0;
        if (xbi == xai + 2) {
          row[xai + 1] += d * (1 - a0 - am);
        } else {
          const float a1 = s * (1.5f - xaf);
          row[xai + 1] += d * (a1 - a0);
          for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += d * s;
          const float a2 = a1 + static_cast<float>(xbi - xai - 3) * s;
          row[xbi - 1] += d * (1 - a2 - am);
        }
        row[xbi] += d * am;
      }
      x = xNext;
    }
  }

  void Resolve(FillRule rule, Mask& mask) const {
    for (int y = 0; y < h_; ++y) {
      const float* row = &cells_[static_cast<size_t>(y) * stride_];
      float sum = 0;
      for (int x = 0; x < w_; ++x) {
        sum += row[x];
        float c = std::abs(sum);
        if (rule == FillRule::EvenOdd) {
          c = std::fmod(c, 2.0f);
          if (c > 1) c = 2 - c;
        } else {
          c = std::min(c, 1.0f);
        }
        // The running sum drifts by float rounding past a shape's right edge; what is left
        // there is no coverage at all.
        mask.At(x, y) = c < 1e-4f ? 0 : c;
      }
    }
  }

 private:
  int w_, h_, stride_;
  std::vector<float> cells_;
};

float SignedArea(const Polygon& p) {
  float area = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    area += p[j].x * p[i].y - p[i].x * p[j].y;
  return area / 2;
}

}  // namespace

Mask Rasterise(const std::vector<Contour>& contours, FillRule rule, int canvasW, int canvasH) {
  Mask mask;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Contour& c : contours)
    for (Vec2 p : c.points) {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  mask.x0 = std::max(0, static_cast<int>(std::floor(minX)));
  mask.y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int x1 = std::min(canvasW, static_cast<int>(std::ceil(maxX)));
  const int y1 = std::min(canvasH, static_cast<int>(std::ceil(maxY)));
  if (x1 <= mask.x0 || y1 <= mask.y0) return {};
  mask.width = x1 - mask.x0;
  mask.height = y1 - mask.y0;
  mask.alpha.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);

  Accumulator acc(mask.width, mask.height);
  const Vec2 origin{static_cast<float>(mask.x0), static_cast<float>(mask.y0)};
  for (const Contour& c : contours) {
    if (c.points.size() < 3) continue;
    // Under Union every contour counts the same way round, so overlaps add up instead of
    // cancelling.
    const bool reverse = rule == FillRule::Union && SignedArea(c.points) < 0;
    for (size_t i = 0, j = c.points.size() - 1; i < c.points.size(); j = i++) {
      Vec2 a = c.points[j] - origin, b = c.points[i] - origin;
      if (reverse) std::swap(a, b);
      acc.Line(a, b);
    }
  }
  acc.Resolve(rule, mask);
  return mask;
}

namespace {

// One box pass of half-width `r` along rows (or columns, with the strides swapped).
void BoxPass(std::vector<float>& data, int count, int length, int step, int lineStep, int r,
             std::vector<float>& line) {
  line.resize(static_cast<size_t>(length));
  const float scale = 1.0f / static_cast<float>(2 * r + 1);
  for (int n = 0; n < count; ++n) {
    float* base = &data[static_cast<size_t>(n) * lineStep];
    for (int i = 0; i < length; ++i) line[i] = base[static_cast<size_t>(i) * step];
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < length) ? line[i] : 0;
    for (int i = 0; i < length; ++i) {
      base[static_cast<size_t>(i) * step] = sum * scale;
      const int add = i + r + 1, drop = i - r;
      if (add < length) sum += line[add];
      if (drop >= 0) sum -= line[drop];
    }
  }
}

}  // namespace

void Blur(Mask& mask, float radius, int canvasW, int canvasH) {
  if (mask.Empty() || radius < 0.5f) return;
  // Three box passes of half-width r approximate a Gaussian of sigma ~ r; the caller's radius is
  // the visible reach, about two sigma.
  const int r = std::max(1, static_cast<int>(std::lround(radius / 2)));
  const int grow = 3 * r;
  Mask out;
  out.x0 = std::max(0, mask.x0 - grow);
  out.y0 = std::max(0, mask.y0 - grow);
  const int x1 = std::min(canvasW, mask.x0 + mask.width + grow);
  const int y1 = std::min(canvasH, mask.y0 + mask.height + grow);
  out.width = x1 - out.x0;
  out.height = y1 - out.y0;
  out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0.0f);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      const int ox = x + mask.x0 - out.x0, oy = y + mask.y0 - out.y0;
      if (ox >= 0 && oy >= 0 && ox < out.width && oy < out.height) out.At(ox, oy) = mask.At(x, y);
    }
  std::vector<float> line;
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(out.alpha, out.height, out.width, 1, out.width, r, line);
    BoxPass(out.alpha, out.width, out.height, out.width, 1, r, line);
  }
  mask = std::move(out);
}

}  // namespace art
