// Intent: say what a frame shows without drawing it, so the renderer stays a thin loop and tests
// can check what is on screen without a window.
//
// Rules kept:
// - World sprites come first, sorted by drawing order (stable: equal orders keep hierarchy order).
//   Each is a quad of its four corners projected to screen pixels through the full 3D transform
//   and the perspective camera (a card turning about y narrows; a turn about z turns it in the
//   plane). A sprite whose front faces away from the camera is not listed; nor is one with no
//   picture, an inactive one, or a fully transparent one.
// - Canvas items follow in hierarchy order: images (a picture, or a plain rectangle when it has
//   none) and labels, their colour's opacity multiplied by every group above them, with the clip
//   rectangle of the scroll views they are in.
// - Corners are listed top-left, top-right, bottom-right, bottom-left of the picture, with matching
//   u/v in 0..1. Strings are views into the nodes: valid until the scene changes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "engine/math.h"

namespace engine {

class World;
class Node;

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size, in screen pixels
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

struct DrawQuad {
  const Node* source = nullptr;
  std::string_view picture;
  Color tint;
  int order = 0;
  int treeIndex = 0;  // its place in hierarchy order, which breaks ties of `order`
  Vec2 corners[4];
  Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
};

struct CanvasItem {
  enum class Kind { Image, Label };
  Kind kind = Kind::Image;
  const Node* source = nullptr;
  std::string_view picture;  // images; empty: a plain rectangle
  std::string_view text;     // labels
  int fontSize = 0;          // labels, in canvas units
  float pixelFontSize = 0;   // labels, in screen pixels (font size times the node's scale)
  TextAlign align = TextAlign::Center;
  bool bold = false;
  Color color;               // opacity includes the groups'
  Vec2 corners[4];           // screen pixels
  PixelRect rect;            // bounding box of the corners
  bool clipped = false;
  PixelRect clip;            // when clipped: draw only inside
};

struct DrawList {
  int screenWidth = 0, screenHeight = 0;
  std::vector<DrawQuad> sprites;
  std::vector<CanvasItem> canvas;

  void Clear() { sprites.clear(); canvas.clear(); }
  // Test helpers: the first entry made from that node, or nullptr.
  const DrawQuad* FindSprite(const Node* node) const;
  const CanvasItem* FindCanvas(const Node* node) const;
};

// Fills `out` (cleared first) with what the world shows now.
void BuildDrawList(World& world, DrawList& out);

// A 64-bit summary of everything a list shows (every field, the pictures' and texts' characters
// included): two lists with the same one draw the same frame, so a frame like the last one shown
// need not be drawn again.
uint64_t Fingerprint(const DrawList& list);

}  // namespace engine
