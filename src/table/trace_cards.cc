// The trace's view of the cards: a view put in front of each card's own view that writes one
// "card" line per operation and hands the operation on unchanged. Reads (positions, the hit area)
// are handed on without a line.
#include <ostream>

#include "cards/card.h"
#include "cards/card_text.h"
#include "cards/card_view.h"
#include "engine/scheduler.h"
#include "table/trace.h"

using engine::Vec3;

// Takes over the card's view pointer and keeps the earlier view in `inner_`, which it does not
// own. In each recorded operation the line is a temporary that ends at its semicolon, so it is
// written before the inner view acts, and whatever that call traces comes after it.
class Trace::CardWatch : public CardView {
 public:
  // `inner_` is read from the card before the body replaces the pointer; it must not be null,
  // since the operations below call it unchecked.
  CardWatch(Trace& trace, Card& card) : trace_(trace), card_(card), inner_(card.view) {
    card.view = this;
  }
  ~CardWatch() override {
    // Puts the earlier view back only while this one is still in front, so a view set since then
    // stays.
    if (card_.view == this) card_.view = inner_;
  }

  void SetSortOrder(int order) override {
    Op("SetSortOrder").Field("order", order);
    inner_->SetSortOrder(order);
  }
  void ShowFlag(int flagIndex) override {
    // The line calls this SetFlag, and ShowJustGet below SetJustGet, so search a trace for those
    // names.
    Op("SetFlag").Field("flag", flagIndex);
    inner_->ShowFlag(flagIndex);
  }
  void SetClickable(bool canClick) override {
    Op("SetClickable").Field("on", canClick);
    inner_->SetClickable(canClick);
  }
  void ShowJustGet(bool isJust) override {
    Op("SetJustGet").Field("on", isJust);
    inner_->ShowJustGet(isJust);
  }
  void SendTo(Vec3 pt, int playerID) override {
    At(Op("SendTo"), pt).Field("seat", playerID);
    inner_->SendTo(pt, playerID);
  }
  void OpenTo(Vec3 pt) override {
    At(Op("OpenTo"), pt);
    inner_->OpenTo(pt);
  }
  void ShowFront() override {
    Op("ShowFront");
    inner_->ShowFront();
  }
  void DiscardTo(Vec3 pt) override {
    At(Op("DiscardTo"), pt);
    inner_->DiscardTo(pt);
  }
  void MoveTo(Vec3 pt) override {
    At(Op("MoveTo"), pt);
    inner_->MoveTo(pt);
  }
  void OutTo(Vec3 pt, float angle) override {
    At(Op("OutTo"), pt).Field("angle", angle);
    inner_->OutTo(pt, angle);
  }
  void OutAndTurnTo(Vec3 pt, float angle) override {
    At(Op("OutAndTurnTo"), pt).Field("angle", angle);
    inner_->OutAndTurnTo(pt, angle);
  }
  void MoveUp(float dis) override {
    Op("MoveUp").Field("dis", dis);
    inner_->MoveUp(dis);
  }
  void StartShake(float time) override {
    Op("StartShake").Field("time", time);
    inner_->StartShake(time);
  }
  void StopShake() override {
    Op("StopShake");
    inner_->StopShake();
  }
  void Reset() override {
    Op("Reset");
    inner_->Reset();
  }
  void SetVisible(bool visible) override {
    Op("SetVisible").Field("on", visible);
    inner_->SetVisible(visible);
  }
  Vec3 LocalPosition() const override { return inner_->LocalPosition(); }
  void SetLocalPosition(Vec3 pt) override {
    At(Op("SetLocalPosition"), pt);
    inner_->SetLocalPosition(pt);
  }
  Vec3 WorldPosition() const override { return inner_->WorldPosition(); }
  // A setter that writes no line; FinishMotions below writes none either.
  void SetWorldPosition(Vec3 pt) override { inner_->SetWorldPosition(pt); }
  void FinishMotions() override { inner_->FinishMotions(); }
  void TweenLocalPosition(Vec3 pt, float duration, float delay) override {
    At(Op("TweenLocalPosition"), pt).Field("duration", duration).Field("delay", delay);
    inner_->TweenLocalPosition(pt, duration, delay);
  }
  void TweenLocalX(float x, float duration, float delay) override {
    Op("TweenLocalX").Field("x", x).Field("duration", duration).Field("delay", delay);
    inner_->TweenLocalX(x, duration, delay);
  }
  void TweenLocalY(float y, float duration, float delay) override {
    Op("TweenLocalY").Field("y", y).Field("duration", duration).Field("delay", delay);
    inner_->TweenLocalY(y, duration, delay);
  }
  void TweenLocalRotation(Vec3 euler, float duration) override {
    // Of the three angles just z is written; the inner view gets them all.
    Op("TweenLocalRotation").Field("z", euler.z).Field("duration", duration);
    inner_->TweenLocalRotation(euler, duration);
  }
  void TurnFaceUpAtOnce() override {
    Op("TurnFaceUpAtOnce");
    inner_->TurnFaceUpAtOnce();
  }
  void TurnFaceDownInHandAtOnce() override {
    Op("TurnFaceDownInHandAtOnce");
    inner_->TurnFaceDownInHandAtOnce();
  }
  const engine::HitBox* HitArea() const override { return inner_->HitArea(); }

 private:
  Line Op(const char* op) {
    Line line = trace_.Event("card");
    line.Field("op", op).Field("card", CardName(card_));
    return line;
  }
  // Binds the temporary from `Op`, so the returned reference holds only until the end of that
  // statement and must not be kept. The point's z is not written.
  static Line& At(Line&& line, Vec3 pt) { return line.Field("x", pt.x).Field("y", pt.y); }

  Trace& trace_;
  Card& card_;
  CardView* inner_;
};

// Keeps references to both, so the stream and the clock must outlive the trace.
Trace::Trace(std::ostream& out, const engine::Clock& clock) : out_(out), clock_(clock) {}

// The observer holds this trace's address, so it must come off the scheduler before the trace
// goes.
Trace::~Trace() {
  StopObserving();
  out_.flush();
}

// Defaulted here, where CardWatch is complete: the header only declares it, and deleting through
// `unique_ptr` needs the full type.
Trace::CardWatches::CardWatches() = default;
Trace::CardWatches::CardWatches(CardWatches&&) noexcept = default;
Trace::CardWatches& Trace::CardWatches::operator=(CardWatches&&) noexcept = default;
// Taken off in the reverse order they were put on, so a card watched twice gets its view back.
Trace::CardWatches::~CardWatches() {
  while (!watches_.empty()) watches_.pop_back();
}

Trace::CardWatches Trace::WatchCards(const std::vector<Card*>& cards) {
  CardWatches watches;
  // Cards without a view are skipped. Each watch has its own heap allocation, so its address in
  // `card->view` holds as the vector grows. A card listed twice gets a second watch whose inner
  // view is the first: each recorded operation writes two lines, and taking off the second brings
  // back the first, which then brings back the card's own view.
  for (Card* card : cards)
    if (card->view != nullptr)
      watches.watches_.push_back(std::make_unique<CardWatch>(*this, *card));
  return watches;
}
