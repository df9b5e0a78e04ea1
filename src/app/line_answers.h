// Intent: one way for the commands that read standard input a line at a time (meld, decide,
// showdown) to answer each line, report bad ones and end with the right exit code.
//
// Rules kept: every input line gets exactly one output line, its answer or its error, so a caller
// can pair them by position; a bad line never stops the others; output leaves in large blocks so a
// file of a million hands costs one process and few writes.
#pragma once

#include <functional>
#include <string>

namespace app {

// Appends one answer line for `line` (numbered from 1) to `out`; returns false when it was bad.
using LineAnswer = std::function<bool(const std::string& line, long number, std::string& out)>;

// Answers every line of standard input; returns 0, or 2 when any line was bad.
int AnswerEachLine(const LineAnswer& answer);

// Appends the error line that stands in place of an answer: {"error":"..."} with `json`, else
// "error: ...".
void AppendError(const std::string& error, bool json, std::string& out);

}  // namespace app
