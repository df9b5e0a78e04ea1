/*
 * Maps each picture name to a function that paints it and serves both public calls from that one
 * table. MakeCatalogue fills the table, binding arguments such as card value, side or word into
 * small lambdas so that every entry has the same Canvas-only signature. Catalogue keeps the result
 * for the life of the program. DrawPicture looks the name up, runs the function on a fresh canvas
 * of the requested pixel size and returns that canvas as an image.
 */
#include "art/pictures.h"

#include <functional>
#include <map>

#include "art/drawings.h"
#include "art/picture_names.h"

namespace art {

namespace {

using Draw = std::function<void(Canvas&)>;

// A name added to picture_names.h needs an entry here too, or KnowsPicture denies it and
// DrawPicture returns an empty image. Names must be unique: assigning through m[...] lets a later
// entry silently replace an earlier one.
std::map<std::string, Draw> MakeCatalogue() {
  std::map<std::string, Draw> m;
  for (const FaceStyle& style : kFaceStyles)
    for (int color = 1; color <= 4; ++color)
      for (int value = 1; value <= 13; ++value) {
        // The lambdas run long after the loops end, so value, color and style are captured by
        // copy; style is a loop reference, yet [=] copies the object it refers to. With value 10,
        // color 2 and style {true, false} the keys are "card/face/TH-4" and "card/thumb/TH-4". The
        // cast passes color on unchanged, so Suit's numbering must agree with CardFace's letter
        // order.
        m[CardFace(value, color, style)] = [=](Canvas& c) {
          DrawCardFace(c, value, static_cast<Suit>(color), style);
        };
        m[CardThumb(value, color, style)] = [=](Canvas& c) {
          DrawCardThumb(c, value, static_cast<Suit>(color), style);
        };
      }
  for (int i = 1; i <= 3; ++i) m[CardFlag(i)] = [=](Canvas& c) { DrawMeldMarker(c, i); };
  // Frames count from 0, so the last key is "hammer/7", whereas the meld markers above count from
  // 1.
  for (int i = 0; i < kHammerFrames; ++i) m[HammerFrame(i)] = [=](Canvas& c) { DrawHammer(c, i); };
  m[kCardBack] = DrawCardBack;
  m[kCardShadow] = DrawCardShadow;

  m[kFelt] = DrawFelt;
  m[kVeil] = DrawVeil;
  m[kStockCounter] = DrawStockCounter;
  m[kDeadwoodFrame] = DrawDeadwoodFrame;
  m[kDeadwoodLabel] = [](Canvas& c) { DrawLabelPlate(c, "DEADWOOD"); };
  m[kPointsLabel] = [](Canvas& c) { DrawLabelPlate(c, "POINTS"); };
  m[kBorderCenter] = DrawBorderCenter;
  m[kBorderLeft] = [](Canvas& c) { DrawBorderArm(c, true); };
  m[kBorderRight] = [](Canvas& c) { DrawBorderArm(c, false); };

  const std::pair<const char*, Action> badges[] = {{kBadgePass, Action::Pass},
                                                   {kBadgeKnock, Action::Knock},
                                                   {kBadgeGin, Action::Gin},
                                                   {kBadgeBigGin, Action::BigGin},
                                                   {kBadgeLayOff, Action::LayOff}};
  // The init-capture copies the Action out of the structured binding, so nothing refers to the
  // local array once this function returns.
  for (const auto& [name, action] : badges) m[name] = [a = action](Canvas& c) { DrawBadge(c, a); };
  m[kBadgeFrame] = DrawBadgeFrame;
  m[kTurnEnemy] = [](Canvas& c) { DrawTurnPlaque(c, false); };
  m[kTurnYour] = [](Canvas& c) { DrawTurnPlaque(c, true); };
  const std::pair<const char*, Action> buttons[] = {{kTurnPass, Action::Pass},
                                                    {kTurnKnock, Action::Knock},
                                                    {kTurnGin, Action::Gin},
                                                    {kTurnBigGin, Action::BigGin}};
  for (const auto& [name, action] : buttons)
    m[name] = [a = action](Canvas& c) { DrawTurnButton(c, a); };

  m[kBannerMedal] = DrawMedal;
  m[kBannerGlow] = DrawGlowLine;
  m[kBannerLineLeft] = [](Canvas& c) { DrawBannerLine(c, true); };
  m[kBannerLineRight] = [](Canvas& c) { DrawBannerLine(c, false); };
  m[kBannerGin] = [](Canvas& c) { DrawBannerTitle(c, Title::Gin); };
  m[kBannerUndercut] = [](Canvas& c) { DrawBannerTitle(c, Title::Undercut); };
  m[kBannerBigGin] = [](Canvas& c) { DrawBannerTitle(c, Title::BigGin); };
  m[kBannerPlus25] = [](Canvas& c) { DrawBonusCaption(c, "+25"); };
  m[kBannerPlus31] = [](Canvas& c) { DrawBonusCaption(c, "+31"); };

  m[kButtonPrimary] = [](Canvas& c) { DrawButton(c, true); };
  m[kButtonSecondary] = [](Canvas& c) { DrawButton(c, false); };
  m[kIconSettings] = [](Canvas& c) { DrawIconButton(c, Icon::Settings); };
  m[kIconBack] = [](Canvas& c) { DrawIconButton(c, Icon::Back); };
  m[kIconClose] = [](Canvas& c) { DrawIconButton(c, Icon::Close); };
  m[kIconStar] = DrawStar;
  m[kDialogPanel] = DrawDialogPanel;
  m[kSwitchOn] = [](Canvas& c) { DrawSwitchTrack(c, true); };
  m[kSwitchOff] = [](Canvas& c) { DrawSwitchTrack(c, false); };
  m[kSwitchKnob] = DrawSwitchKnob;
  m[kChoiceOn] = [](Canvas& c) { DrawChoice(c, true); };
  m[kChoiceOff] = [](Canvas& c) { DrawChoice(c, false); };
  m[kIconHint] = [](Canvas& c) { DrawIconButton(c, Icon::Hint); };
  m[kCardGlow] = DrawCardGlow;
  m[kSpinner] = DrawSpinner;
  m[kCoachBubble] = DrawCoachBubble;
  m[kCoachPointer] = DrawCoachPointer;

  m[kSheetPanel] = DrawSheetPanel;
  m[kSheetRow] = [](Canvas& c) { DrawSheetRow(c, false); };
  m[kSheetRowAlt] = [](Canvas& c) { DrawSheetRow(c, true); };
  m[kSheetTrophy] = DrawTrophy;
  m[kSheetTrophyLight] = DrawTrophyLight;
  m[kSheetLost] = DrawLostMedal;
  m[kSheetDraw] = DrawDrawPicture;
  struct Half {
    const char* name;
    bool win, left;
    const char* word;
  };
  const Half halves[] = {{kSheetWinLeft, true, true, "GAME"},
                         {kSheetWinRight, true, false, "WON"},
                         {kSheetLoseLeft, false, true, "GAME"},
                         {kSheetLoseRight, false, false, "LOST"},
                         {kSheetHandWinLeft, true, true, "HAND"},
                         {kSheetHandWinRight, true, false, "WON"},
                         {kSheetHandLoseLeft, false, true, "HAND"},
                         {kSheetHandLoseRight, false, false, "LOST"}};
  // Copying h is enough to keep word valid, since it points to a string literal that outlives the
  // local array.
  for (const Half& h : halves)
    m[h.name] = [h](Canvas& c) { DrawResultRibbonHalf(c, h.win, h.left, h.word); };

  m[kMenuBackground] = DrawMenuBackground;
  m[kMenuLogo] = DrawLogo;
  m[kInterstitial] = DrawInterstitial;
  m[kInterstitialFan] = DrawInterstitialFan;
  m[kInterstitialWords] = DrawInterstitialWords;
  m[kAppIcon] = DrawAppIcon;
  m[kMaskableAppIcon] = DrawMaskableAppIcon;
  return m;
}

// Built on the first call, and only once even if threads race for it; afterwards the map is const,
// so lookups need no lock.
const std::map<std::string, Draw>& Catalogue() {
  static const std::map<std::string, Draw> catalogue = MakeCatalogue();
  return catalogue;
}

}  // namespace

bool KnowsPicture(const std::string& name) { return Catalogue().count(name) > 0; }

Image DrawPicture(const std::string& name, int width, int height, const GlyphSource* glyphs) {
  const auto found = Catalogue().find(name);
  // Both sizes are checked before the canvas is constructed, so zero or negative dimensions never
  // reach it.
  if (found == Catalogue().end() || width < 1 || height < 1) return {};
  Canvas canvas(width, height, glyphs);
  found->second(canvas);
  return canvas.ToImage();
}

}  // namespace art
