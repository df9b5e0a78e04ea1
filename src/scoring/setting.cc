/*
 * These methods share one process-wide binding, created on first use, which holds an in-memory
 * store and a 1080 by 1920 screen until UseStore and SetScreenSize replace them.
 */
#include "scoring/setting.h"

#include "scoring/record_rules.h"

namespace {
// `store` starts out pointing at this object's own `fallback`, so a copied Binding would still
// point into the original. A store passed to UseStore is held by address and must outlive its use
// here.
struct Binding {
  engine::MemoryStore fallback;
  engine::Store* store = &fallback;
  float screenWidth = 1080.0f;
  float screenHeight = 1920.0f;
};

Binding& Bound() {
  static Binding binding;
  return binding;
}
}  // namespace

int32_t Setting::Get(const StoreKey& key) { return Store().GetInt(key.text, key.defaultValue); }

void Setting::Set(const StoreKey& key, int32_t value) { Store().SetInt(key.text, value); }

void Setting::AddRecordInfo(const StoreKey& key) {
  Store().SetInt(key.text, scoring::CountedOnce(Store().GetInt(key.text, 0)));
}

float Setting::GetScreenWidth() { return Bound().screenWidth; }

float Setting::GetScreenHeight() { return Bound().screenHeight; }

void Setting::UseStore(engine::Store& store) {
  Bound().store = &store;
  scoring::MakeRecordTrue(store);
}

engine::Store& Setting::Store() { return *Bound().store; }

void Setting::SetScreenSize(float width, float height) {
  Bound().screenWidth = width;
  Bound().screenHeight = height;
}
