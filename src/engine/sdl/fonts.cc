/*
 * Finds the regular and bold faces once, at construction, then opens them on demand, keeping one
 * font per pixel size and weight. Get answers repeated requests from open_, which owns the fonts,
 * so the pointers it returns are borrowed and must not be used after this object is destroyed.
 * ReportMissingGlyphs is a separate check on a font and a text, with its own memory of what it has
 * logged.
 */
#include "engine/sdl/fonts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/log.h"
#include "engine/quote.h"

namespace engine::sdl {

namespace {
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";

// The code points of the game's own text, which is well-formed UTF-8; a stray byte reads as itself.
std::vector<uint32_t> CodePoints(const std::string& text) {
  std::vector<uint32_t> points;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The mask strips the length bits from the lead byte. For C3 A9 the length is 2, C3 & 1F gives
    // 3, and (3 << 6) | 29 gives E9. The loop's bound stops a sequence cut short from reading past
    // the end.
    uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (size_t i = 1; i < length && at + i < text.size(); ++i) {
      point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    points.push_back(point);
    at += length;
  }
  return points;
}
}  // namespace

Fonts::Fonts(std::string resourceFolder) : resourceFolder_(std::move(resourceFolder)) {
  // startedTtf_ is set only when this object started the library, so the destructor does not stop
  // one that was already running. After a failed start both paths stay empty and Get returns
  // nullptr.
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Log(std::string("text disabled: SDL2_ttf did not start: ") + TTF_GetError());
      return;
    }
    startedTtf_ = true;
  }
  regularPath_ = Find("DejaVuSans.ttf");
  boldPath_ = Find("DejaVuSans-Bold.ttf");
  // Without a bold file, bold text uses the regular face.
  if (boldPath_.empty()) boldPath_ = regularPath_;
}

Fonts::~Fonts() {
  open_.clear();  // fonts must close before the library stops
  if (startedTtf_) TTF_Quit();
}

std::string Fonts::Find(const char* fileName) const {
  // Passing an error code makes exists report failure as "not there" instead of throwing.
  std::error_code ignored;
  if (!resourceFolder_.empty()) {
    std::filesystem::path own = std::filesystem::path(resourceFolder_) / "Fonts" / fileName;
    if (std::filesystem::exists(own, ignored)) return own.string();
  }
  std::filesystem::path system = std::filesystem::path(kSystemFontFolder) / fileName;
  if (std::filesystem::exists(system, ignored)) return system.string();
  return {};
}

void Fonts::AlignLines(TTF_Font* font, int align) {
#if SDL_TTF_MAJOR_VERSION > 2 || (SDL_TTF_MAJOR_VERSION == 2 && SDL_TTF_MINOR_VERSION >= 20)
  TTF_SetFontWrappedAlign(font, align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_CENTER);
#else
  (void)font;
  (void)align;
#endif
}

void Fonts::ReportMissingGlyphs(TTF_Font* font, const std::string& text) {
  for (uint32_t point : CodePoints(text)) {
    // The insert comes last so that only characters really missing are remembered. The set is
    // shared by all fonts, so one absent from both weights is logged once. Control characters such
    // as newline are skipped.
    if (point < 0x20 || TTF_GlyphIsProvided32(font, point) || !missingGlyphs_.insert(point).second) continue;
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
    Log(std::string("text missing glyph: ") + name + " in " + Quote(text));
  }
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
  // Clamping before the lookup lets out-of-range sizes share an entry: 600 and 512 both use 512.
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto key = std::make_pair(pixelSize, bold);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second.get();

  const std::string& path = bold ? boldPath_ : regularPath_;
  FontPtr font;
  if (!path.empty()) font.reset(TTF_OpenFont(path.c_str(), pixelSize));
  if (!font) {
    if (!loggedMissing_) {
      Log(path.empty() ? std::string("text disabled: DejaVu Sans not found (install fonts-dejavu-core)")
                       : "text disabled: cannot open " + path + ": " + TTF_GetError());
      loggedMissing_ = true;
    }
  }
  // A failure is remembered too, so a missing face is not looked for again every frame.
  TTF_Font* raw = font.get();
  // The raw pointer is taken beforehand because the move leaves font empty.
  open_.emplace(key, std::move(font));
  return raw;
}

}  // namespace engine::sdl
