/*
 * Traces each suit sign as curves in a unit box, scaling every point as it is added. SuitPath
 * packs the centre and size into a Place and hands it to the builder for that suit. The builder
 * passes its unit coordinates through the Place, so the returned Path already holds final
 * positions.
 */
#include "art/suits.h"

namespace art {

namespace {

// The signs are drawn in a unit box centred on the origin, y down, then placed.
struct Place {
  Vec2 c;
  float s;
  Vec2 operator()(float x, float y) const { return {c.x + x * s, c.y + y * s}; }
};

// Runs from the bottom tip up the left side and back down the right, whose curves mirror the left
// ones in reverse order; change both or the heart turns lopsided.
Path Heart(Place p) {
  Path path;
  path.MoveTo(p(0, 0.46f));
  path.CubicTo(p(-0.12f, 0.30f), p(-0.50f, 0.10f), p(-0.50f, -0.16f));
  path.CubicTo(p(-0.50f, -0.36f), p(-0.36f, -0.47f), p(-0.24f, -0.47f));
  path.CubicTo(p(-0.12f, -0.47f), p(-0.03f, -0.40f), p(0, -0.28f));
  path.CubicTo(p(0.03f, -0.40f), p(0.12f, -0.47f), p(0.24f, -0.47f));
  path.CubicTo(p(0.36f, -0.47f), p(0.50f, -0.36f), p(0.50f, -0.16f));
  path.CubicTo(p(0.50f, 0.10f), p(0.12f, 0.30f), p(0, 0.46f));
  return path.Close();
}

Path Spade(Place p) {
  Path path;
  path.MoveTo(p(0, -0.50f));
  path.CubicTo(p(0.12f, -0.32f), p(0.50f, -0.14f), p(0.50f, 0.10f));
  path.CubicTo(p(0.50f, 0.28f), p(0.37f, 0.37f), p(0.25f, 0.37f));
  path.CubicTo(p(0.15f, 0.37f), p(0.07f, 0.32f), p(0.035f, 0.25f));
  path.CubicTo(p(0.05f, 0.36f), p(0.10f, 0.45f), p(0.21f, 0.50f));
  path.LineTo(p(-0.21f, 0.50f));
  path.CubicTo(p(-0.10f, 0.45f), p(-0.05f, 0.36f), p(-0.035f, 0.25f));
  path.CubicTo(p(-0.07f, 0.32f), p(-0.15f, 0.37f), p(-0.25f, 0.37f));
  path.CubicTo(p(-0.37f, 0.37f), p(-0.50f, 0.28f), p(-0.50f, 0.10f));
  path.CubicTo(p(-0.50f, -0.14f), p(-0.12f, -0.32f), p(0, -0.50f));
  return path.Close();
}

Path Club(Place p) {
  // A radius does not pass through Place, so it is scaled by hand.
  const float r = 0.245f * p.s;
  Path path;
  path.AddCircle(p(0, -0.25f), r);
  path.AddCircle(p(-0.255f, 0.085f), r);
  path.AddCircle(p(0.255f, 0.085f), r);
  // The lower circles sit 0.51 apart but their radii add up to only 0.49; this triangle covers the
  // slit between them and the stem's flat top.
  path.AddPolygon({p(0, -0.2f), p(-0.22f, 0.1f), p(0.22f, 0.1f)});
  path.MoveTo(p(-0.045f, 0.05f));
  path.CubicTo(p(-0.045f, 0.30f), p(-0.10f, 0.44f), p(-0.21f, 0.50f));
  path.LineTo(p(0.21f, 0.50f));
  path.CubicTo(p(0.10f, 0.44f), p(0.045f, 0.30f), p(0.045f, 0.05f));
  return path.Close();
}

Path Diamond(Place p) {
  Path path;
  path.MoveTo(p(0, -0.5f));
  path.QuadTo(p(0.17f, -0.21f), p(0.40f, 0));
  path.QuadTo(p(0.17f, 0.21f), p(0, 0.5f));
  path.QuadTo(p(-0.17f, 0.21f), p(-0.40f, 0));
  path.QuadTo(p(-0.17f, -0.21f), p(0, -0.5f));
  return path.Close();
}

}  // namespace

Path SuitPath(Suit suit, Vec2 center, float size) {
  const Place place{center, size};
  switch (suit) {
    case Suit::Heart: return Heart(place);
    case Suit::Club: return Club(place);
    case Suit::Diamond: return Diamond(place);
    case Suit::Spade:
    // Sharing the default means a value outside the enum still gets a shape.
    default: return Spade(place);
  }
}

}  // namespace art
