// The banner after a gin, an undercut or a big gin: one title and its bonus caption, and the
// timeline every banner shares. All tweens start at the call with their own delays, so a second
// banner asked for while one runs plays over it and nothing of the first is cut short.
//
// The banner rises into the place it was laid out at, not into wherever it stands when asked:
// a banner asked for while another still rises would otherwise take a place up to 40 units too
// low, and keep it for every banner after.
//
// With reduced motion the medal, the banner and its caption fade in where they rest, with no pop
// and no rise; the lines still open beside the medal, and the timeline is the same.
#include "engine/tween.h"
#include "game_screen/game_scene.h"
#include "records/setting.h"

void GameScene::ShowGinAnim() { ShowBanner(*imageGin, *imagePlus25, "gin"); }

void GameScene::ShowUndercutAnim() { ShowBanner(*imageUndercut, *imagePlus25, "undercut"); }

void GameScene::ShowBigGinAnim() { ShowBanner(*imageBigGin, *imagePlus31, "biggin"); }

void GameScene::ShowBanner(engine::Image& title, engine::Image& caption, const char* sound) {
  for (engine::Image* image : {imageGin, imageBigGin, imageUndercut, imagePlus25, imagePlus31})
    image->SetActive(image == &title || image == &caption);
  ShowFinalAnim();
  PlaySound(sound);
}

void GameScene::ShowFinalAnim() {
  engine::Fade(*imageMask, 0.4f, 0.3f);
  engine::Fade(*imageMask, 0, 0.3f).SetDelay(2.3f);

  const bool still = settings->Get(Setting::IsReducedMotion) == 1;
  finalMedal->SetLocalScale(still ? 0.9f : 0.72f);
  if (!still) engine::Scale(*finalMedal, 1.17f, 0.15f);
  engine::Scale(*finalMedal, 0.9f, 0.15f).SetDelay(0.15f).OnComplete([this] {
    finalLine->SetAlpha(1);
  });
  engine::Fade(*finalMedal, 1, 0.3f);
  engine::Fade(*finalMedal, 0, 0.2f).SetDelay(2.3f);

  engine::LocalMoveX(*imageLineLeft, -180, 0.2f).SetDelay(0.3f);
  engine::LocalMoveX(*imageLineLeft, 0, 0.2f).SetDelay(2.1f).OnComplete([this] {
    finalLine->SetAlpha(0);
  });
  engine::LocalMoveX(*imageLineRight, 180, 0.2f).SetDelay(0.3f);
  engine::LocalMoveX(*imageLineRight, 0, 0.2f).SetDelay(2.1f);

  if (!bannerRest_) bannerRest_ = finalBanner->LocalPosition();
  const engine::Vec3 rest = *bannerRest_;
  finalBanner->SetLocalPosition({rest.x, still ? rest.y : rest.y - 40, rest.z});
  engine::Fade(*finalBanner, 1, 0.4f).SetDelay(0.5f);
  engine::LocalMoveY(*finalBanner, rest.y, 0.4f).SetDelay(0.5f);
  engine::Fade(*finalBanner, 0, 0.4f).SetDelay(2.3f);

  for (engine::Image* caption : {imagePlus25, imagePlus31}) {
    caption->SetLocalPosition({0, still ? 40.0f : 0.0f, 0});
    engine::LocalMoveY(*caption, 40, 0.4f).SetDelay(0.5f);
  }
}
