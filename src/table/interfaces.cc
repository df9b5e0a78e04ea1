// The few rules the screen interfaces carry themselves, shared by every implementation: the
// screens' names, the bonus kinds' names and the counter's extra size for a deadwood total.
#include "table/current_screen.h"
#include "table/deadwood_counter.h"
#include "table/score_sheet.h"

const char* CurrentScreen::SceneName(int32_t index) {
  static const char* const kNames[] = {"StartScene", "RecordScene", "HelpScene", "GameScene"};
  return index >= 0 && index < 4 ? kNames[index] : "";
}

const char* ScoreSheet::BounsName(BOUNS bouns) {
  static const char* const kNames[] = {"NO", "GIN", "UNDERCUT", "BIGGIN"};
  return bouns >= NO && bouns <= BIGGIN ? kNames[bouns] : "NO";
}

float DeadwoodCounter::GetScale(int deadwood) {
  const float a = static_cast<float>(deadwood) / 10;
  if (a <= 0) return 0;
  if (a < 10) return 0.1f * a - 0.005f * a * a;
  return 0.5f;
}
