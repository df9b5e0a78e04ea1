/*
 * Joins a mail link from an address and a subject, each encoded byte by byte first.
 */
#include "shell/contact_link.h"

namespace shell {

namespace {
// Explicit ranges keep the result independent of the locale.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string PercentEncode(std::string_view text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Without the unsigned cast, a byte above 127 could give a negative table index. "?" is 0x3F,
    // so it becomes "%3F".
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c) || keep.find(ch) != std::string_view::npos) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string ContactLink(std::string_view address, std::string_view subject) {
  return "mailto:" + PercentEncode(address, "@") + "?subject=" + PercentEncode(subject);
}

}  // namespace shell
