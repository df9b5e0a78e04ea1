// A fresh folder per store test, removed afterwards, with the log captured while it lives.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"

namespace store_test {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Shared by all tests in the process; together with the process id it gives each test a folder
    // of its own, even when several test processes run at once.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("gin_store_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The sink holds a pointer to this fixture, so TearDown must put the previous one back before
    // the fixture goes.
    previous_ = engine::SetLogSink([this](const std::string& l) { log_.push_back(l); });
  }
  void TearDown() override {
    engine::SetLogSink(previous_);
    std::error_code ec;
    // With an error code given, a failed removal does not throw out of the teardown.
    fs::remove_all(dir_, ec);
  }
  fs::path File() const { return dir_ / "settings.txt"; }
  void Write(const std::string& bytes) const {
    std::ofstream out(File(), std::ios::binary);
    out << bytes;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets two listings be compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::vector<std::string> log_;
  engine::LogSink previous_;
};

}  // namespace store_test
