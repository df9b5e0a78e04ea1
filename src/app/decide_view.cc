/*
 * Turns one JSON question about a hand into the computer seat's view of the game, and turns a
 * chosen action back into JSON. The fields are read and checked one by one first; then the offered
 * card and the hand's size settle the phase, the view is filled in, and a last pass compares hand,
 * pile, stock and taken cards with each other. Reading stops at the first fault, with a message
 * naming the field or card. An absent optional field leaves the default its variable already had,
 * so those defaults are part of the input format.
 */
#include "app/decide_view.h"

#include <array>
#include <climits>
#include <vector>

#include "app/line_answers.h"
#include "cards/card_mask.h"
#include "cards/card_text.h"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

constexpr int32_t kOtherHand = 10;
// Runs parallel to kSeatNames: entry i of both is the same seat, so the two must be reordered
// together.
constexpr int32_t kSeatOf[] = {model::kComputer, model::kHuman};
constexpr const char* kSeatNames[] = {"computer", "human"};

using model::IdOf;

// Searches the deck for the id, as messages and answers need a card's text while the view holds
// ids only.
std::string NameOf(Deck& deck, model::CardId id) {
  for (const Card& card : deck.Cards()) {
    if (IdOf(card) == id) return CardName(card);
  }
  return "?";
}

// The cards of the list at `where` (for messages: "history.pile"), distinct, appended in order.
bool ReadCardList(Deck& deck, const Json& list, const std::string& where,
                  std::vector<model::CardId>& cards, std::string& error) {
  if (!list.is_array()) {
    error = "field \"" + where + "\" must be a list of cards, not " + ShownValue(list);
    return false;
  }
  // One bit per card already read, so a repeat is caught here. Later the lists become masks, where
  // a duplicate would vanish and the hand's size would no longer match its cards.
  CardMask seen = 0;
  for (const Json& entry : list) {
    if (!entry.is_string()) {
      error = "field \"" + where + "\" holds " + ShownValue(entry) + ", which is not a card";
      return false;
    }
    const Card* card = ParseCard(deck, entry.get_ref<const std::string&>(), error);
    if (card == nullptr) {
      // ParseCard has put its reason in `error`; the field's name is added in front of it.
      error = "field \"" + where + "\": " + error;
      return false;
    }
    if (seen & cardmask::Bit(IdOf(*card))) {
      error = "field \"" + where + "\" holds " + CardName(*card) + " twice";
      return false;
    }
    seen |= cardmask::Bit(IdOf(*card));
    cards.push_back(IdOf(*card));
  }
  return true;
}

CardMask MaskOf(const std::vector<model::CardId>& cards) {
  CardMask mask = 0;
  for (const model::CardId id : cards) mask |= cardmask::Bit(id);
  return mask;
}

// The object at `object[name]`, or an empty one when absent; false when it is there but no object.
bool ReadPart(const Json& object, const char* name, const std::string& where, Json& part,
              std::string& error) {
  const auto it = object.find(name);
  // An explicit null is not an absent field: it is copied as null and refused below.
  part = it == object.end() ? Json::object() : *it;
  if (part.is_object()) return true;
  error = "field \"" + where + name + "\" must be an object, not " + ShownValue(part);
  return false;
}

// Leaves `value` alone when the field is absent. `where` is the path prefix used in messages, with
// its final dot, such as "history.passedFirstCard.".
bool ReadBool(const Json& object, const char* name, const std::string& where, bool& value,
              std::string& error) {
  const auto it = object.find(name);
  if (it == object.end()) return true;
  if (!it->is_boolean()) {
    error = "field \"" + where + name + "\" must be true or false, not " + ShownValue(*it);
    return false;
  }
  value = it->get<bool>();
  return true;
}

