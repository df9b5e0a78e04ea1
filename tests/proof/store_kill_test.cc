// Intent: show that the player's values survive the game being killed at any moment. A child
// process writes the store as fast as it can, telling the parent each value once its write has
// returned; the parent kills it after a chosen number of those and opens the store as the next
// run would. The file must always read cleanly and hold at least every value acknowledged before
// the kill.
//
// The test counts kills, not seconds: each kill waits for its writes to be acknowledged, however
// slowly a loaded machine gets to them, and a short random pause after the last one lets the kill
// fall anywhere within the write that follows. Whatever an assertion leaves behind (the child,
// the log's sink, the folder) is put back by the guard that owns it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "engine/store.h"
#include "log_capture.h"
#include "records/setting.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The counter the child raises, and the statistics it rewrites with it, so every write
// replaces a file of the game's real size.
constexpr const char* kCounter = "hands_played";
constexpr int kKills = 60;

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

// The writer and the pipe it acknowledges on; killed and reaped at the latest when this goes.
class Writer {
 public:
  explicit Writer(const fs::path& file) {
    int ack[2];
    if (::pipe(ack) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ack[0]);
      WriteUntilKilled(file, ack[1]);
    }
    ::close(ack[1]);
    ack_ = ack[0];
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() {
    if (pid_ > 0) Kill();
    if (ack_ >= 0) ::close(ack_);
  }
  bool Started() const { return pid_ > 0 && ack_ >= 0; }

  // The next acknowledged value, or 0 when the pipe has closed.
  int32_t NextAck() {
    int32_t value = 0;
    return ::read(ack_, &value, sizeof value) == static_cast<ssize_t>(sizeof value) ? value : 0;
  }
  // Kills the writer and waits for it; true when the kill is what ended it.
  bool Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    const bool reaped = ::waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int ack_ = -1;
};

TEST(StoreUnderKill, NoKillLosesAnAcknowledgedValueOrLeavesAnUnreadableFile) {
  const ScratchFolder dir("gin_store_kill");
  const fs::path file = dir.path / "settings.txt";
  const LogCapture log;

  std::mt19937 generator(90210);
  std::uniform_int_distribution<int> writesFirst(1, 3);
  std::uniform_int_distribution<int> pause(0, 2000);  // microseconds after the last acknowledgement
  for (int kill = 0; kill < kKills; ++kill) {
    Writer writer(file);
    ASSERT_TRUE(writer.Started());
    int32_t acknowledged = 0;
    for (int n = writesFirst(generator); n > 0; --n) {
      acknowledged = writer.NextAck();
      ASSERT_GT(acknowledged, 0) << "the writer stopped by itself before kill " << kill;
    }
    const timespec nap{0, pause(generator) * 1000L};
    ::nanosleep(&nap, nullptr);
    ASSERT_TRUE(writer.Kill()) << "the writer stopped by itself before kill " << kill;
    for (int32_t value; (value = writer.NextAck()) != 0;) acknowledged = value;

    engine::FileStore reread(file);
    ASSERT_TRUE(log.lines.empty()) << "kill " << kill << ": " << log.lines.front();
    const int32_t stored = reread.GetInt(kCounter, 0);
    // The write under way when the kill came may or may not have landed; none before it is lost.
    ASSERT_GE(stored, acknowledged) << "kill " << kill;
    ASSERT_LE(stored, acknowledged + 1) << "kill " << kill;
    for (const StoreKey& key : Setting::StatisticKeys)
      ASSERT_TRUE(reread.HasKey(key.text)) << key.text << " was lost at kill " << kill;
  }
  for (const auto& entry : fs::directory_iterator(dir.path)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
  }
}

}  // namespace
