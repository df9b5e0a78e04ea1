/*
 * Reads numbers strictly from text and words the complaint when one is refused. The two validators
 * wrap the two readers, so a flag's check and its message share the same bounds. A reader that
 * returns false leaves its output untouched.
 */
#include "app/number_flags.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/quote.h"

namespace app {

namespace {

// Ten significant digits keep 1000000 and 0.05 as typed; a bound of 10000000000 would read 1e+10.
std::string NumberWords(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace

// Leading zeros are accepted and count towards the length: "007" gives 7, but sixteen zeros are
// refused.
bool ReadWholeNumber(const std::string& text, long long least, long long most, long long* out) {
  // More digits than any range here holds cannot be in range, and could not be summed safely.
  if (text.empty() || text.size() > 15) return false;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < least || value > most) return false;
  *out = value;
  return true;
}

bool ReadRealNumber(const std::string& text, double least, double most, double* out) {
  // strtod skips leading space by itself, so it has to be refused here; trailing text shows up
  // below as an end pointer short of the text's end. An exponent is fine: "1e2" reads as 100.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // Too small for a double sets errno as too large does: both are out of any range here.
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) return false;
  if (!(value >= least && value <= most)) return false;
  *out = value;
  return true;
}

std::string RangeWords(double least, double most) {
  return "from " + NumberWords(least) + " to " + NumberWords(most);
}

std::string Got(const std::string& text) { return " (got " + engine::Quote(text) + ")"; }

CLI::Validator WholeNumberIn(long long least, long long most) {
  // CLI11 takes an empty string as a pass and any other as the error. The bounds are captured by
  // value because the validator outlives this call.
  return CLI::Validator(
      [least, most](std::string& text) -> std::string {
        long long value = 0;
        if (ReadWholeNumber(text, least, most, &value)) return "";
        return "wants a whole number " +
               RangeWords(static_cast<double>(least), static_cast<double>(most)) + Got(text);
      },
      "");
}

CLI::Validator RealNumberIn(double least, double most) {
  return CLI::Validator(
      [least, most](std::string& text) -> std::string {
        double value = 0;
        if (ReadRealNumber(text, least, most, &value)) return "";
        return "wants a number " + RangeWords(least, most) + Got(text);
      },
      "");
}

}  // namespace app
