/*
 * Lookups turn a picture or text request into a texture, making one on a miss and stamping it with
 * the current frame. Picture rounds the size, notes it in HeldSize, then reuses an exact match,
 * stretches the largest texture it has, or renders a new one. Text matches its key exactly and
 * does not stretch. BeginFrame must run once before each frame's lookups, since both ageing and
 * the test for a held size compare frame numbers.
 */
#include "engine/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/sdl/fonts.h"

namespace engine::sdl {

namespace {
constexpr uint64_t kKeepFrames = 120;  // two seconds at 60 frames per second
constexpr size_t kBudget = 256;        // entries kept before stale ones are dropped
constexpr int kMinStep = 8, kMaxStep = 4096;
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), fonts_(fonts), placeholders_(&fonts) {}

void TextureCache::SetPictureSource(PictureSource* source) {
  source_ = source;
  // This destroys the picture textures, so a CachedTexture handed out earlier must not be drawn
  // afterwards. Texts do not come from the source and stay.
  pictures_.clear();  // what the old source made is no longer what should show
  shown_.clear();
  missingLogged_.clear();
}

int TextureCache::SizeStep(float pixels) {
  // Written as a negated comparison so that NaN also gets the smallest step.
  if (!(pixels > kMinStep)) return kMinStep;
  // For 100 pixels, 2 * log2(12.5) is about 7.29, which rounds up to 8 half octaves and gives 128.
  // The small subtraction keeps rounding noise from pushing an exact step such as 16 up to the
  // next.
  int halfOctaves = static_cast<int>(std::ceil(2 * std::log2(pixels / kMinStep) - 1e-4));
  int step = static_cast<int>(std::lround(kMinStep * std::exp2(halfOctaves / 2.0)));
  return std::min(step, kMaxStep);
}

template <class Map>
void TextureCache::Evict(Map& map) {
  for (auto it = map.begin(); it != map.end();) {
    // An entry last used in frame 10 survives frame 130 and can go in frame 131.
    if (frame_ - it->second.lastUsed > kKeepFrames)
      it = map.erase(it);
    else
      ++it;
  }
}

void TextureCache::BeginFrame() {
  ++frame_;
  stretched_ = false;
  // Going over budget drops stale entries only, so the cache can stay above it while everything is
  // in use. Doing it here means no texture already looked up for this frame is destroyed.
  if (Size() > kBudget) {
    Evict(pictures_);
    Evict(texts_);
  }
}

CachedTexture TextureCache::Use(Entry& entry) {
  entry.lastUsed = frame_;
  return {entry.texture.get(), entry.width, entry.height};
}

TextureCache::Entry TextureCache::FromSurface(SurfacePtr surface) {
  Entry entry;
  // A null surface yields an entry without a texture. The callers store it all the same, so the
  // same request is not tried again while it stays cached.
  if (!surface) return entry;
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.texture) {
    Log(std::string("cannot make a texture: ") + SDL_GetError());
    return entry;
  }
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.width = surface->w;
  entry.height = surface->h;
  return entry;
}

bool TextureCache::HeldSize(std::string_view name, int w, int h) {
  auto it = shown_.find(name);
  if (it == shown_.end()) it = shown_.emplace(std::string(name), ShownSizes{}).first;
  ShownSizes& sizes = it->second;
  // The first request of a frame moves the last recorded sizes into `before`. If the picture was
  // last asked for in frame 5 and it is now frame 8, they are too old to count and are cleared.
  if (sizes.frame != frame_) {
    std::swap(sizes.before, sizes.now);  // swapped, not copied: both keep their room
    if (sizes.frame + 1 != frame_) sizes.before.clear();
    sizes.now.clear();
    sizes.frame = frame_;
  }
  const std::pair<int, int> size{w, h};
  if (std::find(sizes.now.begin(), sizes.now.end(), size) == sizes.now.end())
    sizes.now.push_back(size);
  return std::find(sizes.before.begin(), sizes.before.end(), size) != sizes.before.end();
}

TextureCache::Entry* TextureCache::Largest(std::string_view name) {
  Entry* largest = nullptr;
  long largestArea = 0;
  // Keys sort by name first and sizes are at least 1, so this finds the first entry of the name
  // and its others follow directly.
  for (auto it = pictures_.lower_bound(std::make_tuple(name, 0, 0));
       it != pictures_.end() && std::get<0>(it->first) == name; ++it) {
    const long area = static_cast<long>(std::get<1>(it->first)) * std::get<2>(it->first);
    if (it->second.texture && area > largestArea) {
      largest = &it->second;
      largestArea = area;
    }
  }
  return largest;
}

CachedTexture TextureCache::Picture(std::string_view name, float width, float height) {
  // The longer side picks the step; the other follows the shown aspect, so a picture keeps its
  // proportions at every step.
  width = std::max(width, 1.0f);
  height = std::max(height, 1.0f);
  int w, h;
  if (width >= height) {
    w = SizeStep(width);
    // A picture shown at 100 x 150 takes the other branch: the height steps up to 181 and the
    // width becomes 121. The minimum of 1 keeps a very thin picture from rounding to nothing.
    h = std::max(1, static_cast<int>(std::lround(w * height / width)));
  } else {
    h = SizeStep(height);
    w = std::max(1, static_cast<int>(std::lround(h * width / height)));
  }
  // Called before the lookup so that cache hits are recorded too; otherwise a size in steady use
  // would not count as held.
  const bool held = HeldSize(name, w, h);
  auto it = pictures_.find(std::make_tuple(name, w, h));
  if (it != pictures_.end()) return Use(it->second);
  // A picture with no texture yet is rendered at once, held or not, as there is nothing to
  // stretch.
  if (!held)
    if (Entry* made = Largest(name)) {
      stretched_ = true;
      return Use(*made);
    }

  const std::string named(name);
  SurfacePtr surface = source_ ? source_->Render(named, w, h) : nullptr;
  if (!surface) {
    if (source_ && missingLogged_.insert(named).second) Log("no picture \"" + named + "\"");
    surface = placeholders_.Render(named, w, h);
  }
  return Use(pictures_.emplace(PictureKey{named, w, h}, FromSurface(std::move(surface))).first->second);
}

CachedTexture TextureCache::Text(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                 int align) {
  auto it = texts_.find(std::make_tuple(text, pixelSize, bold, wrapWidth, align));
  if (it != texts_.end()) return Use(it->second);
  TextKey key{std::string(text), pixelSize, bold, wrapWidth, align};

  SurfacePtr surface;
  // Empty text or a missing font leaves the surface null, and the cached entry then draws nothing.
  if (TTF_Font* font = fonts_.Get(pixelSize, bold); font && !text.empty()) {
    // Alignment is set on the font, not passed to the render call, so it must come first.
    Fonts::AlignLines(font, align);
    fonts_.ReportMissingGlyphs(font, std::get<0>(key));
    surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255},
                                                 static_cast<Uint32>(std::max(wrapWidth, 0))));
  }
  return Use(texts_.emplace(key, FromSurface(std::move(surface))).first->second);
}

}  // namespace engine::sdl
