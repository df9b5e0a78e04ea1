/*
 * Builds the run's services, connects them to each other and starts them once. A node that
 * survives scene changes drains the background tasks each frame and carries the delayed calls. The
 * shared advert manager is linked to this object's parts for as long as the object lives.
 */
#include "shell/services/game_services.h"

#include "shell/services/ad_manager.h"
#include "shell/services/data_manager.h"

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

// Members are initialised in the order the class declares them, not in the order of this list:
// settings_ must be declared before the members that read it, and node_ before interstitial_.
GameServices::GameServices(engine::World& world, const ServiceFolders& folders)
    : node_(MakeNode(world, tasks_)),
      settings_(ServiceSettings::Load(folders)),
      interstitial_(node_, settings_.interstitial),
      remote_(tasks_, settings_.remoteSettingsFile),
      events_(settings_.analyticsFile),
      startup_({tasks_, events_, remote_, AdManager::Instance(),
                [file = settings_.analyticsFile] {
                  return EventLog::CanWrite(file) ? DependencyStatus::Available
                                                  : DependencyStatus::DataFolderUnwritable;
                }}) {
  DataManager::Use(settings_);
  engine::Node* owner = &node_;
  AdManager::Instance().Connect(
      {&interstitial_,
       [owner](double seconds, std::function<void()> fn) {
         owner->Invoke("AdRetry", seconds, std::move(fn));
       },
       {}, settings_.sdkKey, settings_.interstitialAdUnitId});
  current_ = this;
}

GameServices::~GameServices() {
  // The manager is a shared instance whose links point at interstitial_ and the node, so it gets
  // empty links before either goes.
  AdManager::Instance().Connect({});
  node_.Destroy();
  // A newer object may have taken over current_ already; then it stays.
  if (current_ == this) current_ = nullptr;
}

void GameServices::StartOnce() {
  if (!current_ || current_->started_) return;
  current_->started_ = true;
  AdManager::Instance().Init();
  current_->startup_.Start();
}

TableServices GameServices::ForTable() { return {&AdManager::Instance(), &events_}; }
