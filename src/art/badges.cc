// The action badges a seat shows when it acts, and the six faces of the turn indicator. The
// turn faces are flat plaques, the action faces raised buttons, so a player sees at once which
// of them can be pressed.
#include "art/drawings.h"
#include "art/finish.h"

namespace art {

namespace {

struct ActionLook {
  const char* word;
  Rgba color;
};

ActionLook LookOf(Action action) {
  switch (action) {
    case Action::Pass: return {"PASS", Hex(0x5a6b80)};
    case Action::Knock: return {"KNOCK", Hex(0xe5791c)};
    case Action::Gin: return {"GIN", Hex(0x1f9e4f)};
    case Action::BigGin: return {"BIG GIN", Hex(0x7438b4)};
    case Action::LayOff:
    default: return {"LAY OFF", Hex(0x138f93)};
  }
}

}  // namespace

void DrawBadge(Canvas& c, Action action) {
  c.UseDesignSize(330, 110);
  const ActionLook look = LookOf(action);
  const Rect pill{6, 8, 318, 94};
  c.Shadow(Path().AddRoundRect(pill, 47), {0, 3}, 6, Rgba{0, 0, 0, 0.5f});
  // Big gin earns a gold rim round its purple.
  const Rect face = action == Action::BigGin ? pill.Inset(5) : pill;
  if (action == Action::BigGin) c.Fill(Path().AddRoundRect(pill, 47), Gold(pill));
  RaisedPill(c, face, look.color, 0);
  c.Stroke(Path().AddRoundRect(face.Inset(4), face.h / 2 - 4), c.AtLeastPixels(2, 0.8f),
           Paint(Rgba{1, 1, 1, 0.55f}));
  ShadowedWord(c, look.word, {30, 36, 270, 38}, Rgba{1, 1, 1, 1});
}

void DrawBadgeFrame(Canvas& c) {
  c.UseDesignSize(420, 150);
  const Rect plate{8, 8, 404, 134};
  c.Shadow(Path().AddRoundRect(plate, 30), {0, 4}, 8, Rgba{0, 0, 0, 0.55f});
  GoldRimPlate(c, plate, 30, Hex(0x1b1d24), 6);
}

void DrawTurnPlaque(Canvas& c, bool yours) {
  c.UseDesignSize(330, 130);
  const Rect plaque{8, 14, 314, 102};
  c.Shadow(Path().AddRoundRect(plaque, 24), {0, 3}, 6, Rgba{0, 0, 0, 0.45f});
  // Yours is lit and warm; theirs is dim, so a glance says whose move it is.
  GoldRimPlate(c, plaque, 24, yours ? Hex(0x1d6b3c) : Hex(0x3a2e35), 4);
  // The plaque is shown smaller than it is drawn, between the stock and the discards: its word
  // is as large as leaves it clear of the rim, so it still reads there.
  ShadowedWord(c, yours ? "Your turn" : "Their turn", {30, 48, 270, 35},
               yours ? kGoldLight : Hex(0xd8cfc6));
}

void DrawTurnButton(Canvas& c, Action action) {
  c.UseDesignSize(330, 130);
  const ActionLook look = LookOf(action);
  const Rect button{8, 8, 314, 114};
  c.Shadow(Path().AddRoundRect(button, 50), {0, 4}, 7, Rgba{0, 0, 0, 0.55f});
  c.Fill(Path().AddRoundRect(button, 50), Gold(button));
  RaisedPill(c, button.Inset(5), look.color, 12);
  ShadowedWord(c, look.word, {36, 38, 258, 36}, Rgba{1, 1, 1, 1});
}

}  // namespace art
