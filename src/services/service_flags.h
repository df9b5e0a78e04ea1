// Intent: the program-wide switch that says the analytics and remote settings services are up,
// readable by every screen without depending on the start menu.
//
// Rules kept: false at program start; set once, after the start-up's dependency check succeeds.
// The start menu derives from this struct, so StartScene::isServiceEnable and
// ServiceFlags::isServiceEnable name one variable. Atomic, because the start-up may set it from a
// thread other than the main one while the main thread reads it.
#pragma once

#include <atomic>

struct ServiceFlags {
  static inline std::atomic<bool> isServiceEnable{false};
};
