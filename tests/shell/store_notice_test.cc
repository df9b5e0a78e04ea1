// The notice that the record cannot be saved, as a player sees it over the screens: shown with
// the store's reason, above whatever the screen lays out, across a screen load, gone after a while,
// never in the way of a touch.
#include "ui/store_notice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/store.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

struct Problem {
  const char* name;
  // Makes the stores in `dir` and returns the one the game uses; `trigger` then makes it fail.
  std::function<engine::FileStore&(const fs::path& dir)> open;
  std::function<void(engine::FileStore&)> trigger;
  const char* reason;
};

class StoreNoticeTest : public ShellTest {
 protected:
  StoreNoticeTest() {
    dir = fs::temp_directory_path() / ("gin_store_notice_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    previousLog = engine::SetLogSink([](const std::string&) {});
  }
  ~StoreNoticeTest() override {
    engine::SetLogSink(previousLog);
    fs::remove_all(dir);
  }
  engine::Label* Line(const char* name) {
    engine::Node* panel = world().Canvas().Find("StoreNotice");
    return panel ? dynamic_cast<engine::Label*>(panel->Find(name)) : nullptr;
  }

  fs::path dir;
  engine::LogSink previousLog;
  std::unique_ptr<engine::FileStore> first, second;
};

TEST_F(StoreNoticeTest, TellsThePlayerWhyTheRecordCannotBeSavedOverEveryScreen) {
  world().RegisterScene("Next", [](engine::World& w) { BuildPlainScene(w, "Next"); });
  const Problem rows[] = {
      {"a save that fails",
       [this](const fs::path& d) -> engine::FileStore& {
         fs::create_directory(d / "store.txt.tmp");
         first = std::make_unique<engine::FileStore>(d / "store.txt");
         return *first;
       },
       [](engine::FileStore& store) { store.SetInt("hands_played", 1); }, "Is a directory."},
      {"another copy holds the record",
       [this](const fs::path& d) -> engine::FileStore& {
         first = std::make_unique<engine::FileStore>(d / "store.txt");
         second = std::make_unique<engine::FileStore>(d / "store.txt");
         return *second;
       },
       [](engine::FileStore&) {}, "Another copy of the game is using it."},
  };
  for (const Problem& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::FileStore& store = row.open(dir);
    BuildPlainScene(world(), "Here");
    StoreNotice& notice = StoreNotice::Watch(world(), store);
    Frames(1);
    row.trigger(store);
    ASSERT_NE(notice.Panel(), nullptr) << "shown as soon as the store reports";
    ASSERT_NE(Line("Title"), nullptr);
    EXPECT_EQ(Line("Title")->Text(), "Your record cannot be saved");
    EXPECT_EQ(Line("Reason")->Text(), row.reason);
    EXPECT_FALSE(notice.Panel()->CatchesTouches());

    // A screen loaded meanwhile lays its content and cover out after it: the notice stays on top.
    world().LoadScene("Next");
    Frames(2);
    ASSERT_NE(notice.Panel(), nullptr) << "kept across the screen load";
    const engine::Node& canvas = world().Canvas();
    EXPECT_EQ(canvas.Child(canvas.ChildCount() - 1), notice.Panel());

    host.RunFor(StoreNotice::kSeconds + 0.1);
    EXPECT_EQ(notice.Panel(), nullptr) << "gone after a while";
    EXPECT_EQ(world().Canvas().Find("StoreNotice"), nullptr);

    // The next row watches stores of its own.
    notice.Destroy();
    Frames(1);
    second.reset();
    first.reset();
  }
}

}  // namespace
}  // namespace shell_test
