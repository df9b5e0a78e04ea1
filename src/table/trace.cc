// The trace's lines. Times are written with three decimals, so two events of one frame read the
// same time and keep their order by line.
#include "table/trace.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "cards/card_text.h"
#include "engine/clock.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "table/game_desk.h"
#include "table/score_sheet.h"

namespace {

// A number outside the table gives "?" instead of a read past its end: 3 gives "BigGin", 5 and -1
// give "?".
const char* ActionName(int32_t action) {
  static const char* const kNames[] = {"Pass", "Knock", "Gin", "BigGin", "LayOff"};
  return action >= 0 && action < 5 ? kNames[action] : "?";
}

}  // namespace

// Opens the object and leaves it open, as in {"t":1.500,"event":"sound"; the destructor adds the
// closing brace.
Trace::Line::Line(Trace& trace, const char* event) : trace_(trace) {
  char time[48];
  std::snprintf(time, sizeof time, "{\"t\":%.3f,\"event\":", trace.clock_.Now());
  text_ = time;
  text_ += nlohmann::json(event).dump();
}

// Clears the other's flag as it takes its text, so a line handed on by value is written once.
Trace::Line::Line(Line&& other) noexcept
    : trace_(other.trace_),
      text_(std::move(other.text_)),
      live_(std::exchange(other.live_, false)) {}

// A temporary line goes out at its statement's semicolon, a named one at the end of its scope.
Trace::Line::~Line() {
  if (live_) trace_.out_ << text_ << "}\n";
}

// The key goes in as it is, so it must need no escaping; the value is quoted and escaped by
// `dump`.
Trace::Line& Trace::Line::Field(const char* key, const std::string& value) {
  text_ += ",\"";
  text_ += key;
  text_ += "\":";
  text_ += nlohmann::json(value).dump();
  return *this;
}

Trace::Line& Trace::Line::Field(const char* key, int32_t value) {
  text_ += ",\"";
  text_ += key;
  text_ += "\":";
  text_ += std::to_string(value);
  return *this;
}

Trace::Line& Trace::Line::Field(const char* key, float value) {
  char number[32];
  std::snprintf(number, sizeof number, "%.3f", static_cast<double>(value));
  text_ += ",\"";
  text_ += key;
  text_ += "\":";
  text_ += number;
  return *this;
}

Trace::Line& Trace::Line::Field(const char* key, bool value) {
  text_ += ",\"";
  text_ += key;
  text_ += value ? "\":true" : "\":false";
  return *this;
}

void Trace::Call(const char* name, int32_t seat) {
  Line line = Event("call");
  line.Field("name", name);
  // Only -2 leaves the field out; -1 is written like a seat.
  if (seat != -2) line.Field("seat", seat);
}

void Trace::Input(const char* name, const Card* card) {
  Line line = Event("input");
  line.Field("name", name);
  if (card != nullptr) line.Field("card", CardName(*card));
}

void Trace::Sound(const std::string& name) { Event("sound").Field("name", name); }

void Trace::Badge(int32_t seat, int32_t action) {
  // The name takes the `const char*` overload; without that one the pointer would convert to bool
  // and write true.
  Event("badge").Field("seat", seat).Field("action", ActionName(action));
}

void Trace::Banner(const char* name) { Event("banner").Field("name", name); }

void Trace::Hand(int32_t winner, int32_t points, int32_t bouns) {
  Event("hand")
      .Field("winner", winner)
      .Field("points", points)
      .Field("bouns", ScoreSheet::BounsName(static_cast<ScoreSheet::BOUNS>(bouns)));
}

void Trace::Screen(const std::string& name) { Event("screen").Field("name", name); }

void Trace::SetAI(const opponent::Strength& strength) {
  Line line = Event("SetAI");
  line.Field("level", opponent::LevelName(strength.level));
  // Returning here still writes the line, with the level alone.
  if (strength.level != opponent::Level::Adaptive) return;
  line.Field("AIScore", strength.band.aiScore).Field("AIMode", strength.band.aiMode);
}

void Trace::ObserveScheduler(engine::Scheduler& scheduler, const engine::Node* skip) {
  // One scheduler is observed at a time: a second call first takes the observer off the earlier
  // one.
  StopObserving();
  scheduler_ = &scheduler;
  scheduler.SetObserver([this, skip](const engine::Node& owner, const std::string& name) {
    if (&owner == skip) return;
    Event("call").Field("name", name).Field("owner", owner.Name());
  });
}

// Clearing the pointer makes a repeated call do nothing, so both TableTrace and the trace's own
// destructor can call this.
void Trace::StopObserving() {
  if (scheduler_ != nullptr) scheduler_->SetObserver(nullptr);
  scheduler_ = nullptr;
}
