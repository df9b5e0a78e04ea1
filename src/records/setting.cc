#include "records/setting.h"

#include "records/record_rules.h"

Setting Setting::Open(engine::Store& store) {
  records::MakeRecordTrue(store);
  return Setting(store);
}

int32_t Setting::Get(const StoreKey& key) const {
  return store_->GetInt(key.text, key.defaultValue);
}

void Setting::Set(const StoreKey& key, int32_t value) const { store_->SetInt(key.text, value); }

void Setting::AddRecordInfo(const StoreKey& key) const {
  store_->SetInt(key.text, records::CountedOnce(store_->GetInt(key.text, 0)));
}
