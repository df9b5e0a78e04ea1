// Intent: let the rules read the start menu's program-wide values without depending on the menu.
//
// The start menu derives from this struct, so StartScene::minOutCount and
// StartSceneFlags::minOutCount name one variable. The computer may knock only after it has made
// more than minOutCount discards in the hand: 3 until the remote settings arrive, then their
// "min_out_count".
#pragma once

#include <cstdint>

struct StartSceneFlags {
  static inline int32_t minOutCount = 3;
};
