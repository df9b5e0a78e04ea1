// What a card shows standing still: its drawing orders and hit depth, its marker, its grey, the
// face the frame draws, and the 52 cards as the table makes them.
#include <set>
#include <string>

#include "card_fixture.h"

namespace {

TEST_F(CardTableTest, SortOrderStacksShadowCardAndMarkerAndPutsTheBoxInFront) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  card.SetSortOrder(204);
  EXPECT_EQ(sprite.order, 204);
  EXPECT_EQ(sprite.back->Order(), 204);
  EXPECT_EQ(sprite.front->Order(), 204);
  // The shadow sits one order below the card's two faces and the marker one above, so at 204 the
  // three layers are 203, 204 and 205.
  EXPECT_EQ(sprite.shadow->Order(), 203);
  EXPECT_EQ(sprite.flag->Order(), 205);
  // The tap box moves along z with the order: 204 gives -0.00204, and a higher order gives a more
  // negative z. Overlapping cards thus keep boxes at different depths.
  EXPECT_FLOAT_EQ(sprite.hoopTrigger->Center().z, -204 * 0.00001f);
}

struct FlagCase {
  int flagIndex;
  const char* picture;  // empty: no marker
};

TEST_F(CardTableTest, SetFlagShowsMarkersOneToThreeAndHidesAnyOther) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  // A face-down card keeps its marker out of the draw list, so without this turn the rows for 1 to
  // 3 would find nothing drawn.
  card.TurnFaceUpAtOnce();
  const FlagCase rows[] = {{1, "card/flag1"}, {2, "card/flag2"}, {3, "card/flag3"},
                           {0, ""},           {4, ""},           {-1, ""}};
  for (const FlagCase& row : rows) {
    // Each row starts from a marker already on show. The hiding rows must therefore take one away,
    // not merely find none there.
    card.SetFlag(2);
    card.SetFlag(row.flagIndex);
    SCOPED_TRACE("flag " + std::to_string(row.flagIndex));
    // The card keeps the number it was given even when no marker exists for it, so 4 and -1 are
    // stored unchanged.
    EXPECT_EQ(card.curFlag, row.flagIndex);
    EXPECT_EQ(sprite.flag->Picture(), row.picture);
    const bool drawn = host.GetWorld().BuildDrawList().FindSprite(sprite.flag) != nullptr;
    EXPECT_EQ(drawn, *row.picture != '\0');
  }
}

TEST_F(CardTableTest, AFaceDownCardKeepsItsMarkerHidden) {
  Card& card = CardAt(kAceOfSpades);
  card.SetFlag(1);
  card.TurnFaceDownInHandAtOnce();
  EXPECT_EQ(host.GetWorld().BuildDrawList().FindSprite(SpriteAt(kAceOfSpades).flag), nullptr);
}

TEST_F(CardTableTest, JustTakenGreysTheFaceAndClearingItOnlyRemovesTheGrey) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  // Switched on first, so that the disabled trigger below is the work of SetJustGet and not the
  // state the card started in.
  card.SetClickable(true);
  card.SetJustGet(true);
  EXPECT_TRUE(card.isJustGet);
  EXPECT_EQ(sprite.front->GetColor(), engine::Color(0.6f, 0.6f, 0.6f, 1));
  EXPECT_FALSE(sprite.hoopTrigger->Enabled());
  card.SetJustGet(false);
  EXPECT_FALSE(card.isJustGet);
  EXPECT_EQ(sprite.front->GetColor(), engine::Color::White());
  // Clearing the grey does not give the trigger back; the card stays untappable until
  // SetClickable(true) is called again.
  EXPECT_FALSE(sprite.hoopTrigger->Enabled());
}

