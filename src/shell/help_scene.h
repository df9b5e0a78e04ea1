// Intent: the help screen: the rules of the game on a scrolling page, and a way back to the menu.
//
// Rules kept: it comes in like every screen (covered, music connected, entering transition). The
// back button, and the back key, leave for the start menu once: it clicks and starts the screen
// change, and every later tap during the leaving transition does nothing. The page scrolls under
// a finger and under the mouse wheel. "Show the tips again", at the foot of the page, makes every
// coach mark of the first hand due again; its caption then says they will show.
#pragma once

#include "ui/base_scene.h"

class HelpScene : public BaseScene {
 public:
  explicit HelpScene(const ScreenServices& services);

  void OnBtnBack();
  void OnShowTipsAgain();

  bool isBacking = false;
  engine::Button* btnBack = nullptr;
  engine::Button* btnTipsAgain = nullptr;
  engine::Label* tipsCaption = nullptr;
  static constexpr const char* kTipsAgain = "Show the tips again";
  static constexpr const char* kTipsShownAgain = "The tips will show in your next hand";
  engine::ScrollView* page = nullptr;

 protected:
  void Start() override;
  void Update() override;
};
