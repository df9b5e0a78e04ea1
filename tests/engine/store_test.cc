/*
 * Writes settings through one FileStore and reads them back through a second one on the same path,
 * so a value passes only by going through the file. The cases of damaged or empty stores put raw
 * bytes on disk first and then open a store on them. Messages from the store gather in the
 * fixture's log_, whose size is part of the result: quiet paths must leave it empty, and a file
 * set aside must add one line.
 */
#include "engine/store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "store_fixture.h"

namespace {

using engine::FileStore;
using store_test::StoreTest;
namespace fs = std::filesystem;

TEST_F(StoreTest, MissingFileGivesDefaultsSilently) {
  FileStore store(File());
  EXPECT_EQ(store.GetInt("games_played", 0), 0);
  EXPECT_EQ(store.GetInt("is_music_on", 1), 1);
  EXPECT_FALSE(store.HasKey("games_played"));
  EXPECT_TRUE(log_.empty());
}

TEST_F(StoreTest, ValuesPersistAcrossTwoProcesses) {
  // The child has its own copy of memory, so its values can reach the parent only through the
  // file. It leaves by _exit, which skips the store's destructor, so each SetInt must have written
  // its value by itself.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first run of the game: plays, writes, exits without any clean-up.
    FileStore store(File());
    store.SetInt("games_played", 5);
    store.SetInt("games_won", 3);
    // The lowest int is spelled as a subtraction because 2147483648 doesn't fit an int, so
    // negating that literal would give a wider type.
    store.SetInt("lowest", -2147483647 - 1);
    store.SetInt("highest", 2147483647);
    ::_exit(0);
  }
  int status = 0;
  // Waiting here puts the parent's read after the child's last write.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  FileStore store(File());
  EXPECT_EQ(store.GetInt("games_played", 0), 5);
  EXPECT_EQ(store.GetInt("games_won", 0), 3);
  EXPECT_EQ(store.GetInt("lowest", 0), -2147483647 - 1);
  EXPECT_EQ(store.GetInt("highest", 0), 2147483647);
  EXPECT_EQ(store.GetInt("never_written", 7), 7);
  EXPECT_TRUE(log_.empty());
}

TEST_F(StoreTest, EveryWriteReplacesTheFileWhole) {
  {
    FileStore a(File());
    a.SetInt("hands_played", 1);
    a.SetInt("hands_played", 2);
  }
  {
    FileStore b(File());
    EXPECT_EQ(b.GetInt("hands_played", 0), 2);
    b.SetInt("zero_is_a_value", 0);
  }
  FileStore c(File());
  // GetInt with a default of 0 couldn't tell a stored 0 from a missing key, so the key itself is
  // asked for.
  EXPECT_TRUE(c.HasKey("zero_is_a_value"));
  // No temporary file is left behind (only the lock), and the file is the documented text.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"settings.txt", "settings.txt.lock"}));
  EXPECT_EQ(Read(File()), "gin-store 1\nhands_played 2\nzero_is_a_value 0\nend\n");
}

TEST_F(StoreTest, AStoreWithNoKeysIsStillAValidFile) {
  Write("gin-store 1\nend\n");
  FileStore store(File());
  EXPECT_TRUE(store.Values().empty());
  EXPECT_TRUE(log_.empty());
}

TEST_F(StoreTest, UnreadableFilesAreSetAsideWithOneLogLine) {
  struct Row {
    const char* name;
    std::string bytes;
  };
  // The binary row gives its length, 12 header bytes plus 4 raw ones, because its NUL would
  // otherwise end the string. The two int32 rows lie just one outside the range.
  const std::vector<Row> rows = {
      {"empty", ""},
      {"truncated", "gin-store 1\ngames_played 5\ngames_w"},
      {"no end line", "gin-store 1\ngames_played 5\n"},
      {"binary", std::string("gin-store 1\n\0\x01\xff\xfe", 16) + "end\n"},
      {"no header", "games_played 5\nend\n"},
      {"above int32", "gin-store 1\ngames_played 2147483648\nend\n"},
      {"below int32", "gin-store 1\ngames_played -2147483649\nend\n"},
      {"not an integer", "gin-store 1\ngames_played five\nend\n"},
      {"a fraction", "gin-store 1\ngames_played 1.5\nend\n"},
      {"no value", "gin-store 1\ngames_played\nend\n"},
      {"text after the end", "gin-store 1\nend\ngames_played 5\n"},
      {"huge", "gin-store 1\n" + std::string(1024 * 1024 + 10, 'x') + "\nend\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Emptying the folder for each row makes the set-aside copy number 1 again and keeps the
    // listing to this row's files.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    log_.clear();
    Write(r.bytes);

    auto store = std::make_unique<FileStore>(File());
    EXPECT_EQ(store->GetInt("games_played", 0), 0) << "defaults are used";
    // This must stop the test on failure, since the next lines index log_[0].
    ASSERT_EQ(log_.size(), 1u) << "exactly one clear line";
    EXPECT_NE(log_[0].find("settings.txt"), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find("defaults used"), std::string::npos) << log_[0];
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"settings.txt.corrupt-1", "settings.txt.lock"}));
    EXPECT_EQ(Read(dir_ / "settings.txt.corrupt-1"), r.bytes) << "kept as it was";

    // The game goes on, and its next write makes a good file again.
    store->SetInt("games_played", 1);
    // The first store is gone before the next opens, so the value 1 comes from the rewritten file.
    store.reset();
    FileStore again(File());
    EXPECT_EQ(again.GetInt("games_played", 0), 1);
    EXPECT_EQ(log_.size(), 1u);
  }
}

TEST_F(StoreTest, ASecondCorruptFileDoesNotOverwriteTheFirst) {
  Write("garbage");
  { FileStore first(File()); }
  Write("more garbage");
  { FileStore second(File()); }
  EXPECT_EQ(Read(dir_ / "settings.txt.corrupt-1"), "garbage");
  EXPECT_EQ(Read(dir_ / "settings.txt.corrupt-2"), "more garbage");
  EXPECT_EQ(log_.size(), 2u);
}

TEST_F(StoreTest, KeysThatCannotBeWrittenStayInMemoryOnly) {
  FileStore store(File());
  // A space parts key from value in the file's lines, so this key has no written form.
  store.SetInt("bad key", 3);
  EXPECT_EQ(store.GetInt("bad key", 0), 3);
  ASSERT_EQ(log_.size(), 1u);
  store.SetInt("good_key", 4);
  FileStore reread(File(), engine::StoreAccess::kReadOnly);
  EXPECT_FALSE(reread.HasKey("bad key"));
  EXPECT_EQ(reread.GetInt("good_key", 0), 4);
}

TEST_F(StoreTest, MissingFolderIsCreatedOnFirstWrite) {
  fs::path nested = dir_ / "pref" / "gin" / "settings.txt";
  {
    FileStore store(nested);
    store.SetInt("is_sound_on", 0);
  }
  FileStore reread(nested);
  // The default is 1, so reading 0 proves that the file was found in the new folders.
  EXPECT_EQ(reread.GetInt("is_sound_on", 1), 0);
}

}  // namespace
