#include "app/page_activity.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include "engine/log.h"

namespace app {

namespace {

// The page's measure of one side, "top", "bottom", "left" or "right" (web/boot.js); 0 when the
// page has none, as a page without a notch.
int PageInset(const char* side) {
  return EM_ASM_INT({ return Module.safeInset ? Module.safeInset(UTF8ToString($0)) : 0; }, side);
}

constexpr const char* kSides[] = {"top", "bottom", "left", "right"};

}  // namespace

bool PageActivity::CallBool(const std::string& method) {
  if (method == "hasNotchScreen") {
    for (const char* side : kSides)
      if (PageInset(side) > 0) return true;
    return false;
  }
  engine::Log("player activity has no boolean method " + method);
  return false;
}

int PageActivity::CallInt(const std::string& method) {
  if (method == "getSafeTop") return PageInset("top");
  if (method == "getSafeBottom") return PageInset("bottom");
  if (method == "getSafeLeft") return PageInset("left");
  if (method == "getSafeRight") return PageInset("right");
  engine::Log("player activity has no integer method " + method);
  return 0;
}

}  // namespace app

#endif
