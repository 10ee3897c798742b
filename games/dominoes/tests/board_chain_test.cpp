// The board chain without a server: targets, sides, placements, the spinner's arms, the previews
// and the throw requests, on tiles placed in the plane.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dominoes_pattern_manager.h"
#include "dominoes_tile_names.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/manager.h"

namespace Dominoes::testing {
namespace {

using Tile = DominoesDiceController;
using json = nlohmann::json;

class Chain : public ::testing::Test {
 protected:
  void SetUp() override {
    chain = tolvi::core::Object::create("DominoesPatternManager")->addComponent<DominoesPatternManager>();
    chain->sendThrow = [this](const std::string& request) { requests.push_back(json::parse(request)["data"]); };
  }

  // A hand tile of that name at (x, y).
  Tile& tile(const std::string& name, float x = 0, float y = -800) {
    auto* t = tolvi::core::Object::create(name)->addComponent<Tile>();
    t->ResetDice();
    const Pips pips = *readPips(name);
    t->SetUpperLowerDiceValues(pips.first, pips.second);
    t->object().transform().setPosition({x, y, 0});
    return *t;
  }

  // The own play of `name`: touched at its place, its nearest target chosen, then laid.
  Tile& play(const std::string& name, float x = 0, float y = -800) {
    Tile& t = tile(name, x, y);
    chain->CheckAndAddMoveables(t);
    chain->checkForMoveable(t);
    if (!t.Moveableforthis.empty()) preview = chain->Score(t, *chain->MovetothisCell);
    t.attachedTO = chain->MovingToValue;
    EXPECT_TRUE(chain->AddDominoToPattern(t, false, false)) << name;
    chain->MoveingCell = nullptr;
    return t;
  }

