// What the help says about the end of a game agrees with how the sheet counts it: the game bonus
// goes to the player who reached 100, who may still lose on the totals.
#include "shell/help_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HelpText, TheGameBonusGoesToWhoeverReachedTheTarget) {
  std::string winning;
  for (const shell::HelpSection& section : shell::HelpSections())
    if (std::string(section.heading) == "Winning the game") winning = section.body;
  ASSERT_FALSE(winning.empty());
  EXPECT_EQ(winning.find("winner gets"), std::string::npos) << winning;
  EXPECT_NE(winning.find("reaches 100 points, and that player gets a game bonus of 100"),
            std::string::npos)
      << winning;
}

}  // namespace
