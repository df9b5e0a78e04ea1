// Intent: the browser version's answers about the screen's cutouts: the page measures where a
// notch or a home bar covers it (CSS's safe-area insets, in the canvas's pixels) each time the
// game asks, so a turned phone is answered afresh.
//
// Rules kept: a notch exactly when an inset is above 0, as on a desktop; built for the browser
// only.
#pragma once

#ifdef __EMSCRIPTEN__

#include "ui/player_activity.h"

namespace app {

class PageActivity : public PlayerActivity {
 public:
  bool CallBool(const std::string& method) override;
  int CallInt(const std::string& method) override;
};

}  // namespace app

#endif
