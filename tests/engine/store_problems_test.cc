// The store when its file cannot be written as it wishes: saves that fail and later work, two
// copies of the game on one file, a file at the reader's size limit, a file that is a symbolic
// link, and a store that may only read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/store.h"
#include "store_fixture.h"

namespace {

using engine::FileStore;
using engine::StoreAccess;
using store_test::StoreTest;
namespace fs = std::filesystem;

// Runs `body` in a child process and expects it to pass there: for causes that would hurt the
// test process itself (a file size limit) and for a second copy of the game.
void InChild(const std::function<void()>& body) {
  // The child works on a copy of the test's memory, so what it changes in log_ or other captured
  // variables is not seen by the parent. Only the exit status comes back.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Whatever happens, the child never returns into the test runner.
    try {
      // A failed ASSERT in the body merely returns from it, so the exit code is decided
      // afterwards: 0 for passed, 1 for a failed expectation, 2 for an exception.
      body();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit code, so this must hold before the code is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's expectations failed (see above)";
}

void SetFileSizeLimit(rlim_t bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes. The hard limit is written back as it was read, and a process may
  // raise its soft limit again up to that.
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

int CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  // Adds 1 for each line that has the part, however often it occurs in that line.
  for (const std::string& line : lines) n += line.find(part) != std::string::npos;
  return n;
}

// One cause of failure: `make` brings it about and `remove` takes it away again, both inside the
// child, and `why` is the exact text the problem handler must receive.
struct SaveFailure {
  const char* name;
  const char* file;  // under the test's folder
  std::function<void(const fs::path& dir)> make, remove;
  const char* why;
};

TEST_F(StoreTest, AFailedSaveIsToldOnceAndTheValuesAreSavedWhenWritingWorksAgain) {
  const SaveFailure rows[] = {
      {"a disk with no room for the file (a file size limit)", "settings.txt",
       [](const fs::path&) {
         ::signal(SIGXFSZ, SIG_IGN);
         // The header line takes 12 bytes and "hands_played 1" with its line end another 15, so 16
         // bytes cannot hold the record. SIGXFSZ is ignored first because by default it would kill
         // the process instead of letting the write fail.
         SetFileSizeLimit(16);
       },
       [](const fs::path&) { SetFileSizeLimit(RLIM_INFINITY); }, "file too large"},
      {"a folder where the new file must go", "settings.txt",
       [](const fs::path& dir) { fs::create_directory(dir / "settings.txt.tmp"); },
       [](const fs::path& dir) { fs::remove(dir / "settings.txt.tmp"); }, "is a directory"},
      {"a file where the data folder must be", "data/settings.txt",
       [](const fs::path& dir) {
         // The second time `make` runs, a successful save has put a real folder here, so it must
         // go before a plain file can take its name. The saved record goes with it, and the last
         // save has to write every value from memory.
         fs::remove_all(dir / "data");
         std::ofstream(dir / "data") << "x";
       },
       [](const fs::path& dir) { fs::remove(dir / "data"); }, "not a directory"},
  };
  for (const SaveFailure& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path file = dir_ / row.file;
    InChild([&] {
      log_.clear();
      std::vector<std::string> told;
      // The cause is in place before the store opens, so even the first SetInt fails.
      row.make(dir_);
      {
        FileStore store(file);
        store.SetProblemHandler([&told](const std::string& why) { told.push_back(why); });
        store.SetInt("hands_played", 1);
        store.SetInt("hands_played", 2);
        store.SetInt("games_played", 1);
        // Three writes have failed by now, yet the handler and the log have one entry each.
        ASSERT_EQ(told, std::vector<std::string>{row.why}) << "told once, with the reason";
        EXPECT_EQ(CountContaining(log_, "cannot save"), 1);
        EXPECT_EQ(store.GetInt("hands_played", 0), 2) << "kept for the run";

        // The next write saves everything the failed ones could not.
        row.remove(dir_);
        store.SetInt("hands_played", 3);
        EXPECT_EQ(CountContaining(log_, "saved again"), 1);
        // games_played was set only while saving failed, so finding it in the file shows that a
        // save writes the whole record and not just the value being set.
        EXPECT_EQ(FileStore(file, StoreAccess::kReadOnly).GetInt("games_played", 0), 1);

        // A new run of failures is told again; a store that goes saves what it still holds.
        row.make(dir_);
        store.SetInt("hands_played", 4);
        EXPECT_EQ(told.size(), 2u);
        // No SetInt follows, so the 4 can reach the file only when the store is destroyed at the
        // end of this block.
        row.remove(dir_);
      }
      FileStore reread(file);
      EXPECT_EQ(reread.GetInt("hands_played", 0), 4);
      EXPECT_EQ(reread.GetInt("games_played", 0), 1);
    });
  }
}

// The first copy is open before the second starts; the first plays three hands, the second one.
struct TwoCopies {
  const char* name;
  // Both cases are needed because locks can differ between them: POSIX record locks, for one, do
  // not conflict within a single process.
  bool firstInAnotherProcess;
};

TEST_F(StoreTest, ASecondCopyReadsTheRecordButNeverWritesOverTheFirst) {
  const TwoCopies rows[] = {{"two stores in one process", false},
                            {"two processes", true}};
  for (const TwoCopies& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write("gin-store 1\nhands_played 10\nend\n");

    std::unique_ptr<FileStore> first;
    // Two pipes fix the order between the processes: the child writes to `opened` once its store
    // is open, then waits on `go` until the parent has checked the second copy.
    int opened[2], go[2];
    ASSERT_EQ(::pipe(opened), 0);
    ASSERT_EQ(::pipe(go), 0);
    pid_t child = -1;
    const auto playFirst = [](FileStore& store) {
      // Saves 11, 12 and 13, so 13 is what the file must hold at the end.
      for (int hand = 1; hand <= 3; ++hand) store.SetInt("hands_played", 10 + hand);
    };
    if (row.firstInAnotherProcess) {
      child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // Opened after the fork, so the store and its hold on the file belong to the child alone.
        // The child leaves through _exit, which skips the store's destructor, so each SetInt must
        // have saved by itself.
        FileStore store(File());
        char byte = 1;
        if (::write(opened[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1) ::_exit(2);
        playFirst(store);
        ::_exit(0);
      }
      char byte = 0;
      // Blocks until the child has its store open; otherwise the second copy might open first and
      // become the writer.
      ASSERT_EQ(::read(opened[0], &byte, 1), 1);
    } else {
      first = std::make_unique<FileStore>(File());
    }

    FileStore second(File());
    std::vector<std::string> told;
    second.SetProblemHandler([&told](const std::string& why) { told.push_back(why); });
    EXPECT_EQ(told, std::vector<std::string>{"another copy of the game is using it"})
        << "told as soon as anyone listens";
    EXPECT_FALSE(second.MayWrite());
    EXPECT_EQ(second.GetInt("hands_played", 0), 10) << "the record is still shown";

    if (row.firstInAnotherProcess) {
      char byte = 1;
      ASSERT_EQ(::write(go[1], &byte, 1), 1);
      int status = 0;
      // Waiting for the child to end means the first copy is gone before the second tries to
      // write, as reset() ensures in the other case.
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
      playFirst(*first);
      first.reset();
    }
    // The file is free by now, but this copy still counts from the 10 it read at the start.
    // Writing its 11 would wipe out the 13, so it must stay a reader, and without telling the
    // problem twice.
    second.SetInt("hands_played", 11);
    EXPECT_EQ(told.size(), 1u);
    for (int fd : {opened[0], opened[1], go[0], go[1]}) ::close(fd);

    EXPECT_EQ(FileStore(File(), StoreAccess::kReadOnly).GetInt("hands_played", 0), 13)
        << "every hand of the first copy is kept";
  }
}

TEST_F(StoreTest, AStoreThatCouldNotLockAtFirstDoesNotOverwriteWhatAnotherWroteMeanwhile) {
  fs::create_directory(dir_ / "settings.txt.lock");  // no lock can be had while this stands
  FileStore late(File());
  fs::remove(dir_ / "settings.txt.lock");
  { FileStore(File()).SetInt("hands_played", 5); }  // another copy, started later, saves

  std::vector<std::string> told;
  late.SetProblemHandler([&told](const std::string& why) { told.push_back(why); });
  // The lock could be had now, since the folder is removed and the other store is closed. But the
  // file has changed since `late` opened, when there was no record, so saving its 1 would lose the
  // 5.
  late.SetInt("hands_played", 1);
  EXPECT_EQ(told, std::vector<std::string>{"another copy of the game is using it"});
  EXPECT_EQ(FileStore(File(), StoreAccess::kReadOnly).GetInt("hands_played", 0), 5);
}

struct NearTheLimit {
  const char* name;
  // Holds the key beforehand in the row where a value grows, and is empty where the key is new.
  std::string extra;  // lines after the filler
  const char* key;
  int32_t value;
};

TEST_F(StoreTest, AWriteThatWouldPassTheReadersLimitKeepsTheOldFile) {
  constexpr size_t kLimit = 1024 * 1024;
  // With the filler in place the first row leaves 7 bytes free and needs 15 for its new line. The
  // second leaves 3, and going from "0" to "-2147483648" takes 10 more.
  const NearTheLimit rows[] = {
      {"a new key", "", "hands_played", 1},
      {"a value that grows", "hands_played 0\n", "hands_played", -2147483647 - 1},
  };
  for (const NearTheLimit& row : rows) {
    SCOPED_TRACE(row.name);
    // Lines of 11 bytes up to within a line of the limit; the write adds more than what is left.
    std::string text = "gin-store 1\n" + row.extra;
    // The 11 is the next filler line and the 4 is the closing "end" line, so the finished text
    // fits the limit with fewer than 11 bytes to spare.
    for (int n = 0; text.size() + 11 + 4 <= kLimit; ++n) {
      // Starting at 1000000 keeps every number at seven digits, and so every line at 11 bytes.
      const std::string number = std::to_string(1000000 + n);
      text += "k" + number + " 0\n";
    }
    text += "end\n";
    ASSERT_LE(text.size(), kLimit);
    Write(text);
    log_.clear();

    std::vector<std::string> told;
    {
      FileStore store(File());
      store.SetProblemHandler([&told](const std::string& why) { told.push_back(why); });
      store.SetInt(row.key, row.value);
      EXPECT_EQ(store.GetInt(row.key, 7), row.value) << "kept for the run";
    }
    // Read after the store is gone, so its closing must not report the same problem a second time.
    EXPECT_EQ(told, std::vector<std::string>{"the record has grown past 1 MB"});
    EXPECT_EQ(Read(File()), text) << "the old file stays as it was";
    log_.clear();
    FileStore next(File());
    // The message is built only if the expectation fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log_.empty()) << "the next start reads it: " << log_.front();
    EXPECT_TRUE(next.HasKey("k1000000"));
  }
}

struct Link {
  const char* name;
  // Makes the store's file a link; returns the file the values must land in.
  std::function<fs::path(const fs::path& dir, const fs::path& file)> make;
};

TEST_F(StoreTest, AStoreFileThatIsALinkIsWrittenThroughToItsTarget) {
  const Link rows[] = {
      {"an absolute link",
       [](const fs::path& dir, const fs::path& file) {
         fs::create_directory(dir / "real");
         std::ofstream(dir / "real" / "store.txt") << "gin-store 1\ngames_won 2\nend\n";
         fs::create_symlink(dir / "real" / "store.txt", file);
         return dir / "real" / "store.txt";
       }},
      {"a relative link through another link",
       [](const fs::path& dir, const fs::path& file) {
         fs::create_directory(dir / "real");
         std::ofstream(dir / "real" / "store.txt") << "gin-store 1\ngames_won 2\nend\n";
         // A relative target is resolved from the folder that holds the link, not from the working
         // directory. The store's file then leads to "middle", and that to real/store.txt.
         fs::create_symlink("real/store.txt", dir / "middle");
         fs::create_symlink("middle", file);
         return dir / "real" / "store.txt";
       }},
      {"a link to a file not made yet",
       [](const fs::path& dir, const fs::path& file) {
         fs::create_directory(dir / "real");
         // A link may point to a file that does not exist; the folder is made beforehand, so the
         // save has only the file to create.
         fs::create_symlink(dir / "real" / "store.txt", file);
         return dir / "real" / "store.txt";
       }},
  };
  for (const Link& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path target = row.make(dir_, File());
    // 2 in the rows that start with a record, and 0 where the link's target is not there yet.
    const int32_t wonBefore = FileStore(File(), StoreAccess::kReadOnly).GetInt("games_won", 0);
    { FileStore(File()).SetInt("hands_played", 6); }
    // symlink_status looks at the link itself, where status would follow it. Renaming a new file
    // onto the link's path would replace the link and fail here.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(File()))) << "the link stays a link";
    FileStore target_store(target, StoreAccess::kReadOnly);
    EXPECT_EQ(target_store.GetInt("hands_played", 0), 6);
    EXPECT_EQ(target_store.GetInt("games_won", 0), wonBefore);
    EXPECT_EQ(FileStore(File(), StoreAccess::kReadOnly).GetInt("hands_played", 0), 6);
    EXPECT_TRUE(log_.empty()) << log_.front();
  }
}

struct ReadOnly {
  const char* name;
  std::string bytes;
  bool gamePlaying;  // a game holds the file meanwhile
  size_t lines;      // logged by the reader
};

TEST_F(StoreTest, AReadOnlyStoreChangesNoFile) {
  const ReadOnly rows[] = {
      {"an unreadable file is left where it is", "garbage", false, 1},
      {"a game playing on the same file", "gin-store 1\nhands_played 4\nend\n", true, 0},
  };
  for (const ReadOnly& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write(row.bytes);
    std::unique_ptr<FileStore> game;
    if (row.gamePlaying) game = std::make_unique<FileStore>(File());
    // Taken after the game has opened its store, so files the game itself adds are part of both
    // listings.
    const std::vector<std::string> before = Entries();
    log_.clear();

    FileStore reader(File(), StoreAccess::kReadOnly);
    bool told = false;
    reader.SetProblemHandler([&told](const std::string&) { told = true; });
    // The value changes in the reader's memory only: it reads back 9 while the file keeps its
    // bytes. That is no failure to save, so the handler stays silent.
    reader.SetInt("hands_played", 9);
    EXPECT_EQ(reader.GetInt("hands_played", 0), 9);
    EXPECT_FALSE(told);
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(Read(File()), row.bytes);
    // Must hold before log_[0] is read below.
    ASSERT_EQ(log_.size(), row.lines);
    if (row.lines) {
      EXPECT_NE(log_[0].find("left as it is"), std::string::npos) << log_[0];
    }
  }
}

}  // namespace