bool ReadWhole(const Json& object, const char* name, const std::string& where, int32_t least,
               int32_t most, int32_t& value, std::string& error) {
  const auto it = object.find(name);
  if (it == object.end()) return true;
  // The range is compared as double, before the conversion to int32_t, so a number too big for 32
  // bits is refused instead of being cut down to one that seems to fit. 3.0 is refused as well,
  // since JSON reads it as a float.
  if (!it->is_number_integer() || it->get<double>() < least || it->get<double>() > most) {
    error = "field \"" + where + name + "\" must be a whole number from " +
            std::to_string(least) + " to " + std::to_string(most) + ", not " + ShownValue(*it);
    return false;
  }
  value = it->get<int32_t>();
  return true;
}

// What the question tells of the play so far. `pileGiven` keeps an empty pile that was stated
// apart from one left out, and -1 does the same for the stock, where 0 is a real count.
struct History {
  std::vector<model::CardId> pile;
  bool pileGiven = false;
  std::array<std::vector<model::CardId>, model::kSeats> took;  // by seat
  std::array<bool, model::kSeats> passed{};
  int32_t stockCount = -1;  // -1: not given
  std::array<int32_t, model::kSeats> scores{};
};

// Reads the optional "history" object. Its parts are keyed by seat name in the JSON but stored by
// seat index; with no history at all, every default of History stands.
bool ReadHistory(Deck& deck, const Json& object, History& history, std::string& error) {
  Json h;
  if (!ReadPart(object, "history", "", h, error)) return false;
  if (const auto pile = h.find("pile"); pile != h.end()) {
    history.pileGiven = true;
    if (!ReadCardList(deck, *pile, "history.pile", history.pile, error)) return false;
  }
  Json took, passed, scores;
  if (!ReadPart(h, "tookFromPile", "history.", took, error) ||
      !ReadPart(h, "passedFirstCard", "history.", passed, error) ||
      !ReadPart(h, "scores", "history.", scores, error) ||
      !ReadWhole(h, "stockCount", "history.", 0, model::kDeckSize, history.stockCount, error))
    return false;
  for (size_t i = 0; i < 2; ++i) {
    const auto seat = static_cast<size_t>(kSeatOf[i]);
    const char* name = kSeatNames[i];
    if (const auto list = took.find(name); list != took.end() &&
        !ReadCardList(deck, *list, std::string("history.tookFromPile.") + name, history.took[seat],
                      error))
      return false;
    if (!ReadBool(passed, name, "history.passedFirstCard.", history.passed[seat], error) ||
        !ReadWhole(scores, name, "history.scores.", 0, INT32_MAX, history.scores[seat], error))
      return false;
  }
  return true;
}

// The optional card at `object[name]`: kNoCard when absent or null.
bool ReadOptionalCard(Deck& deck, const Json& object, const char* name, model::CardId& id,
                      std::string& error) {
  id = model::kNoCard;
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = std::string("field \"") + name + "\" must be a card or null, not " + ShownValue(*it);
    return false;
  }
  const Card* card = ParseCard(deck, it->get_ref<const std::string&>(), error);
  if (card == nullptr) {
    error = std::string("field \"") + name + "\": " + error;
    return false;
  }
  id = IdOf(*card);
  return true;
}

// The first card of `mask` the seat cannot account for, named, or "" when there is none.
std::string FirstOf(Deck& deck, CardMask mask) {
  // Lowest is asked only of a mask with a bit set. With several cards at fault, the message names
  // just the one with the lowest id.
  return mask == 0 ? "" : NameOf(deck, static_cast<model::CardId>(cardmask::Lowest(mask)));
}

