// `gin-rummy showdown`: what the table would show if a seat knocked now. Reads one JSON object a
// line from standard input,
//   {"knocker":[11 cards],"defender":[10 cards]}
// and goes through the showdown as the table does: the knocker discards its biggest deadwood card
// (none when its eleven cards are all melded), both hands are evaluated, the knocker's melds take
// what they can of the defender's deadwood, and when any card fits the defender's deadwood loses
// those cards; after a gin or a big gin nothing is laid off. With --json the answer is one JSON
// object a line,
//   {"discard":"QD","knockerGroups":[...],"knockerDeadwood":8,"defenderGroups":[...],
//    "defenderDeadwood":29,"layoff":[[],["9S","TS"]],"defenderGroupsAfter":[...],
//    "defenderDeadwoodAfter":10}
// with groups as `meld` prints them and one lay-off list per meld of the knocker; without it, one
// readable line. A bad line gets one message naming the bad field or card and its line, in place
// of its answer; the other lines are still answered, and the exit code is then 2.
#include <string>
#include <vector>

#include "app/command.h"
#include "app/line_answers.h"
#include "cards/card_text.h"
#include "cards/deck.h"
#include "cards/player.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kKnockerCards = 11;
constexpr size_t kDefenderCards = 10;

// Reads the hand under `name`, exactly `count` cards, into `seat`; false with `error` set.
bool ReadHand(Deck& deck, const Json& object, const char* name, size_t count, Player& seat,
              std::string& error) {
  const std::string field = std::string("field \"") + name + "\"";
  const auto hand = object.find(name);
  if (hand == object.end()) {
    error = "missing " + field;
    return false;
  }
  if (!hand->is_array()) {
    error = field + " must be a list of cards, not " + app::ShownValue(*hand);
    return false;
  }
  if (hand->size() != count) {
    error = field + " must hold " + std::to_string(count) + " cards, not " +
            std::to_string(hand->size());
    return false;
  }
  std::vector<std::string_view> tokens;
  for (const Json& entry : *hand) {
    if (!entry.is_string()) {
      error = field + " holds " + app::ShownValue(entry) + ", which is not a card";
      return false;
    }
    tokens.push_back(entry.get_ref<const std::string&>());
  }
  seat.Reset();
  if (!ParseHand(deck, tokens, seat.handCard, error)) {
    error = field + ": " + error;
    return false;
  }
  return true;
}

bool ReadDeal(Deck& deck, std::string_view line, Player& knocker, Player& defender,
              std::string& error) {
  const Json object = app::ParseJsonObjectLine(line, error);
  if (object.is_discarded()) return false;
  if (!ReadHand(deck, object, "knocker", kKnockerCards, knocker, error) ||
      !ReadHand(deck, object, "defender", kDefenderCards, defender, error)) {
    return false;
  }
  for (const Card* card : defender.handCard) {
    for (const Card* held : knocker.handCard) {
      if (held == card) {
        error = "card " + CardName(*card) + " is in both hands";
        return false;
      }
    }
  }
  return true;
}

struct Showdown {
  const Card* discard = nullptr;
  std::vector<std::vector<Card*>> knockerGroups, defenderGroups, layoff;
  int32_t knockerDeadwood = 0, defenderDeadwood = 0;
};

Showdown Play(Player& knocker, Player& defender) {
  Showdown result;
  knocker.GetBestCardSorting(knocker.handCard);
  // Eleven melded cards end the hand with no discard.
  if (knocker.curDeadwook > 0) {
    Card* discard = knocker.GetBiggestDeadwook();
    knocker.Discard(discard);
    result.discard = discard;
  }
  result.knockerGroups = knocker.myCard;
  result.knockerDeadwood = knocker.curDeadwook;
  defender.GetBestCardSorting(defender.handCard);
  result.defenderGroups = defender.myCard;
  result.defenderDeadwood = defender.curDeadwook;
  // A knocker left with no deadwood went gin or big gin, which allow no lay-off: every meld's
  // list stays empty, as the table lays nothing off then.
  const bool gin = knocker.curDeadwook == 0;
  result.layoff = knocker.CheckLayOff(gin ? std::vector<Card*>{} : defender.GetDeadwoodCard());
  for (const std::vector<Card*>& entry : result.layoff) {
    if (!entry.empty()) {
      defender.RemoveDeadwood(result.layoff);
      break;
    }
  }
  return result;
}

std::string Answer(const Showdown& s, const Player& defender, bool json) {
  if (json) {
    Json answer;
    answer["discard"] = CardJson(s.discard);
    answer["knockerGroups"] = GroupsJson(s.knockerGroups);
    answer["knockerDeadwood"] = s.knockerDeadwood;
    answer["defenderGroups"] = GroupsJson(s.defenderGroups);
    answer["defenderDeadwood"] = s.defenderDeadwood;
    answer["layoff"] = GroupsJson(s.layoff);
    answer["defenderGroupsAfter"] = GroupsJson(defender.myCard);
    answer["defenderDeadwoodAfter"] = defender.curDeadwook;
    return answer.dump();
  }
  std::string layoff;
  for (const std::vector<Card*>& entry : s.layoff) layoff += " [" + GroupText(entry) + "]";
  return "discard " + (s.discard == nullptr ? std::string("none") : CardName(*s.discard)) +
         "; knocker " + ArrangementText(s.knockerGroups, s.knockerDeadwood) + "; defender " +
         ArrangementText(s.defenderGroups, s.defenderDeadwood) + "; lay-off" +
         (layoff.empty() ? " none" : layoff) + "; defender after " +
         ArrangementText(defender.myCard, defender.curDeadwook);
}

int RunShowdown(bool json) {
  Deck deck;
  // The seat indices only choose how the hands would be shown; the evaluation is the same.
  Player knocker, defender;
  knocker.id = 0;
  defender.id = 1;
  return app::AnswerEachLine([&](const std::string& line, long number, std::string& out) {
    std::string error;
    if (!ReadDeal(deck, line, knocker, defender, error)) {
      app::AppendError("line " + std::to_string(number) + ": " + error, json, out);
      return false;
    }
    out += Answer(Play(knocker, defender), defender, json) + '\n';
    return true;
  });
}

const bool registered = app::RegisterCommand(
    "showdown",
    "Show the showdown if a seat knocked now: one {\"knocker\":[11 cards],\"defender\":[10 "
    "cards]} per line of stdin",
    [](CLI::App& command) -> app::CommandAction {
      auto json = std::make_shared<bool>(false);
      command.add_flag("--json", *json, "One JSON object per line");
      return [json] { return RunShowdown(*json); };
    });

}  // namespace
