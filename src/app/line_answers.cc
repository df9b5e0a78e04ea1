#include "app/line_answers.h"

#include <algorithm>
#include <iostream>

#include "engine/quote.h"

namespace app {

namespace {

// How deep lists and objects nest on `line`, counting brackets outside strings. On a line that
// is valid JSON up to some point this is at least the depth the parser meets up to there, so a
// line it passes cannot nest deeper while parsing.
int NestingDepth(std::string_view line) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : line) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

int AnswerEachLine(const LineAnswer& answer) {
  constexpr size_t kFlushSize = 1 << 16;
  std::ios::sync_with_stdio(false);
  std::string line, out;
  bool allGood = true;
  for (long number = 1; std::getline(std::cin, line); ++number) {
    allGood &= answer(line, number, out);
    // Nothing read ahead and nothing waiting in the pipe: the next read would wait for whoever
    // writes the questions, who may be waiting for this answer.
    const bool inputWaits = std::cin.rdbuf()->in_avail() > 0;
    if (out.size() > kFlushSize || !inputWaits) {
      std::cout << out;
      std::cout.flush();
      out.clear();
    }
  }
  std::cout << out;
  std::cout.flush();
  return allGood ? 0 : 2;
}

void AppendError(const std::string& error, bool json, std::string& out) {
  // The pieces that quote the input are bounded where they are made; escaping the whole message
  // again keeps it one printable line (and valid UTF-8 for JSON) whatever slipped through.
  const std::string shown = engine::Printable(error);
  out += json ? nlohmann::json{{"error", shown}}.dump() : "error: " + shown;
  out += '\n';
}

nlohmann::ordered_json ParseJsonObjectLine(std::string_view line, std::string& error) {
  if (NestingDepth(line) > kMaxJsonDepth) {
    error = "lists and objects nest deeper than " + std::to_string(kMaxJsonDepth) +
            " levels: " + engine::Excerpt(line);
    return nlohmann::ordered_json::value_t::discarded;
  }
  nlohmann::ordered_json object = nlohmann::ordered_json::parse(line, nullptr, false);
  if (object.is_discarded() || !object.is_object()) {
    error = "not a JSON object: " + engine::Excerpt(line);
    return nlohmann::ordered_json::value_t::discarded;
  }
  return object;
}

std::string ShownValue(const nlohmann::ordered_json& value) {
  return engine::Excerpt(value.dump());
}

}  // namespace app
