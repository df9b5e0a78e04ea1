// Intent: one list of every picture the game can show, so the screens ask for a picture by a
// name the art code knows, and everyone reads what each picture is and how it is shaped here.
//
// Rules kept:
// - Header only and free of SDL: any folder may include it.
// - Each picture is drawn to fill whatever pixel size it is shown at; the size given with each
//   name is the size it was designed for, in canvas units (the canvas is 1080 wide; one world unit
//   of the table is 100). Show a picture at its aspect ratio (width : height, given as "w:h"), or
//   it is stretched. "Screen" pictures are made for any aspect and fill the whole screen.
// - A picture is transparent outside its shape, so it can lie on anything.
#pragma once

#include <string>

namespace art {

// ---- Cards. A card is 2.5 x 3.42 world units (250 x 342, aspect 0.731).

// Back of every card: a cream border round a deep red field with a gold lattice and a rosette;
// the same turned by a half turn (the opponent's cards lie turned). 250 x 342.
inline constexpr const char* kCardBack = "card/back";
// How a deck's faces are drawn: the four-colour deck (clubs green, diamonds blue) and the large
// corner indices for small screens, each chosen in the settings.
struct FaceStyle {
  bool fourColour = false;
  bool largeIndex = false;
  bool operator==(const FaceStyle&) const = default;
};
inline constexpr FaceStyle kFaceStyles[] = {{false, false}, {true, false}, {false, true}, {true, true}};

// A face: "card/face/" + rank (A 2 3 4 5 6 7 8 9 T J Q K) + suit (S H C D), then "-4" for the
// four-colour deck and "-L" for large indices. Rank and suit in the top-left corner (readable in
// the left strip of the card that shows in a fanned hand and the top strip in a showdown column)
// and mirrored bottom-right; the pips of 2..10 in the standard pattern inside the field between
// the two indices, never beside one; a double-ended drawn figure for J, Q and K; one large pip
// for the ace. 250 x 342. `value` 1..13 and `color` 1..4 (spade, heart, club, diamond) as cards
// number them.
inline std::string CardFace(int value, int color, FaceStyle style = {}) {
  return std::string("card/face/") + "A23456789TJQK"[(value - 1) % 13] + "SHCD"[(color - 1) % 4] +
         (style.fourColour ? "-4" : "") + (style.largeIndex ? "-L" : "");
}
// A card as the score sheet lists it, small and overlapping its neighbour: the rank and under it
// the suit, large in the left 60% that stays in view, so both read on a phone's narrowest screen.
// "card/thumb/" + rank + suit and the face style's ending, as CardFace. 250 x 342.
inline std::string CardThumb(int value, int color, FaceStyle style = {}) {
  return "card/thumb/" + CardFace(value, color, style).substr(10);
}
// Soft drop shadow of a card: a dark rounded rectangle of the card's size, blurred out to the
// picture's edge. 270 x 362 (0.1 world units of blur round the card on every side).
inline constexpr const char* kCardShadow = "card/shadow";
// Meld markers, 1:1, drawn for 50 x 50 on the face: 1 a blue circle, 2 a green diamond, 3 an
// orange star, each white-rimmed so it reads on the card and on the felt.
inline std::string CardFlag(int index) { return "card/flag" + std::to_string(index); }

// ---- The table.

// Green baize with a soft light in the middle and darker edges, a fine grain. Screen.
inline constexpr const char* kFelt = "table/felt";
// Near-black veil for dimming what lies under a banner or a dialog; opaque, so the element's
// opacity sets how dark it gets. Screen.
inline constexpr const char* kVeil = "table/veil";
// Round badge the stock's card count sits on (light number). 90 x 90, 1:1.
inline constexpr const char* kStockCounter = "table/stock_counter";
// Round frame of a deadwood counter: dark centre for the gold number, gold rim. 130 x 130, 1:1.
inline constexpr const char* kDeadwoodFrame = "table/deadwood_frame";
// Plates behind the running labels: the word (DEADWOOD, POINTS) on the left and a dark well for
// the number centred in the right 36% of the picture. 300 x 88, 300:88.
inline constexpr const char* kDeadwoodLabel = "table/deadwood_label";
inline constexpr const char* kPointsLabel = "table/points_label";

// ---- Action badges shown over a hand when a seat acts: bold white word on a coloured pill
// (Pass slate, Knock orange, Gin green, Big Gin purple and gold, Lay off teal). 330 x 110, 3:1.
inline constexpr const char* kBadgePass = "badge/pass";
inline constexpr const char* kBadgeKnock = "badge/knock";
inline constexpr const char* kBadgeGin = "badge/gin";
inline constexpr const char* kBadgeBigGin = "badge/biggin";
inline constexpr const char* kBadgeLayOff = "badge/layoff";
// The dark, gold-rimmed plate a badge sits on. 420 x 150, 14:5.
inline constexpr const char* kBadgeFrame = "badge/frame";

// ---- Turn indicator faces, 330 x 130 (33:13). The turn faces are flat plaques ("Their turn",
// "Your turn"); the action faces are raised buttons with a lip under them.
inline constexpr const char* kTurnEnemy = "turn/enemy";
inline constexpr const char* kTurnYour = "turn/your";
inline constexpr const char* kTurnPass = "turn/pass";
inline constexpr const char* kTurnKnock = "turn/knock";
inline constexpr const char* kTurnGin = "turn/gin";
inline constexpr const char* kTurnBigGin = "turn/biggin";

// ---- Border strip over and under the score sheet. The centre piece is a gold lozenge that looks
// the same after a half turn (it turns while it shows), 120 x 60, 2:1. The arms are gold lines
// thick at the end that meets the centre piece and tapering outwards, 480 x 40, 12:1: give "left"
// its pivot at its right end and "right" at its left end, so at x = 0 both meet the centre.
inline constexpr const char* kBorderCenter = "border/center";
inline constexpr const char* kBorderLeft = "border/left";
inline constexpr const char* kBorderRight = "border/right";

// ---- Knock hammer: a gavel swinging down onto its block; frames 0..kHammerFrames-1, the strike
// with its burst at kHammerStrikeFrame, the last frames the burst fading. Shown at about
// kHammerFps frames a second. 260 x 260, 1:1.
inline constexpr int kHammerFrames = 8;
inline constexpr int kHammerStrikeFrame = 4;
inline constexpr float kHammerFps = 16;
inline std::string HammerFrame(int index) { return "hammer/" + std::to_string(index); }

// ---- Banner after a gin, an undercut or a big gin.
// Gold medal with a ray-cut rim and a star. 320 x 320, 1:1.
inline constexpr const char* kBannerMedal = "banner/medal";
// Glowing horizontal line behind the banner, bright in the middle. 1000 x 140, 50:7.
inline constexpr const char* kBannerGlow = "banner/glow";
// Lines that open sideways from the medal: thick at the medal's end, tapering outwards, a bead at
// the tip. 420 x 36, 35:3.
inline constexpr const char* kBannerLineLeft = "banner/line_left";
inline constexpr const char* kBannerLineRight = "banner/line_right";
// Titles: the word on a ribbon with folded ends (Gin green, Undercut blue, Big Gin crimson).
// 760 x 220, 38:11.
inline constexpr const char* kBannerGin = "banner/gin";
inline constexpr const char* kBannerUndercut = "banner/undercut";
inline constexpr const char* kBannerBigGin = "banner/biggin";
// Bonus captions in gold with a dark rim. 240 x 110, 24:11.
inline constexpr const char* kBannerPlus25 = "banner/plus25";
inline constexpr const char* kBannerPlus31 = "banner/plus31";

// ---- Interface pieces of the menu, dialogs, settings and help.
// Blank raised buttons for a label to sit on: primary gold-orange, secondary slate blue.
// 560 x 150, 56:15.
inline constexpr const char* kButtonPrimary = "ui/button_primary";
inline constexpr const char* kButtonSecondary = "ui/button_secondary";
// Round icon buttons with a white symbol: a gear, an arrow back, a cross. 130 x 130, 1:1.
inline constexpr const char* kIconSettings = "ui/icon_settings";
inline constexpr const char* kIconBack = "ui/icon_back";
inline constexpr const char* kIconClose = "ui/icon_close";
// A gold star (the rating prompt). 100 x 100, 1:1.
inline constexpr const char* kIconStar = "ui/icon_star";
// Dialog box: cream card with a dark green rim and a gold line. 900 x 620, but drawn for any
// aspect (its rim keeps its width).
inline constexpr const char* kDialogPanel = "ui/dialog";
// Switch: tracks of the on (green, "ON" at the left) and off (grey, "OFF" at the right) states,
// 240 x 110, 24:11; the knob, 100 x 100, 1:1.
inline constexpr const char* kSwitchOn = "ui/switch_on";
inline constexpr const char* kSwitchOff = "ui/switch_off";
inline constexpr const char* kSwitchKnob = "ui/switch_knob";
// One value of a row of choices: chosen, a raised orange pill for light words; not chosen, a pale
// pill with a slate rim for dark words. Drawn for any aspect (the ends stay round). 180 x 110.
inline constexpr const char* kChoiceOn = "ui/choice_on";
inline constexpr const char* kChoiceOff = "ui/choice_off";
// The hint control: a round icon button (as kIconSettings) with a white light bulb. 130 x 130.
inline constexpr const char* kIconHint = "ui/icon_hint";
// A soft gold glow round a card, for the card a hint points at: clear over the card's own face
// and fading out past its edge. 330 x 422 (0.4 world units round a card on every side).
inline constexpr const char* kCardGlow = "card/glow";
// Busy spinner: a ring of dots fading round, to be turned by the screen. 140 x 140, 1:1.
inline constexpr const char* kSpinner = "ui/spinner";
// Coach mark: a dark slate bubble with a thin gold rim for one line of light words, 900 x 150,
// drawn for any aspect (its rim keeps its width); its pointer, a slate triangle pointing down
// (turned by the screen to point up), 70 x 44.
inline constexpr const char* kCoachBubble = "ui/coach_bubble";
inline constexpr const char* kCoachPointer = "ui/coach_pointer";

// ---- Score sheet and statistics.
// Sheet panel: ruled cream paper in a dark green frame. 1000 x 1500, drawn for any aspect.
inline constexpr const char* kSheetPanel = "sheet/panel";
// Row backgrounds, light and a shade darker, for alternate rows. 960 x 80, 12:1.
inline constexpr const char* kSheetRow = "sheet/row";
inline constexpr const char* kSheetRowAlt = "sheet/row_alt";
// Won game: a gold trophy cup; its light burst to lie behind it, 420 x 420 and 700 x 700, 1:1.
inline constexpr const char* kSheetTrophy = "sheet/trophy";
inline constexpr const char* kSheetTrophyLight = "sheet/trophy_light";
// Lost game: a silver medal with a spade. Drawn hand or game: two cards leaning on each other
// above a slate ribbon that says "DRAW". 420 x 420, 1:1.
inline constexpr const char* kSheetLost = "sheet/lost";
inline constexpr const char* kSheetDraw = "sheet/draw";
// Halves of the result ribbons, green for a win, red for a loss, the fold at the outer end; side
// by side (left half's right end against the right half's left end) they read as one phrase:
// the game's "GAME WON" or "GAME LOST", the hand's "HAND WON" or "HAND LOST". The left halves
// carry the first word, the right halves the second. 420 x 150, 14:5.
inline constexpr const char* kSheetWinLeft = "sheet/win_left";
inline constexpr const char* kSheetWinRight = "sheet/win_right";
inline constexpr const char* kSheetLoseLeft = "sheet/lose_left";
inline constexpr const char* kSheetLoseRight = "sheet/lose_right";
inline constexpr const char* kSheetHandWinLeft = "sheet/hand_win_left";
inline constexpr const char* kSheetHandWinRight = "sheet/hand_win_right";
inline constexpr const char* kSheetHandLoseLeft = "sheet/hand_lose_left";
inline constexpr const char* kSheetHandLoseRight = "sheet/hand_lose_right";

// ---- Start menu.
// Deep green with a light from above and large faint suit shapes. Screen.
inline constexpr const char* kMenuBackground = "menu/background";
// Title: a fan of four cards behind "Gin Rummy" in gold. 900 x 600, 3:2.
inline constexpr const char* kMenuLogo = "menu/logo";
// Our own interstitial: a full-screen panel of deep green with a light in its middle. Screen.
// Over it, laid out for the screen's shape, the fan of four cards and the word of thanks; the
// close control (kIconClose) goes in its top-right corner.
inline constexpr const char* kInterstitial = "menu/interstitial";
// The fan of four court cards, upright around the middle of its foot. 800 x 640, 5:4.
inline constexpr const char* kInterstitialFan = "menu/interstitial_fan";
// "Thanks for playing!" in gold over a line in cream. 960 x 200, 24:5.
inline constexpr const char* kInterstitialWords = "menu/interstitial_words";
// The game's icon in a desktop's menu: a fan of three cards on a rounded tile of green baize with
// a gold rim. 512 x 512, 1:1, drawn for the usual icon sizes down to 16 pixels.
inline constexpr const char* kAppIcon = "menu/app_icon";
// The same for a phone's launcher, which cuts the icon to a shape of its own: the baize to every
// edge of the square, the cards inside its middle circle of 80% across. 512 x 512, 1:1.
inline constexpr const char* kMaskableAppIcon = "menu/app_icon_maskable";

// ---- The whole catalogue, for tools and tests: each name with its design size in canvas units
// (screen pictures at 1080 x 2340).
struct PictureEntry {
  const char* name;
  float width, height;
};

inline constexpr PictureEntry kFixedPictures[] = {
    {kCardBack, 250, 342},        {kCardShadow, 270, 362},      {kFelt, 1080, 2340},
    {kVeil, 1080, 2340},          {kStockCounter, 90, 90},      {kDeadwoodFrame, 130, 130},
    {kDeadwoodLabel, 300, 88},    {kPointsLabel, 300, 88},      {kBadgePass, 330, 110},
    {kBadgeKnock, 330, 110},      {kBadgeGin, 330, 110},        {kBadgeBigGin, 330, 110},
    {kBadgeLayOff, 330, 110},     {kBadgeFrame, 420, 150},      {kTurnEnemy, 330, 130},
    {kTurnYour, 330, 130},        {kTurnPass, 330, 130},        {kTurnKnock, 330, 130},
    {kTurnGin, 330, 130},         {kTurnBigGin, 330, 130},      {kBorderCenter, 120, 60},
    {kBorderLeft, 480, 40},       {kBorderRight, 480, 40},      {kBannerMedal, 320, 320},
    {kBannerGlow, 1000, 140},     {kBannerLineLeft, 420, 36},   {kBannerLineRight, 420, 36},
    {kBannerGin, 760, 220},       {kBannerUndercut, 760, 220},  {kBannerBigGin, 760, 220},
    {kBannerPlus25, 240, 110},    {kBannerPlus31, 240, 110},    {kButtonPrimary, 560, 150},
    {kButtonSecondary, 560, 150}, {kIconSettings, 130, 130},    {kIconBack, 130, 130},
    {kIconClose, 130, 130},       {kIconStar, 100, 100},        {kDialogPanel, 900, 620},
    {kSwitchOn, 240, 110},        {kSwitchOff, 240, 110},       {kSwitchKnob, 100, 100},
    {kChoiceOn, 180, 110},        {kChoiceOff, 180, 110},       {kIconHint, 130, 130},
    {kCardGlow, 330, 422},        {kCoachBubble, 900, 150},     {kCoachPointer, 70, 44},
    {kSpinner, 140, 140},         {kSheetPanel, 1000, 1500},    {kSheetRow, 960, 80},
    {kSheetRowAlt, 960, 80},      {kSheetTrophy, 420, 420},     {kSheetTrophyLight, 700, 700},
    {kSheetLost, 420, 420},       {kSheetDraw, 420, 420},       {kSheetWinLeft, 420, 150},
    {kSheetWinRight, 420, 150},   {kSheetLoseLeft, 420, 150},   {kSheetLoseRight, 420, 150},
    {kSheetHandWinLeft, 420, 150}, {kSheetHandWinRight, 420, 150},
    {kSheetHandLoseLeft, 420, 150}, {kSheetHandLoseRight, 420, 150},
    {kMenuBackground, 1080, 2340}, {kMenuLogo, 900, 600},       {kInterstitial, 1080, 2340},
    {kInterstitialFan, 800, 640},  {kInterstitialWords, 960, 200}, {kAppIcon, 512, 512},
    {kMaskableAppIcon, 512, 512},
};

// Calls visit(name, width, height) for every picture, the numbered families (faces, markers,
// hammer frames) spelled out.
template <class Visit>
void ForEachPicture(Visit visit) {
  for (const FaceStyle& style : kFaceStyles)
    for (int color = 1; color <= 4; ++color)
      for (int value = 1; value <= 13; ++value)
        for (const std::string& name : {CardFace(value, color, style), CardThumb(value, color, style)})
          visit(name, 250.0f, 342.0f);
  for (int i = 1; i <= 3; ++i) visit(CardFlag(i), 50.0f, 50.0f);
  for (int i = 0; i < kHammerFrames; ++i) visit(HammerFrame(i), 260.0f, 260.0f);
  for (const PictureEntry& entry : kFixedPictures)
    visit(std::string(entry.name), entry.width, entry.height);
}

}  // namespace art
