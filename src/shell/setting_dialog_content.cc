// The settings dialog's layout: a title and close cross pinned to the top of the box, and under
// them a scroll view holding one row per choice, each a caption on the left and its control on
// the right (the computer's level, with five values, takes a row of its own under its caption).
#include <algorithm>

#include "art/picture_names.h"
#include "engine/scroll_bar.h"
#include "opponent/opponent.h"
#include "shell/setting_dialog.h"
#include "ui/dialogs.h"
#include "ui/widgets.h"

namespace {

constexpr float kBoxWidth = 1000;
constexpr float kSide = 40;                    // from the box's edge to the rows
constexpr float kBarRoom = 30;                 // right of the rows, for the scroll bar
constexpr float kRowWidth = kBoxWidth - 2 * kSide - kBarRoom;
constexpr float kHeader = 160;                 // the title's band above the rows
constexpr float kFooter = 40;
constexpr float kScreenMargin = 24;            // kept clear round the box on a short screen
constexpr float kSwitchRow = 130;
constexpr float kCaptionLine = 80;
constexpr float kChoiceHeight = 112;
constexpr float kButtonRow = 150;
constexpr engine::Vec2 kButtonSize{520, 130};
constexpr float kCrossInset = 75;
constexpr float kSpeedWidth = 360;
constexpr int kCaptionFont = 50;

// Keeps the box within the screen and the rows' viewport within the box. On a short screen (a
// phone on its side) the whole dialog is drawn smaller, down to `kLeastScale`, so more than a row
// or two shows at once while the words stay easy to read; shorter still, the rows scroll.
class FitToScreen : public engine::Behaviour {
 public:
  static constexpr float kComfortHeight = 1100;
  static constexpr float kLeastScale = 0.6f;

  FitToScreen(const engine::RectNode& screen, engine::RectNode& root, engine::RectNode& box,
              engine::ScrollView& rows, float rowsHeight)
      : screen_(screen), root_(root), box_(box), rows_(rows), rowsHeight_(rowsHeight) {
    Fit();
  }

 protected:
  void Update() override { Fit(); }

 private:
  void Fit() {
    const engine::Vec2 screen = screen_.Size();
    const float scale = std::clamp(screen.y / kComfortHeight, kLeastScale, 1.0f);
    // The root stays over the whole screen at its smaller scale, and so does the dim in it.
    root_.SetSize(screen * (1 / scale - 1));
    root_.SetLocalScale({scale, scale, 1});
    const float natural = kHeader + rowsHeight_ + kFooter;
    const float room = screen.y / scale - 2 * kScreenMargin;
    const float height = std::max(kHeader + kSwitchRow + kFooter, std::min(natural, room));
    box_.SetSize({kBoxWidth, height});
    rows_.SetSize({kRowWidth + kBarRoom, height - kHeader - kFooter});
  }

  const engine::RectNode& screen_;
  engine::RectNode& root_;
  engine::RectNode& box_;
  engine::ScrollView& rows_;
  float rowsHeight_;
};

// Rows stacked from the top of the scroll view's content.
class RowStack {
 public:
  explicit RowStack(engine::RectNode& content) : content_(content) {}

  // A new row `height` tall, as wide as the rows, under the last.
  engine::RectNode& Add(const std::string& name, float height) {
    auto* row = content_.AddChild<engine::RectNode>(name);
    row->SetAnchor({0.5f, 1});
    row->SetSize({kRowWidth, height});
    row->SetAnchoredPosition({-kBarRoom / 2, -top_ - height / 2});
    top_ += height;
    return *row;
  }
  float Height() const { return top_; }

 private:
  engine::RectNode& content_;
  float top_ = 0;
};

void AddRowCaption(engine::RectNode& row, const std::string& name, const std::string& text,
                   float y) {
  shell::AddCaption(row, "text" + name, text, {-kRowWidth / 2 + 300, y}, {600, 90}, kCaptionFont,
                    shell::kInk)
      ->SetAlign(engine::TextAlign::Left);
}

// A caption and a switch kept under `key`.
SwitchButton* AddSwitchRow(RowStack& stack, const std::string& name, const std::string& text) {
  engine::RectNode& row = stack.Add("row" + name, kSwitchRow);
  AddRowCaption(row, name, text, 0);
  return BuildSwitchButton(row, "switch" + name, {kRowWidth / 2 - 120, 0});
}

}  // namespace

