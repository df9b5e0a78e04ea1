// Intent: show that the player's values survive the game being killed at any moment. A child
// process writes the store as fast as it can, telling the parent each value once its write has
// returned; the parent kills it at a random moment and opens the store as the next run would.
// The file must always read cleanly and hold at least every value acknowledged before the kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/store.h"
#include "scoring/setting.h"

namespace {

namespace fs = std::filesystem;

// The counter the child raises, and the statistics it rewrites with it, so every write
// replaces a file of the game's real size.
constexpr const char* kCounter = "hands_played";

// Raises the counter from what the file holds, for ever; after each write, sends the value.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int ackEnd) {
  engine::FileStore store(file);
  int32_t value = store.GetInt(kCounter, 0);
  for (;;) {
    ++value;
    store.SetInt(kCounter, value);
    for (const StoreKey& key : Setting::StatisticKeys)
      if (key.text != std::string(kCounter)) store.SetInt(key.text, value % 97);
    if (::write(ackEnd, &value, sizeof value) != sizeof value) ::_exit(3);
  }
}

TEST(StoreUnderKill, NoKillLosesAnAcknowledgedValueOrLeavesAnUnreadableFile) {
  const fs::path dir = fs::temp_directory_path() / ("gin_store_kill_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "settings.txt";
  std::vector<std::string> log;
  const engine::LogSink previous =
      engine::SetLogSink([&log](const std::string& line) { log.push_back(line); });

  std::mt19937 generator(90210);
  std::uniform_int_distribution<int> pause(0, 4000);  // microseconds before the kill
  int32_t acknowledged = 0;
  int killsMidStream = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int round = 0; round < 60 && std::chrono::steady_clock::now() < deadline; ++round) {
    int ack[2];
    ASSERT_EQ(::pipe(ack), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ack[0]);
      WriteUntilKilled(file, ack[1]);
    }
    ::close(ack[1]);
    // Wait until the child has written at least once, so every kill lands among writes.
    int32_t value = 0;
    ASSERT_EQ(::read(ack[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
    acknowledged = value;
    const timespec nap{0, pause(generator) * 1000L};
    ::nanosleep(&nap, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
    for (ssize_t n; (n = ::read(ack[0], &value, sizeof value)) == sizeof value;) acknowledged = value;
    ::close(ack[0]);

    engine::FileStore reread(file);
    ASSERT_TRUE(log.empty()) << "round " << round << ": " << log.front();
    const int32_t stored = reread.GetInt(kCounter, 0);
    // The write under way when the kill came may or may not have landed; none before it is lost.
    ASSERT_GE(stored, acknowledged) << "round " << round;
    ASSERT_LE(stored, acknowledged + 1) << "round " << round;
    for (const StoreKey& key : Setting::StatisticKeys)
      ASSERT_TRUE(reread.HasKey(key.text)) << key.text << " was lost in round " << round;
    if (stored > 1) ++killsMidStream;
  }
  EXPECT_GT(killsMidStream, 10);
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
  }
  engine::SetLogSink(previous);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
