// Intent: one way for the commands that read standard input a line at a time (meld, decide,
// showdown) to answer each line, report bad ones and end with the right exit code.
//
// Rules kept: every input line gets exactly one output line, its answer or its error, so a caller
// can pair them by position; a bad line never stops the others. Every answer has left before the
// command waits for more input, so a program can drive it line by line through a pipe, question
// and answer; while more input is already waiting, answers gather into large blocks, so a file of a
// million hands costs one process and few writes. An error line is printable whatever
// the input held (engine/quote.h), and a JSON line is refused before it is parsed when it nests
// deeper than any question needs, so no line can take the stack with it.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace app {

// Appends one answer line for `line` (numbered from 1) to `out`; returns false when it was bad.
using LineAnswer = std::function<bool(const std::string& line, long number, std::string& out)>;

// Answers every line of standard input; returns 0, or 2 when any line was bad.
int AnswerEachLine(const LineAnswer& answer);

// Appends the error line that stands in place of an answer: {"error":"..."} with `json`, else
// "error: ...".
void AppendError(const std::string& error, bool json, std::string& out);

// Lists and objects inside one another deeper than this make a line bad.
constexpr int kMaxJsonDepth = 16;

// The JSON object on `line`; a discarded value with `error` set when the line is no JSON object
// or nests deeper than kMaxJsonDepth.
nlohmann::ordered_json ParseJsonObjectLine(std::string_view line, std::string& error);

// The start of `value` as JSON, for a message that quotes it.
std::string ShownValue(const nlohmann::ordered_json& value);

}  // namespace app
