// Intent: give every piece of text in the game one typeface, opened once per pixel size.
//
// Rules kept: the faces are DejaVu Sans and DejaVu Sans Bold, looked for first in the game's own
// resource folder ("Fonts/") so a phone or browser build can ship them, then where Debian's
// fonts-dejavu-core puts them. Sizes are real pixels (the renderer has already scaled canvas units
// to the window), clamped to a sane range. A face that cannot be found is logged once; text then
// draws nothing rather than failing. A character the face has no glyph for (a face cut down to
// the game's own characters, as the browser's are) is logged once, with the text it came in.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/sdl/handles.h"

namespace engine::sdl {

class Fonts {
 public:
  // `resourceFolder` may be empty. Starts SDL2_ttf if no one has.
  explicit Fonts(std::string resourceFolder = "");
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face at `pixelSize` (clamped to 4..512); nullptr when the face cannot be opened.
  TTF_Font* Get(int pixelSize, bool bold);
  // How the lines of wrapped text line up: left (-1), centred (0) or right (1). SDL2_ttf older
  // than 2.20 (a browser toolchain's port) cannot, and keeps its lines left.
  static void AlignLines(TTF_Font* font, int align);
  bool Available() const { return !regularPath_.empty(); }
  // Logs each character of `text` (UTF-8) that `font` would draw as a blank box, once per character.
  void ReportMissingGlyphs(TTF_Font* font, const std::string& text);

 private:
  std::string Find(const char* fileName) const;

  std::string resourceFolder_;
  std::string regularPath_, boldPath_;
  std::map<std::pair<int, bool>, FontPtr> open_;
  bool loggedMissing_ = false;
  std::set<uint32_t> missingGlyphs_;
  bool startedTtf_ = false;
};

}  // namespace engine::sdl
