// Intent: how each picture is drawn, one function per picture or family, so the catalogue that
// hands pictures out by name (pictures.h) is only a table from names to these.
//
// Rules kept: every function fills the canvas it is given, whatever its pixel size, by first
// mapping its own design size onto it; screen pictures draw for any aspect. Nothing is cached:
// the renderer keeps the textures made from these.
#pragma once

#include "art/canvas.h"
#include "art/picture_names.h"
#include "art/suits.h"

namespace art {

// A card's design box and corner, shared by faces, back and shadow.
inline constexpr float kCardDesignW = 250, kCardDesignH = 342, kCardRadius = 16;

// ---- cards (card_face.cc, card_court.cc, card_back.cc)
void DrawCardBlank(Canvas& c);  // the cream card, in the card's design units
void DrawCardFace(Canvas& c, int value, Suit suit, FaceStyle style = {});
// The score sheet's small card: rank over suit, large, in the part that shows.
void DrawCardThumb(Canvas& c, int value, Suit suit, FaceStyle style = {});
// J, Q, K: the framed, double-ended figure of the centre.
void DrawCourtPanel(Canvas& c, int value, Suit suit, FaceStyle style = {});
void DrawCardBack(Canvas& c);
// A face in the card's design units through the current transform, for pictures that show
// cards (the logo, the interstitial).
void PaintCardFace(Canvas& c, int value, Suit suit, FaceStyle style = {});
void DrawCardShadow(Canvas& c);
void DrawMeldMarker(Canvas& c, int index);

// ---- table (table_pieces.cc)
void DrawFelt(Canvas& c);
void DrawVeil(Canvas& c);
void DrawStockCounter(Canvas& c);
void DrawDeadwoodFrame(Canvas& c);
void DrawLabelPlate(Canvas& c, const char* word);
void DrawBorderCenter(Canvas& c);
void DrawBorderArm(Canvas& c, bool left);

// ---- badges and the turn indicator (badges.cc)
enum class Action { Pass, Knock, Gin, BigGin, LayOff };
void DrawBadge(Canvas& c, Action action);
void DrawBadgeFrame(Canvas& c);
void DrawTurnPlaque(Canvas& c, bool yours);
void DrawTurnButton(Canvas& c, Action action);

// ---- hammer (hammer.cc)
void DrawHammer(Canvas& c, int frame);

// ---- banner (banner.cc)
void DrawMedal(Canvas& c);
void DrawGlowLine(Canvas& c);
void DrawBannerLine(Canvas& c, bool left);
enum class Title { Gin, Undercut, BigGin };
void DrawBannerTitle(Canvas& c, Title title);
void DrawBonusCaption(Canvas& c, const char* text);

// ---- interface (ui_pieces.cc, sheet_pieces.cc, menu.cc)
void DrawButton(Canvas& c, bool primary);
enum class Icon { Settings, Back, Close, Hint };
void DrawIconButton(Canvas& c, Icon icon);
void DrawStar(Canvas& c);
void DrawDialogPanel(Canvas& c);
void DrawSwitchTrack(Canvas& c, bool on);
void DrawSwitchKnob(Canvas& c);
void DrawChoice(Canvas& c, bool chosen);
void DrawCardGlow(Canvas& c);
void DrawSpinner(Canvas& c);
void DrawCoachBubble(Canvas& c);
void DrawCoachPointer(Canvas& c);
void DrawSheetPanel(Canvas& c);
void DrawSheetRow(Canvas& c, bool alternate);
void DrawTrophy(Canvas& c);
void DrawTrophyLight(Canvas& c);
void DrawLostMedal(Canvas& c);
void DrawDrawPicture(Canvas& c);
// One half of a result ribbon with its word of the phrase the two halves make.
void DrawResultRibbonHalf(Canvas& c, bool win, bool left, const char* word);
void DrawMenuBackground(Canvas& c);
void DrawLogo(Canvas& c);
void DrawAppIcon(Canvas& c);
void DrawMaskableAppIcon(Canvas& c);
void DrawInterstitial(Canvas& c);
void DrawInterstitialFan(Canvas& c);
void DrawInterstitialWords(Canvas& c);

}  // namespace art
