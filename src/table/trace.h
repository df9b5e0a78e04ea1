// Intent: write what the table does as one JSON line per event, in the order it happens, each
// stamped with the game time, so a player can attach a game to a bug report and a timeline can be
// checked without reading code.
//
// Rules kept:
// - Every line is an object that begins {"t":<game seconds, three decimals>,"event":<kind>, then
//   the event's fields. Kinds: "call" (a scheduled step or routine step when it runs, with "seat"
//   where it has one), "input" (a control or card handler reached), "sound", "card" (an
//   operation on a card's view), "badge", "banner", "hand" (a scored hand), "screen" and "SetAI"
//   (the computer's strength for the game beginning: its level, and for Adaptive its band).
// - Card operations are seen through a view that records and forwards (`WatchCards`); the watch
//   is taken off again when the returned `CardWatches` goes, and never leaves a card without its
//   own view. Whoever owns the cards owns their watches (see table_trace.h).
// - The trace only observes: it changes nothing of the game, and the game runs the same without.
// - One trace may serve a whole run: each game screen handed it attaches its table to it while
//   it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "opponent/opponent.h"

class Card;
class CardView;
namespace engine {
class Clock;
class Node;
class Scheduler;
}  // namespace engine

class Trace {
 public:
  Trace(std::ostream& out, const engine::Clock& clock);
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  // seat -2 writes no seat.
  void Call(const char* name, int32_t seat = -2);
  void Input(const char* name, const Card* card);
  void Sound(const std::string& name);
  void Badge(int32_t seat, int32_t action);
  void Banner(const char* name);
  void Hand(int32_t winner, int32_t points, int32_t bouns);
  void Screen(const std::string& name);
  void SetAI(const opponent::Strength& strength);

  class CardWatch;
  // The recording views in front of a set of cards; taken off when this goes.
  class CardWatches {
   public:
    CardWatches();
    CardWatches(CardWatches&&) noexcept;
    CardWatches& operator=(CardWatches&&) noexcept;
    ~CardWatches();

   private:
    friend class Trace;
    std::vector<std::unique_ptr<CardWatch>> watches_;
  };
  // Puts a recording view in front of each card's view.
  [[nodiscard]] CardWatches WatchCards(const std::vector<Card*>& cards);
  // Records the delayed calls of every owner but `skip` (the table traces its own, with seats)
  // until `StopObserving`.
  void ObserveScheduler(engine::Scheduler& scheduler, const engine::Node* skip);
  void StopObserving();

  // One line being written.
  class Line {
   public:
    Line& Field(const char* key, const std::string& value);
    Line& Field(const char* key, const char* value) { return Field(key, std::string(value)); }
    Line& Field(const char* key, int32_t value);
    Line& Field(const char* key, float value);
    Line& Field(const char* key, bool value);
    Line(Line&& other) noexcept;
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    // Writes the line (a line moved from writes nothing).
    ~Line();

   private:
    friend class Trace;
    Line(Trace& trace, const char* event);
    Trace& trace_;
    std::string text_;
    bool live_ = true;
  };
  Line Event(const char* event) { return Line(*this, event); }

 private:
  std::ostream& out_;
  const engine::Clock& clock_;
  engine::Scheduler* scheduler_ = nullptr;
};
