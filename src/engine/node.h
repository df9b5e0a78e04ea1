// Intent: the scene as a tree of nodes, each with a place, a turn and a size relative to its
// parent, so that moving a card moves its body, shadow and marker with it.
//
// Rules kept:
// - A parent owns its children (std::shared_ptr); everyone else holds raw pointers for the length
//   of a call, or std::weak_ptr across frames (the scheduler, routines and tweens do).
// - `Destroy()` only marks a node (and its subtree): it stops updating, its delayed calls, routines
//   and tweens are dropped, and the World removes it at the END of the frame, never while a list of
//   nodes is being walked. A node outside any world is removed at once.
// - A node learns its World when it is attached under a world's root, so game objects reach the
//   scheduler, routines and tweens without globals (`GetWorld()`).
// - Local rotation is Euler degrees applied z, x, then y (see math.h). The world matrix is the
//   parent's world matrix times the local one. It is kept, with its inverse, and worked out again
//   only after the node or one of its parents moved (or changed parent): a frame asks for the
//   matrices of every card many times and most cards stand still.
// - `Clone()` copies a subtree: each node kind copies its own fields by overriding `CloneSelf()`;
//   children are copied by the tree walk, then every copy gets `OnCloned()` (top-down) so objects
//   that keep pointers into their subtree can find their parts again (by name).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;
class Routine;
class Behaviour;
class HitBox;
class TweenManager;
class Sprite;
class RectNode;
namespace detail {
struct Bound;
}

class Node : public std::enable_shared_from_this<Node> {
 public:
  explicit Node(std::string name = "");
  // Copies the node's own fields (name, tag, transform, active flag), never its place in a tree:
  // the copy has no parent, no children and no world. Used by `CloneSelf()`.
  Node(const Node& other);
  virtual ~Node();
  Node& operator=(const Node&) = delete;

  // ---- identity
  // The kinds the frame looks for in every node of the tree, told without a dynamic_cast: the
  // frame's walks ask each node each frame, and a cast per node cost more than the rest of it.
  virtual Behaviour* AsBehaviour() { return nullptr; }
  virtual HitBox* AsHitBox() { return nullptr; }
  virtual RectNode* AsRectNode() { return nullptr; }
  virtual Sprite* AsSprite() { return nullptr; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);