  tolvi::core::Engine engine;
  tolvi::tween::TweenManager tweens{engine};
  DominoesPatternManager* chain = nullptr;
  std::vector<json> requests;
  int preview = -1;
};

TEST_F(Chain, TheFirstTileGoesInTheMiddleWithItsOwnNameTwice) {
  Tile& first = tile("6-3");
  chain->CheckAndAddMoveables(first);
  EXPECT_TRUE(first.Moveableforthis.empty());
  ASSERT_TRUE(chain->AddDominoToPattern(first, false, false));
  EXPECT_EQ(requests.at(0), json::parse(R"({"oldPile":"6-3","newPile":"6-3","position":"Middle"})"));
  EXPECT_EQ(chain->LeftValue, 6);
  EXPECT_EQ(chain->RightValue, 3);
  EXPECT_EQ(first.attachedTO, 6);
  EXPECT_FALSE(first.IsSpinner);
  EXPECT_TRUE(first.isPlaced);
}

TEST_F(Chain, ASpinnerFirstThenBothSidesThenBothArms) {
  Tile& spinner = play("5-5");
  EXPECT_TRUE(spinner.IsSpinner);
  EXPECT_TRUE(chain->SpinnerActivated());
  // Both ends of the lone double match: the right test wins.
  Tile& right = play("5-2", 0, -800);
  EXPECT_EQ(preview, 12);
  EXPECT_EQ(requests.back(), json::parse(R"({"oldPile":"5-5","newPile":"5-2","connectPile":"5","position":"right"})"));
  EXPECT_EQ(spinner.leftValue, 5);
  EXPECT_EQ(spinner.rightValue, -1);
  EXPECT_EQ(right.rightValue, 2);
  // 5-1 on the left end opens the arms at 5 and 5.
  play("5-1");
  EXPECT_EQ(preview, 3);
  EXPECT_EQ(requests.back()["position"], "left");
  EXPECT_EQ(spinner.upperValue, 5);
  EXPECT_EQ(spinner.lowerValue, 5);
  EXPECT_EQ(chain->MoveableCellsforSpinner, std::vector<Tile*>{&spinner});
  EXPECT_EQ(chain->Dominoes.size(), 3u);
  // The first arm tile: "down" found last, laid and reported on the upper arm.
  Tile& up = play("5-3");
  EXPECT_EQ(requests.back()["position"], "up");
  EXPECT_TRUE(up.IsAttachedtoSpinner);
  EXPECT_TRUE(up.AttachedLeftSide);
  EXPECT_EQ(up.upperValue, 3);
  EXPECT_EQ(chain->UpValue, 3);
  // The second on the lower arm; the spinner then leaves the arm list.
  Tile& down = play("6-5");
  EXPECT_EQ(requests.back(), json::parse(R"({"oldPile":"5-5","newPile":"6-5","connectPile":"5","position":"down"})"));
  EXPECT_EQ(down.lowerValue, 6);
  EXPECT_EQ(chain->MoveableCellsforSpinner, (std::vector<Tile*>{&up, &down}));
  EXPECT_EQ(chain->DominoesSpinner.size(), 2u);
  // An arm grows from its open end.
  Tile& longer = play("3-4", 0, 300);
  EXPECT_EQ(requests.back()["oldPile"], "5-3");
  EXPECT_EQ(chain->MoveableCellsforSpinner, (std::vector<Tile*>{&down, &longer}));
}

TEST_F(Chain, ALaterDoubleIsNoSpinnerAndCountsTwice) {
  Tile& spinner = play("6-6");
  play("6-4");
  Tile& dbl = play("4-4");
  EXPECT_TRUE(spinner.IsSpinner);
  EXPECT_FALSE(dbl.IsSpinner);
  EXPECT_EQ(chain->SpinnerObject, &spinner);
  EXPECT_EQ(preview, 12 + 8);  // the spinner's open side and the new double
  Tile& next = tile("6-1");
  chain->CheckAndAddMoveables(next);
  chain->checkForMoveable(next);
  EXPECT_EQ(chain->Score(next, *chain->MovetothisCell), 8 + 1);
}

TEST_F(Chain, AmongEqualDistancesTheFirstCandidateWins) {
  Tile& first = play("3-2");
  Tile& left = play("3-4");
  Tile& right = play("2-4");
  // Both ends show 4; the two tiles lie at the same distance from the hand tile.
  left.object().transform().setPosition({-100, 0, 0});
  right.object().transform().setPosition({100, 0, 0});
  (void)first;
  Tile& hand = tile("4-6", 0, -500);
  chain->CheckAndAddMoveables(hand);
  ASSERT_EQ(hand.Moveableforthis.size(), 2u);
  chain->checkForMoveable(hand);
  EXPECT_EQ(chain->MovetothisCell, hand.Moveableforthis[0]);
  // A strictly nearer one wins.
  hand.object().transform().setPosition({90, -500, 0});
  chain->checkForMoveable(hand);
  EXPECT_EQ(chain->MovetothisCell, &right);
}

TEST_F(Chain, APlacementThatFitsNoEndChangesNothing) {
  Tile& first = play("6-3");
  Tile& stray = tile("1-2");
  chain->MovetothisCell = &first;
  chain->MovingToValue = 6;
  stray.MoveRight = true;  // the 6 is on the left
  const std::size_t sent = requests.size();
  EXPECT_FALSE(chain->AddDominoToPattern(stray, false, false));
  EXPECT_EQ(chain->Dominoes.size(), 1u);
  EXPECT_EQ(first.leftValue, 6);
  EXPECT_EQ(first.rightValue, 3);
  EXPECT_FALSE(stray.isPlaced);
  EXPECT_EQ(requests.size(), sent);
}

TEST_F(Chain, EveryPlacementLaysTheBoardOutAgainInSpeedSeconds) {
  chain->Speed = 0.3f;
  Tile& first = play("6-3", 200, -800);
  engine.stepFrame(0.1);
  const tolvi::tween::TweenHandle running = first.layoutTweens[0];
  ASSERT_TRUE(running.isActive());
  // The second tile's layout replaces the first one's half-run tweens.
  Tile& second = play("3-1", -200, -800);
  EXPECT_FALSE(running.isActive());
  for (int i = 0; i < 4; ++i) engine.stepFrame(0.1);
  const auto at = [](const Tile& t) { return t.object().transform().position(); };
  EXPECT_NEAR(at(first).x, -0.6f, 1e-4f);  // two tiles: D 1.2, the row centred on the board
  EXPECT_NEAR(at(second).x, 0.6f, 1e-4f);
  EXPECT_NEAR(at(second).y, 0, 1e-4f);
  EXPECT_NEAR(first.object().transform().eulerAngles().z, 90, 1e-3f);
  EXPECT_NEAR(second.object().transform().localScale().x, 1.2f, 1e-4f);
  EXPECT_FALSE(second.layoutTweens[0].isActive());
}

TEST_F(Chain, ReplaysSendNothingAndAResetEmptiesTheChain) {
  Tile& first = tile("2-2");
  ASSERT_TRUE(chain->AddDominoToPattern(first, true, false));
  Tile& second = tile("2-0");
  chain->MovetothisCell = &first;
  chain->MovingToValue = 2;
  second.MoveRight = false;
  ASSERT_TRUE(chain->AddDominoToPattern(second, false, true));
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(chain->LeftValue, 0);
  chain->ResetAllvariables();
  EXPECT_TRUE(chain->Dominoes.empty());
  EXPECT_TRUE(chain->MoveableCells.empty());
  EXPECT_EQ(chain->LeftValue, -1);
  EXPECT_EQ(chain->MovingToValue, -1);
}

}  // namespace
}  // namespace Dominoes::testing

