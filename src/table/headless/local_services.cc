/*
 * Tells whether more than `insterstitialAdCD` minutes have passed since `lastTime`, by the clock
 * passed in or, without one, the system clock in seconds.
 */
#include "table/headless/local_services.h"

#include <chrono>

LocalAds::LocalAds(std::function<double()> now) : now_(std::move(now)) {
  if (!now_) {
    now_ = [] {
      using namespace std::chrono;
      return duration<double>(system_clock::now().time_since_epoch()).count();
    };
  }
}

bool LocalAds::HasOverTime() const {
  // Narrowed to float after the subtraction: epoch seconds near 1.7 billion would round to
  // multiples of 128.
  return static_cast<float>(now_() - lastTime) - 60 * insterstitialAdCD > 0;
}
