// The score sheet's four timed sequences: hand reveal, hand hide, game reveal, game hide. Each runs
// as one routine of the panel; every wait is game time, so the timings hold to the frame.
//
// With reduced motion the pictures only fade: nothing pops past its size, settles from large or
// bursts outwards. The borders still open and close, and every wait stays as it is, so the sheet
// keeps its timeline.
#include <initializer_list>

#include "engine/tween.h"
#include "presentation/border.h"
#include "records/setting.h"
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

// A picture fading in at its own size over `seconds`, in place of a flourish.
void FadeInStill(engine::Image& image, float seconds) {
  image.SetLocalScale(1.0f);
  engine::Fade(image, 1, seconds);
}

// A banner half or a picture popping in: from `from` to `overshoot` and back to 1 while it fades
// in; `still`, only fading in.
void PopIn(engine::Image& image, float from, float overshoot, float up, float down, float fade,
           bool still) {
  if (still) return FadeInStill(image, fade);
  image.SetLocalScale(from);
  engine::NewSequence(image)
      .Append(engine::Scale(image, overshoot, up))
      .Append(engine::Scale(image, 1.0f, down))
      .Insert(0, engine::Fade(image, 1, fade));
}

}  // namespace

void GameOverView::Show() {
  SetActive(true);
  p_.mask->SetColor({0, 0, 0, 0});
  for (engine::Image* image : {p_.imageWinLogo, p_.imageLoseLogo, p_.Right2, p_.Left2, p_.imageDraw})
    MakeClear(image);
  p_.borderUp->Reset();
  p_.borderDown->Reset();
  p_.WinLose2->SetLocalPosition({0, kHandBannerY, 0});
  p_.imageDraw->SetLocalPosition({0, kHandBannerY, 0});
  p_.contentHand->SetAlpha(1);
  for (engine::Label* label : HandLabels()) label->SetColor(Color::Clear());
  p_.btnContinue->SetActive(false);
  p_.btnNewGame->SetActive(false);
  StartRoutine(ShowAnimation());
}

