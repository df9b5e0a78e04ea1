// The game screen laid out for the table's layout: the camera, the felt, the canvas's part over
// the table, the bar, the turn indicator, the hammer and the safe-area frames; and the same
// again whenever the window changes size, with the table following.
#include <cmath>
#include <numbers>

#include "engine/sprite.h"
#include "engine/world.h"
#include "game_screen/game_scene.h"
#include "records/setting.h"
#include "table/game_desk.h"

void GameScene::LayOutScreen(const TableLayout& layout) {
  engine::Camera& camera = GetWorld()->GetCamera();
  const float width = static_cast<float>(camera.PixelWidth());
  const float height = static_cast<float>(camera.PixelHeight());
  // The table's part of the canvas: `zoom` times as wide as the canvas, drawn 1/zoom as large.
  const float toCanvas = engine::kCanvasWidth * layout.zoom / width;
  const float halfHeight = height * toCanvas * 0.5f;
  camera.SetFieldOfView(2 * std::atan(halfHeight / 1000) * 180 / std::numbers::pi_v<float>);
  tableFrame.felt->SetSize({10.8f * layout.zoom, halfHeight * 2 / engine::kCanvasUnitsPerWorldUnit});
  tableFrame.layer->SetSize({engine::kCanvasWidth * layout.zoom, halfHeight * 2});
  tableFrame.layer->SetLocalScale(1 / layout.zoom);

  tableFrame.bar->SetLocalScale(layout.barScale);
  tableFrame.bar->SetAnchoredPosition(layout.barOrigin);
  for (size_t i = 0; i < tableFrame.pieces.size(); ++i)
    tableFrame.pieces[i]->SetAnchoredPosition(layout.bar[i]);
  const float centerY = layout.centerY * engine::kCanvasUnitsPerWorldUnit;
  turnBtn->SetAnchoredPosition({layout.turnX, centerY});
  tableFrame.hammer->SetAnchoredPosition(
      {layout.pileX * engine::kCanvasUnitsPerWorldUnit, centerY + 90});

  const float toScreenCanvas = engine::kCanvasWidth / width;
  imageFrameTop->SetSize({engine::kCanvasWidth, GetSafeInsetTop() * toScreenCanvas});
  imageFrameBottom->SetSize({engine::kCanvasWidth, GetSafeInsetBottom() * toScreenCanvas});
}

// Before its first layout, the screen is laid out for the camera's size, as it will be then.
engine::Vec2 GameScene::LaidOutPixels() const {
  if (laidOutWidth_ > 0) {
    return {static_cast<float>(laidOutWidth_), static_cast<float>(laidOutHeight_)};
  }
  const engine::Camera& camera = GetWorld()->GetCamera();
  return {static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight())};
}

bool GameScene::LeftHanded() const {
  return settings != nullptr && settings->Get(Setting::IsLeftHanded) != 0;
}

void GameScene::FollowTheScreen() {
  const engine::Camera& camera = GetWorld()->GetCamera();
  const bool leftHanded = LeftHanded();
  if (camera.PixelWidth() == laidOutWidth_ && camera.PixelHeight() == laidOutHeight_ &&
      leftHanded == laidOutLeftHanded_)
    return;
  laidOutWidth_ = camera.PixelWidth();
  laidOutHeight_ = camera.PixelHeight();
  laidOutLeftHanded_ = leftHanded;
  LayOutScreen(GameDesk::LayoutFor(LaidOutPixels(), *this, settings));
  myDesk->Relayout();
}
