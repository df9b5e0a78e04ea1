// The game screen's layout. Canvas heights follow the screen: `bottom` is the canvas's lower edge
// inside the safe area, so the rows of labels and controls keep clear of a home bar; the table's
// own rows (hands, stock, pile) are placed by the table from the same insets.
#include "game_screen/game_scene_content.h"

#include <memory>

#include "art/picture_names.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "presentation/card_table.h"
#include "presentation/coach_bubble.h"
#include "game_screen/game_scene.h"
#include "game_screen/coach_overlay.h"
#include "game_screen/game_scene_overlay.h"
#include "game_screen/hint_control.h"
#include "presentation/indicator_content.h"
#include "scoring/game_over_view_content.h"
#include "ui/dialog.h"
#include "ui/widgets.h"
#include "table/game_desk.h"

namespace {

// The 52 cards and their deck live as long as the screen's tree.
class TableCards : public engine::Node {
 public:
  TableCards() : engine::Node("Cards") {}
  std::unique_ptr<CardTable> table;
};

constexpr engine::Vec2 kPlate{300, 88};
// The number's well in a label plate: the right 36% of the picture.
constexpr float kWellX = kPlate.x / 2 - kPlate.x * 0.18f;

// A plate with its word and the label in its well that the table writes.
engine::Label* AddPlateLabel(engine::RectNode& parent, const std::string& name,
                             const char* picture, engine::Vec2 at) {
  engine::Image* plate = AddDecor(parent, name + "/plate", picture, kPlate, at);
  engine::Label* label =
      shell::AddCaption(*plate, name, "0", {kWellX, 0}, {kPlate.x * 0.36f, 70}, 44,
                        DeadwoodFrame::kTextColor);
  label->SetBold(true);
  return label;
}

engine::Image* AddBadge(engine::RectNode& parent, const std::string& name, engine::Image*& image) {
  engine::Image* frame = AddDecor(parent, name, art::kBadgeFrame, {420, 150});
  frame->SetActive(false);
  image = AddDecor(*frame, name + "/image", art::kBadgePass, {330, 110});
  return frame;
}

engine::Sprite* AddFelt(engine::World& world) {
  auto* felt = world.Root().AddChild<engine::Sprite>("felt");
  felt->SetPicture(art::kFelt);
  felt->SetOrder(-1000);
  return felt;
}

}  // namespace

