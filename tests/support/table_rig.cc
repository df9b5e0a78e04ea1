/*
 * Puts a game screen under a test's control: the constructor sets watches between the table and
 * its screen and score sheet and starts a trace, and the destructor takes the watches out again.
 * Tests move game time with Step, Run and RunUntil, act through Tap, Press and Drag, and read the
 * outcome from the trace text by way of Events. Arrange must come before the shuffle it is to
 * shape, since it only leaves a function for the desk to call.
 */
#include "table_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "cards/card_text.h"
#include "table/autoplayer.h"
#include "table/table_invariants.h"

namespace {

// Fields of the event that the match does not name are ignored, so an empty match fits every
// event.
bool Matches(const nlohmann::json& event, const nlohmann::json& match) {
  for (auto it = match.begin(); it != match.end(); ++it)
    if (!event.contains(it.key()) || event[it.key()] != it.value()) return false;
  return true;
}

// One of the screen's questions with its Yes, found by the name its builder gives the button.
std::unique_ptr<shell::QuestionDialog> Question(DialogView* view) {
  auto* dialog = static_cast<Dialog*>(view);
  auto question = std::make_unique<shell::QuestionDialog>();
  question->dialog = dialog;
  question->btnYes = static_cast<engine::Button*>(dialog->content->FindDeep("btnYes"));
  return question;
}

// Each watch is built around the part the desk holds at that moment, and only then is the desk's
// pointer turned to the watch, so the order of those lines matters.
RigTable WatchTable(GameDesk& desk, const TableControls& controls) {
  RigTable t;
  t.screen = std::make_unique<ScreenWatch>(*desk.content().screen);
  desk.content().screen = t.screen.get();
  t.sheet = std::make_unique<SheetWatch>(static_cast<GameOverView&>(*desk.content().gameOverView));
  desk.content().gameOverView = t.sheet.get();
  t.deadwoodSelf = static_cast<DeadwoodFrame*>(desk.content().deadwoodFrameSelf);
  t.deadwoodOpponent = static_cast<DeadwoodFrame*>(desk.content().deadwoodFrameOpponent);
  t.hammer = static_cast<Hammer*>(desk.content().animHammer);
  t.newGameDlg = Question(desk.content().newGameDlg);
  t.exitGameDlg = Question(desk.content().exitGameDlg);
  t.controls = controls;
  return t;
}

}  // namespace

TableRig::TableRig(int screenWidth, int screenHeight, float insetTop, float insetBottom,
                   std::optional<opponent::Strength> strength)
    : GameSceneRig(screenWidth, screenHeight, static_cast<int>(insetTop),
                   static_cast<int>(insetBottom), strength),
      store(host.GetStore()),
      cards(parts.cards),
      table(WatchTable(*parts.desk, parts.controls)),
      desk(*parts.desk) {
  engine::World& world = host.GetWorld();
  trace = std::make_unique<Trace>(traceText, world.Time());
  traced = std::make_unique<TableTrace>(*trace, world, desk, Scene());
  // A screen the screen's own controls ask for is noted when it would load; the load keeps every
  // node of this screen, so the rig's references hold while it stays behind its cover.
  for (engine::Node* root : {&world.Root(), static_cast<engine::Node*>(&world.Canvas())})
    for (const auto& node : root->Children()) node->DontDestroyOnLoad();
  for (const int32_t index :
       {CurrentScreen::StartScene, CurrentScreen::RecordScene, CurrentScreen::HelpScene})
    world.RegisterScene(CurrentScreen::SceneName(index),
                        [this, index](engine::World&) { table.screen->sceneRequested = index; });
}

TableRig::~TableRig() {
  // The watches go before the screen: the table gets its real parts back for the screen's end.
  desk.content().screen = &Scene();
  desk.content().gameOverView = &table.sheet->real;
}

Card* TableRig::CardNamed(const std::string& name) {
  std::string error;
  const Card* named = ParseCard(names_, name, error);
  EXPECT_NE(named, nullptr) << error;
  if (named == nullptr) return nullptr;
  // Suits lie in blocks of 13 and values start at 1: in the Spade block value 1 is index 0 and
  // value 5 is index 4, and value 1 of the next suit is index 13.
  return cards[static_cast<size_t>((named->color - Card::Spade) * 13 + named->value - 1)];
}

std::vector<Card*> TableRig::CardsNamed(const std::string& names) {
  std::vector<Card*> found;
  for (std::string_view token : SplitTokens(names)) found.push_back(CardNamed(std::string(token)));
  return found;
}

void TableRig::Arrange(const Deal& deal) {
  const std::vector<Card*> human = CardsNamed(deal.human), computer = CardsNamed(deal.computer);
  const std::vector<Card*> stock = CardsNamed(deal.stock);
  Card* faceUp = CardNamed(deal.faceUp);
  // The names became cards above, but who is dealt first is asked at each shuffle, so one
  // arrangement serves whichever seat begins. Both hands must name 10 cards, since the loop
  // indexes that many.
  desk.testShuffle = [this, human, computer, stock, faceUp](std::vector<Card*>& order) {
    const bool humanFirst = desk.First() == GameDesk::Myself;
    std::vector<Card*> top;  // from the top of the stock down
    for (size_t i = 0; i < 10; ++i) {
      top.push_back(humanFirst ? human[i] : computer[i]);
      top.push_back(humanFirst ? computer[i] : human[i]);
    }
    top.push_back(faceUp);
    top.insert(top.end(), stock.begin(), stock.end());
    std::vector<Card*> rest;
    for (Card* card : cards)
      if (std::find(top.begin(), top.end(), card) == top.end()) rest.push_back(card);
    order = rest;
    // The deck is dealt from its back, so the wanted cards go in reversed. With the human first,
    // the last element is human[0], the one before it computer[0], and faceUp is 21st from the
    // end.
    order.insert(order.end(), top.rbegin(), top.rend());
  };
}

