// `gin-rummy decide`: what the computer would do with a hand. Reads one JSON object a line from
// standard input,
//   {"hand":["2S",...],"justTaken":"KD","offered":"3H","AIScore":0,"AIMode":0,"outCount":3,
//    "minOutCount":3}
// evaluates the hand as the computer's seat and prints its arrangement and decisions, one line
// per input line (with --json as one JSON object). `justTaken` and `offered` may be null or
// absent. A line with a "level" (a name, a number 1..5 or a band, with an optional "history" of
// the hand: decide_view.h) is answered by that level from the computer's view alone, as
// {"level":"Expert","action":"discard","card":"9C"}. A bad line gets one message naming the bad
// field or token and its line, in place of its answer; the other lines are still answered, and
// the exit code is then 2. Each answer leaves before the next line is waited for.
#include <cstdint>
#include <string>
#include <vector>

#include "app/command.h"
#include "app/decide_view.h"
#include "app/line_answers.h"
#include "cards/card_text.h"
#include "cards/deck.h"
#include "cards/player.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int32_t kKnockLimit = 10;
// A level that draws on chance (the Expert's samples) is seeded alike for every question, so the
// same question always gets the same answer.
constexpr uint64_t kSeed = 1;

struct Question {
  Card* justTaken = nullptr;
  Card* offered = nullptr;
  // The fewest discards before the computer may knock, as the line gives it.
  int32_t minOutCount = 0;
};

// Reads `name` as a number into `value`; false with `error` set when missing or not a number
// (or, for `integer`, not a whole 32-bit number).
bool ReadNumber(const Json& object, const char* name, bool integer, double& value,
                std::string& error) {
  const auto it = object.find(name);
  if (it == object.end()) {
    error = std::string("missing field \"") + name + "\"";
    return false;
  }
  if (!it->is_number() || (integer && !it->is_number_integer())) {
    error = std::string("field \"") + name + "\" must be " + (integer ? "an integer" : "a number") +
            ", not " + app::ShownValue(*it);
    return false;
  }
  value = it->get<double>();
  if (integer && (value < INT32_MIN || value > INT32_MAX)) {
    error = std::string("field \"") + name + "\" is out of range: " + app::ShownValue(*it);
    return false;
  }
  return true;
}

// Reads an optional card field: absent or null gives nullptr.
bool ReadCard(Deck& deck, const Json& object, const char* name, Card*& card, std::string& error) {
  card = nullptr;
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = std::string("field \"") + name + "\" must be a card or null, not " + app::ShownValue(*it);
    return false;
  }
  card = ParseCard(deck, it->get_ref<const std::string&>(), error);
  if (card == nullptr) error = std::string("field \"") + name + "\": " + error;
  return card != nullptr;
}

// Sets up `seat` from one line's object; false with `error` set for a bad line.
bool ReadQuestion(Deck& deck, const Json& object, Player& seat, Question& question,
                  std::string& error) {
  const auto hand = object.find("hand");
  if (hand == object.end() || !hand->is_array()) {
    error = hand == object.end() ? "missing field \"hand\""
                                 : "field \"hand\" must be a list of cards, not " + app::ShownValue(*hand);
    return false;
  }
  std::vector<std::string_view> tokens;
  for (const Json& entry : *hand) {
    if (!entry.is_string()) {
      error = "field \"hand\" holds " + app::ShownValue(entry) + ", which is not a card";
      return false;
    }
    tokens.push_back(entry.get_ref<const std::string&>());
  }
  if (!ParseHand(deck, tokens, seat.handCard, error)) {
    error = "field \"hand\": " + error;
    return false;
  }
  double aiScore = 0, aiMode = 0, outCount = 0, minOutCount = 0;
  if (!ReadNumber(object, "AIScore", false, aiScore, error) ||
      !ReadNumber(object, "AIMode", false, aiMode, error) ||
      !ReadNumber(object, "outCount", true, outCount, error) ||
      !ReadNumber(object, "minOutCount", true, minOutCount, error) ||
      !ReadCard(deck, object, "justTaken", question.justTaken, error) ||
      !ReadCard(deck, object, "offered", question.offered, error)) {
    return false;
  }
  const auto holds = [&seat](const Card* card) {
    for (const Card* held : seat.handCard) {
      if (held == card) return true;
    }
    return false;
  };
  if (question.justTaken != nullptr && !holds(question.justTaken)) {
    error = "\"justTaken\" " + CardName(*question.justTaken) + " is not in the hand";
    return false;
  }
  if (question.offered != nullptr && holds(question.offered)) {
    error = "\"offered\" " + CardName(*question.offered) + " is already in the hand";
    return false;
  }
  seat.AIScore = static_cast<float>(aiScore);
  seat.AIMode = static_cast<float>(aiMode);
  seat.outCount = static_cast<int32_t>(outCount);
  question.minOutCount = static_cast<int32_t>(minOutCount);
  for (Card& card : deck.Cards()) card.isJustGet = false;
  if (question.justTaken != nullptr) question.justTaken->isJustGet = true;
  return true;
}

