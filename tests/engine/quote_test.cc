// Text from outside shown in a message: escaped so a terminal only shows it, cut so it stays short,
// and never cut or left in a form that is not UTF-8.
#include "engine/quote.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Quote, ShowsControlCharactersAndBadBytesEscaped) {
  struct Case {
    std::string text, quoted;
  };
  const Case cases[] = {
      {"5S", "\"5S\""},
      {"\x1b[2J\x1b]0;owned\a", "\"\\x1b[2J\\x1b]0;owned\\x07\""},
      {"a\nb\tc\rd\x7f", "\"a\\nb\\tc\\rd\\x7f\""},
      {std::string("nul\0x", 5), "\"nul\\x00x\""},
      {"\xc2\x9b" "31m", "\"\\u009b31m\""},                      // C1 control: CSI
      {"\xff\xfe", "\"\\xff\\xfe\""},                           // not UTF-8
      {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80", "\"\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80\""},
      {"\xe2\x99", "\"\\xe2\\x99\""},                           // cut short
      {"\xc3\xa9\xe2\x99\xa0\xf0\x9f\x82\xa1", "\"\xc3\xa9\xe2\x99\xa0\xf0\x9f\x82\xa1\""},
      {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::Quote(c.text), c.quoted);
  }
  EXPECT_EQ(engine::Printable("a \"b\"\x1b"), "a \"b\"\\x1b");
}

TEST(Quote, ShowsAtMostAFewDozenCharactersAndCutsNoneInHalf) {
  const std::string huge(10'000'000, 'Q');
  EXPECT_EQ(engine::Quote(huge), "\"" + std::string(engine::kQuoteChars, 'Q') + "...\"");
  EXPECT_EQ(engine::Excerpt(huge, 3), "QQQ...");
  EXPECT_EQ(engine::Excerpt("QQQ", 3), "QQQ");
  const std::string spades = std::string(engine::kQuoteChars - 1, 'a') + "\xe2\x99\xa0\xe2\x99\xa0";
  EXPECT_EQ(engine::Excerpt(spades), std::string(engine::kQuoteChars - 1, 'a') + "\xe2\x99\xa0...");
  const std::string escapes(1000, '\x1b');
  EXPECT_EQ(engine::Excerpt(escapes).size(), engine::kQuoteChars * 4 + 3);
  EXPECT_EQ(engine::Printable(huge), huge);
}

}  // namespace