engine::Routine GameOverView::ShowAnimation() {
  const bool still = p_.settings->Get(Setting::IsReducedMotion) == 1;
  engine::Fade(*p_.mask, kMaskOpacity, 0.5f);
  if (isDrawGame) {
    PopIn(*p_.imageDraw, 0.8f, 1.2f, 0.25f, 0.15f, 0.25f, still);
    co_await engine::Wait(0.75);
  } else {
    p_.Left2->SetPicture(isWin ? p_.WinLeft2 : p_.LoseLeft2);
    p_.Right2->SetPicture(isWin ? p_.WinRight2 : p_.LoseRight2);
    for (engine::Image* half : {p_.Left2, p_.Right2}) {
      if (isWin) {
        PopIn(*half, 0.8f, 1.2f, 0.15f, 0.15f, 0.3f, still);
      } else if (still) {
        FadeInStill(*half, 0.3f);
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

  for (Border* border : {p_.borderUp, p_.borderDown}) {
    border->SetLocalPosition({0, 0, 0});
    border->Show();
  }
  co_await engine::Wait(0.35);

  engine::LocalMoveY(*p_.borderUp, kHandBorderY, 0.35f);
  engine::LocalMoveY(*p_.borderDown, -kHandBorderY, 0.35f);
  engine::LocalMoveY(isDrawGame ? static_cast<engine::Node&>(*p_.imageDraw) : *p_.WinLose2,
                     kHandBannerRestY, 0.35f);
  co_await engine::Wait(0.35);

  MakeOpaque(p_.textYou);
  MakeOpaque(p_.textYouScore);
  for (engine::Image* card : p_.cardYou) MakeOpaque(card);
  co_await engine::Wait(0.2);

  MakeOpaque(p_.textOpponentName);
  MakeOpaque(p_.textOpponentScore);
  for (engine::Image* card : p_.cardOpponent) MakeOpaque(card);
  co_await engine::Wait(0.2);

  if (isDrawGame) {
    // A drawn hand has neither bonus nor points: those rows stay hidden.
    p_.btnContinue->SetActive(true);
    co_return;
  }
  MakeOpaque(p_.textBouns);
  MakeOpaque(p_.textBounsScore);
  co_await engine::Wait(0.2);

  MakeOpaque(p_.textTotal);
  MakeOpaque(p_.textTotalScore);
  co_await engine::Wait(0.2);

  p_.btnContinue->SetActive(true);
}

void GameOverView::HandHide() {
  for (engine::Label* label : HandLabels()) label->SetColor(Color::Clear());
  for (auto* list : {&p_.cardYou, &p_.cardOpponent})
    for (engine::Image* card : *list) MakeClear(card);
  p_.btnContinue->SetActive(false);
  StartRoutine(HideAnimation());
}

engine::Routine GameOverView::HideAnimation() {
  engine::Fade(*p_.Left2, 0, 0.4f);
  engine::Fade(*p_.Right2, 0, 0.4f);
  // A drawn hand's picture stands where the banner would: it goes the same way, or it would stay
  // sharp over the fading mask and vanish at once with the panel.
  if (isDrawGame) engine::Fade(*p_.imageDraw, 0, 0.4f);
  p_.borderUp->Hide();
  p_.borderDown->Hide();
  co_await engine::Wait(0.2);
  engine::Fade(*p_.mask, 0, 0.35f).OnComplete([this] { SetActive(false); });
}

engine::Routine GameOverView::GameEndShowAnimation() {
  const bool still = p_.settings->Get(Setting::IsReducedMotion) == 1;
  engine::Fade(*p_.Left2, 0, 0.35f);
  engine::Fade(*p_.Right2, 0, 0.35f);
  engine::LocalMoveY(*p_.borderUp, 0, 0.35f);
  engine::LocalMoveY(*p_.borderDown, 0, 0.35f);
  co_await engine::Wait(0.35);

  engine::LocalMoveY(*p_.borderUp, kGameBorderY, 0.35f);
  engine::LocalMoveY(*p_.borderDown, -kGameBorderY, 0.35f);
  co_await engine::Wait(0.35);

  engine::Fade(*p_.contentGame, 1, 0.2f);
  p_.btnNewGame->SetActive(true);
  p_.WinLose->SetLocalPosition({0, kGameBannerY, 0});
  const char* sound = nullptr;
  if (isFinalDraw) {
    p_.imageDraw->SetLocalPosition({0, kGameBannerY, 0});
    engine::Fade(*p_.imageDraw, 1, 0.5f).SetEase(Ease::Linear);
    co_return;
  }
  if (isFinalWin) {
    p_.Left->SetPicture(p_.WinLeft);
    p_.Right->SetPicture(p_.WinRight);
    if (still) {
      FadeInStill(*p_.imageWinLogo, 0.1f);
    } else {
      p_.imageWinLogo->SetLocalScale(0.8f);
      engine::Fade(*p_.imageWinLogo, 1, 0.1f);
      engine::Scale(*p_.imageWinLogo, 1.0f, 0.1f).SetEase(Ease::Linear).OnComplete([this] {
        // The light bursts outwards from the logo once it has landed.
        p_.imageWinLogoLight->SetLocalScale(1.0f);
        p_.imageWinLogoLight->SetColor(Color::White().WithAlpha(0.4f));
        engine::Scale(*p_.imageWinLogoLight, 1.8f, 0.4f).SetEase(Ease::Linear);
        engine::Fade(*p_.imageWinLogoLight, 0, 0.4f).SetEase(Ease::Linear);
      });
    }
    co_await engine::Wait(0.25);
    sound = "finalWin";
  } else {
    p_.Left->SetPicture(p_.LoseLeft);
    p_.Right->SetPicture(p_.LoseRight);
    if (still) {
      FadeInStill(*p_.imageLoseLogo, 1.0f);
    } else {
      p_.imageLoseLogo->SetLocalScale(1.2f);
      engine::Fade(*p_.imageLoseLogo, 1, 1.0f);
      engine::Scale(*p_.imageLoseLogo, 1.0f, 1.0f);
    }
    co_await engine::Wait(0.5);
    sound = "finalLost";
  }
  engine::Fade(*p_.Left, 1, 0.5f).SetEase(Ease::Linear);
  engine::Fade(*p_.Right, 1, 0.5f).SetEase(Ease::Linear);
  PlaySound(sound);
}

engine::Routine GameOverView::GameEndHideAnimation() {
  engine::Fade(*p_.Left, 0, 0.35f);
  engine::Fade(*p_.Right, 0, 0.35f);
  engine::Fade(*p_.contentGame, 0, 0.35f);
  p_.btnNewGame->SetActive(false);
  co_await engine::Wait(0.35);

  engine::LocalMoveY(*p_.borderUp, 0, 0.35f);
  engine::LocalMoveY(*p_.borderDown, 0, 0.35f);
  co_await engine::Wait(0.35);

  p_.borderUp->Hide();
  p_.borderDown->Hide();
  co_await engine::Wait(0.2);
  engine::Fade(*p_.mask, 0, 0.35f).OnComplete([this] { SetActive(false); });
}
