// Intent: the controls a player presses besides the cards, as a player (or the autoplayer) finds
// them on screen: the action faces of the turn indicator and the score sheet's two buttons.
//
// A control can be pressed while it is active in the hierarchy and interactable and nothing covers
// it; its press reaches the table's handler. The game screen's content provides these, headless or
// drawn.
//
// What may come over the table besides (a dialog, an advert) marks its way back with
// `kCloseControlTag`: the cross or No of a dialog, the close control of an advert. The controls are
// found by that tag, since an advert's panel is made by the advert service, not by the screen.
#pragma once

namespace engine {
class Button;
}

// The tag of a control that closes what covers the table and leads back to the game.
inline constexpr const char* kCloseControlTag = "CloseControl";

struct TableControls {
  engine::Button* btnPass = nullptr;
  engine::Button* btnKnock = nullptr;
  engine::Button* btnGin = nullptr;
  engine::Button* btnBigGin = nullptr;
  engine::Button* btnContinue = nullptr;
  engine::Button* btnNewGame = nullptr;
};
