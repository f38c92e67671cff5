#pragma once
// Every storage test starts from an empty data folder of its own, the preferences store bound to
// it, the preferences-store route, default hooks, an empty log and a standard phone-sized screen.
#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "storage/game_hooks.h"
#include "storage/stored_values.h"
#include "tests/prefs/prefs_print.h"
#include "tests/support/temp_folder.h"

class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_device_ = engine::device();
    saved_hooks_ = storage_hooks();
    engine::device().data_dir = dir.path();
    engine::device().width = 1280;
    engine::device().height = 720;
    engine::device().dpi = 96;
    engine::device().tv = false;
    l::use_backend(l::Backend::prefs_store);
    l::open_prefs(dir.path());
    engine::clear_log();
  }
  void TearDown() override {
    engine::device() = saved_device_;
    storage_hooks() = saved_hooks_;
    l::use_backend(l::Backend::prefs_store);
  }

  std::string store_path() const { return dir.file(l::kPrefsFileName); }

  bool logged(const std::string& part) const {
    for (const auto& line : engine::log_lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  testing_support::TempFolder dir;

 private:
  engine::Device saved_device_;
  StorageHooks saved_hooks_;
};