#include "dominoes_piles_pooler.h"
#include "dominoes_world.h"
#include "tolvi/bundle/bundles.h"

namespace Dominoes::testing {
namespace {

TEST(DominoesBoard, TheScenesBoardSendsTheOwnPlayThroughTheConnection) {
  DominoesWorld world;
  world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  world.load();
  DominoesPatternManager* board = DominoesPatternManager::Inst();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->HighRatio);  // the portrait canvas is a tall screen
  EXPECT_FLOAT_EQ(board->PatternParent->transform().localScale().x, 0.8f);
  auto* tile = tolvi::core::Object::create("6-6", board->PatternParent)->addComponent<DominoesDiceController>();
  tile->SetUpperLowerDiceValues(6, 6);
  ASSERT_TRUE(board->AddDominoToPattern(*tile, false, false));
  EXPECT_TRUE(world.gm().SpinnerActivated);
  EXPECT_TRUE(world.log.contains(R"(SendEventData || None || USER_THROW_PILE || {"data":{"oldPile":"6-6","newPile":"6-6","position":"Middle"}})"));
  EXPECT_EQ(board->FirstRowCount(0), 5);
  EXPECT_FLOAT_EQ(board->Dist, 1.08f);
}

}  // namespace
}  // namespace Dominoes::testing

namespace Dominoes::testing {
namespace {

// The scene's pools hand out tiles with their faces from the bundle; laid on the board they move
// in canvas units (the tile's native height a step) scaled with the tall-screen board.
TEST(DominoesBoard, TheScenesPoolsAndBoardLayTilesInCanvasUnits) {
  DominoesWorld world;
  tolvi::tween::TweenManager tweens{world.engine};
  auto bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/dominoes.bundle");
  ASSERT_NE(bundle, nullptr);
  struct Release {
    ~Release() { tolvi::bundle::releaseAllNow(); }
  } release;
  world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  world.load();
  world.engine.stepFrame(0);  // the pools are made when the scene starts
  auto* pooler = DominoesPilesPooler::Inst();
  ASSERT_NE(pooler, nullptr);
  ASSERT_EQ(pooler->AllDiceSprite.size(), 28u);
  for (const auto& face : pooler->AllDiceSprite) EXPECT_NE(face, nullptr);
  EXPECT_NE(pooler->defaltSprite, nullptr);
  EXPECT_EQ(pooler->pilesPools.pileList.size(), 28u);
  EXPECT_EQ(pooler->extraPilesPool.pileList.size(), 14u);
  DominoesPatternManager* board = DominoesPatternManager::Inst();
  DominoesDiceController* first = pooler->SpawnFromPiles("Pile", board->PatternParent, "6-3");
  DominoesDiceController* second = pooler->SpawnFromPiles("Pile", board->PatternParent, "3-1");
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_EQ(first->DiceSprite->sprite(), pooler->AllDiceSprite[24]);
  ASSERT_TRUE(board->AddDominoToPattern(*first, true, false));
  board->MovetothisCell = first;
  board->MovingToValue = 3;
  second->MoveRight = true;
  second->attachedTO = 3;
  ASSERT_TRUE(board->AddDominoToPattern(*second, true, true));
  world.engine.stepFrame(1);  // past Speed
  // Two tiles: D 1.2 less a tenth on the tall screen, 100 units a step, the board at 0.8.
  const float step = 1.08f * 100 * 0.8f;
  const tolvi::core::Vec3 centre = board->object().transform().position();
  EXPECT_NEAR(second->object().transform().position().x - centre.x, step / 2, 0.01f);
  EXPECT_NEAR(first->object().transform().position().x - centre.x, -step / 2, 0.01f);
  EXPECT_NEAR(second->object().transform().position().y, centre.y, 0.01f);
  EXPECT_NEAR(second->object().transform().localScale().x, 1.08f + 0.108f, 1e-4f);
}

}  // namespace
}  // namespace Dominoes::testing
