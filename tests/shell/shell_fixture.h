// A headless host with the settings bound to its store, an advert manager of the test's own, and
// a plain screen built the way every screen of the game is.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/headless_host.h"
#include "records/setting.h"
#include "ui/base_scene.h"
#include "services/ad_manager.h"

namespace shell_test {

// A screen that covers itself, connects the music and opens, counting its entering endings.
class PlainScene : public BaseScene {
 public:
  using BaseScene::BaseScene;
  int sceneOuts = 0;

 protected:
  void Start() override {
    maskPanel->SetActive(true);
    SetMaskScale(0);
    InitBGM();
    SceneOut();
  }
  void OnSceneOut() override { ++sceneOuts; }
};

inline PlainScene* BuildPlainScene(engine::World& world, const std::string& name,
                                   const ScreenServices& services = {}) {
  auto* scene = world.Canvas().AddChild<PlainScene>(name, services);
  scene->SetBaseContent(BuildBaseContent(world.Canvas()));
  return scene;
}

class ShellTest : public ::testing::Test {
 protected:
  engine::World& world() { return host.GetWorld(); }
  // Frames of 1/60 s until `seconds` have passed.
  void Frames(int n) { host.Step(n); }

  engine::HeadlessHost host;
  AdManager ads;
  // What the run hands its screens: the test's advert manager.
  ScreenServices screens{&ads};
};

}  // namespace shell_test
