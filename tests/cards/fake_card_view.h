// A card on a pretend screen for the seat's tests: it records what the seat asked of it, and
// where the card would end up once every motion asked for has run.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "cards/card_view.h"
#include "cards/deck.h"

struct FakeCardView : CardView {
  struct Motion {
    float duration = -1, delay = -1;  // -1: never asked for
  };

  // What the card shows.
  int order = -1;
  int flag = 0;
  bool clickable = false;
  bool greyed = false;
  bool faceUpAtOnce = false, faceDownAtOnce = false;
  // Where it ends up, and how it got there.
  engine::Vec3 target;
  engine::Vec3 moveTarget;  // where the last whole move was headed
  int sendToSeat = -1;
  Motion move, moveX, moveY, turn;
  engine::Vec3 turnTo{-1, -1, -1};

  void SetSortOrder(int o) override { order = o; }
  void ShowFlag(int f) override { flag = f; }
  void SetClickable(bool c) override { clickable = c; }
  void ShowJustGet(bool j) override { greyed = j; }
  void SendTo(engine::Vec3 pt, int playerID) override {
    target = pt;
    sendToSeat = playerID;
  }
  void OpenTo(engine::Vec3 pt) override { target = pt; }
  void ShowFront() override {}
  void DiscardTo(engine::Vec3 pt) override { target = pt; }
  void MoveTo(engine::Vec3 pt) override { target = pt; }
  void OutTo(engine::Vec3 pt, float) override { target = pt; }
  void OutAndTurnTo(engine::Vec3 pt, float) override { target = pt; }
  void MoveUp(float) override {}
  void StartShake(float) override {}
  void StopShake() override {}
  void Reset() override {}
  void SetVisible(bool) override {}
  engine::Vec3 LocalPosition() const override { return target; }
  void SetLocalPosition(engine::Vec3 pt) override { target = pt; }
  engine::Vec3 WorldPosition() const override { return target; }
  void SetWorldPosition(engine::Vec3 pt) override { target = pt; }
  void FinishMotions() override {}
  // The seat asks for the whole move before the one-axis ones that follow it, so applying them
  // in call order gives the end place.
  void TweenLocalPosition(engine::Vec3 pt, float duration, float delay) override {
    target = moveTarget = pt;
    move = {duration, delay};
  }
  void TweenLocalX(float x, float duration, float delay) override {
    target.x = x;
    moveX = {duration, delay};
  }
  void TweenLocalY(float y, float duration, float delay) override {
    target.y = y;
    moveY = {duration, delay};
  }
  void TweenLocalRotation(engine::Vec3 euler, float duration) override {
    turnTo = euler;
    turn = {duration, 0};
  }
  void TurnFaceUpAtOnce() override { faceUpAtOnce = true; }
  void TurnFaceDownInHandAtOnce() override { faceDownAtOnce = true; }
  const engine::HitBox* HitArea() const override { return nullptr; }
};

// A deck whose every card has a fresh fake view.
struct ViewedDeck {
  Deck deck;
  std::array<FakeCardView, Deck::kSize> views;

  ViewedDeck() {
    for (size_t i = 0; i < views.size(); ++i) deck.Cards()[i].view = &views[i];
  }
  static FakeCardView& View(const Card* card) { return *static_cast<FakeCardView*>(card->view); }
  // Forgets what was asked so far.
  void Clear() {
    for (FakeCardView& view : views) view = FakeCardView{};
  }
};

// "x/y" of where a card ends up, to two decimals.
inline std::string Place(const Card* card) {
  const engine::Vec3 p = ViewedDeck::View(card).target;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f/%.2f", p.x + 0.0f, p.y + 0.0f);
  return text;
}
