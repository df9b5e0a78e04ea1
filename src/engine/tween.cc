// Tween and sequence handles, and the makers of every kind of tween.
#include "engine/tween.h"

#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/tween_core.h"
#include "engine/tween_pool.h"
#include "engine/world.h"

namespace engine {

namespace {

// A property read and written through plain functions of the node (and an axis): making one
// builds no function objects, and a frame calls straight through.
template <class T>
struct PropertyTween : detail::TweenCore {
  using Get = T (*)(Node&, int axis);
  using Set = void (*)(Node&, int axis, T);
  // Plain function pointers: a lambda converts to one only when it captures nothing, which is why
  // the axis travels as an argument. Both must be set before the first Capture or Apply, as
  // neither checks for null.
  Get get = nullptr;
  Set set = nullptr;
  int axis = 0;
  // `to` is fixed when the tween is made; `from` means nothing until Capture has run.
  T from{}, to{};
  void Capture() override { from = get(*node, axis); }
  void Apply(float e) override { set(*node, axis, Lerp(from, to, e)); }
};

// Any number, through the caller's own functions (`To`).
struct CustomTween : detail::TweenCore {
  // Neither function may be empty: calling an empty std::function throws.
  std::function<float()> get;
  std::function<void(float)> set;
  float from = 0, to = 0;
  void Capture() override { from = get(); }
  void Apply(float e) override { set(Lerp(from, to, e)); }
};

// Each axis the shortest way from where it is at the start; at the end exactly the target.
struct RotateTween : detail::TweenCore {
  // `delta` is the signed turn per axis and may differ from `to - from`: from 350 to 10 degrees
  // the short way is +20, not -340.
  Vec3 from, delta, to;
  void Capture() override {
    from = node->LocalEuler();
    delta = {ShortestTurn(from.x, to.x), ShortestTurn(from.y, to.y), ShortestTurn(from.z, to.z)};
  }
  void Apply(float e) override { node->SetLocalEuler(from + delta * e); }
  // The turn may end on another number for the same angle: 350 + 20 gives 370 where the target is
  // 10. Writing `to` itself leaves the node at the angles the caller asked for, without rounding
  // left over from the steps.
  void ApplyEnd() override { node->SetLocalEuler(to); }
};

// Out of line, so that the maker's own path (every tween made) saves no registers for the log.
[[gnu::noinline, gnu::cold]] void LogNoWorld(const Node& node, const char* what) {
  Log(std::string(what) + ": \"" + node.Name() + "\" is in no world; no tween made");
}

// Null when the node is in no world, after one log line; `what` serves only to name the caller in
// that line.
TweenManager* ManagerOf(const Node& node, const char* what) {
  if (World* w = node.GetWorld()) return &w->Tweens();
  LogNoWorld(node, what);
  return nullptr;
}

// Makes a step of kind T bound to `node`, set up by `fill`; an inactive handle outside a world.
template <class T, class Fill>
Tween Register(Node& node, Channel channel, float duration, Fill fill) {
  // Checked before a core is taken, so a refused tween leaves nothing behind and `fill` never
  // runs.
  TweenManager* manager = ManagerOf(node, "tween");
  if (!manager) return {};
  T* core = detail::MakeTween<T>();
  core->channel = channel;
  fill(*core);
  core->Bind(node);
  // A negative duration counts as zero.
  core->duration = duration < 0 ? 0 : duration;
  // The manager drives the core from here on; the handle returned below only names it, so a caller
  // may drop the handle and the tween still runs.
  manager->Add(core);
  return Tween(core);
}

template <class T>
Tween Property(Node& node, Channel channel, typename PropertyTween<T>::Get get,
               typename PropertyTween<T>::Set set, T to, float duration, int axis = 0) {
  // Capturing by reference is enough, because Register calls this once before it returns and does
  // not keep it.
  return Register<PropertyTween<T>>(node, channel, duration, [&](PropertyTween<T>& core) {
    core.get = get;
    core.set = set;
    core.axis = axis;
    core.to = to;
  });
}

// `v` is a copy, so the caller's vector stays as it was. An axis other than 0 or 1 means z.
Vec3 WithAxis(Vec3 v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
  return v;
}
float Axis(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The setter reads the position afresh at each write and replaces one component, so tweens of x
// and y can run on one node together: writing x = 5 at (2, 3, 0) gives (5, 3, 0), whatever has
// just moved y.
Tween LocalAxis(Node& n, int axis, float to, float duration) {
  return Property<float>(
      n, Channel::Position, [](Node& node, int a) { return Axis(node.LocalPosition(), a); },
      [](Node& node, int a, float v) { node.SetLocalPosition(WithAxis(node.LocalPosition(), a, v)); },
      to, duration, axis);
}

// As LocalAxis, but in world space: the two other world coordinates are read again at each write,
// so the tween does not hold them in place.
Tween WorldAxis(Node& n, int axis, float to, float duration) {
  return Property<float>(
      n, Channel::Position, [](Node& node, int a) { return Axis(node.WorldPosition(), a); },
      [](Node& node, int a, float v) { node.SetWorldPosition(WithAxis(node.WorldPosition(), a, v)); },
      to, duration, axis);
}

// The cast down from Node holds because the node given to Property is `g` itself. It is a
// static_cast, so nothing checks it at run time.
template <class G>
Tween ColorOf(G& g, Color to, float duration) {
  return Property<Color>(
      g, Channel::Look, [](Node& n, int) { return static_cast<G&>(n).GetColor(); },
      [](Node& n, int, Color c) { static_cast<G&>(n).SetColor(c); }, to, duration);
}

// Uses the same channel as ColorOf, so a fade and a color tween on one node count as writing the
// same thing.
template <class G>
Tween AlphaOf(G& g, float to, float duration) {
  return Property<float>(
      g, Channel::Look, [](Node& n, int) { return static_cast<G&>(n).Alpha(); },
      [](Node& n, int, float a) { static_cast<G&>(n).SetAlpha(a); }, to, duration);
}

}  // namespace

// ---- Tween handle

Tween::Tween(detail::TweenCore* core) : slot_(core->slot), generation_(core->slot->generation) {}

// The generation tells this tween from a later one in the same slot: a handle made at generation 3
// finds nothing once the slot says 4. The slot is read even when its tween is gone, so slots must
// outlive every handle that names them.
detail::TweenCore* Tween::Core() const {
  return slot_ && slot_->generation == generation_ ? slot_->core : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* c = Core()) {
    // An earlier custom curve is dropped along with the old ease, so the last SetEase call decides
    // the shape.
    c->ease = ease;
    c->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  if (auto* c = Core()) c->curve = std::make_shared<const Curve>(std::move(curve));
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* c = Core()) c->delay = seconds < 0 ? 0 : seconds;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* c = Core()) c->onComplete = std::move(fn);
  return *this;
}

