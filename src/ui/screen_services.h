// Intent: what the run hands every screen beside its content: the advert manager, which the
// screen on show answers when an advert closes and which keeps the back key while an advert is
// up, and the phone's activity, which says where a notch covers the screen.
//
// Rules kept: both are borrowed and stay while the screens given them run. Either may be null: a
// screen built alone shows no advert, and without an activity the display has no notch.
#pragma once

class AdManager;
class PlayerActivity;

struct ScreenServices {
  AdManager* ads = nullptr;
  PlayerActivity* activity = nullptr;
};
