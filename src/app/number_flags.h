// Intent: one way for every command to read the numbers on its command line, so that each number
// flag takes only values a player could mean and a refused value is answered with its range in
// plain words and a short, printable quote of what was typed.
//
// Rules kept:
// - A whole number is decimal digits only: no sign, no spaces, no trailing text. A real number is
//   what strtod reads of all of the text, finite (no nan or inf). Either must lie in its range,
//   ends included, before anything is converted.
// - The range reads as it is typed: "from 1 to 1000000", "from 0.05 to 4".
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace app {

bool ReadWholeNumber(const std::string& text, long long least, long long most, long long* out);
bool ReadRealNumber(const std::string& text, double least, double most, double* out);

// "from <least> to <most>"
std::string RangeWords(double least, double most);

// " (got "<the text, quoted>")", for the end of a complaint.
std::string Got(const std::string& text);

// Checks for CLI11 options: "wants a whole number from 1 to 10 (got "0")" when the value is not
// one; an option so checked converts nothing out of range.
CLI::Validator WholeNumberIn(long long least, long long most);
CLI::Validator RealNumberIn(double least, double most);

}  // namespace app
