// Intent: a bad line given to the card commands always gets its one error line, whatever bytes it
// holds: one line, short, printable on a terminal, and valid JSON when they answer in JSON. The
// fuzzer found that bytes that are not UTF-8 (or a quote of one cut in the middle of a character)
// ended `meld`, `decide` and `showdown` with an uncaught exception when they answer in JSON; a line
// nesting brackets 80,000 deep took the stack with it while its error quoted the value.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/line_answers.h"

namespace {

// The one line `error` makes, checked for what every error line promises.
void ExpectOneShortPrintableLine(const std::string& error, bool json) {
  std::string out;
  ASSERT_NO_THROW(app::AppendError(error, json, out));
  ASSERT_EQ(out.back(), '\n');
  EXPECT_EQ(out.find('\n'), out.size() - 1);
  EXPECT_LT(out.size(), 300u);
  for (char c : out.substr(0, out.size() - 1)) {
    EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << out;
  }
  if (json) {
    const nlohmann::json line = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(line.is_object()) << out;
    EXPECT_TRUE(line["error"].is_string());
  }
}

TEST(CommandErrors, AnErrorQuotingBytesThatAreNotUtf8IsStillOneJsonLine) {
  const std::string quotes[] = {"unknown card \"\xff\xfe\"", "not a JSON object: {\"a\":\"\xc2",
                                "card \"5S\" appears twice", "unknown card \"\x1b[2J\""};
  for (const std::string& quoted : quotes) {
    for (bool json : {false, true}) {
      SCOPED_TRACE(quoted);
      ExpectOneShortPrintableLine(quoted, json);
    }
  }
}

TEST(CommandErrors, AHostileJsonLineIsRefusedWithAShortPrintableError) {
  const std::string deep = std::string(80'000, '[') + std::string(80'000, ']');
  const std::string big(1'000'000, 'Q');
  struct Case {
    std::string line;
    const char* says;
  };
  const Case cases[] = {
      {"{\"hand\":" + deep + "}", "nest deeper than 16 levels"},
      {"{\"hand\":" + std::string(80'000, '{'), "nest deeper than 16 levels"},
      {"{\"hand\":\"[[[[[[[[[[[[[[[[[[[[[\"}", ""},  // brackets in a string nest nothing
      {big, "not a JSON object"},
      {"[" + big + "]", "not a JSON object"},
      {"\x1b]0;owned\a{", "not a JSON object: \\x1b]0;owned\\x07{"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 60));
    std::string error;
    const nlohmann::ordered_json object = app::ParseJsonObjectLine(c.line, error);
    if (*c.says == '\0') {
      EXPECT_TRUE(object.is_object()) << error;
      continue;
    }
    ASSERT_TRUE(object.is_discarded());
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    ExpectOneShortPrintableLine(error, true);
    ExpectOneShortPrintableLine(error, false);
  }
}

TEST(CommandErrors, AValueQuotedInAnErrorIsCutShort) {
  std::string error;
  const auto object = app::ParseJsonObjectLine(
      "{\"hand\":[" + std::string(14, '[') + "\"" + std::string(100'000, 'Q') + "\"" +
          std::string(14, ']') + "]}",
      error);
  ASSERT_TRUE(object.is_object()) << error;
  EXPECT_LT(app::ShownValue(object["hand"]).size(), 60u);
}

}  // namespace