TEST_F(CardTableTest, TheFrameDrawsTheFaceTurnedToTheViewer) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  struct Turn {
    const char* name;
    void (Card::*turn)();
    Face face;
    bool upsideDown;
  };
  // The order of the rows matters. ShowFront comes after the computer's hand, so it starts from an
  // upside-down back and has to both turn the card over and straighten it.
  const Turn rows[] = {
      {"face up", &Card::TurnFaceUpAtOnce, Face::Front, false},
      {"in the computer's hand", &Card::TurnFaceDownInHandAtOnce, Face::Back, true},
      {"face up and straight", &Card::ShowFront, Face::Front, false},
  };
  EXPECT_EQ(FaceName(DrawnFace(sprite)), "back") << "as made";
  for (const Turn& row : rows) {
    (card.*row.turn)();
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FaceName(DrawnFace(sprite)), FaceName(row.face));
    // Only the sprite facing the viewer is asked for its orientation, so the side to query follows
    // from the face the row expects.
    const engine::Sprite* drawn = row.face == Face::Front ? sprite.front : sprite.back;
    EXPECT_EQ(DrawnUpsideDown(drawn), row.upsideDown);
  }
  // The face is the card's own, read the right way round.
  const engine::DrawQuad* face = host.GetWorld().BuildDrawList().FindSprite(sprite.front);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->picture, "card/face/AS");
  EXPECT_LT(face->corners[0].x, face->corners[1].x) << "the face is not mirrored";
}

// The shadow turns over with the card; it is drawn under it face down and face up alike.
TEST_F(CardTableTest, TheShadowIsDrawnBeforeAndAfterTheCardTurnsOver) {
  Card& card = CardAt(kAceOfSpades);
  CardSprite& sprite = SpriteAt(kAceOfSpades);
  card.SetSortOrder(200);
  // Matching on order 199, one below the card's 200, picks out this card's shadow from any other
  // shadow in the draw list.
  const auto shadowsDrawn = [&] {
    int shadows = 0;
    for (const engine::DrawQuad& quad : host.GetWorld().BuildDrawList().sprites)
      if (quad.picture == CardSprite::kShadowPicture && quad.order == 199) ++shadows;
    return shadows;
  };
  EXPECT_EQ(shadowsDrawn(), 1);
  card.SendTo({0, -6, 0}, 0);
  host.StepSeconds(0.6);
  // Stops here if the card has not turned over, since the second count would then only repeat the
  // first.
  ASSERT_EQ(FaceName(DrawnFace(sprite)), "front");
  EXPECT_EQ(shadowsDrawn(), 1);
}

TEST_F(CardTableTest, MakesTheFiftyTwoCardsLinkedBothWaysInDeckOrder) {
  std::set<std::string> faces;
  for (int i = 0; i < Deck::kSize; ++i) {
    Card& card = CardAt(i);
    CardSprite* sprite = cards.SpriteAt(i);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(card.view, sprite);
    EXPECT_EQ(sprite->GetCard(), &card);
    EXPECT_EQ(table.Child(static_cast<size_t>(i)), sprite);
    EXPECT_EQ(CardTable::SpriteOf(card), sprite);
    faces.insert(sprite->front->Picture());
  }
  // A set drops duplicates, so 52 entries mean that no two cards share a face picture.
  EXPECT_EQ(faces.size(), 52u);
  EXPECT_EQ(cards.SpriteAt(0)->front->Picture(), "card/face/AS");
  EXPECT_EQ(cards.SpriteAt(51)->front->Picture(), "card/face/KD");
}

TEST_F(CardTableTest, ASpriteLeavingTheSceneLeavesItsCardWithoutAView) {
  Card& card = CardAt(kAceOfSpades);
  SpriteAt(kAceOfSpades).Destroy();
  // The links are read only after a frame has followed Destroy. From here on the sprite must be
  // looked up afresh, not through an earlier reference.
  host.Step();
  EXPECT_EQ(card.view, nullptr);
  EXPECT_EQ(cards.SpriteAt(kAceOfSpades), nullptr);
  card.SendTo({1, 1, 0}, 0);  // the rules go on with no screen
  card.SetFlag(3);
  EXPECT_EQ(card.curFlag, 3);
}

TEST(CardTableLifetime, TheTableGoingFirstLeavesNoSpriteWithACard) {
  engine::HeadlessHost host;
  engine::Node* table = host.GetWorld().Root().AddChild<engine::Node>("table");
  CardSprite* sprite = nullptr;
  {
    // The inner block ends the CardTable while its parent node and the host live on. The sprite
    // belongs to the scene, so the pointer is still good afterwards and must report that it has no
    // card.
    CardTable cards(*table);
    sprite = cards.SpriteAt(0);
    sprite->GetCard()->OnClick = [](Card*) {};
  }
  EXPECT_EQ(sprite->GetCard(), nullptr);
  host.Tap(sprite->WorldPosition());  // a tap on a card that is gone reaches nothing
}

}  // namespace
