/*
 * The node trees are flattened into two lists ready for drawing, with positions already in screen
 * pixels. Sprites are gathered in a depth-first walk and then sorted by their order, while canvas
 * items keep the order of the walk, parents before children. The canvas walk hands opacity,
 * interactability and clipping down from node to node. The list can then be reduced to one hash or
 * searched by the node an entry came from, which it holds as a plain pointer.
 */
#include "engine/drawlist.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"
#include "engine/world.h"

namespace engine {

namespace {

void CollectSprites(Node& n, const Camera& camera, std::vector<DrawQuad>& out) {
  // An inactive or destroyed node hides its whole subtree, whereas a sprite skipped below for lack
  // of a picture or opacity still has its children visited.
  if (!n.ActiveSelf() || n.IsDestroyed()) return;
  const Mat4& m = n.WorldMatrix();
  if (Sprite* s = n.AsSprite(); s && !s->Picture().empty() && s->Alpha() > 0) {
    float hw = s->Size().x / 2, hh = s->Size().y / 2;
    const Vec3 local[4] = {{-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}, {-hw, -hh, 0}};
    DrawQuad q;
    bool inFront = true;
    for (int i = 0; i < 4; ++i) {
      Vec3 p = camera.WorldToScreenPoint(m.TransformPoint(local[i]));
      // One corner without positive depth drops the whole sprite; it is not cut at the camera.
      inFront = inFront && p.z > 0;
      q.corners[i] = {p.x, p.y};
    }
    // Seen from its front, the corners run clockwise on a screen whose y grows downwards; a
    // sprite seen from behind (a card's face while it lies face down) runs the other way.
    Vec2 a = q.corners[1] - q.corners[0], b = q.corners[2] - q.corners[1];
    // Corners (0,0), (10,0), (10,10) give 10 * 10 - 0 = 100 and are kept. Mirrored to (10,0),
    // (0,0), (0,10) they give -100 and are dropped, as is a sprite seen exactly edge on, with 0.
    float winding = a.x * b.y - a.y * b.x;
    if (inFront && winding > 0) {
      q.source = s;
      q.picture = s->Picture();
      q.tint = s->GetColor();
      q.order = s->Order();
      // The list grows by one per sprite, so this place is unique and settles every tie in the
      // sort.
      q.treeIndex = static_cast<int>(out.size());
      out.push_back(q);
    }
  }
  for (size_t i = 0; i < n.ChildCount(); ++i) CollectSprites(*n.Child(i), camera, out);
}

PixelRect Bounds(const Vec2 (&c)[4]) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet would give a negative extent: x from 0 to 100 against 150 to 200
  // gives 100 - 150 = -50, taken as 0, so everything is clipped away.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What a node inherits from its ancestors. It is passed by value, so a change reaches the node's
// own subtree and not its siblings; clip has a meaning only while clipped is true.
struct CanvasContext {
  float alpha = 1;
  bool interactable = true;
  bool clipped = false;
  PixelRect clip;
};

void RectCorners(const RectNode& r, const Camera& camera, Vec2 (&out)[4]) {
  const Mat4& m = r.WorldMatrix();
  Vec2 min = r.RectMin(), size = r.Size();
  // Same corner order as for sprites: top left, top right, bottom right, bottom left, in a space
  // whose y grows upwards.
  const Vec3 local[4] = {{min.x, min.y + size.y, 0},
                         {min.x + size.x, min.y + size.y, 0},
                         {min.x + size.x, min.y, 0},
                         {min.x, min.y, 0}};
  for (int i = 0; i < 4; ++i) {
    Vec3 p = m.TransformPoint(local[i]);
    out[i] = camera.CanvasToScreenPoint({p.x, p.y});
  }
}

void CollectCanvas(Node& n, const Camera& camera, CanvasContext ctx, std::vector<CanvasItem>& out) {
  if (!n.ActiveSelf() || n.IsDestroyed()) return;
  // Kinds told by the touch role, as the touch walk does: no dynamic_cast per node and frame.
  using Role = RectNode::TouchRole;
  RectNode* rect = n.AsRectNode();
  const Role role = rect ? rect->GetTouchRole() : Role::None;
  if (role == Role::Group) {
    const auto& g = static_cast<const Group&>(*rect);
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. BlocksInput is not consulted, since it
    // affects touches and not looks.
    ctx.alpha *= g.Alpha();
    ctx.interactable = ctx.interactable && g.Interactable();
  }
  if (ctx.alpha <= 0) return;  // nothing below a transparent group shows
  CanvasItem item;
  bool emit = false;
  if (role == Role::Image || role == Role::Button) {
    const auto& img = static_cast<const Image&>(*rect);
    item.kind = CanvasItem::Kind::Image;
    item.picture = img.Picture();
    item.color = img.GetColor();
    if (role == Role::Button) {
      const auto& b = static_cast<const Button&>(img);
      // A button looks disabled when it or any group above it is not interactable.
      if (!(b.Interactable() && ctx.interactable)) {
        Color t = b.DisabledTint();
        item.color = {item.color.r * t.r, item.color.g * t.g, item.color.b * t.b,
                      item.color.a * t.a};
      }
    }
    // Labels report the role None, so a cast is needed for them, but only for nodes of that role;
    // a null rect casts to null.
    emit = true;
  } else if (auto* label = role == Role::None ? dynamic_cast<Label*>(rect) : nullptr;
             label && !label->Text().empty()) {
    item.kind = CanvasItem::Kind::Label;
    item.text = label->Text();
    item.fontSize = label->FontSize();
    item.align = label->Align();
    item.bold = label->Bold();
    item.color = label->GetColor();
    // The length of a transformed upward unit vector is the label's total vertical scale. Font
    // size 40 at scale 1.5 and a canvas scale of 2 gives 120 pixels.
    float scaleY = label->WorldMatrix().TransformVector({0, 1, 0}).Length();
    item.pixelFontSize = label->FontSize() * scaleY * camera.CanvasScale();
    emit = true;
  }
  if (emit) {
    item.color.a *= ctx.alpha;
    if (item.color.a > 0) {
      item.source = &n;
      // rect cannot be null here, as both branches that set emit found a RectNode.
      RectCorners(*rect, camera, item.corners);
      item.rect = Bounds(item.corners);
      item.clipped = ctx.clipped;
      item.clip = ctx.clip;
      out.push_back(item);
    }
  }
  if (role == Role::ScrollView) {
    Vec2 corners[4];
    RectCorners(*rect, camera, corners);
    PixelRect r = Bounds(corners);
    // A scroll view within another shows only where both overlap. The clip is an upright box, so a
    // rotated view clips to the bounds of its corners. Only the children below receive it.
    ctx.clip = ctx.clipped ? Intersect(ctx.clip, r) : r;
    ctx.clipped = true;
  }
  for (size_t i = 0; i < n.ChildCount(); ++i) CollectCanvas(*n.Child(i), camera, ctx, out);
}

}  // namespace

void BuildDrawList(World& world, DrawList& out) {
  // Clearing first lets the caller reuse one list from frame to frame.
  out.Clear();
  const Camera& camera = world.GetCamera();
  out.screenWidth = camera.PixelWidth();
  out.screenHeight = camera.PixelHeight();
  CollectSprites(world.Root(), camera, out.sprites);  // hierarchy order, then by order: a sort
  // with the hierarchy place as the tie-break is the stable one, without its scratch buffer.
  std::sort(out.sprites.begin(), out.sprites.end(), [](const DrawQuad& a, const DrawQuad& b) {
    return a.order != b.order ? a.order < b.order : a.treeIndex < b.treeIndex;
  });
  CollectCanvas(world.Canvas(), camera, CanvasContext{}, out.canvas);
}

namespace {
// FNV-1a over the bytes of each field, taken one by one (structs have padding).
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& value) {
    // Meant for plain values without padding. Equality is by bytes, so 0.0 and -0.0 hash
    // differently.
    Bytes(&value, sizeof value);
  }
  void Add(std::string_view text) {
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" differs
    // from "a" then "bc".
    Add(text.size());
    Bytes(text.data(), text.size());
  }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(const Color& c) {
    for (float f : {c.r, c.g, c.b, c.a}) Add(f);
  }
  void Add(const PixelRect& r) {
    for (float f : {r.x, r.y, r.w, r.h}) Add(f);
  }
};
}  // namespace

