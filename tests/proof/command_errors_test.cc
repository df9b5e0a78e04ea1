// Intent: a bad line given to the card commands always gets its one error line, whatever bytes it
// holds. The fuzzer found that a line with bytes that are not UTF-8 (or a quote of one cut in the
// middle of a character) ended `meld`, `decide` and `showdown` with an uncaught exception when
// they answer in JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/line_answers.h"

namespace {

TEST(CommandErrors, AnErrorQuotingBytesThatAreNotUtf8IsStillOneJsonLine) {
  const std::string quotes[] = {"unknown card \"\xff\xfe\"", "not a JSON object: {\"a\":\"\xc2",
                                "card \"5S\" appears twice"};
  for (const std::string& quoted : quotes) {
    std::string out;
    ASSERT_NO_THROW(app::AppendError(quoted, true, out));
    ASSERT_EQ(out.back(), '\n');
    EXPECT_EQ(out.find('\n'), out.size() - 1);
    const nlohmann::json line = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(line.is_object()) << out;
    EXPECT_TRUE(line["error"].is_string());
  }
}

}  // namespace
