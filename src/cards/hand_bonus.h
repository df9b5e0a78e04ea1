// Intent: the kinds of bonus a hand can end with and the points each adds, written once for the
// table's points, the score sheet's figures and the model of a hand.
#pragma once

#include <cstdint>

struct HandBonus {
  enum BOUNS : int32_t { NO = 0, GIN = 1, UNDERCUT = 2, BIGGIN = 3 };
  // 25 for gin and for an undercut, 31 for big gin (not 30), none for any other kind.
  static constexpr int32_t BounsPoints(BOUNS bouns) {
    return bouns == GIN || bouns == UNDERCUT ? 25 : bouns == BIGGIN ? 31 : 0;
  }
};
