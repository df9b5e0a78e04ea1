// Intent: play whole games on the headless host through the real game screen (its content,
// controller, indicators, score sheet and dialogs, as `gin-rummy play` builds them) with the
// human's seat played by the autoplayer, as fast as the machine allows, checking the table after
// every step.
//
// Rules kept:
// - Time jumps straight to the next due step of the game (a delayed call or a routine wait); a
//   frame of ordinary length runs only while the autoplayer feeds a touch. The game's own
//   timeline is kept exactly; motions that end between two steps end inside the jump.
// - After every frame the table is checked (every card in one place, hand sizes); after every
//   hand the sheet's entry must equal the points the table gave and the game points must add up.
//   The run stops at the first fault and names it.
// - A hand counts when the sheet lists it, a game when the sheet stores it as played.
// - The flow must never stick: nothing due with no move to make, a move the seat cannot make, or
//   ten minutes of game time without a hand ending are faults.
// - The run uses the store `Setting` is bound to, and the host and services it is given: the
//   caller makes the services on the host's world (the game's own, started as a real game starts
//   them, or a test's scripted doubles).
// - Asked to stop, a run stops at the end of the hand under way and reports what it played.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "opponent/opponent.h"
#include "services/service_settings.h"
#include "table/services.h"
#include "ui/screen_services.h"

namespace engine {
class HeadlessHost;
}

struct SimSummary {
  int games = 0;
  int hands = 0;
  std::array<int, 2> gameWins{};  // by seat
  std::array<int, 2> handWins{};
  int drawnGames = 0;
  int drawnHands = 0;
  int gins = 0;
  int bigGins = 0;
  int undercuts = 0;
  int knocks = 0;
  int64_t knockDeadwood = 0;  // the knockers' deadwood summed over all knocks
  double gameSeconds = 0;
  long frames = 0;
  // Folds every hand's winner, points and kind, so a change that alters play shows at once.
  uint64_t checksum = 14695981039346656037ull;
  // The first fault, empty when none; a run stops at it.
  std::string violation;

  double AverageKnockDeadwood() const {
    return knocks == 0 ? 0.0 : static_cast<double>(knockDeadwood) / knocks;
  }
};

struct SimOptions {
  int games = 1;
  // How the human's seat and the computer's play; unset leaves the game's own choice (the
  // human's seat at the weakest band, the computer's from the settings and the stored record).
  std::optional<opponent::Strength> human;
  std::optional<opponent::Strength> computer;
  // What the table is handed between hands; each must be set and outlive the call (the
  // run with the game services sets all but `settings`).
  TableServices services;
  // What the game screen is handed: with the run's advert manager it starts the next advert's
  // interval when one closes, as in a real game.
  ScreenServices screens;
  // Where every event goes as JSON lines; none when null.
  std::ostream* trace = nullptr;
  // Called after every hand with the summary so far.
  std::function<void(const SimSummary&)> onHand;
  // Called once the table is set up, with what it was handed (to see the rules it plays by).
  std::function<void(const TableServices&)> onTable;
  // Asked after every hand; true ends the run there.
  std::function<bool()> stopAfterHand;
};

SimSummary RunTableSim(engine::HeadlessHost& host, const SimOptions& options);

// The run with the game's own services, started as a real game starts them (their adverts spaced
// by game time), reading their settings from `folders` and keeping the analytics in its data
// folder; `options.services` and the screens' advert manager are set here. Warnings of the run
// show on standard error.
SimSummary RunTableSimWithGameServices(const SimOptions& options, const ServiceFolders& folders);
