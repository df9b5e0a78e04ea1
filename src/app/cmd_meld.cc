// `gin-rummy meld`: what the game sees in a hand. The cards on the command line, or one hand per
// line of standard input, are evaluated as one seat's hand and the arrangement is printed, one
// line per hand (with --json, one JSON object per line). A bad hand gets one message naming the
// bad token and its line, in place of its answer; the other lines are still answered, and the
// exit code is then 2.
#include <iostream>
#include <string>
#include <vector>

#include "app/command.h"
#include "app/line_answers.h"
#include "cards/card_text.h"
#include "cards/deck.h"
#include "cards/player.h"

namespace {

struct MeldOptions {
  std::vector<std::string> cards;
  bool json = false;
};

// Answers one hand; returns false when the hand was bad.
bool AnswerHand(Deck& deck, Player& seat, std::string_view line, const std::string& where,
                bool json, std::string& out) {
  std::string error;
  if (!ParseHand(deck, SplitTokens(line), seat.handCard, error)) {
    app::AppendError(where + ": " + error, json, out);
    return false;
  }
  seat.GetBestCardSorting(seat.handCard);
  if (json) {
    nlohmann::ordered_json answer;
    answer["groups"] = GroupsJson(seat.myCard);
    answer["deadwood"] = seat.curDeadwook;
    out += answer.dump();
  } else {
    out += ArrangementText(seat.myCard, seat.curDeadwook);
  }
  out += '\n';
  return true;
}

int RunMeld(const MeldOptions& options) {
  Deck deck;
  Player seat;
  if (options.cards.empty()) {
    return app::AnswerEachLine([&](const std::string& line, long number, std::string& out) {
      return AnswerHand(deck, seat, line, "line " + std::to_string(number), options.json, out);
    });
  }
  std::string line, out;
  for (const std::string& arg : options.cards) line += arg + ' ';
  const bool good = AnswerHand(deck, seat, line, "command line", options.json, out);
  std::cout << out << std::flush;
  return good ? 0 : 2;
}

const bool registered = app::RegisterCommand(
    "meld", "Show the melds and deadwood the game finds in a hand (cards as 5S TH AD KC)",
    [](CLI::App& command) -> app::CommandAction {
      auto options = std::make_shared<MeldOptions>();
      command.add_option("cards", options->cards,
                         "The hand, 1 to 11 cards; without cards, one hand per line of stdin");
      command.add_flag("--json", options->json, "One JSON object per hand");
      return [options] { return RunMeld(*options); };
    });

}  // namespace
