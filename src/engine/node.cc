/*
 * Keeps the scene tree consistent while nodes are attached, moved, copied and destroyed.
 * Structural edits pass through Attach and Detach, which change the child list, the parent
 * pointer, the per-subtree kind counts and the matrix dirty flags together. The world is notified
 * around each edit, and because those notices go to whatever `world_` holds at the time, their
 * order matters. Matrices are computed lazily: a change marks a subtree dirty, and the next query
 * recomputes it from the topmost dirty ancestor down.
 */
#include "engine/node.h"

#include <algorithm>
#include <typeinfo>

#include "engine/log.h"
#include "engine/tween_core.h"
#include "engine/world.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

// The shared_from_this base is default-built so the copy gets ownership of its own. Fields not
// listed keep their defaults: no tweens, not destroyed, matrices dirty, kind not yet asked.
Node::Node(const Node& other)
    : std::enable_shared_from_this<Node>(),
      name_(other.name_),
      tag_(other.tag_),
      position_(other.position_),
      euler_(other.euler_),
      scale_(other.scale_),
      active_(other.active_),
      keptAcrossLoads_(other.keptAcrossLoads_) {}

// A child can outlive its parent when someone else also owns it, so its back pointer is cleared
// and its matrix, which included this node's, is dropped.
Node::~Node() {
  CutBound();
  for (auto& c : children_) {
    c->parent_ = nullptr;
    c->MarkWorldDirty();
  }
}

void Node::CutBound() {
  for (detail::Bound* b = firstBound_; b;) {
    // The next link is read first because the entry's own links are cleared below.
    detail::Bound* next = b->nextOnNode;
    b->node = nullptr;
    b->prevOnNode = b->nextOnNode = nullptr;
    b = next;
  }
  firstBound_ = lastBound_ = nullptr;
}

void Node::SetDestroyedFlag() {
  destroyed_ = true;
  CutBound();
}

int Node::OwnKinds() const {
  // The kind questions only name what the node is; they change nothing.
  auto& self = const_cast<Node&>(*this);
  // These are virtual calls, so inside a base constructor they would answer for the base kind. A
  // plain hit box gives 2, which SubtreeKinds splits into 2 & 1 = 0 behaviours and 2 >> 1 = 1 hit
  // box.
  return (self.AsBehaviour() ? 1 : 0) | (self.AsHitBox() ? 2 : 0);
}

// Starts at this node, so callers invoke it on the parent: `below_` leaves out the node itself,
// and the moved subtree's own counts stay valid.
void Node::AddBelow(Kinds kinds, int sign) {
  for (Node* n = this; n; n = n->parent_) {
    n->below_.behaviours += sign * kinds.behaviours;
    n->below_.hitBoxes += sign * kinds.hitBoxes;
  }
}

Node* Node::Attach(std::shared_ptr<Node> child) {
  if (!child || child.get() == this) return nullptr;
  Node* raw = child.get();
  const Kinds kinds = raw->SubtreeKinds();
  if (raw->parent_) {
    auto& siblings = raw->parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
    raw->parent_->AddBelow(kinds, -1);
  }
  // Sent while `world_` is still the old one, so the world being left hears of it too. The `child`
  // parameter keeps the node alive after the erase above.
  raw->TreeChanged();
  raw->parent_ = this;
  raw->MarkWorldDirty();
  AddBelow(kinds, +1);
  children_.push_back(std::move(child));
  if (raw->world_ != world_) raw->SetWorldRecursive(world_);
  TreeChanged();
  ShapeChanged();
  return raw;
}

