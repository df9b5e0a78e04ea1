// Intent: one way to show text that came from outside (a typed token, a line read from a file, a
// flag's value) inside a message, so that no input can make the message long or make the terminal
// it is printed on do anything but show it.
//
// Rules kept:
// - Control characters (C0, DEL and C1) and every byte that is not part of valid UTF-8 are shown
//   escaped: \n, \r and \t by name, the others as \xNN (a C1 character as \u00NN). What comes out
//   is valid UTF-8 with no control character, so it can be printed or put in JSON as it is.
// - `Excerpt` and `Quote` show at most `kQuoteChars` characters (an escape counts as one) and mark
//   a cut with "..."; a character is never cut in half.
// - `Quote` puts the text in double quotes and escapes a quote mark or backslash inside it, so the
//   quoted text cannot seem to end early.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr size_t kQuoteChars = 40;

// All of `text`, escaped; nothing cut. For messages built from pieces already bounded.
std::string Printable(std::string_view text);

// The start of `text`, escaped, with "..." when cut.
std::string Excerpt(std::string_view text, size_t limit = kQuoteChars);

// "text" as `Excerpt` shows it, in double quotes.
std::string Quote(std::string_view text, size_t limit = kQuoteChars);

}  // namespace engine
