#include "ui/player_activity.h"

#include "engine/log.h"

namespace {

DesktopActivity& NoNotch() {
  static DesktopActivity activity;
  return activity;
}

PlayerActivity* current = nullptr;

}  // namespace

PlayerActivity& PlayerActivity::Current() { return current ? *current : NoNotch(); }

void PlayerActivity::SetCurrent(PlayerActivity* activity) { current = activity; }

bool DesktopActivity::CallBool(const std::string& method) {
  if (method == "hasNotchScreen") return top_ > 0 || bottom_ > 0;
  engine::Log("player activity has no boolean method " + method);
  return false;
}

int DesktopActivity::CallInt(const std::string& method) {
  if (method == "getSafeTop") return top_;
  if (method == "getSafeBottom") return bottom_;
  engine::Log("player activity has no integer method " + method);
  return 0;
}
