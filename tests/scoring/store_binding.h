// Binds a store to the settings for the life of one test and puts the previous one back after.
#pragma once

#include "records/setting.h"

class StoreBinding {
 public:
  explicit StoreBinding(engine::Store& store) : previous_(Setting::Store()) {
    Setting::UseStore(store);
  }
  ~StoreBinding() { Setting::UseStore(previous_); }
  StoreBinding(const StoreBinding&) = delete;
  StoreBinding& operator=(const StoreBinding&) = delete;

 private:
  engine::Store& previous_;
};