GameSceneParts BuildGameScene(engine::World& world, const GameSceneOptions& options) {
  engine::CanvasRoot& canvas = world.Canvas();
  GameSceneParts parts;
  // First in the tree: whatever the controller holds of the table goes before the table.
  auto* scene = world.Root().AddChild<GameScene>(options.screenServices);
  scene->settings = options.services.settings;
  scene->trace = options.trace;
  scene->links = options.links;
  parts.scene = scene;
  scene->analytics = options.analytics;

  GameScene::TableFrame& frame = scene->tableFrame;
  frame.felt = AddFelt(world);

  auto* cards = world.Root().AddChild<TableCards>();
  cards->table = std::make_unique<CardTable>(*cards);
  for (Card& card : cards->table->GetDeck().Cards()) parts.cards.push_back(&card);

  TableContent c;
  c.gameCards = parts.cards;
  c.scene = scene;
  c.screen = scene;

  // The canvas's part over the table, in which one world unit is 100 units on every screen: all
  // the table's labels, counters, badges, the indicator and the hammer. The layout places them
  // (GameScene::LayOutScreen).
  auto* layer = canvas.AddChild<engine::RectNode>("Table");
  frame.layer = layer;
  // Labels where neither seat's cards ever lie (at the showdown the computer's melds reach far
  // down the table): the player's deadwood, both seats' points, each named, the exit and
  // settings controls. On a portrait screen they are a bar below the player's hand, scaled about
  // the safe lower edge, so a short screen draws it smaller in the same arrangement.
  auto* labels = layer->AddChild<engine::RectNode>("Labels");
  frame.bar = labels;
  const auto piece = [&frame](BarPiece which, engine::RectNode* node) {
    frame.pieces[static_cast<size_t>(which)] = node;
  };
  scene->textDeadwook = AddPlateLabel(*labels, "textDeadwook", art::kDeadwoodLabel, {});
  piece(BarPiece::Deadwood, scene->textDeadwook->Parent()->AsRectNode());
  piece(BarPiece::MyName, shell::AddCaption(*labels, "textMyselfName", "You", {}, {300, 50}, 34,
                                            shell::kLightInk));
  scene->textMyselfPoint = AddPlateLabel(*labels, "textMyselfPoint", art::kPointsLabel, {});
  piece(BarPiece::MyPoints, scene->textMyselfPoint->Parent()->AsRectNode());
  c.textOppponentName = shell::AddCaption(*labels, "textOppponentName", "", {}, {300, 50}, 34,
                                          shell::kLightInk);
  piece(BarPiece::TheirName, c.textOppponentName);
  scene->textOpponentPoint = AddPlateLabel(*labels, "textOpponentPoint", art::kPointsLabel, {});
  piece(BarPiece::TheirPoints, scene->textOpponentPoint->Parent()->AsRectNode());
  piece(BarPiece::Exit, shell::AddPictureButton(*labels, "btnExit", art::kIconBack, "", {},
                                                {100, 100}, [scene] { scene->OnExitGame(); }));
  piece(BarPiece::Settings,
        shell::AddPictureButton(*labels, "btnSetting", art::kIconSettings, "", {}, {100, 100},
                                [scene] { scene->OnSetting(); }));

  auto* remain = AddDecor(*layer, "remainCounter", art::kStockCounter, {90, 90});
  remain->SetLocalScale(0.0f);
  c.remainCounter = remain;
  c.textRemain = shell::AddCaption(*remain, "textRemain", "", {0, 0}, {90, 60}, 40,
                                   shell::kLightInk);
  c.textRemain->SetBold(true);

  c.actionFrameMyself = AddBadge(*layer, "actionFrameMyself", c.imageActionSelf);
  c.actionFrameOpponent = AddBadge(*layer, "actionFrameOpponent", c.imageActionOpponent);
  c.spriteKnock = art::kBadgeKnock;
  c.spritePass = art::kBadgePass;
  c.spriteGin = art::kBadgeGin;
  c.spriteBigGin = art::kBadgeBigGin;
  c.spriteLayOff = art::kBadgeLayOff;

  // The counters and the mask share one parent, so the merge can order them.
  auto* counters = layer->AddChild<engine::RectNode>("Deadwood");
  c.deadwoodFrameSelf = BuildDeadwoodFrame(*counters, "deadwoodFrameSelf");
  c.deadwoodFrameOpponent = BuildDeadwoodFrame(*counters, "deadwoodFrameOpponent");
  c.deadwoodMask = AddDecor(*counters, "deadwoodMask", art::kDeadwoodFrame, {100, 100});
  c.deadwoodMask->SetActive(false);

  TurnButton* turnBtn = BuildTurnButton(*layer);
  scene->turnBtn = turnBtn;
  scene->btnPass = turnBtn->imagePass;
  scene->btnKnock = turnBtn->imageKnock;
  scene->btnGin = turnBtn->imageGin;
  scene->btnBigGin = turnBtn->imageBigGin;

  Hammer* hammer = BuildHammer(*layer);
  c.animHammer = hammer;
  frame.hammer = hammer;

  // Over the table and its indicators, under the banner, the sheet and the dialogs; in the
  // table's part, so that they stand where the table's things are on a zoomed-out screen too.
  scene->pileGlow = AddDecor(*layer, "pileGlow", art::kCardGlow, {330, 422});
  scene->pileGlow->SetActive(false);
  CoachBubble* coachBubble = CoachBubble::Add(*layer, "coachMark");
  scene->tapNotice = CoachBubble::Add(*layer, "tapNotice");
  BuildBanner(canvas, *scene);
  BuildSafeFrames(canvas, *scene);

  GameOverView* sheet = BuildGameOverView(canvas, scene, *options.services.settings);
  c.gameOverView = sheet;
  scene->cardTable = cards->table.get();
  scene->scoreSheet = sheet;
  scene->ApplyFaceStyle();
  scene->btnContinue = sheet->Parts().btnContinue;
  scene->btnNewGame = sheet->Parts().btnNewGame;
  GameDialogs dialogs = BuildGameDialogs(canvas, *scene);
  c.newGameDlg = dialogs.newGame;
  c.exitGameDlg = dialogs.exitGame;
  scene->SetBaseContent(BuildBaseContent(canvas));

  GameDesk* desk = world.Root().AddChild<GameDesk>(c, options.services);
  scene->myDesk = desk;
  scene->kept = options.kept;
  if (options.kept != nullptr) desk->KeepGameIn(options.kept->store);
  parts.desk = desk;
  auto* coach = world.Root().AddChild<CoachOverlay>();
  coach->desk = desk;
  coach->turnBtn = turnBtn;
  coach->settings = options.services.settings;
  coach->bubble = coachBubble;
  coach->notice = scene->tapNotice;
  scene->btnPass->SetOnClick([desk] { desk->OnPassBtn(); });
  scene->btnKnock->SetOnClick([desk] { desk->OnKnockBtn(); });
  scene->btnGin->SetOnClick([desk] { desk->OnGinBtn(); });
  scene->btnBigGin->SetOnClick([desk] { desk->OnBigGinBtn(); });
  piece(BarPiece::Hint, BuildHintControl(*labels, *desk, *scene));
  sheet->Parts().btnContinue->SetOnClick([desk] { desk->OnBtnContinue(); });
  sheet->Parts().btnNewGame->SetOnClick([desk] { desk->OnBtnPlayAgain(); });

  parts.controls = {scene->btnPass,  scene->btnKnock,    scene->btnGin,
                    scene->btnBigGin, sheet->Parts().btnContinue, sheet->Parts().btnNewGame};
  if (options.onBuilt) options.onBuilt(parts);
  return parts;
}

void RegisterGameScreen(engine::World& world, const GameSceneOptions& options) {
  world.RegisterScene(kGameSceneName,
                      [&options](engine::World& w) { BuildGameScene(w, options); });
}
