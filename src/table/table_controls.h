// Intent: the controls a player presses besides the cards, as a player (or the autoplayer) finds
// them on screen: the action faces of the turn indicator and the score sheet's two buttons.
//
// A control can be pressed while it is active in the hierarchy and interactable; its press reaches
// the table's handler. The game screen's content provides these, headless or drawn.
#pragma once

namespace engine {
class Button;
}

struct TableControls {
  engine::Button* btnPass = nullptr;
  engine::Button* btnKnock = nullptr;
  engine::Button* btnGin = nullptr;
  engine::Button* btnBigGin = nullptr;
  engine::Button* btnContinue = nullptr;
  engine::Button* btnNewGame = nullptr;
};
