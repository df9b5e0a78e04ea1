// Intent: show the frame the engine worked out, and nothing else: the renderer draws the draw list
// as it is (world quads, then canvas images and labels) and takes no decision about the scene.
//
// Rules kept:
// - One frame is: clear, the world quads in list order, the canvas items in list order, each
//   within its clip rectangle. Presenting is left to the caller, so a screenshot can read the
//   finished frame first.
// - Everything is alpha blended; a tint multiplies the picture, its alpha is the opacity.
// - Pictures come from the picture source at the size they are shown (see texture_cache.h); text
//   is drawn at the font's real pixel size, wrapped at the label's width and placed by its
//   alignment inside the label's rectangle (which may be turned or scaled with its node).
#pragma once

#include "engine/drawlist.h"
#include "engine/world.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/quad_geometry.h"
#include "engine/sdl/texture_cache.h"

namespace engine::sdl {

class DrawListRenderer : public engine::Renderer {
 public:
  // `renderer` and `fonts` must outlive this object.
  DrawListRenderer(SDL_Renderer* renderer, Fonts& fonts);

  void SetPictureSource(PictureSource* source) { textures_.SetPictureSource(source); }
  // What shows where nothing is drawn (black by default).
  void SetClearColor(Color color) { clear_ = color; }

  void Render(const DrawList& list) override;
  bool SharperNextFrame() const override { return textures_.Stretched(); }

  TextureCache& Textures() { return textures_; }

 private:
  void DrawWorldQuad(const DrawQuad& quad);
  void DrawImage(const CanvasItem& item);
  void DrawLabel(const CanvasItem& item);
  // Sets the clip for `item` (null: none); false when it leaves nothing to draw.
  bool UseClip(const CanvasItem* item);
  void Flush(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  QuadMesh mesh_;
  Color clear_ = Color::Black();
  bool clipOn_ = false;
  SDL_Rect clip_{};
};

}  // namespace engine::sdl
