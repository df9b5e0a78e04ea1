// Intent: one object that holds everything a running game needs (clock, delayed calls, routines,
// tweens, the scene, camera, input and the device's services) and the frame that drives them.
//
// Rules kept:
// - `RunOneFrame(dt)` is THE frame; the desktop loop, the browser's main-loop callback and the
//   headless host all call it. Its order, written once in world.cc:
//     1. advance the clock (dt clamped, then scaled),
//     2. sample input (buttons and scroll views react here),
//     3. Start/Update of every active behaviour, in tree order,
//     4. delayed calls due, in due order,
//     5. routines due,
//     6. tweens (completions run here),
//     7. remove destroyed nodes; load the screen asked for, if any,
//     8. draw, when a renderer is attached and the frame differs from the one drawn last (a
//        screen where nothing moves is drawn once; `DrewLastFrame()` tells the loop whether there
//        is anything new to present).
// - Two roots: the world root (the table, in world units) and the canvas root (the interface, in
//   canvas units). Every node attached under either knows this World.
// - Screens are built by registered functions. `LoadScene(name)` asked during a frame happens at
//   its end (asked between frames, at once): every node is destroyed except those kept across
//   loads (`Node::DontDestroyOnLoad`), then the screen's builder runs.
// - Services are borrowed: they must outlive the World.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/canvas.h"
#include "engine/drawlist.h"
#include "engine/hitbox.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/routines.h"
#include "engine/scheduler.h"
#include "engine/store.h"
#include "engine/tween_manager.h"

namespace engine {

struct Services {
  Platform& platform;
  Audio& audio;
  MusicPlayer& music;
  Store& store;
};

// Draws a frame's draw list; the SDL backend implements it.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(const DrawList& list) = 0;
  // Whether the frame drawn last stretched a picture that a frame more would draw sharp (see the
  // SDL texture cache): that frame is drawn then even if nothing moved.
  virtual bool SharperNextFrame() const { return false; }
};

namespace detail {
// What a touch at a canvas point lands on: the topmost picture that takes it, with the button and
// the scroll view it belongs to.
struct CanvasHit {
  Image* image = nullptr;
  Button* button = nullptr;        // pressable: interactable, under no non-interactable group
  ScrollView* scroll = nullptr;    // the scroll view the topmost image is in
  ScrollView* anyScroll = nullptr;  // the last scroll view under the point, image or not
  ScrollView* Dragged() const { return image ? scroll : anyScroll; }
};
}  // namespace detail

class World {
 public:
  explicit World(Services services);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  void RunOneFrame(double realSeconds);

  // ---- parts
  Clock& Time() { return clock_; }
  const Clock& Time() const { return clock_; }
  Scheduler& Calls() { return scheduler_; }
  RoutineRunner& Routines() { return routines_; }
  TweenManager& Tweens() { return tweens_; }
  Input& GetInput() { return input_; }
  Camera& GetCamera() { return camera_; }
  const Camera& GetCamera() const { return camera_; }
  Random& GetRandom() { return Random::Global(); }
  Platform& GetPlatform() { return services_.platform; }
  Audio& GetAudio() { return services_.audio; }
  MusicPlayer& Music() { return services_.music; }
  Store& GetStore() { return services_.store; }

  // ---- scene
  Node& Root() { return *root_; }
  CanvasRoot& Canvas() { return *canvas_; }
  // The first active-or-not node with that tag under either root, or nullptr.
  Node* FindWithTag(const std::string& tag);
  std::vector<Node*> FindAllWithTag(const std::string& tag);
  // Moves on whenever a node joins or leaves either tree, changes its place in it or its tag (not
  // when it is shown or hidden): what a walk of the trees by tag found stands until it moves.
  uint64_t ShapeVersion() const { return shapeVersion_; }
  // What a touch at a screen pixel reaches on the table: the nearest enabled hit box on an active
  // node along the camera ray through it, or none when the canvas takes that touch (an image that
  // catches touches or a scroll view lies there: a dialog, its mask, a cover shields the table).
  RaycastHit Raycast(Vec2 screenPixel);
  RaycastHit Raycast(const Ray& ray);
  // The canvas button a touch at this screen pixel would press, or nullptr (no button there, or
  // one covered by a picture above it, or not interactable).
  Button* ButtonAt(Vec2 screenPixel);

  // ---- screens
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  void LoadScene(const std::string& name);  // an unknown name logs one line and changes nothing
  const std::string& SceneName() const { return sceneName_; }

