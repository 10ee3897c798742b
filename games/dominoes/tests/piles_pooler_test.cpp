// The pools: copies made once, spawned idle ones only (a full pool grows), names checked, faces by
// index, and the reset.
#include <gtest/gtest.h>

#include <memory>

#include "dominoes_piles_pooler.h"
#include "tolvi/core/engine.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/ui/image.h"

namespace Dominoes::testing {
namespace {

namespace core = tolvi::core;

// A scene with very small pools, two tiles and one plain picture, so that a third spawn already
// has to grow the tile pool. The extra piles get no template, which one test relies on.
class Pools : public ::testing::Test {
 protected:
  void SetUp() override {
    home = core::Object::create("Piles");
    board = core::Object::create("Board");
    // Away from the origin, so that a copy placed at the board can be told from one left where it
    // was made.
    board->transform().setPosition({3, 4, 0});
    pools = core::Object::create("DominoesPilesPooler")->addComponent<DominoesPilesPooler>();
    // Size, parent and template must all be set before CreatePools, which makes the copies from
    // them.
    pools->pilesPools.size = 2;
    pools->pilesPools.position = home;
    // The template is a function that builds a copy under the given parent. Spawning hands back
    // the tile's controller and sets its face, so the copy needs both the controller and its
    // DiceSprite.
    pools->pilesPools.Piles = [](core::Object* parent) {
      core::Object* tile = core::Object::create("Pile", parent);
      auto* record = tile->addComponent<DominoesDiceController>();
      record->DiceSprite = core::Object::create("Face", tile)->addComponent<tolvi::ui::Image>();
      return tile;
    };
    pools->emptyPilesPool.size = 1;
    pools->emptyPilesPool.position = home;
    pools->emptyPilesPool.Piles = [](core::Object* parent) {
      core::Object* picture = core::Object::create("EmptyPile", parent);
      picture->addComponent<tolvi::ui::Image>();
      return picture;
    };
    // One sprite for each face index from 0 to 27. They hold no picture, since the tests only ask
    // which sprite is shown.
    for (int i = 0; i < 28; ++i) pools->AllDiceSprite.push_back(tolvi::ui::Sprite::create(nullptr));
    pools->CreatePools();
  }

  // The engine is a member ahead of the pointers, so it is up before SetUp creates any object. The
  // pointers are only borrowed, and nothing here deletes them.
  core::Engine engine;
  tolvi::testkit::LogCapture log;
  core::Object* home = nullptr;
  core::Object* board = nullptr;
  DominoesPilesPooler* pools = nullptr;
};

TEST_F(Pools, CopiesAreMadeOnceIdleUnderTheirParent) {
  ASSERT_EQ(pools->pilesPools.pileList.size(), 2u);
  for (core::Object* copy : pools->pilesPools.pileList) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), home);
  }
  // A second call must add nothing: the two copies stay two.
  pools->CreatePools();
  EXPECT_EQ(pools->pilesPools.pileList.size(), 2u);
}

TEST_F(Pools, ATileKeepsItsNameAndShowsItsFace) {
  // The name keeps the order it was asked for, while both orders share one face: 6 * 7 / 2 + 4 =
  // 25.
  DominoesDiceController* a = pools->SpawnFromPiles("Pile", board, "4-6");
  DominoesDiceController* b = pools->SpawnFromPiles("Pile", board, "6-4");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->object().name(), "4-6");
  EXPECT_EQ(b->object().name(), "6-4");
  EXPECT_EQ(a->DiceSprite->sprite(), pools->AllDiceSprite[25]);
  EXPECT_EQ(b->DiceSprite->sprite(), pools->AllDiceSprite[25]);
  EXPECT_EQ(a->object().parent(), board);
  EXPECT_TRUE(a->object().activeSelf());
  // A spawned tile cannot be touched until something allows it.
  EXPECT_FALSE(a->touchable);
  // Two copies are already out, so this third spawn also grows the pool; 5-5 is a double.
  DominoesDiceController* d = pools->SpawnFromPiles("Pile", board, "5-5");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->IsSameValues);
}

TEST_F(Pools, AFullPoolGrowsInsteadOfTakingATileInUse) {
  DominoesDiceController* a = pools->SpawnFromPiles("Pile", board, "1-2");
  DominoesDiceController* b = pools->SpawnFromPiles("Pile", board, "3-4");
  DominoesDiceController* c = pools->SpawnFromPiles("Pile", board, "5-6");
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(a->object().name(), "1-2");
  // The new copy joins the list, so the reset below takes it back like the first two.
  EXPECT_EQ(pools->pilesPools.pileList.size(), 3u);
  pools->ResetAllPiles();
  for (core::Object* copy : pools->pilesPools.pileList) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), home);
  }
  // After the reset the first idle copy in list order is taken, which is the one that was spawned
  // first.
  EXPECT_EQ(pools->SpawnFromPiles("Pile", board, "0-0"), a);
}