  // ---- tree
  // Creates a node of kind T as the last child and returns it (owned by this node).
  template <class T = Node, class... Args>
  T* AddChild(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = child.get();
    Attach(std::move(child));
    return raw;
  }
  // Takes `child` as the last child (re-parenting it if it had a parent); returns it.
  Node* Attach(std::shared_ptr<Node> child);
  // Moves this node under `parent` (nullptr: detached, kept alive only by other owners). With
  // `keepWorldPosition` the local position is recomputed so the node stays where it is seen.
  void SetParent(Node* parent, bool keepWorldPosition = false);
  Node* Parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t index) const {  // nullptr past the end
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  int SiblingIndex() const;         // 0 when detached
  void SetSiblingIndex(int index);  // clamped to the parent's children
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path "a/b/c" through children; nullptr when missing.
  Node* Find(const std::string& path) const;
  // The first node of this subtree (itself included, depth first) with that name.
  Node* FindDeep(const std::string& name);
  // The first node of kind T in this subtree (itself included, depth first).
  template <class T>
  T* FindKind() {
    if (auto* self = dynamic_cast<T*>(this)) return self;
    for (auto& c : children_)
      if (T* found = c->FindKind<T>()) return found;
    return nullptr;
  }
  // Calls `fn` for this node and every descendant in tree order (parent before children).
  void Walk(const std::function<void(Node&)>& fn);

  // ---- active flag
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;  // itself and every ancestor active
  void SetActive(bool active);

  // ---- transform (local to the parent)
  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 p) { SetTransformPart(position_, p); }
  Vec3 LocalEuler() const { return euler_; }  // degrees, as last set
  void SetLocalEuler(Vec3 degrees) { SetTransformPart(euler_, degrees); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { SetTransformPart(scale_, s); }
  void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform, uniform, uniform}); }
  // The matrix from this node's space to its parent's. Canvas rect nodes add their anchor.
  virtual Mat4 LocalMatrix() const;
  const Mat4& WorldMatrix() const;  // to the space of the root (world or canvas)
  const Mat4& WorldToLocalMatrix() const;  // its inverse
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  // ---- lifetime
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  // Kept across `World::LoadScene`: the node moves to be a direct child of its root.
  void DontDestroyOnLoad();
  bool KeptAcrossLoads() const { return keptAcrossLoads_; }
  std::shared_ptr<Node> Clone() const;  // a detached copy of this subtree
  World* GetWorld() const { return world_; }

  // ---- delayed calls and routines owned by this node (forwarded to its World; a node outside
  // any world logs one line and drops the request)
  void Invoke(const std::string& name, double delay, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();  // every call of this node
  bool IsInvoking(const std::string& name) const;
  void StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // Sets one part of what the local matrix is made of (a canvas node's anchors or size, which its
  // children are placed by, included). Bit for bit, setting what is already there moves nothing;
  // otherwise the matrices of its subtree are worked out again when next asked.
  template <class V>
  void SetTransformPart(V& part, V value) {
    if (SameBits(part, value)) return;
    part = value;
    Moved();
  }
  // Something else a hit test reads changed (a hit box's size, whether a picture takes touches).
  void NoteChange() const;
  // Each node kind returns a copy of itself: `return std::make_shared<Kind>(*this);`.
  virtual std::shared_ptr<Node> CloneSelf() const;
  virtual void OnCloned() {}
  // Called once when the node is removed (end of frame after Destroy, or a screen load).
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend struct detail::Bound;
  friend class TweenManager;
  void SetWorldRecursive(World* world);
  void MarkDestroyed();
  // Destroyed: its tweens and sequences lose their node (they die with it).
  void SetDestroyedFlag();
  void CutBound();
  // Tells the world that its tree changed in a way the frame's walks see.
  void TreeChanged() const;
  // Tells the world that a node joined or left its tree, moved in it or changed its tag.
  void ShapeChanged() const;
  // How many behaviours and hit boxes its subtree holds, itself included: the frame's walks for
  // them pass by subtrees that hold none (most of the canvas, a card's pictures).
  struct Kinds {
    int behaviours = 0, hitBoxes = 0;
  };
  Kinds SubtreeKinds() const {
    if (ownKinds_ < 0) ownKinds_ = OwnKinds();
    return {below_.behaviours + (ownKinds_ & 1), below_.hitBoxes + (ownKinds_ >> 1)};
  }
  int OwnKinds() const;  // bit 0: a behaviour, bit 1: a hit box
  void AddBelow(Kinds kinds, int sign);  // to this node and every ancestor
  std::shared_ptr<Node> Detach();  // out of the parent; returns the ownership it had
  void CloneChildrenInto(Node& copy) const;
  void Moved();
  void MarkWorldDirty();

  std::string name_, tag_;
  Vec3 position_, euler_, scale_ = Vec3::One();
  bool active_ = true, destroyed_ = false, keptAcrossLoads_ = false, removed_ = false;
  Node* parent_ = nullptr;
  World* world_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  detail::Bound *firstBound_ = nullptr, *lastBound_ = nullptr;  // its tweens and sequences
  Kinds below_;  // in its subtree, itself left out
  mutable int ownKinds_ = -1;  // not asked yet: a kind is known only once the node is made
  // A dirty node has only dirty descendants: marking stops at the first one already marked.
  mutable Mat4 worldMatrix_, worldToLocal_;
  mutable bool worldDirty_ = true, inverseDirty_ = true;
};

// A node that reacts every frame. `Start()` runs once, just before its first `Update()`; `Update()`
// runs every frame while the node is active in the hierarchy, enabled and not destroyed. The World
// walks behaviours in tree order; a behaviour created during the walk starts on the next frame.
class Behaviour : public Node {
 public:
  using Node::Node;
  Behaviour(const Behaviour& other)
      : Node(other), enabled_(other.enabled_), touchOnly_(other.touchOnly_) {}
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Started() const { return started_; }
  Behaviour* AsBehaviour() override { return this; }

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<Behaviour>(*this); }
  virtual void Start() {}
  virtual void Update() {}
  // From now on `Update` runs only in frames whose input holds a touch (`Start` runs as ever): for
  // the many behaviours that answer touches and nothing else, which the frame then passes by.
  void UpdateOnlyWithTouch() { touchOnly_ = true; }

 private:
  friend class World;
  bool enabled_ = true, started_ = false, touchOnly_ = false;
};

}  // namespace engine
