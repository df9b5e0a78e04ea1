/*
 * Records shapes as a list of drawing commands, then turns them into polygons. The Add methods are
 * built from the basic verbs and append to the same list, so calls chain and one path can hold
 * several contours. Flatten maps control points through an Affine first and only then cuts curves
 * into chords, so the number of chords follows the size in pixels. It leaves the path unchanged,
 * ready to be flattened again under another map.
 */
#include "art/path.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr float kPi = 3.14159265f;
// A circle's quarter as one cubic: the control points sit this far along the tangents.
constexpr float kKappa = 0.5522847f;
// How far (pixels) a chord may stray from its curve.
constexpr float kTolerance = 0.2f;

// Chords for a curve whose control polygon spans `span` pixels: enough that each chord's sag
// stays under the tolerance.
int ChordsFor(float span) {
  // Sag falls with the square of the chord count, hence the root: a span of 50 pixels gives 9.49,
  // rounded up to 10. A zero span still gets one chord, and beyond 5120 pixels the cap of 96 takes
  // over.
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(span / kTolerance) * 0.6f)), 1, 96);
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

Affine Affine::Then(const Affine& n) const {
  // This map acts first and `n` second, so this map's offset passes through `n` as well; swapping
  // the two gives a different result.
  return {n.a * a + n.c * b, n.b * a + n.d * b, n.a * c + n.c * d,
          n.b * c + n.d * d, n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  if (det == 0) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The new offset is the old one run through the inverted linear part and negated, which brings a
  // mapped point back to where it began.
  return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

// The determinant is the factor by which areas grow, so its root is a length scale; the absolute
// value lets mirrored maps work too.
float Affine::MeanScale() const { return std::sqrt(std::abs(a * d - b * c)); }

Affine Affine::Rotation(float degrees) {
  const float r = degrees * kPi / 180, cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Path& Path::MoveTo(Vec2 p) {
  commands_.push_back({Verb::Move, {p, {}, {}}});
  return *this;
}
Path& Path::LineTo(Vec2 p) {
  commands_.push_back({Verb::Line, {p, {}, {}}});
  return *this;
}
Path& Path::QuadTo(Vec2 control, Vec2 p) {
  commands_.push_back({Verb::Quad, {control, p, {}}});
  return *this;
}
Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
  commands_.push_back({Verb::Cubic, {c1, c2, p}});
  return *this;
}
Path& Path::Close() {
  commands_.push_back({Verb::Close, {}});
  return *this;
}

Path& Path::AddRect(Rect r) {
  return MoveTo({r.x, r.y}).LineTo({r.Right(), r.y}).LineTo({r.Right(), r.Bottom()})
      .LineTo({r.x, r.Bottom()}).Close();
}

Path& Path::AddRoundRect(Rect r, float radius) {
  // A radius too large for the box becomes half its shorter side: 95 on a 200 by 60 box ends as
  // 30.
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  if (radius <= 0) return AddRect(r);
  // `k` is measured from the box's corner, not from the tangent point, so it is the remainder
  // after kKappa: about 4.48 for a radius of 10.
  const float k = radius * (1 - kKappa), x1 = r.Right(), y1 = r.Bottom();
  MoveTo({r.x + radius, r.y}).LineTo({x1 - radius, r.y});
  CubicTo({x1 - k, r.y}, {x1, r.y + k}, {x1, r.y + radius}).LineTo({x1, y1 - radius});
  CubicTo({x1, y1 - k}, {x1 - k, y1}, {x1 - radius, y1}).LineTo({r.x + radius, y1});
  CubicTo({r.x + k, y1}, {r.x, y1 - k}, {r.x, y1 - radius}).LineTo({r.x, r.y + radius});
  CubicTo({r.x, r.y + k}, {r.x + k, r.y}, {r.x + radius, r.y});
  return Close();
}

Path& Path::AddEllipse(Vec2 c, float rx, float ry) {
  const float kx = rx * kKappa, ky = ry * kKappa;
  MoveTo({c.x + rx, c.y});
  CubicTo({c.x + rx, c.y + ky}, {c.x + kx, c.y + ry}, {c.x, c.y + ry});
  CubicTo({c.x - kx, c.y + ry}, {c.x - rx, c.y + ky}, {c.x - rx, c.y});
  CubicTo({c.x - rx, c.y - ky}, {c.x - kx, c.y - ry}, {c.x, c.y - ry});
  CubicTo({c.x + kx, c.y - ry}, {c.x + rx, c.y - ky}, {c.x + rx, c.y});
  return Close();
}

Path& Path::AddStar(Vec2 c, float outer, float inner, int points, float degrees) {
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches alternate at equal angles: five points make ten corners 36 degrees apart,
    // the first tip at `degrees`.
    const float a = (degrees + 180.0f * i / points) * kPi / 180;
    const float r = i % 2 == 0 ? outer : inner;
    const Vec2 p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    i == 0 ? MoveTo(p) : LineTo(p);
  }
  return Close();
}

Path& Path::AddPolygon(const Polygon& corners) {
  for (size_t i = 0; i < corners.size(); ++i) i == 0 ? MoveTo(corners[i]) : LineTo(corners[i]);
  return Close();
}

std::vector<Contour> Path::Flatten(const Affine& m) const {
  std::vector<Contour> out;
  // The pen position is kept already mapped, so it must not go through `m` again.
  Vec2 last{};
  auto current = [&]() -> Polygon& {
    if (out.empty() || out.back().closed) out.push_back({{last}, false});
    return out.back().points;
  };
  for (const Command& cmd : commands_) {
    switch (cmd.verb) {
      case Verb::Move:
        last = m.Apply(cmd.p[0]);
        out.push_back({{last}, false});
        break;
      case Verb::Line:
        last = m.Apply(cmd.p[0]);
        current().push_back(last);
        break;
      case Verb::Quad: {
        // Taken before `last` moves, so a curve that follows a Close starts from the closed
        // contour's first point. The reference holds because nothing is added to `out` during the
        // loop.
        Polygon& poly = current();
        const Vec2 p0 = last, p1 = m.Apply(cmd.p[0]), p2 = m.Apply(cmd.p[1]);
        const int n = ChordsFor(Distance(p0, p1) + Distance(p1, p2));
        // The start point is already in the contour, so counting begins at 1; at i = n, u is 0 and
        // the curve lands on its end point.
        for (int i = 1; i <= n; ++i) {
          const float t = static_cast<float>(i) / n, u = 1 - t;
          poly.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
        }
        last = p2;
        break;
      }
      case Verb::Cubic: {
        Polygon& poly = current();
        const Vec2 p0 = last, p1 = m.Apply(cmd.p[0]), p2 = m.Apply(cmd.p[1]),
                   p3 = m.Apply(cmd.p[2]);
        const int n = ChordsFor(Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3));
        for (int i = 1; i <= n; ++i) {
          const float t = static_cast<float>(i) / n, u = 1 - t;
          poly.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) +
                         p3 * (t * t * t));
        }
        last = p3;
        break;
      }
      case Verb::Close:
        // A second Close in a row does nothing. The first point is not repeated at the end; the
        // `closed` flag alone records the joining edge.
        if (!out.empty() && !out.back().closed) {
          out.back().closed = true;
          last = out.back().points.front();
        }
        break;
    }
  }
  return out;
}

}  // namespace art
