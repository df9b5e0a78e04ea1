// A headless host, a scratch data folder, a scripted advert service, and a wait for work handed
// back from another thread.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless_host.h"
#include "services/ad_mediation.h"

namespace services_test {

// Remembers every call; events are raised by the test itself.
class ScriptedMediation : public AdMediation {
 public:
  void SetSdkKey(const std::string& key) override { calls.push_back("key " + key); }
  void SetVerboseLogging(bool on) override { calls.push_back(on ? "verbose on" : "verbose off"); }
  void InitializeSdk() override { calls.push_back("initialize"); }
  void LoadInterstitial(const std::string& unit) override {
    calls.push_back("load " + unit);
    if (onLoad) onLoad();
  }
  bool IsInterstitialReady(const std::string&) const override { return ready; }
  void ShowInterstitial(const std::string& unit) override { calls.push_back("show " + unit); }

  bool ready = false;
  std::vector<std::string> calls;
  std::function<void()> onLoad;
};

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    folder = std::filesystem::temp_directory_path() /
             ("gin_services_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~ServicesTest() override { std::filesystem::remove_all(folder); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
  }
  std::vector<std::string> Lines(const std::string& name) {
    std::vector<std::string> lines;
    std::ifstream in(folder / name);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Frames until `done` holds, letting threads run between them; false after about 5 s.
  bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      host.Step();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  engine::World& world() { return host.GetWorld(); }

  engine::HeadlessHost host;
  std::filesystem::path folder;
};

}  // namespace services_test
