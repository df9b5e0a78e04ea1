/*
 * Builds the services in member order and wires them by reference, so each must be declared before
 * those that use it. StartOnce sets the adverts going, then the start-up, whose background work
 * comes back through tasks_ by way of the node's Update. ForTable lends out pointers to the
 * members.
 */
#include "services/game_services.h"

#include <chrono>

#include "services/data_manager.h"

namespace {

// Hands finished background work to the main thread once per frame.
class ServicesNode : public engine::Behaviour {
 public:
  explicit ServicesNode(BackgroundTasks& tasks) : engine::Behaviour("Services"), tasks_(tasks) {}

 protected:
  void Update() override { tasks_.RunPending(); }

 private:
  BackgroundTasks& tasks_;
};

}  // namespace

engine::Node& GameServices::MakeNode(engine::World& world, BackgroundTasks& tasks) {
  auto* node = world.Root().AddChild<ServicesNode>(tasks);
  node->DontDestroyOnLoad();
  return *node;
}

namespace {

// Where a demo's advert clock starts (2026-01-01 00:00 UTC): any fixed instant well past 0, the
// time of "no advert yet", serves.
constexpr std::chrono::seconds kDemoEpoch{1767225600};

// Game time is added to the fixed epoch, so 90 s into a demo reads as 1767225690 s. The returned
// function holds the world by reference and must not outlive it.
std::function<AdManager::TimePoint()> AdTimes(engine::World& world, GameServices::AdClock clock) {
  if (clock == GameServices::AdClock::Wall) return {};
  return [&world] {
    return AdManager::TimePoint(kDemoEpoch) +
           std::chrono::duration_cast<AdManager::TimePoint::duration>(
               std::chrono::duration<double>(world.Time().Time()));
  };
}

}  // namespace

GameServices::GameServices(engine::World& world, const ServiceFolders& folders, AdClock adClock)
    : node_(MakeNode(world, tasks_)),
      settings_(ServiceSettings::Load(folders)),
      interstitial_(node_, settings_.interstitial),
      remote_(tasks_, settings_.remoteSettingsFile),
      events_(settings_.analyticsFile),
      startup_({tasks_, events_, remote_, ads_, rules_,
                [file = settings_.analyticsFile] {
                  // The path is captured by value, so the check does not depend on settings_ when
                  // it runs.
                  return EventLog::CanWrite(file) ? DependencyStatus::Available
                                                  : DependencyStatus::DataFolderUnwritable;
                }}) {
  links_.Use(settings_);
  engine::Node* owner = &node_;
  ads_.Connect(
      {&interstitial_,
       [owner](double seconds, std::function<void()> fn) {
         owner->Invoke("AdRetry", seconds, std::move(fn));
       },
       AdTimes(world, adClock), settings_.sdkKey, settings_.interstitialAdUnitId});
}

// Runs before any member is destroyed, so the node is told to go while the tasks_ it refers to
// still exists.
GameServices::~GameServices() { node_.Destroy(); }

void GameServices::StartOnce() {
  if (started_) return;
  // Set before the calls below, so a call that comes back here while they run does nothing.
  started_ = true;
  ads_.Init();
  startup_.Start();
}

void GameServices::StartAndSettle() {
  StartOnce();
  tasks_.RunUntilIdle();
}

TableServices GameServices::ForTable() {
  // The pointers are to this object's own members, so the result must not be used after it is
  // gone.
  return {&ads_, &events_, nullptr, &rules_, {}};
}