// Covers what shapes the picture. Source pointers and sprite order numbers are left out, so the
// order counts only through the sequence it produced. The list sizes keep sprites and canvas items
// apart.
uint64_t Fingerprint(const DrawList& list) {
  Hasher h;
  h.Add(list.screenWidth);
  h.Add(list.screenHeight);
  h.Add(list.sprites.size());
  for (const DrawQuad& q : list.sprites) {
    h.Add(q.picture);
    h.Add(q.tint);
    for (int i = 0; i < 4; ++i) {
      h.Add(q.corners[i]);
      h.Add(q.uv[i]);
    }
  }
  h.Add(list.canvas.size());
  for (const CanvasItem& c : list.canvas) {
    h.Add(static_cast<int>(c.kind));
    h.Add(c.picture);
    h.Add(c.text);
    h.Add(c.pixelFontSize);
    h.Add(static_cast<int>(c.align));
    h.Add(c.bold);
    h.Add(c.color);
    for (const Vec2& corner : c.corners) h.Add(corner);
    h.Add(c.clipped);
    // The rectangle of an unclipped item has no effect, so it must not change the hash.
    if (c.clipped) h.Add(c.clip);
  }
  return h.h;
}

// A linear search, null when the node emitted nothing. The result points into the vector and is
// invalid once the list is rebuilt.
const DrawQuad* DrawList::FindSprite(const Node* node) const {
  for (auto& q : sprites)
    if (q.source == node) return &q;
  return nullptr;
}

const CanvasItem* DrawList::FindCanvas(const Node* node) const {
  for (auto& c : canvas)
    if (c.source == node) return &c;
  return nullptr;
}

}  // namespace engine
