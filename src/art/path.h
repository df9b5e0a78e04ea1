// Intent: describe a shape once, in the picture's own design units, and let the canvas turn it
// into pixels at whatever size the picture is asked for.
//
// Rules kept: a path is a list of sub-paths, each a start point followed by lines and Bezier
// curves; every sub-path is closed when filled. Curves stay curves until they are flattened
// through a transform, so they are as smooth at 2x as at 1x. The helpers build the shapes the
// pictures are made of (rounded rectangles, ellipses, polygons, stars) with a consistent
// winding, so holes can be cut under the even-odd rule.
#pragma once

#include <vector>

namespace art {

struct Vec2 {
  float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  // The rectangle shrunk by `d` on every side (grown for a negative `d`).
  Rect Inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
};

// A 2D affine map: (x, y) -> (a x + c y + e, b x + d y + f).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Affine Then(const Affine& next) const;  // this map followed by `next`
  Affine Inverse() const;
  // The mean length a unit grows to (for widths and tolerances).
  float MeanScale() const;
  static Affine Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Rotation(float degrees);
};

using Polygon = std::vector<Vec2>;

// A flattened sub-path; a fill closes it whatever `closed` says, a stroke only when it is set.
struct Contour {
  Polygon points;
  bool closed = false;
};

class Path {
 public:
  Path& MoveTo(Vec2 p);
  Path& LineTo(Vec2 p);
  Path& QuadTo(Vec2 control, Vec2 p);
  Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
  Path& Close();

  // Closed shapes, each its own sub-path, all wound the same way.
  Path& AddRect(Rect r);
  Path& AddRoundRect(Rect r, float radius);
  Path& AddEllipse(Vec2 center, float rx, float ry);
  Path& AddCircle(Vec2 center, float r) { return AddEllipse(center, r, r); }
  // A star of `points` tips between radii `inner` and `outer`, first tip at `degrees`.
  Path& AddStar(Vec2 center, float outer, float inner, int points, float degrees);
  Path& AddPolygon(const Polygon& corners);

  // The path mapped through `m` and flattened into contours whose chords stray at most about a
  // fifth of a pixel from the curves.
  std::vector<Contour> Flatten(const Affine& m) const;

 private:
  enum class Verb { Move, Line, Quad, Cubic, Close };
  struct Command {
    Verb verb;
    Vec2 p[3];
  };
  std::vector<Command> commands_;
};

}  // namespace art
