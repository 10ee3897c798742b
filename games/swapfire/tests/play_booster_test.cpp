// The play booster on the scene: the button's request; five rockets at once, each turned to its
// waypoint and then to its target piece, 0.5 s a leg; the group hidden and the rockets at rest
// after the last lands; the removal at 0.9 s; the covers until the next turn start; the last
// target dropped from the route; fewer, more and outside targets; a reset in flight.

#include <cmath>

#include "own_turn_scene.h"

namespace Swapfire::testing {
namespace {

namespace core = tolvi::core;

// The rockets' places and turns in degrees as the scene lays them out, indexed by rocket number.
// Moving a rocket in the scene means changing these three tables too.
constexpr float kRestX[5] = {0, -61, 51, -26, 28};
constexpr float kRestY[5] = {39, 32, 35, -2, -4};
constexpr float kRestTurn[5] = {0, 45, -49, 11, 9};

// atan2 measures from the x axis, while a rocket with no turn points up, hence the 90 degrees
// taken off. A goal straight above gives 90 - 90 = 0, one to the right gives -90.
float degreesTowards(core::Vec3 from, core::Vec3 to) {
  return static_cast<float>(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / 3.14159265358979323846 - 90.0);
}

// The same angle within a tolerance, whatever the turn's representation (-270 is 90).
void expectAngle(float actual, float expected, const std::string& what) {
  // fmod leaves a difference between -360 and 360, and the two steps after it fold that into -180
  // to 180. For 359.8 against 0 the difference becomes -0.2 and passes.
  float d = std::fmod(actual - expected, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  EXPECT_NEAR(d, 0, 0.5) << what << ": " << actual << " for " << expected;
}

class SwapfirePlayBooster : public OwnTurnScene {
 protected:
  // An activation by `userId` that raises the score from 34 to 40 and leaves the charge empty.
  // Entry n of `targets` is meant for rocket n.
  std::string answer(const json& targets, const std::string& userId = kUserId) {
    return message("BOOSTER_ACTIVATES", {{"userId", userId}, {"totalPoints", 40}, {"previousPoints", 34},
                                         {"validPiecesArray", targets}, {"validSparkPosition", json::array()},
                                         {"updatedBoard", board7()}, {"pieceValue", json::array()},
                                         {"isBoosterActivates", false}, {"playBoosterDetails", chargeOf(0)}});
  }
  tolvi::ui::RectTransform& rocket(int n) { return *board().rocket[static_cast<std::size_t>(n)]; }
  // Entry 0 of a rocket's route is its fixed waypoint. The target of the latest activation follows
  // it as entry 1.
  core::Vec3 waypoint(int n) { return board().waypoints[static_cast<std::size_t>(n)][0]->transform().position(); }
  void expectAtRest(int n) {
    const auto at = rocket(n).anchoredPosition();
    EXPECT_NEAR(at.x, kRestX[n], 0.01) << "rocket " << n;
    EXPECT_NEAR(at.y, kRestY[n], 0.01) << "rocket " << n;
    expectAngle(rocket(n).transform().localEulerAngles().z, kRestTurn[n], "rocket " + std::to_string(n) + " at rest");
  }
  // Compares x and y only; the depth is not looked at.
  void expectNear(core::Vec3 a, core::Vec3 b, float within, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, within) << what;
    EXPECT_NEAR(a.y, b.y, within) << what;
  }
  // Steps of 0.01 s up to `t` seconds after the answer (time 0).
  void until(double t) {
    // Adding 0.01 repeatedly gathers rounding errors. The small margin keeps a sum just below `t`
    // from causing one step too many, which would matter for checks 0.01 s before an event.
    while (elapsed_ + 1e-9 < t) {
      world.frame(0.01);
      elapsed_ += 0.01;
    }
  }
  // Sets the clock to zero, so the times given to until() count from the latest answer and must
  // rise until the next one.
  void answered(const std::string& text) {
    world.receive(text);
    elapsed_ = 0;
  }
  double elapsed_ = 0;
};

TEST_F(SwapfirePlayBooster, TheButtonAsksOnce) {
  board().selfPlayer->SetBoosterButton(true);
  tap(toolpath::kBoosterButton);
  EXPECT_TRUE(world.log.contains("Clicked On BOOSTER ACTIVATE BUTTON"));
  EXPECT_TRUE(world.log.contains("SendBoosterAvtivateEvent || {\"data\":{\"userId\":\"user-17\",\"tableId\":"
                                 "\"swapfire-table-0001\"}}"));
  EXPECT_EQ(written("SendBoosterAvtivateEvent"), 1u);
}

TEST_F(SwapfirePlayBooster, FiveRocketsThroughTheirWaypointsToFiveTargetsThenRestAndTheRemovalAtNineTenths) {
  const std::vector<std::pair<int, int>> targets{{0, 6}, {2, 0}, {6, 6}, {5, 1}, {3, 4}};
  // Goals and starts are read before the answer is received: the flight moves the rockets, and the
  // removal takes the pieces away.
  std::vector<core::Vec3> goal;
  for (auto [r, c] : targets) goal.push_back(piece(r, c)->transform().position());
  std::vector<core::Vec3> start;
  for (int n = 0; n < 5; ++n) start.push_back(rocket(n).transform().position());
  answered(answer(cellList(targets)));
  EXPECT_TRUE(world.shown(toolpath::kRockets));
  EXPECT_TRUE(coversShown());
  EXPECT_FALSE(world.shown(toolpath::kPrompt));
  // No frame has passed since the answer, so the first turn has to be made while the message is
  // handled.
  for (int n = 0; n < 5; ++n) {
    expectAngle(rocket(n).transform().localEulerAngles().z, degreesTowards(start[n], waypoint(n)), "first leg of " + std::to_string(n));
  }
  // One step before the first leg ends at 0.5 s. Just after it, at 0.52 s, the rockets must
  // already be turned from the waypoint to the goal.
  until(0.49);
  for (int n = 0; n < 5; ++n) expectNear(rocket(n).transform().position(), waypoint(n), 2, "at waypoint " + std::to_string(n));
  until(0.52);
  for (int n = 0; n < 5; ++n) {
    expectAngle(rocket(n).transform().localEulerAngles().z, degreesTowards(waypoint(n), goal[n]),
                "second leg of " + std::to_string(n));
  }
  until(0.88);
  EXPECT_FALSE(board().CellAt(0, 6)->isMyPieceRemoved) << "the removal waits 0.9 s";
  until(0.92);
  for (auto [r, c] : targets) EXPECT_TRUE(board().CellAt(r, c)->isMyPieceRemoved) << r << "," << c;
  // The second leg ends at 1.0 s, so one of its fifty steps is still to fly and the tolerance is
  // wider. The pieces are gone before the rockets arrive.
  until(0.99);
  for (int n = 0; n < 5; ++n) expectNear(rocket(n).transform().position(), goal[n], 8, "at target " + std::to_string(n));
  EXPECT_TRUE(world.shown(toolpath::kRockets));
  until(1.05);
  EXPECT_FALSE(world.shown(toolpath::kRockets)) << "hidden when rocket 4 lands";
  for (int n = 0; n < 5; ++n) expectAtRest(n);
  EXPECT_TRUE(world.log.contains("enter No 4"));
  // One line per rocket, each with a route of two positions: waypoint and target.
  EXPECT_EQ(world.log.count("position list count 2"), 5u);
  world.run(1);
  EXPECT_EQ(world.text("Swapfire/Game/SelfPanel/Score"), "40");
  EXPECT_TRUE(coversShown()) << "the covers stay until the next turn start";
  turn(1, 30);
  EXPECT_TRUE(coversHidden());
}

TEST_F(SwapfirePlayBooster, TheNextActivationDropsTheLastTargetFromEachRoute) {
  answered(answer(cellList({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}})));
  // Past landing and removal, so the second activation starts from rockets at rest whose routes
  // still hold the old targets.
  until(1.2);
  world.log.clear();
  const core::Vec3 second = piece(6, 2)->transform().position();
  answered(answer(cellList({{6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}}), "bot-7"));
  EXPECT_EQ(world.log.count("position list count 2"), 5u);
  // Two entries again, not three: without the drop, a rocket would fly by way of the first
  // answer's target.
  for (int n = 0; n < 5; ++n) EXPECT_EQ(board().waypoints[static_cast<std::size_t>(n)].size(), 2u);
  until(0.99);
  expectNear(rocket(2).transform().position(), second, 8, "rocket 2 goes to this answer's target");
}

TEST_F(SwapfirePlayBooster, FewerTargetsLeaveTheOtherRocketsAtRest) {
  answered(answer(cellList({{0, 0}, {1, 1}, {2, 2}})));
  EXPECT_TRUE(world.log.contains("3 targets for five rockets"));
  // In the middle of the second leg, when a rocket sent off by mistake would be well away from its
  // rest place.
  until(0.7);
  expectAtRest(3);
  expectAtRest(4);
  EXPECT_FALSE(board().rocket[0]->anchoredPosition().y == kRestY[0]) << "rocket 0 flies";
  until(1.05);
  EXPECT_FALSE(world.shown(toolpath::kRockets)) << "hidden when the last flying rocket lands";
  // The landing that hides the group is that of rocket 2 here. Waiting for rocket 4 would leave
  // the group on screen for good.
  EXPECT_TRUE(world.log.contains("enter No 2"));
  EXPECT_EQ(board().RocketsFlying(), 0);
}

TEST_F(SwapfirePlayBooster, MoreOrOutsideTargetsAreLoggedAndSkipped) {
  answered(answer(cellList({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}})));
  EXPECT_TRUE(world.log.contains("7 targets for five rockets"));
  EXPECT_EQ(board().RocketsFlying(), 5);
  until(1.05);
  EXPECT_FALSE(world.shown(toolpath::kRockets));

