#include "app/line_answers.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace app {

int AnswerEachLine(const LineAnswer& answer) {
  constexpr size_t kFlushSize = 1 << 16;
  std::ios::sync_with_stdio(false);
  std::string line, out;
  bool allGood = true;
  for (long number = 1; std::getline(std::cin, line); ++number) {
    allGood &= answer(line, number, out);
    if (out.size() > kFlushSize) {
      std::cout << out;
      out.clear();
    }
  }
  std::cout << out;
  std::cout.flush();
  return allGood ? 0 : 2;
}

void AppendError(const std::string& error, bool json, std::string& out) {
  // The message quotes the bad input, which need not be UTF-8: such bytes are shown replaced, as
  // JSON cannot carry them and the line must still get its answer.
  out += json ? nlohmann::json{{"error", error}}.dump(-1, ' ', false,
                                                      nlohmann::json::error_handler_t::replace)
              : "error: " + error;
  out += '\n';
}

}  // namespace app
