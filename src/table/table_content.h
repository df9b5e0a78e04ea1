// Intent: everything the table is handed by the game screen's content, by reference: the 52
// cards, the pictures and labels it moves and fills, the counters, dialogs and the hammer, and
// the screen parts it calls. The table assigns none of these; it only uses them.
//
// Rules kept: every pointer is set (a content builder that leaves one empty is a fault the table
// does not guard against) and outlives the table; `gameCards` holds the 52 distinct cards, each
// already shown by a view. Badge pictures are picture names for the badge images.
#pragma once

#include <string>
#include <vector>

#include "table/current_screen.h"
#include "table/deadwood_counter.h"
#include "table/dialog_view.h"
#include "table/game_screen.h"
#include "table/knock_hammer.h"
#include "table/score_sheet.h"

class Card;
namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine

struct TableContent {
  std::vector<Card*> gameCards;
  GameScreen* scene = nullptr;
  CurrentScreen* screen = nullptr;

  KnockHammer* animHammer = nullptr;
  // Each badge image is a child of its frame.
  engine::Image* imageActionSelf = nullptr;
  engine::Image* imageActionOpponent = nullptr;
  engine::Image* actionFrameMyself = nullptr;
  engine::Image* actionFrameOpponent = nullptr;
  std::string spriteKnock, spritePass, spriteGin, spriteBigGin, spriteLayOff;

  ScoreSheet* gameOverView = nullptr;
  // Both counters and the mask share one parent, so the merge can order them.
  DeadwoodCounter* deadwoodFrameSelf = nullptr;
  DeadwoodCounter* deadwoodFrameOpponent = nullptr;
  engine::Image* deadwoodMask = nullptr;

  engine::Node* remainCounter = nullptr;
  engine::Label* textRemain = nullptr;
  engine::Label* textOppponentName = nullptr;
  DialogView* newGameDlg = nullptr;
  DialogView* exitGameDlg = nullptr;
};
