// The help screen's content: the page of rules in a scroll view between the title bar and the
// foot of the screen, over the menu's background, and under them the way to the tips again.
#include <sstream>
#include <string>

#include "art/picture_names.h"
#include "shell/help_scene.h"
#include "shell/help_text.h"
#include "shell/shell_screens.h"
#include "ui/fit_height.h"
#include "ui/widgets.h"

namespace shell {

namespace {

constexpr float kFootRoom = 60;
constexpr float kPageWidth = 960;
constexpr float kTextWidth = 900;
constexpr int kHeadingFont = 54;
constexpr int kBodyFont = 42;
constexpr float kGap = 36;
// Below this height the title bar and the page are drawn smaller.
constexpr float kDesignHeight = 1200;

// The page has no text measure of its own (the renderer wraps at draw time), so each paragraph
// is given the height of its words wrapped greedily at the letters a line holds at the font's
// usual width (0.52 of its size a letter), 1.2 a line.
float ParagraphHeight(const std::string& text, int fontSize) {
  const float size = static_cast<float>(fontSize);
  const size_t perLine = static_cast<size_t>(kTextWidth / (0.52f * size));
  size_t lines = 1, used = 0;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const size_t need = used == 0 ? word.size() : used + 1 + word.size();
    if (need <= perLine) {
      used = need;
    } else {
      ++lines;
      used = word.size();
    }
  }
  return static_cast<float>(lines) * 1.2f * size;
}

float AddParagraph(engine::RectNode& page, const std::string& name, const char* text, float top,
                   int fontSize, bool bold) {
  const float height = ParagraphHeight(text, fontSize);
  engine::Label* label =
      AddCaption(page, name, text, {0, -top}, {kTextWidth, height}, fontSize, kLightInk);
  label->SetAnchor({0.5f, 1});
  label->SetPivot({0.5f, 1});
  label->SetAlign(engine::TextAlign::Left);
  label->SetBold(bold);
  return height;
}

}  // namespace

void BuildHelpScreen(engine::World& world, const ScreenServices& services) {
  engine::CanvasRoot& canvas = world.Canvas();
  auto* scene = canvas.AddChild<HelpScene>(services);
  AddBackdrop(canvas, "Background", art::kMenuBackground);
  // The title bar and the page at full size on a phone; on a short screen they shrink together,
  // so the page keeps room for more than a few lines.
  auto* frame = canvas.AddChild<engine::RectNode>("Frame");
  FitToHeight(canvas, *frame, kDesignHeight, [scene] { return scene->SafeSidesOnCanvas(); });

  scene->btnBack =
      AddTitleBar(*frame, "Title", "How to play", 0, [scene] { scene->OnBtnBack(); }).back;

  // A faint panel behind the page keeps the text readable over the background's suit shapes.
  auto* shade = frame->AddChild<engine::Image>("PageShade");
  shade->SetAnchors({0.5f, 0}, {0.5f, 1});
  shade->SetSize({kPageWidth, -(kTitleBarHeight + kFootRoom)});
  shade->SetAnchoredPosition({0, (kFootRoom - kTitleBarHeight) / 2});
  shade->SetColor({0, 0, 0, 0.25f});
  shade->SetCatchesTouches(false);

  scene->page = shade->AddChild<engine::ScrollView>("Page");
  scene->page->Stretch();
  // A drag scrolls the view it begins on only when it lands on a picture inside it, and labels
  // catch no touches: a clear sheet over the viewport takes the finger.
  auto* grip = scene->page->AddChild<engine::Image>("Grip");
  grip->Stretch();
  grip->SetColor(engine::Color::Clear());
  grip->SetAsFirstSibling();
  engine::RectNode& page = scene->page->Content();
  float top = kGap;
  int index = 0;
  for (const HelpSection& section : HelpSections()) {
    const std::string n = std::to_string(index++);
    top += AddParagraph(page, "Heading" + n, section.heading, top, kHeadingFont, true);
    top += AddParagraph(page, "Body" + n, section.body, top, kBodyFont, false) + kGap;
  }
  // Under the rules, a way to see the first hand's coach marks again.
  constexpr engine::Vec2 kTipsButton{760, 130};
  scene->btnTipsAgain =
      AddPictureButton(page, "btnTipsAgain", art::kButtonSecondary, "", {0, 0}, kTipsButton,
                       [scene] { scene->OnShowTipsAgain(); });
  scene->btnTipsAgain->SetAnchor({0.5f, 1});
  scene->btnTipsAgain->SetAnchoredPosition({0, -(top + kTipsButton.y / 2)});
  scene->tipsCaption = AddCaption(*scene->btnTipsAgain, "Caption", HelpScene::kTipsAgain, {0, 4},
                                  kTipsButton, 40, kLightInk);
  scene->tipsCaption->SetBold(true);
  top += kTipsButton.y + kGap;
  page.SetSize({kPageWidth, top});

  scene->SetBaseContent(BuildBaseContent(canvas));
}

}  // namespace shell
