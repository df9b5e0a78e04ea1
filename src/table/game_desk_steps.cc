// The table's scheduled steps by name. Every step of a hand that runs some seconds after another
// is scheduled here, under the name of the method it runs, so the chain can be cancelled by name
// (the hints), all at once (a new hand) and traced as it runs.
#include <cstring>

#include "engine/log.h"
#include "table/game_desk.h"
#include "table/trace.h"

namespace {

using Step = void (GameDesk::*)();

struct NamedStep {
  const char* name;
  Step step;
};

constexpr NamedStep kSteps[] = {
    {"ReadyToSendCard", &GameDesk::ReadyToSendCard},
    {"PlayOutCardSound", &GameDesk::PlayOutCardSound},
    {"RestartGame", &GameDesk::RestartGame},
    {"ReadyToAskEnemyPass", &GameDesk::ReadyToAskEnemyPass},
    {"ReadyToAskPass", &GameDesk::ReadyToAskPass},
    {"OnEnemyPass", &GameDesk::OnEnemyPass},
    {"EnemyReadyToGetDeskCard", &GameDesk::EnemyReadyToGetDeskCard},
    {"PlayerGetFirstCard", &GameDesk::PlayerGetFirstCard},
    {"ReadyToOutCard", &GameDesk::ReadyToOutCard},
    {"ReadyToActive", &GameDesk::ReadyToActive},
    {"ShakeDeskCard", &GameDesk::ShakeDeskCard},
    {"ShakeHandCard", &GameDesk::ShakeHandCard},
    {"PlayTakeCardSound", &GameDesk::PlayTakeCardSound},
    {"ShowActionKnock", &GameDesk::ShowActionKnock},
    {"ShowActionGin", &GameDesk::ShowActionGin},
    {"ShowHammerAnim", &GameDesk::ShowHammerAnim},
    {"PlayHammerSound", &GameDesk::PlayHammerSound},
    {"GameFinish", &GameDesk::GameFinish},
    {"PlayFirstShowCardSound", &GameDesk::PlayFirstShowCardSound},
    {"PlaySecondShowCardSound", &GameDesk::PlaySecondShowCardSound},
    {"CalculatePoint", &GameDesk::CalculatePoint},
    {"CheckLayOff", &GameDesk::CheckLayOff},
    {"PlayerLayOff", &GameDesk::PlayerLayOff},
    {"ShowScore", &GameDesk::ShowScore},
    {"MergeDeadwood", &GameDesk::MergeDeadwood},
    {"ShowUndercutAnim", &GameDesk::ShowUndercutAnim},
    {"ShowGinAnim", &GameDesk::ShowGinAnim},
    {"ShowBigGinAnim", &GameDesk::ShowBigGinAnim},
    {"GameEnd", &GameDesk::GameEnd},
    {"ShowAdAndRate", &GameDesk::ShowAdAndRate},
    {"ShowAd", &GameDesk::ShowAd},
    {"ShowRateDialog", &GameDesk::ShowRateDialog},
};

}  // namespace

void GameDesk::StartDelay(const std::string& func, float delay) {
  for (const NamedStep& named : kSteps) {
    if (func != named.name) continue;
    const Step step = named.step;
    const char* name = named.name;
    Invoke(func, delay, [this, step, name] {
      TraceCall(name);
      (this->*step)();
    });
    return;
  }
  engine::Log("GameDesk has no step named " + func);
}

void GameDesk::TraceCall(const char* name, int32_t seat) const {
  if (trace) trace->Call(name, seat);
}

void GameDesk::TraceInput(const char* name, const Card* card) const {
  if (trace) trace->Input(name, card);
}
