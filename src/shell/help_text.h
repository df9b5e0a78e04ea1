// Intent: what the help screen teaches: the rules of this game as it plays them, in short sections
// a player can read on a phone.
//
// Rules kept: the text agrees with the game's own rules (knock at 10 or less, gin 25, big gin 31,
// undercut 25, 25 a hand won, 100 to win, game bonus 100 or 200 for a shut-out); sections are read
// in order, each with a heading.
#pragma once

#include <vector>

namespace shell {

struct HelpSection {
  const char* heading;
  const char* body;
};

const std::vector<HelpSection>& HelpSections();

}  // namespace shell
