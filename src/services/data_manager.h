// Intent: the outside addresses the game opens, in one place, filled from the service settings
// at start-up so that no address is written in code.
//
// Rules kept: empty until `Use` is called; a screen that finds an address empty opens nothing.
// The game's services hold the one of the run, and the program hands its addresses to the
// screens.
// A link the settings give is kept only when it is an https: or mailto: link (`Opens`): a settings
// file may come from anyone, and any other scheme (javascript:, file:, a program's own) could do
// more than show a page or start a mail. A refused link is left empty with one log line naming the
// link, never its value.
#pragma once

#include <string>
#include <string_view>

struct ServiceSettings;

class DataManager {
 public:
  std::string PrivacyPolicy;
  std::string rateLinkAndroid;
  std::string emailUrl;

  void Use(const ServiceSettings& settings);
  // True for "https://..." and "mailto:..." (the scheme in any case) with no space or control
  // character in them.
  static bool Opens(std::string_view link);
};
