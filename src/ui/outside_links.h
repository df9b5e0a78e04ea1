// Intent: the outside addresses the screens open, as the program hands them down from the service
// settings: the privacy policy, the store page to rate the game, and the address to write to.
// An empty one opens nothing; the services have already refused any link that is not https: or
// mailto:.
#pragma once

#include <string>

struct OutsideLinks {
  std::string privacyPolicy;
  std::string rate;
  std::string contact;  // an address, not a link: the contact link is made from it
};
