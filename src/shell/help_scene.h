// Intent: the help screen: the rules of the game on a scrolling page, and a way back to the menu.
//
// Rules kept: it comes in like every screen (covered, music connected, entering transition). The
// back button, and the back key, leave for the start menu once: it clicks and starts the screen
// change, and every later tap during the leaving transition does nothing. The page scrolls under
// a finger and under the mouse wheel.
#pragma once

#include "ui/base_scene.h"

class HelpScene : public BaseScene {
 public:
  HelpScene();

  void OnBtnBack();

  bool isBacking = false;
  engine::Button* btnBack = nullptr;
  engine::ScrollView* page = nullptr;

 protected:
  void Start() override;
  void Update() override;
};