TEST_F(Pools, BadNamesAndUnknownTagsSpawnNothing) {
  // "6,6" is refused although it is a valid move spelling: the pool wants the dash form.
  for (const char* name : {"7-1", "a-b", "6,6", "", "66"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(pools->SpawnFromPiles("Pile", board, name), nullptr);
  }
  EXPECT_TRUE(log.contains("no tile name: \"7-1\""));
  // Here the name is good and only the tag is unknown.
  EXPECT_EQ(pools->SpawnFromPiles("Tile", board, "1-1"), nullptr);
  EXPECT_TRUE(log.contains("Can't spawn Tile don't excist."));
  EXPECT_EQ(pools->SpawnFromExtraPiles("ExtraPile", board), nullptr);  // no template in this scene
  EXPECT_TRUE(log.contains("Can't spawn Extra Piles ExtraPile don't excist."));
  // A refused spawn must not leave a copy switched on, or that copy would be lost to the pool
  // until a reset.
  for (core::Object* copy : pools->pilesPools.pileList) EXPECT_FALSE(copy->activeSelf());
  // 28 is one past the last face and gives null, not a read beyond the list.
  EXPECT_EQ(pools->PilesSprite(28), nullptr);
}

TEST_F(Pools, APlainPictureIsFaceDownAtItsPlace) {
  // Set after the pools were made, so the face-down picture has to be applied at the spawn, not
  // when the copy is built.
  pools->defaltSprite = tolvi::ui::Sprite::create(nullptr);
  // The tag is matched as spelled here, which differs from the object's name EmptyPile.
  core::Object* picture = pools->SpawnFromEmptyPiles("EmptyPlie", board);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_EQ(picture->getComponent<tolvi::ui::Image>()->sprite(), pools->defaltSprite);
  EXPECT_FLOAT_EQ(picture->transform().position().x, 3);
}

}  // namespace
}  // namespace Dominoes::testing

namespace Dominoes::testing {
namespace {

TEST(DominoesTileLooks, TheScoreBadgeGoesBesideOrAboveTheTile) {
  struct Case {
    bool vertical, isDouble, left;
    tolvi::core::Vec2 expected;
  };
  const tolvi::core::Vec2 tile{10, 20};
  const tolvi::core::Vec2 badge{11, 22};
  // Beside a vertical double the badge sits 1 from the tile's x: 11 or 9. Beside another vertical
  // tile it is badge.x plus or minus s / 2: 11 + 0.675 = 11.675 or 10.325. A horizontal tile
  // raises y instead, by 1 for a double (23) and by 0.675 otherwise.
  const float s = 1.35f;
  const Case cases[] = {{true, true, true, {11, 20}},   {true, true, false, {9, 20}},  {true, false, true, {11.675f, 22}},
                        {true, false, false, {10.325f, 22}}, {false, true, true, {11, 23}}, {false, false, false, {11, 22.675f}}};
  for (const Case& c : cases) {
    const tolvi::core::Vec2 at = scoreBadgePosition(c.vertical, c.isDouble, c.left, s, tile, badge);
    EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.vertical << c.isDouble << c.left;
    EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.vertical << c.isDouble << c.left;
  }
}

TEST(DominoesTileLooks, MarksShowTheSelectedAndTheOtherTargets) {
  tolvi::core::Engine engine;
  tolvi::core::Object* object = tolvi::core::Object::create("6-6");
  auto* tile = object->addComponent<DominoesDiceController>();
  // A mark is shown by switching its child object on or off, so the checks look at the object and
  // not at the image.
  tile->EnableImage = tolvi::core::Object::create("Enable", object)->addComponent<tolvi::ui::Image>();
  tile->DisableImage = tolvi::core::Object::create("Disable", object)->addComponent<tolvi::ui::Image>();
  tile->SelectDomino();
  EXPECT_TRUE(tile->EnableImage->object().activeSelf());
  EXPECT_FALSE(tile->DisableImage->object().activeSelf());
  tile->OtherAvailableDomino();
  EXPECT_FALSE(tile->EnableImage->object().activeSelf());
  EXPECT_TRUE(tile->DisableImage->object().activeSelf());
  // Made by hand so that deselecting has a badge to remove; it must be gone at once, as no frame
  // runs before the check.
  tolvi::core::Object::create("Score_per_Dice_BG", object);
  tile->DeSelectDomino();
  EXPECT_FALSE(tile->DisableImage->object().activeSelf());
  EXPECT_EQ(object->find("Score_per_Dice_BG"), nullptr);
  tile->DisableDomino();
  EXPECT_FALSE(tile->touchable);
  tile->ResetDice();
  EXPECT_TRUE(tile->touchable);
  // 0 is a real pip, so an emptied tile holds -1.
  EXPECT_EQ(tile->attachedTO, -1);
  EXPECT_EQ(tile->upperValue, -1);
}

}  // namespace
}  // namespace Dominoes::testing
