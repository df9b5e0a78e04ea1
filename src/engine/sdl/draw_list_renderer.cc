#include "engine/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"

namespace engine::sdl {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

// The size a quad is shown at: its longer top/bottom edge by its longer left/right edge.
Vec2 ShownSize(const Vec2 c[4]) {
  return {std::max(Distance(c[0], c[1]), Distance(c[3], c[2])),
          std::max(Distance(c[0], c[3]), Distance(c[1], c[2]))};
}

// The size to make a world picture at. A card turning about y narrows on screen; asking for the
// narrowed size would make a new texture every frame of the turn, so the picture keeps its own
// proportions (from the sprite's size and scale) and only its height on screen counts.
Vec2 WorldPictureSize(const DrawQuad& quad) {
  Vec2 shown = ShownSize(quad.corners);
  const auto* sprite = dynamic_cast<const Sprite*>(quad.source);
  if (!sprite) return shown;
  Mat4 m = sprite->WorldMatrix();
  float w = sprite->Size().x * m.TransformVector({1, 0, 0}).Length();
  float h = sprite->Size().y * m.TransformVector({0, 1, 0}).Length();
  if (!(w > 0 && h > 0)) return shown;
  float aspect = w / h;
  float height = std::max(shown.y, shown.x / aspect);
  return {height * aspect, height};
}

int Horizontal(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return -1;
    case TextAlign::Right:
      return 1;
    default:
      return 0;
  }
}

constexpr Vec2 kFullUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), textures_(renderer, fonts) {}

void DrawListRenderer::Render(const DrawList& list) {
  textures_.BeginFrame();
  UseClip(nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_Color clear = ToSdl(clear_);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);

  for (const DrawQuad& quad : list.sprites) DrawWorldQuad(quad);
  for (const CanvasItem& item : list.canvas) {
    if (!UseClip(&item)) continue;  // clipped away entirely
    if (item.kind == CanvasItem::Kind::Label)
      DrawLabel(item);
    else
      DrawImage(item);
  }
  UseClip(nullptr);
}

void DrawListRenderer::Flush(SDL_Texture* texture) {
  if (!mesh_.indices.empty()) {
    SDL_RenderGeometry(renderer_, texture, mesh_.vertices.data(),
                       static_cast<int>(mesh_.vertices.size()), mesh_.indices.data(),
                       static_cast<int>(mesh_.indices.size()));
  }
  mesh_.Clear();
}

void DrawListRenderer::DrawWorldQuad(const DrawQuad& quad) {
  Vec2 size = WorldPictureSize(quad);
  CachedTexture picture = textures_.Picture(quad.picture, size.x, size.y);
  if (!picture.texture) return;
  AppendQuad(quad.corners, quad.uv, ToSdl(quad.tint), &mesh_);
  Flush(picture.texture);
}

void DrawListRenderer::DrawImage(const CanvasItem& item) {
  SDL_Texture* texture = nullptr;
  if (!item.picture.empty()) {
    Vec2 size = ShownSize(item.corners);
    texture = textures_.Picture(item.picture, size.x, size.y).texture;
    if (!texture) return;
  }
  // No picture: a plain rectangle of the item's colour (SDL draws untextured vertex colours).
  AppendQuad(item.corners, kFullUv, ToSdl(item.color), &mesh_);
  Flush(texture);
}

void DrawListRenderer::DrawLabel(const CanvasItem& item) {
  if (item.text.empty() || item.color.a <= 0) return;
  const Vec2* c = item.corners;
  float width = Distance(c[0], c[1]), height = Distance(c[0], c[3]);
  if (width <= 0 || height <= 0) return;
  int pixelSize = std::max(1, static_cast<int>(std::lround(item.pixelFontSize)));
  int horizontal = Horizontal(item.align);
  CachedTexture text = textures_.Text(item.text, pixelSize, item.bold,
                                      static_cast<int>(std::lround(width)), horizontal);
  if (!text.texture) return;

  // Place the text box within the label's own frame (which may be turned), then map it out.
  // Lines are aligned as the label says; the block is centred vertically.
  Vec2 across = (c[1] - c[0]) / width, down = (c[3] - c[0]) / height;
  float x = (width - text.width) * (horizontal + 1) / 2.0f;
  float y = (height - text.height) / 2.0f;
  Vec2 origin = c[0] + across * x + down * y;
  bool upright = std::abs(across.y) < 1e-4f && std::abs(down.x) < 1e-4f && across.x > 0 && down.y > 0;
  if (upright) origin = {std::round(origin.x), std::round(origin.y)};  // whole pixels stay sharp
  Vec2 w = across * static_cast<float>(text.width), h = down * static_cast<float>(text.height);
  Vec2 box[4] = {origin, origin + w, origin + w + h, origin + h};
  AppendQuad(box, kFullUv, ToSdl(item.color), &mesh_);
  Flush(text.texture);
}

bool DrawListRenderer::UseClip(const CanvasItem* item) {
  bool on = item && item->clipped;
  SDL_Rect rect{};
  if (on) {
    rect.x = static_cast<int>(std::floor(item->clip.x));
    rect.y = static_cast<int>(std::floor(item->clip.y));
    rect.w = static_cast<int>(std::ceil(item->clip.x + item->clip.w)) - rect.x;
    rect.h = static_cast<int>(std::ceil(item->clip.y + item->clip.h)) - rect.y;
  }
  if (on && (rect.w <= 0 || rect.h <= 0)) return false;
  if (on != clipOn_ || (on && !SDL_RectEquals(&rect, &clip_))) {
    clipOn_ = on;
    clip_ = rect;
    SDL_RenderSetClipRect(renderer_, on ? &clip_ : nullptr);
  }
  return true;
}

}  // namespace engine::sdl