// Leaves `world_` as it was; Attach or SetWorldRecursive must update it afterwards. The returned
// pointer may be the last owner, so dropping it can free the node.
std::shared_ptr<Node> Node::Detach() {
  if (!parent_) return weak_from_this().lock();
  TreeChanged();
  ShapeChanged();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::shared_ptr<Node>& c) { return c.get() == this; });
  std::shared_ptr<Node> self;
  if (it != siblings.end()) {
    self = std::move(*it);
    siblings.erase(it);
  }
  parent_->AddBelow(SubtreeKinds(), -1);
  parent_ = nullptr;
  MarkWorldDirty();
  return self;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  for (Node* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under its own subtree
  // Read before detaching, since afterwards the matrix no longer includes the old parent. Only the
  // position is preserved; rotation and scale take on the new parent's.
  Vec3 world = WorldPosition();
  auto self = Detach();
  if (parent) {
    if (!self) {
      Log("Node::SetParent: \"" + name_ + "\" is not owned by a shared pointer");
      return;
    }
    parent->Attach(self);
  } else {
    SetWorldRecursive(nullptr);
  }
  if (keepWorldPosition) SetWorldPosition(world);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int from = SiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  TreeChanged();
  ShapeChanged();
  auto self = std::move(siblings[static_cast<size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  // `to` is the final index, counted after the erase: moving A to 2 in A, B, C, D leaves B, C, D,
  // and inserting at 2 gives B, C, A, D.
  siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Each step takes the first child with the matching name and never backtracks: with two children
// named "a", "a/b" searches only the first. An empty part, as in "a/", looks for a child with an
// empty name.
Node* Node::Find(const std::string& path) const {
  const Node* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos
                                                                     : slash - start);
    const Node* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Node*>(at == this ? nullptr : at);
}

Node* Node::FindDeep(const std::string& name) {
  if (name_ == name) return this;
  for (auto& c : children_)
    if (Node* found = c->FindDeep(name)) return found;
  return nullptr;
}

void Node::Walk(const std::function<void(Node&)>& fn) {
  fn(*this);
  // Indexing with a fresh size each turn lets `fn` append children without invalidating the loop;
  // those added are visited as well.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(fn);
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

Mat4 Node::LocalMatrix() const { return Mat4::TRS(position_, euler_, scale_); }

void Node::Moved() {
  MarkWorldDirty();
  NoteChange();
}

void Node::NoteChange() const {
  if (world_) world_->NoteChange();
}

void Node::MarkWorldDirty() {
  // Stopping here is sound because WorldMatrix cleans every ancestor before the node itself, so
  // nothing below a dirty node is clean.
  if (worldDirty_) return;
  worldDirty_ = inverseDirty_ = true;
  for (auto& c : children_) c->MarkWorldDirty();
}

const Mat4& Node::WorldMatrix() const {
  if (worldDirty_) {
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldDirty_ = false;
    inverseDirty_ = true;
  }
  return worldMatrix_;
}

const Mat4& Node::WorldToLocalMatrix() const {
  const Mat4& world = WorldMatrix();
  if (inverseDirty_) {
    worldToLocal_ = world.Inverse();
    inverseDirty_ = false;
  }
  return worldToLocal_;
}

Vec3 Node::WorldPosition() const { return WorldMatrix().Translation(); }

void Node::SetWorldPosition(Vec3 p) {
  if (!parent_) {
    // The local matrix of a detached node may still carry an offset of its own (a rect's anchor).
    SetLocalPosition(position_ + (p - WorldPosition()));
    return;
  }
  // With a parent at x = 10 scaled by 2, a target x of 14 becomes (14 - 10) / 2 = 2 locally. Under
  // a parent with zero scale the inverse is the identity, so `p` is used unchanged.
  Vec3 inParent = parent_->WorldToLocalMatrix().TransformPoint(p);
  Vec3 offset = LocalMatrix().Translation() - position_;  // what the node kind adds (anchors)
  SetLocalPosition(inParent - offset);
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  return WorldToLocalMatrix().TransformPoint(world);
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Descendants keep their own flags; ActiveInHierarchy reads the ancestors whenever asked.
  TreeChanged();
}

void Node::TreeChanged() const {
  if (!world_) return;
  const Kinds kinds = SubtreeKinds();
  world_->TreeChanged(kinds.behaviours > 0, kinds.hitBoxes > 0);
}

void Node::ShapeChanged() const {
  if (world_) world_->ShapeChanged();
}

void Node::SetTag(std::string tag) {
  tag_ = std::move(tag);
  ShapeChanged();
}

void Node::MarkDestroyed() {
  TreeChanged();
  ShapeChanged();
  SetDestroyedFlag();
  for (auto& c : children_) c->MarkDestroyed();
}

// Under a world the node is only marked and reported. A node with neither world nor parent is just
// marked, its lifetime being left to its owners.
void Node::Destroy() {
  if (destroyed_) return;
  MarkDestroyed();
  if (world_) {
    world_->NodeDestroyed(*this);
  } else if (parent_) {
    auto keep = Detach();  // freed when this call returns, unless someone else owns it
  }
}

void Node::DontDestroyOnLoad() {
  keptAcrossLoads_ = true;
  Node* root = this;
  while (root->parent_) root = root->parent_;
  // A root or a direct child of it is already in place, so it gets only the flag.
  if (parent_ && parent_ != root) SetParent(root, true);
}

std::shared_ptr<Node> Node::CloneSelf() const { return std::make_shared<Node>(*this); }

void Node::CloneChildrenInto(Node& copy) const {
  for (auto& c : children_) {
    auto childCopy = c->CloneSelf();
    const Node &copied = *childCopy, &original = *c;
    if (typeid(copied) != typeid(original))
      Log("Node::Clone: \"" + c->name_ + "\" does not copy its own kind (CloneSelf missing)");
    // The copy's subtree is completed before it is attached, so Attach adds its full kind counts
    // to `copy` in one go.
    c->CloneChildrenInto(*childCopy);
    copy.Attach(std::move(childCopy));
  }
}

std::shared_ptr<Node> Node::Clone() const {
  auto copy = CloneSelf();
  const Node& copied = *copy;
  if (typeid(copied) != typeid(*this))
    Log("Node::Clone: \"" + name_ + "\" does not copy its own kind (CloneSelf missing)");
  CloneChildrenInto(*copy);
  // Runs only once the whole copy is linked, so an OnCloned override can look up any of its
  // descendants.
  copy->Walk([](Node& n) { n.OnCloned(); });
  return copy;
}

void Node::SetWorldRecursive(World* world) {
  // Notified on both sides of the switch: the first pair reaches the old world, the second the new
  // one. A null world is skipped.
  TreeChanged();
  ShapeChanged();
  world_ = world;
  TreeChanged();
  ShapeChanged();
  for (auto& c : children_) c->SetWorldRecursive(world);
}

namespace {
bool NeedsWorld(const Node& node, const char* what) {
  if (node.GetWorld()) return true;
  Log(std::string(what) + ": \"" + node.Name() + "\" is in no world");
  return false;
}
}  // namespace

void Node::Invoke(const std::string& name, double delay, std::function<void()> fn) {
  if (NeedsWorld(*this, "Invoke")) world_->Calls().Invoke(*this, name, delay, std::move(fn));
}

void Node::CancelInvoke(const std::string& name) {
  if (world_) world_->Calls().CancelInvoke(*this, name);
}

void Node::CancelInvoke() {
  if (world_) world_->Calls().CancelInvoke(*this);
}

bool Node::IsInvoking(const std::string& name) const {
  return world_ && world_->Calls().IsInvoking(*this, name);
}

void Node::StartRoutine(Routine routine) {
  if (NeedsWorld(*this, "StartRoutine")) world_->Routines().Start(*this, std::move(routine));
}

void Node::StopAllRoutines() {
  if (world_) world_->Routines().StopAll(*this);
}

}  // namespace engine
