// The score sheet's four timed sequences: hand reveal, hand hide, game reveal, game hide. Each runs
// as one routine of the panel; every wait is game time, so the timings hold to the frame.
#include <initializer_list>

#include "engine/tween.h"
#include "presentation/border.h"
#include "scoring/game_over_view.h"

namespace {

using engine::Color;
using engine::Ease;

constexpr float kMaskOpacity = 0.85f;
constexpr float kHandBannerY = 175;
constexpr float kHandBannerRestY = 422;
constexpr float kHandBorderY = 247;
constexpr float kGameBorderY = 350;
constexpr float kGameBannerY = 545;

void MakeClear(engine::Image* image) { image->SetColor(Color::Clear()); }
void MakeOpaque(engine::Image* image) { image->SetColor(Color::White()); }
void MakeOpaque(engine::Label* label) { label->SetColor(Color::White()); }

// A banner half or a picture popping in: from `from` to `overshoot` and back to 1 while it fades in.
void PopIn(engine::Image& image, float from, float overshoot, float up, float down, float fade) {
  image.SetLocalScale(from);
  engine::NewSequence(image)
      .Append(engine::Scale(image, overshoot, up))
      .Append(engine::Scale(image, 1.0f, down))
      .Insert(0, engine::Fade(image, 1, fade));
}

}  // namespace

void GameOverView::Show() {
  SetActive(true);
  mask->SetColor({0, 0, 0, 0});
  for (engine::Image* image : {imageWinLogo, imageLoseLogo, Right2, Left2, imageDraw})
    MakeClear(image);
  borderUp->Reset();
  borderDown->Reset();
  WinLose2->SetLocalPosition({0, kHandBannerY, 0});
  imageDraw->SetLocalPosition({0, kHandBannerY, 0});
  contentHand->SetAlpha(1);
  for (engine::Label* label : HandLabels()) label->SetColor(Color::Clear());
  btnContinue->SetActive(false);
  btnNewGame->SetActive(false);
  StartRoutine(ShowAnimation());
}

engine::Routine GameOverView::ShowAnimation() {
  engine::Fade(*mask, kMaskOpacity, 0.5f);
  if (isDrawGame) {
    PopIn(*imageDraw, 0.8f, 1.2f, 0.25f, 0.15f, 0.25f);
    co_await engine::Wait(0.75);
  } else {
    Left2->SetPicture(isWin ? WinLeft2 : LoseLeft2);
    Right2->SetPicture(isWin ? WinRight2 : LoseRight2);
    for (engine::Image* half : {Left2, Right2}) {
      if (isWin) {
        PopIn(*half, 0.8f, 1.2f, 0.15f, 0.15f, 0.3f);
      } else {
        // A lost hand settles from large to its size, without a bounce.
        half->SetLocalScale(1.2f);
        engine::NewSequence(*half)
            .Append(engine::Scale(*half, 1.0f, 0.3f).SetEase(Ease::Linear))
            .Insert(0, engine::Fade(*half, 1, 0.3f).SetEase(Ease::Linear));
      }
    }
    co_await engine::Wait(0.2);
    PlaySound(isWin ? "win" : "lost");
    co_await engine::Wait(0.4);
  }

  for (Border* border : {borderUp, borderDown}) {
    border->SetLocalPosition({0, 0, 0});
    border->Show();
  }
  co_await engine::Wait(0.35);

  engine::LocalMoveY(*borderUp, kHandBorderY, 0.35f);
  engine::LocalMoveY(*borderDown, -kHandBorderY, 0.35f);
  engine::LocalMoveY(isDrawGame ? static_cast<engine::Node&>(*imageDraw) : *WinLose2,
                     kHandBannerRestY, 0.35f);
  co_await engine::Wait(0.35);

  MakeOpaque(textYou);
  MakeOpaque(textYouScore);
  for (engine::Image* card : cardYou) MakeOpaque(card);
  co_await engine::Wait(0.2);

  MakeOpaque(textOpponentName);
  MakeOpaque(textOpponentScore);
  for (engine::Image* card : cardOpponent) MakeOpaque(card);
  co_await engine::Wait(0.2);

  if (isDrawGame) {
    // A drawn hand has neither bonus nor points: those rows stay hidden.
    btnContinue->SetActive(true);
    co_return;
  }
  MakeOpaque(textBouns);
  MakeOpaque(textBounsScore);
  co_await engine::Wait(0.2);

  MakeOpaque(textTotal);
  MakeOpaque(textTotalScore);
  co_await engine::Wait(0.2);

  btnContinue->SetActive(true);
}

