#include "app/page_activity.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include "engine/log.h"

namespace app {

namespace {

// The page's measure (web/boot.js); 0 when the page has none, as a page without a notch.
int PageInset(bool top) {
  return EM_ASM_INT({ return Module.safeInset ? Module.safeInset($0 ? 'top' : 'bottom') : 0; }, top);
}

}  // namespace

bool PageActivity::CallBool(const std::string& method) {
  if (method == "hasNotchScreen") return PageInset(true) > 0 || PageInset(false) > 0;
  engine::Log("player activity has no boolean method " + method);
  return false;
}

int PageActivity::CallInt(const std::string& method) {
  if (method == "getSafeTop") return PageInset(true);
  if (method == "getSafeBottom") return PageInset(false);
  engine::Log("player activity has no integer method " + method);
  return 0;
}

}  // namespace app

#endif