SettingDialog* BuildSettingDialog(engine::RectNode& parent, BaseScene* scene,
                                  const std::vector<SettingChoice>& choices) {
  shell::DialogFrame f =
      shell::BuildDialogFrame(parent, "settingDlg", {kBoxWidth, 800}, "Settings", true);
  engine::Group& box = *f.parts.content;
  // Title and cross keep to the top edge as the box changes height.
  f.title->SetAnchor({0.5f, 1});
  f.title->SetAnchoredPosition({0, -kHeader / 2 - 5});
  f.parts.btnClose->SetAnchor({1, 1});
  f.parts.btnClose->SetAnchoredPosition({-kCrossInset, -kCrossInset});

  auto* dialog = f.parts.root->AddChild<SettingDialog>("settingDlg");
  dialog->SetParts(f.parts);
  dialog->scene = scene;

  engine::ScrollView* rows = box.AddChild<engine::ScrollView>("rows");
  rows->SetAnchor({0.5f, 1});
  rows->SetPivot({0.5f, 1});
  rows->SetAnchoredPosition({kBarRoom / 2, -kHeader});
  dialog->rows = rows;
  // Captions catch no touch: a clear sheet over the viewport takes a drag that begins on one.
  auto* grip = rows->AddChild<engine::Image>("grip");
  grip->Stretch();
  grip->SetColor(engine::Color::Clear());
  grip->SetAsFirstSibling();
  engine::ScrollBar::Add(*rows, 10, shell::kInk.WithAlpha(0.6f));

  RowStack stack(rows->Content());
  dialog->switchMusic = AddSwitchRow(stack, "Music", "Music");
  dialog->switches.push_back({Setting::IsSoundOn, AddSwitchRow(stack, "Sound", "Sound")});

  engine::RectNode& computer = stack.Add("rowComputer", kCaptionLine + kChoiceHeight + 20);
  AddRowCaption(computer, "Computer", "Computer", (kChoiceHeight + 20) / 2);
  std::vector<std::string> levels;
  for (const opponent::Level level : {opponent::Level::Adaptive, opponent::Level::Easy,
                                      opponent::Level::Medium, opponent::Level::Hard,
                                      opponent::Level::Expert})
    levels.emplace_back(opponent::LevelName(level));
  dialog->computerLevel = BuildChoiceStrip(computer, "choiceComputer", {0, -kCaptionLine / 2 + 5},
                                           {kRowWidth, kChoiceHeight}, levels);

  dialog->switches.push_back({Setting::IsHintOn, AddSwitchRow(stack, "Hint", "Hint")});
  dialog->switches.push_back(
      {Setting::IsFourColourDeck, AddSwitchRow(stack, "FourColour", "Four-colour deck")});
  dialog->switches.push_back(
      {Setting::IsLargeIndices, AddSwitchRow(stack, "LargeIndices", "Large corner indices")});

  engine::RectNode& speed = stack.Add("rowSpeed", kSwitchRow);
  AddRowCaption(speed, "Speed", "Game speed", 0);
  dialog->gameSpeed = BuildChoiceStrip(speed, "choiceSpeed", {kRowWidth / 2 - kSpeedWidth / 2, 0},
                                       {kSpeedWidth, kChoiceHeight}, {"Normal", "Fast"});

  dialog->switches.push_back(
      {Setting::IsReducedMotion, AddSwitchRow(stack, "ReducedMotion", "Reduced motion")});
  dialog->switches.push_back(
      {Setting::IsLeftHanded, AddSwitchRow(stack, "LeftHanded", "Left-handed")});

  for (const SettingChoice& choice : choices) {
    engine::RectNode& row = stack.Add("row" + choice.caption, kButtonRow);
    shell::AddPictureButton(row, "btn" + choice.caption, art::kButtonPrimary, choice.caption,
                            {0, 0}, kButtonSize, choice.onClick);
  }
  engine::RectNode& privacy = stack.Add("rowPrivacyPolicy", kButtonRow);
  shell::AddPictureButton(privacy, "btnPrivacyPolicy", art::kButtonSecondary, "Privacy policy",
                          {0, 0}, kButtonSize, [dialog] { dialog->OnPrivacyPolicy(); });

  rows->Content().SetSize({kRowWidth + kBarRoom, stack.Height()});
  f.parts.root->AddChild<FitToScreen>(parent, *f.parts.root, box, *rows, stack.Height());
  return dialog;
}