// Finding the core is not enough: a tween can have ended while its slot still carries the same
// generation, so Alive is asked too.
bool Tween::IsActive() const {
  auto* c = Core();
  return c && c->Alive();
}

float Tween::Duration() const {
  auto* c = Core();
  return c && c->Alive() ? c->duration : 0.0f;
}

void Tween::Complete() {
  auto* c = Core();
  // A tween placed on a sequence is left alone, since the sequence drives its time. The Alive test
  // makes a second call do nothing.
  if (c && !c->nested && c->Alive()) c->Goto(detail::kForever, c->birth, nullptr);
}

void Tween::Kill() {
  if (auto* c = Core()) c->killed = true;
}

// ---- Sequence handle

Sequence::Sequence(detail::SequenceCore* core)
    : slot_(core->slot), generation_(core->slot->generation) {}

// Same test as Tween::Core, but this slot holds the core itself and not a pointer to one, hence
// the address.
detail::SequenceCore* Sequence::Core() const {
  return slot_ && slot_->generation == generation_ ? &slot_->core : nullptr;
}

Sequence NewSequence(Node& owner) {
  TweenManager* manager = ManagerOf(owner, "NewSequence");
  if (!manager) return {};
  detail::SequenceCore* core = detail::MakeSequence();
  core->Bind(owner);
  manager->Add(core);
  return Sequence(core);
}

namespace {
void PlaceTween(detail::SequenceCore& s, double at, detail::TweenCore* t) {
  // An inactive or finished tween is skipped, and so is one already on a sequence, so no tween
  // sits on two timelines. A skipped tween leaves the timeline untouched: the next Append starts
  // where this one would have.
  if (!t || !t->Alive() || t->nested) return;
  t->nested = true;  // from now on the sequence drives it; the manager drops it from its list
  s.Place(at, t);
}
}  // namespace

Sequence& Sequence::Append(Tween tween) {
  if (auto* s = Core(); s && s->Alive()) PlaceTween(*s, s->duration, tween.Core());
  return *this;
}

