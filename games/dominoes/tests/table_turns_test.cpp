// The scene's own table without a server: the deal flown into the hand, the own turn opening
// exactly the listed tiles (or the boneyard), the opponent's turn and its throws replayed on the
// board, the own echo ignored, a throw on no open tile answered with a fresh connection, and a new
// deal stopping one still flying.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dominoes_boneyard_system.h"
#include "dominoes_dice_controller.h"
#include "dominoes_extra_pile_object.h"
#include "scene_table_fixture.h"

namespace Dominoes::testing {
namespace {

TEST_F(SceneTable, TheDealFliesTheHandFaceUpAndSevenTilesToTheOpponent) {
  deal(kHand);
  world.engine.stepFrame(0);
  EXPECT_EQ(world.gm().CurrentScreen, kGameBoardScreen);
  ASSERT_EQ(hand(), kHand);
  for (auto* t : own().Dominoes) EXPECT_FALSE(t->DiceSprite->enabled()) << t->name();  // face down at first
  // Seven own flights then seven to the opponent, 0.2 s apart, plus the last flight.
  run(4.5);
  for (auto* t : own().Dominoes) EXPECT_TRUE(t->DiceSprite->enabled()) << t->name();
  EXPECT_EQ(opponent().OpponetPileCount, 7);
  EXPECT_EQ(opponent().emptyPlies.size(), 7u);
  // The hand's slots: one row, left to right in the dealt order.
  for (std::size_t i = 1; i < own().Dominoes.size(); ++i) {
    EXPECT_LT(own().Dominoes[i - 1]->object().transform().position().x, own().Dominoes[i]->object().transform().position().x);
  }
}

TEST_F(SceneTable, ANewDealStopsOneStillFlying) {
  deal(kHand);
  run(0.5);
  deal({"0-0", "1-1", "2-2", "3-4", "5-6", "6-6", "2-5"}, 2);
  run(4.5);
  EXPECT_EQ(hand(), (std::vector<std::string>{"0-0", "1-1", "2-2", "3-4", "5-6", "6-6", "2-5"}));
  EXPECT_EQ(opponent().OpponetPileCount, 7);
  EXPECT_EQ(opponent().emptyPlies.size(), 7u);
}

TEST_F(SceneTable, TheOwnTurnOpensExactlyTheListedTilesInTheirPipOrder) {
  deal(kHand);
  run(4.5);
  // "3,6" names 3-6, not the hand's 6-3; "1,2" names 1-2.
  world.receive("USER_TURN_STARTED", turn(kUserId, {"3,6", "1,2", "4-1"}));
  world.engine.stepFrame(0);
  EXPECT_EQ(world.gm().CurrentTurn, Turn::player);
  for (auto* t : own().Dominoes) {
    const bool open = t->name() == "1-2" || t->name() == "4-1";
    EXPECT_EQ(t->touchable, open) << t->name();
  }
  EXPECT_EQ(own().ActivateDominoCounter, 2);
  EXPECT_FALSE(DominoesBoneyardSystem::Inst()->isOpen());
  // Nothing playable with tiles to draw: the boneyard opens, clickable, and the hand closes.
  world.receive("USER_TURN_STARTED", turn(kUserId, {}));
  world.engine.stepFrame(0);
  EXPECT_TRUE(DominoesBoneyardSystem::Inst()->isOpen());
  EXPECT_TRUE(DominoesBoneyardSystem::Inst()->clickable());
  for (auto* t : own().Dominoes) EXPECT_FALSE(t->touchable) << t->name();
  // Nothing playable and nothing to draw: the boneyard only closes.
  world.receive("USER_TURN_STARTED", turn(kUserId, {}, 0));
  world.engine.stepFrame(0);
  EXPECT_FALSE(DominoesBoneyardSystem::Inst()->isOpen());
}

TEST_F(SceneTable, TheOpponentsThrowsAreReplayedOnTheBoard) {
  deal(kHand);
  run(4.5);
  world.receive("USER_TURN_STARTED", turn(kOpponent, {}, 14));
  world.engine.stepFrame(0);
  EXPECT_EQ(world.gm().CurrentTurn, Turn::opponent);
  for (auto* t : own().Dominoes) EXPECT_FALSE(t->touchable) << t->name();
  EXPECT_TRUE(DominoesBoneyardSystem::Inst()->isOpen());  // the opponent draws: shown, not clickable
  EXPECT_FALSE(DominoesBoneyardSystem::Inst()->clickable());
  EXPECT_EQ(opponent().ScoreText->text(), "Points : 9");

  opponentThrows("4-4", "4-4", "Middle");
  ASSERT_EQ(board().Dominoes.size(), 1u);
  EXPECT_EQ(board().Dominoes[0]->name(), "4-4");
  EXPECT_EQ(board().Dominoes[0]->object().parent(), board().PatternParent);
  EXPECT_EQ(opponent().OpponetPileCount, 6);
  EXPECT_TRUE(opponent().Dominoes.empty());  // laid: out of the opponent's hand
  opponentThrows("4-4", "4-2", "right");
  EXPECT_EQ(board().RightValue, 2);
  // The echo of an own throw is not replayed.
  opponentThrows("4-2", "2-5", "right", kUserId);
  EXPECT_EQ(board().Dominoes.size(), 2u);
  // A throw on no open tile: logged, nothing laid, and the forced close on the board reloads the
  // scene for a fresh snapshot.
  const int builds = world.builds;
  opponentThrows("6-6", "6-1", "left");
  EXPECT_TRUE(world.log.contains("6-6 is no open tile of the board; 6-1 is not laid"));
  run(0.2);
  EXPECT_EQ(world.builds, builds + 1);
}

TEST_F(SceneTable, TheOwnTileIsDraggedOntoTheBoardAndSentOrGoesBack) {
  deal(kHand);
  run(4.5);
  world.receive("USER_TURN_STARTED", turn(kUserId, {"1,2", "6,3"}));
  world.engine.stepFrame(0);
  const std::string row = "Dominoes/Screens/GameBoard/LayOutofDice/";
  // Let go on the hand row: back in its slot, nothing sent.
  const auto slot = driver.centreOf(row + "1-2");
  ASSERT_TRUE(slot);
  ASSERT_TRUE(driver.drag(row + "1-2", {slot->x + 30, slot->y - 40}));
  EXPECT_TRUE(board().Dominoes.empty());
  EXPECT_EQ(hand().size(), 7u);
  EXPECT_EQ(driver.centreOf(row + "1-2")->x, slot->x);
  // A tile the server did not list does not move.
  ASSERT_TRUE(driver.drag(row + "5-5", {540, 1100}));
  EXPECT_TRUE(board().Dominoes.empty());
  // Up onto the empty board: the round's first tile, sent in the middle.
  ASSERT_TRUE(driver.drag(row + "1-2", {540, 1100}));
  ASSERT_EQ(board().Dominoes.size(), 1u);
  EXPECT_EQ(board().Dominoes[0]->name(), "1-2");
  EXPECT_EQ(hand().size(), 6u);
  EXPECT_TRUE(world.log.contains(R"(USER_THROW_PILE || {"data":{"oldPile":"1-2","newPile":"1-2","position":"Middle"}})"));
  for (auto* t : own().Dominoes) EXPECT_FALSE(t->touchable) << t->name();  // the hand closes after the play

  // The opponent answers on the 2; then the own 6-3 would not fit, the own 4-1 goes on the 1.
  world.receive("USER_TURN_STARTED", turn(kOpponent, {}));
  opponentThrows("1-2", "2-6", "right");
  world.receive("USER_TURN_STARTED", turn(kUserId, {"6,3", "4,1"}));
  world.engine.stepFrame(0);
  run(1);  // the layout settles
  ASSERT_TRUE(driver.drag(row + "4-1", {540, 1100}));
  ASSERT_EQ(board().Dominoes.size(), 3u);
  EXPECT_TRUE(world.log.contains(
      R"(USER_THROW_PILE || {"data":{"oldPile":"1-2","newPile":"4-1","connectPile":"1","position":"left"}})"));
}

TEST_F(SceneTable, TheBoneyardGivesOneTileForOneClickAndFliesItIntoTheDrawersHand) {
  deal(kHand);
  run(4.5);
  DominoesBoneyardSystem& boneyard = *DominoesBoneyardSystem::Inst();
  ASSERT_EQ(boneyard.extraPiles.size(), 14u);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(boneyard.extraPiles[static_cast<std::size_t>(i)]->boneyardIndexTxt->text(), std::to_string(i + 1));
  world.receive("USER_TURN_STARTED", turn(kUserId, {}));
  world.engine.stepFrame(0);
  ASSERT_TRUE(boneyard.clickable());
  ui.layout();
  const std::string grid = "Dominoes/Screens/GameBoard/Boneyard/PlayerDock/Panel/ExtraPileGrid/";
  const auto fifth = driver.centreOf(grid + "ExtraPile[4]");
  ASSERT_TRUE(driver.tap(grid + "ExtraPile[2]"));
  ASSERT_TRUE(driver.tap(grid + "ExtraPile[3]"));  // unusable after the first click
  EXPECT_EQ(world.log.count("USER_PICK_PILE"), 1u);
  EXPECT_TRUE(world.log.contains(R"("pickPileIndex":2)"));

  // Not playable with tiles left: drawn into the hand, the boneyard opens again for another draw.
  world.receive("USER_PICK_PILE", {{"userId", kUserId}, {"pickPile", "5-3"}, {"tableId", "t-1"}, {"isActive", false},
                                   {"pileLength", 8}, {"boneYard", 13}, {"pickPileIndex", 2}});
  run(2);
  EXPECT_EQ(hand().size(), 8u);
  EXPECT_EQ(hand().back(), "5-3");
  EXPECT_FALSE(own().Dominoes.back()->touchable);
  EXPECT_TRUE(boneyard.isOpen());
  EXPECT_TRUE(boneyard.clickable());
  EXPECT_FALSE(boneyard.extraPiles[2]->object().activeSelf());
  ui.layout();
  EXPECT_EQ(driver.centreOf(grid + "ExtraPile[4]"), fifth);  // the grid kept its places
  // Playable on the own turn: enabled, the boneyard closes.
  world.receive("USER_PICK_PILE", {{"userId", kUserId}, {"pickPile", "1-6"}, {"tableId", "t-1"}, {"isActive", true},
                                   {"pileLength", 9}, {"boneYard", 12}, {"pickPileIndex", 5}});
  run(2);
  EXPECT_TRUE(own().Dominoes.back()->touchable);
  EXPECT_FALSE(boneyard.isOpen());
  // The opponent's draw, unplayable: its stack grows, the boneyard stays on its side, unclickable.
  world.receive("USER_PICK_PILE", {{"userId", kOpponent}, {"pickPile", "0-0"}, {"tableId", "t-1"}, {"isActive", false},
                                   {"pileLength", 8}, {"boneYard", 11}, {"pickPileIndex", 7}});
  run(1);
  EXPECT_EQ(opponent().OpponetPileCount, 8);
  EXPECT_TRUE(boneyard.isOpen());
  EXPECT_FALSE(boneyard.clickable());
  // A button past the fourteen: logged, no crash.
  world.receive("USER_PICK_PILE", {{"userId", kOpponent}, {"pickPile", "0-1"}, {"tableId", "t-1"}, {"isActive", true},
                                   {"pileLength", 9}, {"boneYard", 10}, {"pickPileIndex", 14}});
  run(1);
  EXPECT_TRUE(world.log.contains("receiveBoneyardData || no button 14"));
  EXPECT_EQ(opponent().OpponetPileCount, 9);
}

}  // namespace
}  // namespace Dominoes::testing
