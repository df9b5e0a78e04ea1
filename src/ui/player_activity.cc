/*
 * Answers questions about the cutout by comparing the method's name, case included, with the known
 * ones; the boolean is worked out from the same four insets the integers return.
 */
#include "ui/player_activity.h"

#include "engine/log.h"

bool DesktopActivity::CallBool(const std::string& method) {
  if (method == "hasNotchScreen") return top_ > 0 || bottom_ > 0 || left_ > 0 || right_ > 0;
  engine::Log("player activity has no boolean method " + method);
  return false;
}

int DesktopActivity::CallInt(const std::string& method) {
  if (method == "getSafeTop") return top_;
  if (method == "getSafeBottom") return bottom_;
  if (method == "getSafeLeft") return left_;
  if (method == "getSafeRight") return right_;
  engine::Log("player activity has no integer method " + method);
  return 0;
}
