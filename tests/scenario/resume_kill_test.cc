// A game killed in the middle of a hand, as a phone kills an app in the background: a child
// process plays into the game's file and is killed at a move, with no close of any kind; the next
// start reads the file as the game does, the start menu offers "Continue your game?" at once, and
// Continue takes the hand up at the move it was killed at.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_file.h"
#include "engine/headless_host.h"
#include "engine/random.h"
#include "scenario_play.h"
#include "scratch_folder.h"
#include "scripted_services.h"
#include "shell/shell_screens.h"
#include "shell/start_scene.h"
#include "table/autoplayer.h"
#include "table/kept_game.h"
#include "table_rig.h"
#include "ui/dialog.h"

namespace {

namespace fs = std::filesystem;

// What the killed game showed when it stopped, sent up the pipe.
struct Stood {
  int32_t moves = -1;
  int32_t phase = -1;
  int32_t toAct = -1;
  int32_t stock = -1;
  int32_t pile = -1;
  CardMask hands[2] = {};
  int32_t scores[2] = {};

  // The table, and the count of moves of its hand kept in `store`.
  static Stood Of(const GameDesk& desk, const engine::Store& store) {
    SavedGame game;
    model::Hand read;
    const model::Hand& hand = desk.hand();
    return {ReadSavedGame(store, game, read) ? static_cast<int32_t>(game.moves.size()) : -1,
            static_cast<int32_t>(hand.phase()),
            hand.toAct(),
            hand.stockCount(),
            hand.pileSize(),
            {hand.handOf(0), hand.handOf(1)},
            {desk.Score(0), desk.Score(1)}};
  }
};

// Plays a game into `file` with the autoplayer in the human's seat, into its second hand, until
// `moves` moves of that hand are kept; tells `report` how the table stands, then waits to be
// killed.
[[noreturn]] void PlayUntilKilled(const fs::path& file, int32_t moves, int report) {
  std::unique_ptr<engine::FileStore> store = app::OpenGameStore(file);
  engine::Seed(5);
  TableRig rig;
  rig.desk.KeepGameIn(store.get());
  rig.StartGame();
  AutoPlayer player(rig.host.GetWorld(), rig.desk, rig.table.controls);
  PlayOn(rig, player, [&] {
    return rig.desk.PlayCount() >= 2 && Stood::Of(rig.desk, *store).moves >= moves &&
           rig.desk.hand().phase() != model::Phase::Ended;
  });
  if (::testing::Test::HasFailure()) ::_exit(3);
  const Stood stood = Stood::Of(rig.desk, *store);
  if (::write(report, &stood, sizeof stood) != sizeof stood) ::_exit(4);
  for (;;) ::pause();
}

// Kills the child playing into `file` once it stands at its `moves`th move; how it stood.
Stood KillAtMove(const fs::path& file, int32_t moves) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    PlayUntilKilled(file, moves, pipeEnds[1]);
  }
  ::close(pipeEnds[1]);
  Stood stood;
  if (::read(pipeEnds[0], &stood, sizeof stood) != static_cast<ssize_t>(sizeof stood)) stood = {};
  ::close(pipeEnds[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
  return stood;
}

// The run's first start menu on `kept`, answered with Continue; true when it offered the game at
// once and Continue asked for the game screen.
bool ContinuedFromTheMenu(KeptGame& kept) {
  engine::HeadlessHost host;
  RecordingAnalytics analytics;
  shell::ShellOptions options;
  options.analytics = &analytics;
  options.kept = &kept;
  shell::RegisterShellScreens(host.GetWorld(), options);
  bool gameScreen = false;
  host.GetWorld().RegisterScene("GameScene", [&](engine::World&) { gameScreen = true; });
  host.GetWorld().LoadScene("StartScene");
  host.Step(20);
  StartScene& menu = *host.GetWorld().Canvas().FindKind<StartScene>();
  if (!menu.continueDlg->IsDialogShow()) return false;
  host.Press(*static_cast<engine::Button*>(menu.continueDlg->content->FindDeep("btnYes")));
  host.Step(30);
  return gameScreen && kept.resumeNext;
}

TEST(KilledGame, IsOfferedAtTheNextStartAndGoesOnFromTheMoveItWasKilledAt) {
  const ScratchFolder folder("gin_killed_game");
  const fs::path file = folder.path / app::kGameFile;
  const Stood killed = KillAtMove(file, 5);
  ASSERT_EQ(killed.moves, 5) << "the child never reported";

  std::unique_ptr<engine::FileStore> store = app::OpenGameStore(file);
  KeptGame kept{store.get()};
  ASSERT_TRUE(ContinuedFromTheMenu(kept));
  TableRig rig;
  rig.Scene().kept = &kept;
  rig.desk.KeepGameIn(store.get());
  ASSERT_TRUE(
      rig.RunUntil([&] { return rig.TimeOf({{"event", "call"}, {"name", "Resume"}}) >= 0; }, 1));
  EXPECT_EQ(rig.TimeOf({{"event", "call"}, {"name", "GameBegin"}}), -1);
  const Stood resumed = Stood::Of(rig.desk, *store);
  EXPECT_EQ(resumed.moves, killed.moves);
  EXPECT_EQ(resumed.phase, killed.phase);
  EXPECT_EQ(resumed.toAct, killed.toAct);
  EXPECT_EQ(resumed.stock, killed.stock);
  EXPECT_EQ(resumed.pile, killed.pile);
  for (int seat = 0; seat < 2; ++seat) {
    EXPECT_EQ(resumed.hands[seat], killed.hands[seat]) << "seat " << seat;
    EXPECT_EQ(resumed.scores[seat], killed.scores[seat]) << "seat " << seat;
  }

  // And it goes on: the hand is played to its end and the next is dealt, kept as it goes.
  AutoPlayer player(rig.host.GetWorld(), rig.desk, rig.table.controls);
  PlayOn(rig, player, [&] { return rig.table.sheet->handsRecorded > 0; });
  EXPECT_TRUE(kept.CanContinue());
}

}  // namespace