void GameOverView::HandHide() {
  for (engine::Label* label : HandLabels()) label->SetColor(Color::Clear());
  for (auto* list : {&cardYou, &cardOpponent})
    for (engine::Image* card : *list) MakeClear(card);
  btnContinue->SetActive(false);
  StartRoutine(HideAnimation());
}

engine::Routine GameOverView::HideAnimation() {
  engine::Fade(*Left2, 0, 0.4f);
  engine::Fade(*Right2, 0, 0.4f);
  // A drawn hand's picture stands where the banner would: it goes the same way, or it would stay
  // sharp over the fading mask and vanish at once with the panel.
  if (isDrawGame) engine::Fade(*imageDraw, 0, 0.4f);
  borderUp->Hide();
  borderDown->Hide();
  co_await engine::Wait(0.2);
  engine::Fade(*mask, 0, 0.35f).OnComplete([this] { SetActive(false); });
}

engine::Routine GameOverView::GameEndShowAnimation() {
  engine::Fade(*Left2, 0, 0.35f);
  engine::Fade(*Right2, 0, 0.35f);
  engine::LocalMoveY(*borderUp, 0, 0.35f);
  engine::LocalMoveY(*borderDown, 0, 0.35f);
  co_await engine::Wait(0.35);

  engine::LocalMoveY(*borderUp, kGameBorderY, 0.35f);
  engine::LocalMoveY(*borderDown, -kGameBorderY, 0.35f);
  co_await engine::Wait(0.35);

  engine::Fade(*contentGame, 1, 0.2f);
  btnNewGame->SetActive(true);
  WinLose->SetLocalPosition({0, kGameBannerY, 0});
  const char* sound = nullptr;
  if (isFinalDraw) {
    imageDraw->SetLocalPosition({0, kGameBannerY, 0});
    engine::Fade(*imageDraw, 1, 0.5f).SetEase(Ease::Linear);
    co_return;
  }
  if (isFinalWin) {
    Left->SetPicture(WinLeft);
    Right->SetPicture(WinRight);
    imageWinLogo->SetLocalScale(0.8f);
    engine::Fade(*imageWinLogo, 1, 0.1f);
    engine::Scale(*imageWinLogo, 1.0f, 0.1f).SetEase(Ease::Linear).OnComplete([this] {
      // The light bursts outwards from the logo once it has landed.
      imageWinLogoLight->SetLocalScale(1.0f);
      imageWinLogoLight->SetColor(Color::White().WithAlpha(0.4f));
      engine::Scale(*imageWinLogoLight, 1.8f, 0.4f).SetEase(Ease::Linear);
      engine::Fade(*imageWinLogoLight, 0, 0.4f).SetEase(Ease::Linear);
    });
    co_await engine::Wait(0.25);
    sound = "finalWin";
  } else {
    Left->SetPicture(LoseLeft);
    Right->SetPicture(LoseRight);
    imageLoseLogo->SetLocalScale(1.2f);
    engine::Fade(*imageLoseLogo, 1, 1.0f);
    engine::Scale(*imageLoseLogo, 1.0f, 1.0f);
    co_await engine::Wait(0.5);
    sound = "finalLost";
  }
  engine::Fade(*Left, 1, 0.5f).SetEase(Ease::Linear);
  engine::Fade(*Right, 1, 0.5f).SetEase(Ease::Linear);
  PlaySound(sound);
}

engine::Routine GameOverView::GameEndHideAnimation() {
  engine::Fade(*Left, 0, 0.35f);
  engine::Fade(*Right, 0, 0.35f);
  engine::Fade(*contentGame, 0, 0.35f);
  btnNewGame->SetActive(false);
  co_await engine::Wait(0.35);

  engine::LocalMoveY(*borderUp, 0, 0.35f);
  engine::LocalMoveY(*borderDown, 0, 0.35f);
  co_await engine::Wait(0.35);

  borderUp->Hide();
  borderDown->Hide();
  co_await engine::Wait(0.2);
  engine::Fade(*mask, 0, 0.35f).OnComplete([this] { SetActive(false); });
}
