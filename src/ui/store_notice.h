// Intent: tell the player, on whatever screen is up, that their record cannot be saved and why,
// so that hands are never lost unseen on a full disk or beside another copy of the game.
//
// Rules kept:
// - The store says when its values stop reaching the disk (once for a run of failed saves); each
//   such report shows the notice for `kSeconds` of game time at the top of the screen, above the
//   screen's content, its cover and its dialogs, then it goes. The store goes on trying by itself.
// - The notice never catches a touch: the game under it plays on as before.
// - Made once per run, it lives across screen loads; going, it stops listening to the store,
//   which must outlive it.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/store.h"
#include "engine/world.h"

class StoreNotice : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 6;
  static constexpr const char* kTitle = "Your record cannot be saved";

  // Listens to `store` for the world's life; a problem that stands already shows at once.
  static StoreNotice& Watch(engine::World& world, engine::Store& store);

  explicit StoreNotice(engine::Store& store);
  // Also when the world goes without destroying its nodes one by one.
  ~StoreNotice() override;

  // The panel while it shows, else null; its labels are "Title" and "Reason".
  engine::Image* Panel() const;
  void Show(const std::string& why);

 protected:
  // Keeps the panel above whatever the screen laid out since.
  void Update() override;
  // Destroyed during the run: the panel goes with it.
  void OnDestroy() override;

 private:
  void Hide();

  engine::Store& store_;
  // Owned by the canvas, which may go first when the world does.
  std::weak_ptr<engine::Node> panel_;
};