// Whether the history agrees with the hand; `error` says how it does not.
bool Agrees(Deck& deck, const model::SeatView& v, int32_t handSize, std::string& error) {
  CardMask pile = 0;
  for (int32_t i = 0; i < v.pileSize; ++i) pile |= cardmask::Bit(v.pile[static_cast<size_t>(i)]);
  const size_t computer = model::kComputer, human = model::kHuman;
  if (const std::string twice = FirstOf(deck, v.own & pile); !twice.empty()) {
    error = twice + " is both in the hand and on the pile";
    return false;
  }
  // A draw with one card on the pile adds up as 10 + 1 + 31 + 10 = 52. A stock count worked out by
  // the caller fits by construction, so this can fail only for a count that was given.
  const int32_t total = handSize + v.pileSize + v.stockCount + kOtherHand;
  if (total != model::kDeckSize) {
    error = "the hand (" + std::to_string(handSize) + "), the pile (" +
            std::to_string(v.pileSize) + "), the stock (" + std::to_string(v.stockCount) +
            ") and the human's " + std::to_string(kOtherHand) + " cards make " +
            std::to_string(total) + ", not 52";
    return false;
  }
  // A card the computer took may since have been thrown, and then picked up by the human, so it
  // has three places to be: the hand, the pile or the human's taken cards.
  const CardMask nowhere = v.tookFromPile[computer] & ~(v.own | pile | v.tookFromPile[human]);
  if (const std::string card = FirstOf(deck, nowhere); !card.empty()) {
    error = "the computer took " + card + " from the pile, but it is neither in the hand, on the "
            "pile nor taken by the human";
    return false;
  }
  // The human may have thrown a taken card back for the computer to take. A card in both taken
  // lists may therefore be in the computer's hand; one that only the human took may not.
  const CardMask stolen = v.tookFromPile[human] & v.own & ~v.tookFromPile[computer];
  if (const std::string card = FirstOf(deck, stolen); !card.empty()) {
    error = "the human took " + card + " from the pile, but it is in the computer's hand";
    return false;
  }
  if (v.justTaken != model::kNoCard && !(v.tookFromPile[computer] & cardmask::Bit(v.justTaken))) {
    error = "\"justTaken\" " + NameOf(deck, v.justTaken) +
            " is not among the cards the computer took from the pile";
    return false;
  }
  return true;
}

}  // namespace

