// Intent: no remote settings file and no service settings file, however malformed, may crash or
// hang the game's start-up, and no value read from them may be put into force out of its range.
// Each input is laid down as both files: the service settings are loaded from it, and the
// start-up fetches it as the remote settings and applies what it finds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "services/ad_manager.h"
#include "services/background_tasks.h"
#include "services/event_log.h"
#include "services/local_remote_config.h"
#include "services/service_settings.h"
#include "services/service_startup.h"
#include "table/services.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path file = ScratchFolder("fuzz_services") / ServiceSettings::kFileName;
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bool finished = false;
  engine::SetLogSink([&finished](const std::string& line) {
    finished |= line == "Fetch completed." || line.find("unsuccessful") != std::string::npos;
  });

  const fs::path folder = ScratchFolder("fuzz_services");
  const ServiceSettings settings = ServiceSettings::Load({folder, folder});
  if (settings.interstitial.fill < 0 || settings.interstitial.fill > 1 ||
      settings.interstitial.loadSeconds < 0 ||
      (!settings.sdkKey.empty() && !ServiceSettings::IsSdkKey(settings.sdkKey)) ||
      (!settings.interstitialAdUnitId.empty() &&
       !ServiceSettings::IsAdUnitId(settings.interstitialAdUnitId)))
    std::abort();

  {
    BackgroundTasks tasks;
    LocalRemoteConfig remote(tasks, file);
    EventLog events(ScratchFolder("fuzz_services") / "events.jsonl");
    AdManager ads;
    RemoteRules rules;
    ServiceStartup startup(
        {tasks, events, remote, ads, rules, [] { return DependencyStatus::Available; }});
    startup.Start();
    for (int spin = 0; !finished; ++spin) {
      if (spin > 200000) std::abort();  // the start-up never finished: a hang
      tasks.RunPending();
      if (spin > 100) ::usleep(10);
    }
    if (ads.insterstitialAdCD < 0 || ads.insterstitialAdCD > ServiceStartup::kMaxAdIntervalMinutes ||
        rules.minOutCount < 0 || rules.minOutCount > ServiceStartup::kMaxMinOutCount)
      std::abort();
  }
  engine::SetLogSink({});
  std::error_code ec;
  fs::remove(ScratchFolder("fuzz_services") / "events.jsonl", ec);
  return 0;
}
