// Intent: lay out the score sheet panel over the game screen, every part the sheet drives made
// and handed to it as one GameOverParts, so the controller (game_over_view.h) holds only
// references.
//
// Rules kept:
// - The panel fills `parent` and comes inactive; the dark mask fills it too and catches every
//   touch, so while a sheet shows nothing on the table below can be tapped.
// - The hand rows, the score table and the bonus rows lie between the two border strips at the
//   heights the sheet's sequences move the strips to (247 for a hand, 350 for a game); the result
//   banners sit above the upper strip, the buttons below the lower one.
// - On a screen too short for the sheet, everything but the mask shrinks about the screen's middle
//   until it fits; the parts keep their local places, and a tall phone sees the sheet at its size.
// - The card and cell templates are inactive children that are never shown themselves.
// - The parts' `btnContinue` and `btnNewGame` are left for the caller to wire (the table's
//   Continue and New game handlers).
#pragma once

#include "scoring/game_over_view.h"

namespace engine {
class RectNode;
}

// The sheet, the last child of `parent`; `scene` plays its sounds (may be null), the store of
// `settings` keeps the record of finished games and must outlive the sheet.
GameOverView* BuildGameOverView(engine::RectNode& parent, CurrentScreen* scene,
                                const Setting& settings);
