// Intent: keep the textures the renderer made (pictures and texts) for as long as they are being
// shown, and let go of those nobody has drawn for a while, so memory stays bounded however many
// texts and sizes a game goes through.
//
// Rules kept:
// - Pictures are asked for at a size step: the shown size rounded UP to the next half octave
//   (x1.41), so a picture is never magnified by more than it was made at and a size that wobbles
//   (a card growing a little) reuses one texture.
// - A picture shown at a size it was not shown at the frame before is in motion (a frame opening
//   grows by a few pixels a frame): the largest texture already made of it is stretched over that
//   size, and a texture of its own is made only once a size has held for two frames. So an
//   animation uploads nothing, and the picture is crisp again a frame after it comes to rest.
// - A picture no source can make is drawn by the placeholder source and logged once per name.
// - Every entry remembers the frame it was last used in; once the cache holds more than its budget,
//   entries unused for `kKeepFrames` frames are dropped at the start of a frame.
// - All textures belong to one SDL_Renderer and must go before it (the cache is owned next to it).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/sdl/handles.h"
#include "engine/sdl/picture_source.h"

namespace engine::sdl {

class Fonts;

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // null: nothing to draw
  int width = 0, height = 0;
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, Fonts& fonts);

  // The source asked first for pictures (may be null: only placeholders). Not owned.
  void SetPictureSource(PictureSource* source);

  // Marks the start of a frame (ages entries, evicts the stale ones when over budget).
  void BeginFrame();

  // `name` for showing at about `width` x `height` pixels.
  CachedTexture Picture(std::string_view name, float width, float height);
  // `text` in white (the renderer tints it) at `pixelSize`, wrapped at `wrapWidth` pixels (0: only
  // at line breaks), lines aligned left (-1), centred (0) or right (1).
  CachedTexture Text(std::string_view text, int pixelSize, bool bold, int wrapWidth, int align);

  size_t Size() const { return pictures_.size() + texts_.size(); }
  // Whether this frame stretched a picture over a size it has no texture of yet.
  bool Stretched() const { return stretched_; }

  // The size step a shown size is rounded up to (exposed for tests).
  static int SizeStep(float pixels);

 private:
  struct Entry {
    TexturePtr texture;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  using PictureKey = std::tuple<std::string, int, int>;
  using TextKey = std::tuple<std::string, int, bool, int, int>;
  // The sizes a picture was asked at in the last frame it was drawn in and the frame before.
  struct ShownSizes {
    uint64_t frame = 0;
    std::vector<std::pair<int, int>> now, before;
  };

  CachedTexture Use(Entry& entry);
  // Notes that `name` is shown at `w` x `h` now; true when it was shown so the frame before too.
  bool HeldSize(std::string_view name, int w, int h);
  Entry* Largest(std::string_view name);  // of the textures made of `name`, or null
  Entry FromSurface(SurfacePtr surface);
  template <class Map>
  void Evict(Map& map);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  PictureSource* source_ = nullptr;
  PlaceholderPictures placeholders_;
  // Looked up by views (std::less<>): drawing a frame makes no strings.
  std::map<PictureKey, Entry, std::less<>> pictures_;
  std::map<TextKey, Entry, std::less<>> texts_;
  std::map<std::string, ShownSizes, std::less<>> shown_;
  bool stretched_ = false;
  std::set<std::string> missingLogged_;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
