#include "engine/world.h"

#include "engine/log.h"

namespace engine {

World::World(Services services)
    : services_(services),
      root_(std::make_shared<Node>("World")),
      canvas_(std::make_shared<CanvasRoot>("Canvas")) {
  root_->world_ = this;
  canvas_->world_ = this;
  SyncScreenSize();
}

World::~World() = default;

// THE frame. Every loop (desktop, browser, headless) calls this and nothing else per frame.
void World::RunOneFrame(double realSeconds) {
  inFrame_ = true;
  SyncScreenSize();
  clock_.BeginFrame(realSeconds);                        // 1. time (clamped, scaled)
  input_.SetMultiTouch(services_.platform.MultiTouch());
  input_.Sample();                                       // 2. input
  HandleCanvasInput();
  RunBehaviours();                                       // 3. Start / Update
  scheduler_.RunDue();                                   // 4. delayed calls
  routines_.ResumeDue();                                 // 5. routines
  tweens_.Advance();                                     // 6. tweens and their completions
  RemoveDestroyed();                                     // 7. end of frame: removals, screen load
  if (pendingScene_) {
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    DoLoadScene(name);
  }
  clock_.ResetNow();
  inFrame_ = false;
  Draw();                                                // 8. draw
}

void World::Draw() {
  drewLastFrame_ = false;
  if (!renderer_) return;
  const uint64_t fingerprint = Fingerprint(BuildDrawList());
  if (!redrawAsked_ && shownFingerprint_ == fingerprint && !renderer_->SharperNextFrame()) return;
  renderer_->Render(drawList_);
  shownFingerprint_ = fingerprint;
  drewLastFrame_ = true;
  redrawAsked_ = false;
}

bool World::AtRest() const {
  return tweens_.ActiveCount() == 0 && !input_.HasPendingEvents();
}

std::optional<double> World::NextDue() const {
  std::optional<double> next;
  for (auto candidate : {scheduler_.NextDue(), routines_.NextDue(), tweens_.NextEnd()})
    if (candidate && (!next || *candidate < *next)) next = candidate;
  return next;
}

void World::SyncScreenSize() {
  int w = services_.platform.ScreenWidth(), h = services_.platform.ScreenHeight();
  if (w <= 0 || h <= 0) return;
  if (w != camera_.PixelWidth() || h != camera_.PixelHeight() || canvas_->Size().x != kCanvasWidth) {
    camera_.SetPixelSize(w, h);
    canvas_->SetSize(camera_.CanvasSize());
  }
}

void World::RunBehaviours() {
  // Collected first: an Update may add, move or destroy nodes without disturbing the walk. The
  // walk over every node is done again only after the tree has changed.
  if (cachedVersion_ != treeVersion_) {
    behaviourCache_.clear();
    untouchedCache_.clear();
    const auto collect = [this](const auto& self, Node& n) -> void {
      if (!n.active_ || n.destroyed_ || n.SubtreeKinds().behaviours == 0) return;
      if (Behaviour* b = n.AsBehaviour()) {
        behaviourCache_.push_back(b);
        if (!b->touchOnly_ || !b->started_) untouchedCache_.push_back(b);
      }
      for (auto& c : n.children_) self(self, *c);
    };
    collect(collect, *root_);
    collect(collect, *canvas_);
    cachedVersion_ = treeVersion_;
  }
  // A frame without a touch passes by the behaviours that only answer touches (those not yet
  // started are on its list, to start in the order of the tree).
  // The lists are walked as they stand: they are collected again only at the top of this step,
  // never by an Update.
  const bool touched = input_.TouchCount() > 0;
  const std::vector<Behaviour*>& walked = touched ? behaviourCache_ : untouchedCache_;
  // Every behaviour collected was active and alive then; only a change of the tree since (made by
  // an Update of this walk) makes it worth asking again.
  const auto runs = [this](Behaviour& b) {
    return b.enabled_ && (treeVersion_ == cachedVersion_ || (!b.destroyed_ && b.ActiveInHierarchy()));
  };
  for (Behaviour* b : walked) {
    if (!runs(*b)) continue;
    if (!b->started_) {
      b->started_ = true;
      b->Start();
      if (!runs(*b)) continue;
    }
    if (b->touchOnly_ && !touched) continue;
    b->Update();
  }
}

void World::NodeDestroyed(Node& node) {
  if (inFrame_) {
    destroyed_.push_back(node.weak_from_this());
  } else {
    RemoveNow(node);
  }
}

void World::RemoveNow(Node& node) {
  if (node.removed_) return;
  auto keep = node.weak_from_this().lock();  // alive until its removal is over
  node.Walk([](Node& n) {
    n.removed_ = true;
    n.SetDestroyedFlag();
  });
  node.Walk([](Node& n) { n.OnDestroy(); });
  auto owned = node.Detach();
  node.SetWorldRecursive(nullptr);
}

void World::RemoveDestroyed() {
  // OnDestroy may destroy more nodes: repeat until none is left.
  while (!destroyed_.empty()) {
    auto batch = std::move(destroyed_);
    destroyed_.clear();
    for (auto& weak : batch)
      if (auto node = weak.lock()) RemoveNow(*node);
  }
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

void World::LoadScene(const std::string& name) {
  if (!scenes_.count(name)) {
    Log("LoadScene: no screen named \"" + name + "\"");
    return;
  }
  if (inFrame_) pendingScene_ = name;
  else DoLoadScene(name);
}

void World::DoLoadScene(const std::string& name) {
  for (Node* root : {static_cast<Node*>(root_.get()), static_cast<Node*>(canvas_.get())}) {
    std::vector<std::shared_ptr<Node>> doomed;
    for (auto& c : root->children_)
      if (!c->keptAcrossLoads_) doomed.push_back(c);
    for (auto& n : doomed) RemoveNow(*n);
  }
  sceneName_ = name;
  auto builder = scenes_[name];  // a builder may register screens
  builder(*this);
}

Node* World::FindWithTag(const std::string& tag) {
  Node* found = nullptr;
  for (Node* root : {static_cast<Node*>(root_.get()), static_cast<Node*>(canvas_.get())}) {
    root->Walk([&](Node& n) {
      if (!found && !n.destroyed_ && n.tag_ == tag) found = &n;
    });
    if (found) break;
  }
  return found;
}

std::vector<Node*> World::FindAllWithTag(const std::string& tag) {
  std::vector<Node*> all;
  for (Node* root : {static_cast<Node*>(root_.get()), static_cast<Node*>(canvas_.get())})
    root->Walk([&](Node& n) {
      if (!n.destroyed_ && n.tag_ == tag) all.push_back(&n);
    });
  return all;
}

// The interface is drawn over the table, so what it takes never reaches the table below; every
// touch of the table is tested here, taps and drags alike.
RaycastHit World::Raycast(Vec2 screenPixel) {
  if (keptHit_ && keptHit_->pixel == screenPixel && keptHit_->changeCount == changeCount_ &&
      keptHit_->cameraVersion == camera_.Version())
    return keptHit_->hit;
  RaycastHit hit;
  if (!CanvasTakesTouch(screenPixel)) hit = Raycast(camera_.ScreenPointToRay(screenPixel));
  keptHit_ = KeptHit{screenPixel, changeCount_, camera_.Version(), hit};
  return hit;
}

RaycastHit World::Raycast(const Ray& ray) {
  if (hitCachedVersion_ != hitTreeVersion_) {
    hitBoxCache_.clear();
    const auto collect = [this](const auto& self, Node& n) -> void {
      if (!n.active_ || n.destroyed_ || n.SubtreeKinds().hitBoxes == 0) return;
      if (HitBox* box = n.AsHitBox()) hitBoxCache_.push_back(box);
      for (auto& c : n.children_) self(self, *c);
    };
    collect(collect, *root_);
    hitCachedVersion_ = hitTreeVersion_;
  }
  // In tree order, so of boxes at the same distance the first in the tree is hit, as ever.
  RaycastHit best;
  for (HitBox* box : hitBoxCache_) {
    if (!box->Enabled()) continue;
    const float d = box->Intersect(ray);
    if (d >= 0 && (!best.box || d < best.distance)) {
      best.box = box;
      best.distance = d;
    }
  }
  if (best.box) best.point = ray.origin + ray.direction * best.distance;
  return best;
}

const DrawList& World::BuildDrawList() {
  engine::BuildDrawList(*this, drawList_);
  return drawList_;
}

bool World::IsConsistent() const {
  bool ok = true;
  std::function<void(const Node&)> check = [&](const Node& n) {
    if (n.world_ != this) ok = false;
    if (!inFrame_ && n.destroyed_) ok = false;  // removals are over between frames
    for (auto& c : n.children_) {
      if (!c || c->parent_ != &n) {
        ok = false;
        continue;
      }
      check(*c);
    }
  };
  check(*root_);
  check(*canvas_);
  return ok;
}

}  // namespace engine