void TableRig::Check() {
  if (failed_) return;
  const std::string fault = CheckTable(desk);
  if (fault.empty()) return;
  // A standing fault would show again after each later frame, so only the first one is reported.
  failed_ = true;
  ADD_FAILURE() << "at " << host.Time() << " s: " << fault;
}

void TableRig::Step(double seconds) {
  host.Step(1, seconds);
  Check();
}

void TableRig::Run(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool TableRig::RunUntil(const std::function<bool()>& done, double seconds) {
  engine::World& world = host.GetWorld();
  const double end = host.Time() + seconds;
  while (host.Time() < end - engine::kTimeEpsilon) {
    std::optional<double> next;
    for (auto candidate :
         {world.Calls().NextDue(), world.Routines().NextDue(), world.Tweens().NextEnd()})
      if (candidate && (!next || *candidate < *next)) next = candidate;
    // The clock jumps only when something is due by `end` and no input waits. Otherwise one frame
    // runs, cut short when less than a frame is left, so that it does not pass `end`.
    if (!next || *next > end || world.GetInput().HasPendingEvents()) {
      host.Step(1, std::min(end - host.Time(), engine::HeadlessHost::kFrame));
    } else {
      host.AdvanceToNextEvent();
    }
    Check();
    // Asked only after a frame, so a condition that already holds still costs one, and with
    // `seconds` at 0 the answer is false.
    if (done()) return true;
  }
  return false;
}

double TableRig::StartGame() {
  RunUntil([this] { return TimeOf({{"event", "call"}, {"name", "GameBegin"}}) >= 0; }, 1);
  return TimeOf({{"event", "call"}, {"name", "GameBegin"}});
}

void TableRig::SetComputerBand(float aiScore, float aiMode) {
  host.Step();
  Player& computer = desk.Seat(GameDesk::Opponent);
  computer.AIScore = aiScore;
  computer.AIMode = aiMode;
}

void TableRig::Autoplay(int games, const std::function<void()>& afterFrame) {
  AutoPlayer player(host.GetWorld(), desk, table.controls);
  while (table.sheet->gamesRecorded < games && !::testing::Test::HasFailure()) {
    if (player.Act()) {
      host.Step();
    } else if (!host.AdvanceToNextEvent()) {
      FAIL() << "the game stopped with nothing due at " << host.Time() << " s";
    }
    // True while the game being played is not the last one wanted: for 2 games it is true with 0
    // recorded (1 < 2) and false with 1 recorded (2 < 2).
    player.playAgain = table.sheet->gamesRecorded + 1 < games;
    afterFrame();
    ASSERT_EQ(player.stuck, "");
  }
}

void TableRig::Tap(Card* card) {
  engine::Vec3 point;
  ASSERT_TRUE(TouchPointOn(host.GetWorld(), *card, point)) << CardName(*card) << " is covered";
  host.Tap(point);
  Check();
}

void TableRig::Press(engine::Button* button) {
  host.Press(*button);
  Check();
}

void TableRig::Drag(Card* card, float lift) {
  engine::Vec3 from;
  ASSERT_TRUE(TouchPointOn(host.GetWorld(), *card, from)) << CardName(*card) << " is covered";
  // The lift counts from the hand line, not from the card: a card lowered to -5.98 under a line at
  // -5.5 has to move up 1.48 for a lift of 1.
  const float up = desk.HandY(GameDesk::Myself) + lift - card->WorldPosition().y;
  host.Drag(from, from + engine::Vec3{0, up, 0}, 3);
  Check();
}

bool TableRig::Pressable(const engine::Button* button) const {
  return button->ActiveInHierarchy() && button->Interactable();
}

bool TableRig::Tappable(const Card* card) const {
  return card->OnClick && card->HitArea() != nullptr && card->HitArea()->Enabled();
}

const std::vector<nlohmann::json>& TableRig::Events() const {
  // Only the lines written since the last look are read: tests ask after every frame.
  const std::string text = traceText.str();
  // eventsRead_ stands just past the last newline parsed, so a line still without its newline is
  // left for a later call.
  for (size_t end; (end = text.find('\n', eventsRead_)) != std::string::npos; eventsRead_ = end + 1)
    events_.push_back(nlohmann::json::parse(text.begin() + static_cast<long>(eventsRead_),
                                            text.begin() + static_cast<long>(end)));
  return events_;
}

double TableRig::TimeOf(const nlohmann::json& match, double after) const {
  // Strictly later than `after`: the default of -1 lets in events at time 0, while one at exactly
  // `after` is passed over.
  for (const nlohmann::json& event : Events())
    if (event["t"].get<double>() > after && Matches(event, match)) return event["t"];
  return -1;
}

int TableRig::Count(const nlohmann::json& match, double after) const {
  int count = 0;
  for (const nlohmann::json& event : Events())
    if (event["t"].get<double>() > after && Matches(event, match)) ++count;
  return count;
}
