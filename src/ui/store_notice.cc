/*
 * Turns the store's problem reports into a panel on the canvas, built anew for each report and
 * taken down by a timer. The notice keeps only a weak pointer to the panel, and its later uses go
 * through `Panel()`, which gives null once the panel is gone or destroyed.
 */
#include "ui/store_notice.h"

#include <cctype>

namespace {

// Below the top edge by more than any phone's notch strip.
constexpr float kFromTop = 260;

}  // namespace

StoreNotice& StoreNotice::Watch(engine::World& world, engine::Store& store) {
  auto* notice = world.Root().AddChild<StoreNotice>(store);
  notice->DontDestroyOnLoad();
  // The handler holds a bare pointer to the notice, so the destructor has to clear it. It is set
  // only after the notice is in the world, because `Show` does nothing without one.
  store.SetProblemHandler([notice](const std::string& why) { notice->Show(why); });
  return *notice;
}

StoreNotice::StoreNotice(engine::Store& store) : engine::Behaviour("StoreNotice"), store_(store) {}

void StoreNotice::Show(const std::string& why) {
  engine::World* world = GetWorld();
  if (!world) return;
  Hide();
  auto* panel = world->Canvas().AddChild<engine::Image>("StoreNotice");
  panel_ = panel->weak_from_this();
  panel->DontDestroyOnLoad();
  panel->SetAnchor({0.5f, 1});
  panel->SetSize({1000, 170});
  panel->SetAnchoredPosition({0, -kFromTop});
  panel->SetColor({0.45f, 0.08f, 0.06f, 0.92f});
  panel->SetCatchesTouches(false);

  std::string reason = why + ".";
  // The full stop added above guarantees a first character even when `why` is empty. The cast to
  // unsigned char keeps `toupper` defined for bytes above 127.
  reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  const struct {
    const char* name;
    std::string text;
    float y;
    int size;
    bool bold;
  } lines[] = {{"Title", kTitle, 36, 46, true}, {"Reason", reason, -38, 38, false}};
  for (const auto& line : lines) {
    auto* label = panel->AddChild<engine::Label>(line.name);
    label->SetSize({960, 70});
    label->SetAnchoredPosition({0, line.y});
    label->SetFontSize(line.size);
    label->SetBold(line.bold);
    label->SetColor({1, 1, 1, 1});
    label->SetText(line.text);
  }
  // A timer left from an earlier report would take this panel down too soon: a second report 4 s
  // after the first would show for 2 s instead of 6.
  CancelInvoke("Hide");
  Invoke("Hide", kSeconds, [this] { Hide(); });
}

engine::Image* StoreNotice::Panel() const {
  const std::shared_ptr<engine::Node> panel = panel_.lock();
  return panel && !panel->IsDestroyed() ? static_cast<engine::Image*>(panel.get()) : nullptr;
}

void StoreNotice::Update() {
  engine::Image* panel = Panel();
  if (panel && panel->Parent() &&
      panel->SiblingIndex() + 1 != static_cast<int>(panel->Parent()->ChildCount()))
    panel->SetAsLastSibling();
}

void StoreNotice::Hide() {
  if (engine::Image* panel = Panel()) panel->Destroy();
  panel_.reset();
}

StoreNotice::~StoreNotice() { store_.SetProblemHandler({}); }

void StoreNotice::OnDestroy() { Hide(); }