  // Right after the removal: (1, 1) and (4, 4) wait for their refill, the rockets aim at the cells.
  world.log.clear();
  // Rocket n keeps entry n even when others are skipped, so rockets 1 and 4 fly. Entries 0, 2 and
  // 3 fail for being off the board, having one number and having a negative column.
  answered(answer(json{{9, 9}, {1, 1}, {2}, {3, -1}, {4, 4}}));
  EXPECT_EQ(board().RocketsFlying(), 2);
  EXPECT_TRUE(world.log.contains("rocket 0's target [9, 9] is not a cell of the board"));
  EXPECT_TRUE(world.log.contains("rocket 2's target [2] is not a cell of the board"));
  until(0.7);
  expectAtRest(0);
  expectAtRest(2);
  expectAtRest(3);
  until(1.05);
  EXPECT_FALSE(world.shown(toolpath::kRockets));

  answered(answer(json::array()));
  EXPECT_FALSE(world.shown(toolpath::kRockets)) << "nothing to fly";
  until(2.0);
  EXPECT_EQ(world.text("Swapfire/Game/SelfPanel/Score"), "40") << "the answer is still shown";
}

TEST_F(SwapfirePlayBooster, AResetInFlightPutsTheRocketsAwayAndDropsTheRemoval) {
  answered(answer(cellList({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}})));
  until(0.3);
  // At 0.3 s the rockets are on their first leg and the removal is still 0.6 s away.
  world.manager().ResetAllGameAction();
  EXPECT_FALSE(world.shown(toolpath::kRockets));
  for (int n = 0; n < 5; ++n) expectAtRest(n);
  // The new table gives a late removal something to hit. The log is cleared after it, so a removal
  // line found at the end could come only from the flight that was reset.
  world.receive(signUp(tableInfo(0, true)));
  turn(0, 17);
  world.log.clear();
  until(1.5);
  EXPECT_FALSE(world.log.contains("RemoveMatchingPieces  AFTER REQUEST"));
  for (int n = 0; n < 5; ++n) expectAtRest(n);
}

}  // namespace
}  // namespace Swapfire::testing
