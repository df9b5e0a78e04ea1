// Intent: lay out the statistics screen and make it loadable by its name, so the start menu
// reaches it through the ordinary screen change.
//
// Rules kept: the rows stand in the order of `RecordScene::Score`, each a title on the left and
// its value on the right over a band of alternating shade, centred on the screen; the title bar
// (title and back button, as the help screen has it) keeps below the phone's unsafe strip; the
// erase button stands at the foot of the rows; the delete dialog and the transition cover lie
// above everything, the cover built last.
#pragma once

#include "ui/screen_services.h"

namespace engine {
class World;
}
class RecordScene;

// Builds the screen in `world` (called by the screen load).
RecordScene* BuildRecordScene(engine::World& world, const ScreenServices& services);

// Registers the screen under its name, "RecordScene"; each one built is handed `services`.
void RegisterRecordScreen(engine::World& world, const ScreenServices& services);
