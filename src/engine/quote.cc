#include "engine/quote.h"

#include <limits>

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence that starts `text` at `at` (overlong forms,
// surrogates and code points past U+10FFFF are not well formed), or 0.
size_t SequenceLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

void AppendHex(const char* prefix, unsigned value, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += prefix;
  out += kHex[(value >> 4) & 0xF];
  out += kHex[value & 0xF];
}

// Escapes `text` into `out`, at most `limit` characters of it; `quoting` escapes '"' and '\' too.
void Escape(std::string_view text, size_t limit, bool quoting, std::string& out) {
  size_t shown = 0, at = 0;
  for (; at < text.size() && shown < limit; ++shown) {
    const auto c = static_cast<unsigned char>(text[at]);
    const size_t length = SequenceLength(text, at);
    if (length == 0) {
      AppendHex("\\x", c, out);
      at += 1;
      continue;
    }
    if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
      AppendHex("\\u00", static_cast<unsigned char>(text[at + 1]), out);  // a C1 control
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      AppendHex("\\x", c, out);
    } else if (quoting && (c == '"' || c == '\\')) {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out.append(text.substr(at, length));
    }
    at += length;
  }
  if (at < text.size()) out += "...";
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  Escape(text, std::numeric_limits<size_t>::max(), false, out);
  return out;
}

std::string Excerpt(std::string_view text, size_t limit) {
  std::string out;
  Escape(text, limit, false, out);
  return out;
}

std::string Quote(std::string_view text, size_t limit) {
  std::string out = "\"";
  Escape(text, limit, true, out);
  out += '"';
  return out;
}

}  // namespace engine