  // ---- drawing
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
  // Whether the last frame was drawn (it showed something new, or a redraw was asked for).
  bool DrewLastFrame() const { return drewLastFrame_; }
  // The next frame with a renderer draws even if it shows what the last one showed (the window's
  // pixels were lost, a screenshot wants a fresh frame).
  void RequestRedraw() { redrawAsked_ = true; }
  // Nothing left to move: no tween runs and no input waits. A loop may then sleep until
  // `NextDue()` or an event, when the last frame drew nothing new either.
  bool AtRest() const;
  // The earliest instant (game time) a delayed call, routine wait or tween end is due.
  std::optional<double> NextDue() const;
  const DrawList& LastDrawList() const { return drawList_; }
  // Builds the draw list for the scene as it stands (also done by every frame with a renderer).
  const DrawList& BuildDrawList();

  // Follows the screen size from the platform (called every frame; cheap).
  void SyncScreenSize();
  // Every node in its parent's list, every world pointer right, nothing destroyed left over
  // between frames. For asserts in tests and debug builds.
  bool IsConsistent() const;
  bool InFrame() const { return inFrame_; }
  // The instant new delayed calls, routine waits and tweens count from (see clock.h).
  double Now() const { return clock_.Now(); }

 private:
  friend class Node;
  void NodeDestroyed(Node& node);
  // Any change of the tree's shape, of an active flag or of a node's destruction; the list of
  // behaviours is collected again only when the change touched a subtree holding one.
  void TreeChanged(bool behavioursMoved, bool hitBoxesMoved) {
    if (behavioursMoved) ++treeVersion_;
    if (hitBoxesMoved) ++hitTreeVersion_;
    ++changeCount_;
  }
  // Any change a hit test could see: a node moved, a hit box or a touch-taking picture changed.
  void NoteChange() { ++changeCount_; }
  void ShapeChanged() { ++shapeVersion_; }
  void RunBehaviours();
  void HandleCanvasInput();
  void Draw();
  bool CanvasTakesTouch(Vec2 screenPixel);
  detail::CanvasHit CanvasHitAt(Vec2 canvasPoint);
  void RemoveDestroyed();
  void RemoveNow(Node& node);
  void DoLoadScene(const std::string& name);

  Services services_;
  Clock clock_;
  Input input_;
  Camera camera_;
  std::shared_ptr<Node> root_;
  std::shared_ptr<CanvasRoot> canvas_;
  // After the nodes, so they go first: a routine frame or a pending call may hold what a node owns.
  Scheduler scheduler_{clock_};
  RoutineRunner routines_{clock_};
  TweenManager tweens_{clock_};
  std::map<std::string, SceneBuilder> scenes_;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;
  std::vector<std::weak_ptr<Node>> destroyed_;
  // The behaviours of the active tree in tree order, as last collected, and the tree they were
  // collected from: most frames change no part of the tree that decides them. The second list
  // leaves out those that update only with a touch and had started by then.
  std::vector<Behaviour*> behaviourCache_, untouchedCache_;
  uint64_t treeVersion_ = 0, cachedVersion_ = ~uint64_t{0};
  uint64_t changeCount_ = 0;
  uint64_t shapeVersion_ = 0;
  // The hit boxes of the active table in tree order, as last collected, and the tree they were
  // collected from: a ray cast then asks only them, not every node on the way to them.
  std::vector<HitBox*> hitBoxCache_;
  uint64_t hitTreeVersion_ = 0, hitCachedVersion_ = ~uint64_t{0};
  // The last touch's ray cast: several cards ask about the same touch in one frame, and nothing
  // between their questions changes the answer.
  struct KeptHit {
    Vec2 pixel;
    uint64_t changeCount = 0, cameraVersion = 0;
    RaycastHit hit;
  };
  std::optional<KeptHit> keptHit_;
  // The last canvas hit test likewise: a finger's move is looked at before it is fed, and the
  // frame that takes it asks the canvas about the same point again.
  struct KeptCanvasHit {
    Vec2 point;
    uint64_t changeCount = 0;
    detail::CanvasHit hit;
  };
  std::optional<KeptCanvasHit> keptCanvasHit_;
  Renderer* renderer_ = nullptr;
  DrawList drawList_;
  std::optional<uint64_t> shownFingerprint_;  // of the frame drawn last
  bool drewLastFrame_ = false, redrawAsked_ = false;
  bool inFrame_ = false;
  // Canvas touch state: the button pressed and the scroll view dragged by the first touch.
  std::weak_ptr<Node> pressedButton_, draggedScroll_;
  Vec2 dragStartPixel_, lastDragPixel_;
};

}  // namespace engine