// Fills `question` for the computer to act on, or returns false with `error` set. The strength and
// some game fields are written before the later checks, so after a failure the question may be
// partly filled and must not be used.
bool ReadLevelQuestion(Deck& deck, const Json& object, LevelQuestion& question,
                       std::string& error) {
  const auto level = object.find("level");
  if (!level->is_string() ||
      !opponent::ParseStrength(level->get_ref<const std::string&>(), question.strength, error)) {
    error = "field \"level\": " + (level->is_string() ? error : "must be a name, not " +
                                                                    ShownValue(*level));
    return false;
  }
  const auto handField = object.find("hand");
  std::vector<model::CardId> hand;
  if (handField == object.end()) {
    error = "missing field \"hand\"";
    return false;
  }
  if (!ReadCardList(deck, *handField, "hand", hand, error)) return false;
  const auto handSize = static_cast<int32_t>(hand.size());
  model::CardId offered = model::kNoCard, justTaken = model::kNoCard;
  int32_t outCount = 0;
  History history;
  if (!ReadOptionalCard(deck, object, "offered", offered, error) ||
      !ReadOptionalCard(deck, object, "justTaken", justTaken, error) ||
      !ReadWhole(object, "outCount", "", 0, model::kDeckSize, outCount, error) ||
      !ReadWhole(object, "minOutCount", "", 0, model::kDeckSize, question.game.minOutCount, error) ||
      !ReadHistory(deck, object, history, error))
    return false;

  model::SeatView& v = question.view;
  // Clears whatever an earlier question left in the view; the code below sets only the fields it
  // knows.
  v = model::SeatView{};
  v.seat = v.toAct = model::kComputer;
  v.own = MaskOf(hand);
  v.otherCount = kOtherHand;
  // An offered card decides the phase before the hand's size does, since 10 cards fit both an
  // offer and a draw. Without an offer, 11 cards mean discard and 10 mean draw.
  if (offered != model::kNoCard) {
    v.phase = model::Phase::Offer;
    if (handSize != kOtherHand) {
      error = "a hand offered the face-up card holds 10 cards, not " + std::to_string(handSize);
      return false;
    }
    // A stated pile must be exactly the offered card, so a stated empty pile is refused too. A
    // pile left out is filled in below.
    if (history.pileGiven && (history.pile.size() != 1 || history.pile[0] != offered)) {
      error = "while \"offered\" " + NameOf(deck, offered) +
              " is the face-up card, the pile holds it alone";
      return false;
    }
    if (history.passed[model::kComputer]) {
      error = "the computer has passed on the face-up card already: it is offered it once";
      return false;
    }
    history.pile = {offered};
  } else if (handSize == kOtherHand + 1) {
    v.phase = model::Phase::Discard;
  } else if (handSize == kOtherHand) {
    v.phase = model::Phase::Draw;
  } else {
    error = "a hand holds 10 cards to draw or to be offered a card, or 11 to discard, not " +
            std::to_string(handSize);
    return false;
  }
  if (justTaken != model::kNoCard && v.phase != model::Phase::Discard) {
    error = "\"justTaken\" " + NameOf(deck, justTaken) + " needs a hand of 11, to discard from";
    return false;
  }
  if (justTaken != model::kNoCard && !(v.own & cardmask::Bit(justTaken))) {
    error = "\"justTaken\" " + NameOf(deck, justTaken) + " is not in the hand";
    return false;
  }
  // A question may give "justTaken" without a history, so the card is entered as taken here. A
  // list that already has cards is not extended: it must name the card itself, or Agrees refuses
  // it.
  if (justTaken != model::kNoCard && history.took[model::kComputer].empty())
    history.took[model::kComputer].push_back(justTaken);
  v.justTaken = justTaken;
  v.outCount[model::kComputer] = outCount;
  for (const model::CardId id : history.pile) v.pile[static_cast<size_t>(v.pileSize++)] = id;
  for (size_t seat = 0; seat < model::kSeats; ++seat) {
    v.tookFromPile[seat] = MaskOf(history.took[seat]);
    v.passedFirstCard[seat] = history.passed[seat];
  }
  // A missing stock count is what the other places leave over: 11 cards in hand and 1 on the pile
  // give 52 - 11 - 1 - 10 = 30.
  v.stockCount = history.stockCount >= 0
                     ? history.stockCount
                     : model::kDeckSize - handSize - v.pileSize - kOtherHand;
  // The face-up card both seats passed, still alone on the pile, stays there; an offered card, or
  // one the human just threw, may be taken.
  const bool bothPassed = v.passedFirstCard[0] && v.passedFirstCard[1];
  v.pileTakeable = v.pileSize > 0 && v.phase != model::Phase::Discard &&
                   !(bothPassed && v.pileSize == 1 && v.phase == model::Phase::Draw);
  // Only the human's pass is looked at: if both seats passed, the human counts as first, and if
  // neither did, the computer does.
  v.first = v.passedFirstCard[model::kHuman] ? model::kHuman : model::kComputer;
  question.game.scores = history.scores;
  // Comes last because it needs the finished view: the masks, the pile and the stock count, given
  // or worked out.
  return Agrees(deck, v, handSize, error);
}

// The names are indexed by the action's kind, so they must stay in the order of model::ActionKind.
// Only a discard carries its card; for the other kinds "card" is null.
Json ActionJson(Deck& deck, const model::Action& action) {
  static constexpr const char* kNames[] = {"takeOffer", "passOffer", "drawStock", "takePile",
                                           "discard",   "knock",     "gin",       "bigGin"};
  return {{"action", kNames[static_cast<size_t>(action.kind)]},
          {"card", action.kind == model::ActionKind::Discard ? Json(NameOf(deck, action.card))
                                                              : Json(nullptr)}};
}

}  // namespace app