std::string YesNo(bool yes) { return yes ? "yes" : "no"; }

// What a level would do with the question: its action, chosen from the computer's view alone.
bool AnswerLevel(Deck& deck, const Json& object, bool json, std::string& out, std::string& error) {
  app::LevelQuestion question;
  if (!app::ReadLevelQuestion(deck, object, question, error)) return false;
  const model::Action action = opponent::Choose(question.view, question.game, question.strength,
                                                kSeed);
  Json answer = app::ActionJson(deck, action);
  if (json) {
    Json shown{{"level", opponent::StrengthName(question.strength)}};
    shown.update(answer);
    out += shown.dump();
  } else {
    out += opponent::StrengthName(question.strength) + ": " +
           answer["action"].get<std::string>() +
           (answer["card"].is_null() ? "" : " " + answer["card"].get<std::string>());
  }
  out += '\n';
  return true;
}

// Answers one line; returns false when the line was bad.
bool AnswerLine(Deck& deck, Player& seat, std::string_view line, long number, bool json,
                std::string& out) {
  Question question;
  std::string error;
  const Json object = app::ParseJsonObjectLine(line, error);
  const bool good = !object.is_discarded() &&
                    (object.contains("level") ? AnswerLevel(deck, object, json, out, error)
                                              : ReadQuestion(deck, object, seat, question, error));
  if (!good) {
    app::AppendError("line " + std::to_string(number) + ": " + error, json, out);
    return false;
  }
  if (object.contains("level")) return true;
  seat.GetBestCardSorting(seat.handCard);
  const Card* outCard = seat.GetOutCard();
  if (json) {
    Json answer;
    answer["groups"] = GroupsJson(seat.myCard);
    answer["deadwood"] = seat.curDeadwook;
    answer["canBigGin"] = seat.CanBigGin();
    answer["canGin"] = seat.CanGin();
    answer["canKnock"] = seat.CanKnock(kKnockLimit);
    answer["needKnock"] = seat.NeedKnock(kKnockLimit, question.minOutCount);
    answer["outCard"] = CardJson(outCard);
    answer["needPass"] =
        question.offered == nullptr ? Json(nullptr) : Json(seat.NeedPass(question.offered));
    out += answer.dump();
  } else {
    out += ArrangementText(seat.myCard, seat.curDeadwook) + "; big gin " +
           YesNo(seat.CanBigGin()) + ", gin " + YesNo(seat.CanGin()) + ", knock " +
           YesNo(seat.CanKnock(kKnockLimit)) + ", wants to knock " +
           YesNo(seat.NeedKnock(kKnockLimit, question.minOutCount)) + "; discards " +
           (outCard == nullptr ? std::string("nothing") : CardName(*outCard));
    if (question.offered != nullptr) {
      out += "; " + std::string(seat.NeedPass(question.offered) ? "passes on " : "takes ") +
             CardName(*question.offered);
    }
  }
  out += '\n';
  return true;
}

int RunDecide(bool json) {
  Deck deck;
  Player seat;
  seat.id = 1;
  return app::AnswerEachLine([&](const std::string& line, long number, std::string& out) {
    return AnswerLine(deck, seat, line, number, json, out);
  });
}

const bool registered = app::RegisterCommand(
    "decide", "Show what the computer would do with a hand (one JSON object a line on stdin)",
    [](CLI::App& command) -> app::CommandAction {
      auto json = std::make_shared<bool>(false);
      command.add_flag("--json", *json, "One JSON object per answer");
      return [json] { return RunDecide(*json); };
    });

}  // namespace
