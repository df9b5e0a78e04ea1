// Intent: the pieces of the score sheet panel, made once by its content builder and driven by the
// sheet's sequences: the mask, the two border strips, the result banners and pictures, the hand
// view's rows, the game view's table and totals, the two buttons and the templates the sheet
// copies. The cards and cells a sheet makes while it shows are listed here too, so a test can look
// at what is on screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/setting.h"
#include "table/current_screen.h"

namespace engine {
class Button;
class Group;
class Image;
class Label;
class RectNode;
}  // namespace engine

class Border;

struct GameOverParts {
  engine::Button* btnContinue = nullptr;
  engine::Button* btnNewGame = nullptr;
  engine::Image* mask = nullptr;
  engine::Group* contentHand = nullptr;
  engine::Group* contentGame = nullptr;
  // The hand's result ribbon and its halves, then the game's.
  engine::RectNode* WinLose2 = nullptr;
  engine::RectNode* WinLose = nullptr;
  engine::Image* Left2 = nullptr;
  engine::Image* Right2 = nullptr;
  std::string WinLeft2, WinRight2, LoseLeft2, LoseRight2;
  engine::Image* Left = nullptr;
  engine::Image* Right = nullptr;
  std::string WinLeft, WinRight, LoseLeft, LoseRight;
  engine::Image* imageWinLogo = nullptr;
  engine::Image* imageLoseLogo = nullptr;
  engine::Image* imageWinLogoLight = nullptr;
  engine::Image* imageDraw = nullptr;
  Border* borderUp = nullptr;
  Border* borderDown = nullptr;
  // The templates of a card image and of a score-table cell; never shown themselves.
  engine::Image* cardPreb = nullptr;
  engine::Label* textPreb = nullptr;
  engine::RectNode* scrollContent = nullptr;
  engine::Label* textYou = nullptr;
  engine::Label* textYouScore = nullptr;
  engine::Label* textOpponentName = nullptr;
  engine::Label* textOpponentScore = nullptr;
  engine::Label* textBouns = nullptr;
  engine::Label* textBounsScore = nullptr;
  engine::Label* textTotal = nullptr;
  engine::Label* textTotalScore = nullptr;
  engine::Label* textFinalName = nullptr;
  engine::Label* textYouTotal = nullptr;
  engine::Label* textOtherTotal = nullptr;
  engine::Label* textGameBounsYou = nullptr;
  engine::Label* textGameBounsOpponent = nullptr;
  engine::Label* textBoxBounsYou = nullptr;
  engine::Label* textBoxBounsOpponent = nullptr;
  // Plays the sheet's sounds; may be null.
  CurrentScreen* scene = nullptr;
  // Where a finished game is counted.
  std::optional<Setting> settings;

  // Made while the sheet shows: the hand view's cards of each seat, the score table's cells.
  std::vector<engine::Image*> cardYou, cardOpponent;
  std::vector<engine::Label*> textList;
};
