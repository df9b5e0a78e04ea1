/*
 * Reads, writes and counts integers in one store, answering repeated reads from four kept values,
 * each valid only while the store's change number stays the same.
 */
#include "records/setting.h"

#include "records/record_rules.h"

Setting Setting::Open(engine::Store& store) {
  records::MakeRecordTrue(store);
  return Setting(store);
}

int32_t Setting::Get(const StoreKey& key) const {
  const uint64_t changes = store_->Changes();
  for (const Kept& kept : kept_)
    if (kept.key.text == key.text && kept.key.defaultValue == key.defaultValue &&
        kept.changes == changes)
      return kept.value;
  const int32_t value = store_->GetInt(key.text, key.defaultValue);
  // Slots are reused in turn: a fifth miss overwrites the first slot.
  kept_[nextKept_] = {key, changes, value};
  nextKept_ = (nextKept_ + 1) % kept_.size();
  return value;
}

void Setting::Set(const StoreKey& key, int32_t value) const { store_->SetInt(key.text, value); }

void Setting::AddRecordInfo(const StoreKey& key) const {
  store_->SetInt(key.text, records::CountedOnce(store_->GetInt(key.text, 0)));
}