// `lastStart` is the start of the item placed last, not its end: with A of 0.3 s appended and then
// B, a joined C starts at 0.3 beside B.
Sequence& Sequence::Join(Tween tween) {
  if (auto* s = Core(); s && s->Alive()) PlaceTween(*s, s->lastStart, tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
  if (auto* s = Core(); s && s->Alive()) PlaceTween(*s, atTime, tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the end moves and no item is placed, so `lastStart` stays: after one 0.3 s tween and an
  // interval of 0.2, Append starts at 0.5 while Join still starts at 0. Zero and negative
  // intervals are ignored.
  if (auto* s = Core(); s && s->Alive() && seconds > 0) s->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto* s = Core(); s && s->Alive()) s->Place(s->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
  if (auto* s = Core(); s && s->Alive()) {
    double keepJoin = s->lastStart;
    s->Place(atTime, std::move(fn));
    s->lastStart = keepJoin;  // a callback is no place to join a tween to
  }
  return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
  if (auto* s = Core()) s->delay = seconds < 0 ? 0 : seconds;
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> fn) {
  if (auto* s = Core()) s->onComplete = std::move(fn);
  return *this;
}

bool Sequence::IsActive() const {
  auto* s = Core();
  return s && s->Alive();
}

// Grows as items and intervals are added, so it is the length so far.
float Sequence::Duration() const {
  auto* s = Core();
  return s ? static_cast<float>(s->duration) : 0.0f;
}

void Sequence::Complete() {
  auto* s = Core();
  if (s && s->Alive()) s->Goto(detail::kForever, nullptr);
}

void Sequence::Kill() {
  // Only sets a mark and frees nothing here, so the core is still there when the call returns.
  if (auto* s = Core()) s->killed = true;
}

// ---- makers

Tween LocalMove(Node& n, Vec3 to, float duration) {
  // Writes all three components each time, so it overrides a single-axis tween running on the same
  // node, where two single-axis ones would combine.
  return Property<Vec3>(
      n, Channel::Position, [](Node& node, int) { return node.LocalPosition(); },
      [](Node& node, int, Vec3 p) { node.SetLocalPosition(p); }, to, duration);
}
Tween LocalMoveX(Node& n, float to, float d) { return LocalAxis(n, 0, to, d); }
Tween LocalMoveY(Node& n, float to, float d) { return LocalAxis(n, 1, to, d); }
Tween LocalMoveZ(Node& n, float to, float d) { return LocalAxis(n, 2, to, d); }

// Start and target are both world points, so a parent that moves meanwhile does not shift the
// path.
Tween Move(Node& n, Vec3 to, float duration) {
  return Property<Vec3>(
      n, Channel::Position, [](Node& node, int) { return node.WorldPosition(); },
      [](Node& node, int, Vec3 p) { node.SetWorldPosition(p); }, to, duration);
}
Tween MoveX(Node& n, float to, float d) { return WorldAxis(n, 0, to, d); }
Tween MoveY(Node& n, float to, float d) { return WorldAxis(n, 1, to, d); }
Tween MoveZ(Node& n, float to, float d) { return WorldAxis(n, 2, to, d); }

// Has its own tween type because a plain Lerp between the angles would go the long way round from
// 350 to 10.
Tween LocalRotate(Node& n, Vec3 toEulerDegrees, float duration) {
  return Register<RotateTween>(n, Channel::Rotation, duration,
                               [&](RotateTween& core) { core.to = toEulerDegrees; });
}

Tween Scale(Node& n, Vec3 to, float duration) {
  return Property<Vec3>(
      n, Channel::Scale, [](Node& node, int) { return node.LocalScale(); },
      [](Node& node, int, Vec3 s) { node.SetLocalScale(s); }, to, duration);
}
Tween Scale(Node& n, float toUniform, float duration) {
  return Scale(n, Vec3{toUniform, toUniform, toUniform}, duration);
}

Tween AnchorMove(RectNode& n, Vec2 to, float duration) {
  // The target's z is read now, at the call, and not when the tween starts; x and y alone come
  // from the caller.
  return LocalMove(n, Vec3{to.x, to.y, n.LocalPosition().z}, duration);
}
Tween AnchorMoveX(RectNode& n, float to, float d) { return LocalAxis(n, 0, to, d); }
Tween AnchorMoveY(RectNode& n, float to, float d) { return LocalAxis(n, 1, to, d); }

Tween ColorTo(Sprite& s, Color to, float d) { return ColorOf(s, to, d); }
Tween ColorTo(Image& i, Color to, float d) { return ColorOf(i, to, d); }
Tween ColorTo(Label& l, Color to, float d) { return ColorOf(l, to, d); }
Tween Fade(Sprite& s, float to, float d) { return AlphaOf(s, to, d); }
Tween Fade(Image& i, float to, float d) { return AlphaOf(i, to, d); }
Tween Fade(Label& l, float to, float d) { return AlphaOf(l, to, d); }
Tween Fade(Group& g, float to, float d) { return AlphaOf(g, to, d); }

Tween To(Node& owner, std::function<float()> get, std::function<void(float)> set, float to,
         float duration) {
  // `owner` gives the tween its world and lifetime, and its properties are not touched here.
  // Whatever else the two functions refer to must live as long as the tween does.
  return Register<CustomTween>(owner, Channel::Custom, duration, [&](CustomTween& core) {
    core.get = std::move(get);
    core.set = std::move(set);
    core.to = to;
  });
}

// ---- every tween of a node

int CompleteTweens(Node& node, bool runCompletions) {
  // Outside a world the answer is 0, with no log line, unlike the makers; the two functions below
  // treat that case the same way.
  World* world = node.GetWorld();
  return world ? world->Tweens().CompleteTweens(node, runCompletions) : 0;
}

bool IsTweening(const Node& node, Channel channel) {
  World* world = node.GetWorld();
  return world && world->Tweens().IsTweening(node, channel);
}

int KillTweens(Node& node) {
  World* world = node.GetWorld();
  return world ? world->Tweens().KillTweens(node) : 0;
}

}  // namespace engine
