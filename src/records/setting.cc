#include "records/setting.h"

#include "records/record_rules.h"

namespace {
struct Binding {
  engine::MemoryStore fallback;
  engine::Store* store = &fallback;
};

Binding& Bound() {
  static Binding binding;
  return binding;
}
}  // namespace

int32_t Setting::Get(const StoreKey& key) { return Store().GetInt(key.text, key.defaultValue); }

void Setting::Set(const StoreKey& key, int32_t value) { Store().SetInt(key.text, value); }

void Setting::AddRecordInfo(const StoreKey& key) {
  Store().SetInt(key.text, records::CountedOnce(Store().GetInt(key.text, 0)));
}

void Setting::UseStore(engine::Store& store) {
  Bound().store = &store;
  records::MakeRecordTrue(store);
}

engine::Store& Setting::Store() { return *Bound().store; }
