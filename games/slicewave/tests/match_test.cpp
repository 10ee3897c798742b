// Whole matches of the scene's own play against the scripted server: a cut, a miss and a bomb
// strike by real touches and falls to the results and play again, a drop and rejoin that resumes
// the frozen fruit, and hostile messages fed to the whole table.

#include <gtest/gtest.h>

#include "scripted_server.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_bomb.h"
#include "slicewave_fruit_controller.h"
#include "slicewave_spawner.h"
#include "tolvi/physics/rigid_body.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;
using tolvi::core::Vec3;
using tolvi::physics::Freeze;

class Match : public ::testing::Test {
 protected:
  explicit Match(std::vector<std::string> args = {"--pace", "fast", "--set", "botPlays=false"})
      : server(std::move(args)), world(server.port()) {}
  void SetUp() override {
    ASSERT_TRUE(server.started());
    // The test launches what it needs; the result waits until the test fires it.
    server.command({{"cmd", "hold"}, {"timer", "launch"}});
    server.command({{"cmd", "hold"}, {"timer", "resultGap"}});
    world.loadTable();
  }
  bool playing() {
    return world.waitFor([&] {
      const json state = server.state();
      return state.is_object() && state.value("state", "") == "playing" && world.master().isPlay && blades().isBlade;
    });
  }
  // One object launched by the server and held still at `at`, where the blade can reach it.
  tolvi::core::Object* launchHeld(int index, Vec3 at) {
    auto& list = index == 2 ? spawner().spawnedBombList : spawner().spawnedFruitsList;
    const std::size_t before = list.size();
    server.push("RANDOM_FRUITS_SINGLE", {{"Fruits", {index}}, {"Spawn_point", {2}}});
    if (!world.waitFor([&] { return list.size() == before + 1; })) return nullptr;
    tolvi::core::Object* o = list.back().get();
    auto* body = o->getComponent<tolvi::physics::RigidBody>();
    body->setVelocity({});
    body->setFrozen(Freeze::All);
    o->transform().setPosition(at);
    return o;
  }
  void swipe(Vec3 at) {
    world.ui.input().touchDown(0, world.ui.worldToScreen(Vec3{at.x - 1.5f, at.y, 0}));
    world.frame(kStep);
    world.ui.input().touchMove(0, world.ui.worldToScreen(at));
    world.frame(kStep);
    world.frame(kStep);
    world.ui.input().touchUp(0, world.ui.worldToScreen(at));
    world.frame(kStep);
  }
  void steps(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) world.frame(kStep);
  }
  bool stepUntil(const std::function<bool()>& done) {
    return tolvi::testkit::runUntil(world.engine, done, std::chrono::seconds(20), kStep);
  }
  bool noProblems() {
    for (const json& request : server.events("request")) {
      if (request.contains("problems")) {
        ADD_FAILURE() << request;
        return false;
      }
    }
    return server.count("refused") == 0;
  }
  ScriptedServer server;
  SlicewaveWorld world;
};

TEST_F(Match, ACutAMissAndABombStrikeToTheResultThenPlayAgainAndTheLeave) {
  ASSERT_TRUE(playing());
  UIManager& s = world.screens();
  // A cut: one report after the window.
  ASSERT_NE(launchHeld(6, {-3, 1, 0}), nullptr);
  swipe({-3, 1, 0});
  steps(0.5);
  ASSERT_TRUE(server.waitForCount(world, "request", "CUT_FRUIT", 1));
  EXPECT_EQ(server.events("request", "CUT_FRUIT").at(0)["data"]["Cut_Fruits"], json::array({6}));
  ASSERT_TRUE(world.waitFor([&] { return SlicewaveWorld::text(s.currentScoreText) == "1"; }));
  // A miss: a fruit thrown up falls through the lower boundary.
  server.push("RANDOM_FRUITS_SINGLE", {{"Fruits", {9}}, {"Spawn_point", {1}}});
  ASSERT_TRUE(stepUntil([&] { return server.count("request", "MISS_FRUIT") >= 1; }));
  EXPECT_EQ(server.events("request", "MISS_FRUIT").at(0)["data"]["Miss_fruits"], json::array({9}));
  ASSERT_TRUE(world.waitFor([&] { return SlicewaveWorld::spriteName(s.wrongImages[2]) == "LifeLost"; }));
  EXPECT_EQ(server.state()["life"], 2);
  // The strike: the bomb's index alone, the player's match over.
  ASSERT_NE(launchHeld(2, {2, 0, 0}), nullptr);
  swipe({2, 0, 0});
  steps(0.3);
  ASSERT_TRUE(server.waitForCount(world, "request", "CUT_FRUIT", 2));
  EXPECT_EQ(server.events("request", "CUT_FRUIT").at(1)["data"]["Cut_Fruits"], json::array({2}));
  ASSERT_TRUE(world.waitFor([&] { return server.count("sent", "GAMEOVER") == 1 && s.isGameOver; }));
  steps(2.1);
  EXPECT_TRUE(world.shown(GamePanels::ResultScreen));
  EXPECT_EQ(s.winStatus->sprite(), s.waittigSprite);
  EXPECT_FALSE(s.playBattle->interactable());
  // The final result: the player's game had ended, so no beaten text.
  server.command({{"cmd", "fire"}, {"timer", "resultGap"}});
  ASSERT_TRUE(world.waitFor([&] { return SocketEventGetter::responseString == "WINNER"; }));
  steps(2.75);
  EXPECT_TRUE(world.shown(GamePanels::ResultScreen));
  EXPECT_FALSE(world.shown(GamePanels::GameOver));
  EXPECT_EQ(s.winStatus->sprite(), s.youWon);
  EXPECT_EQ(SlicewaveWorld::text(s.playerDetails[0].playerScoreText.at(1)), "1");
  EXPECT_EQ(SlicewaveWorld::text(s.playerDetails[1].playerNameText.at(2)), "Slicebot");
  steps(4.2);
  ASSERT_TRUE(s.playBattle->interactable());
  EXPECT_TRUE(s.backToLobby->object().activeSelf());

  // Play again: a new sign-up on the same link and a fresh match with all lives.
  s.LoadScene();
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGNUP", 2));
  ASSERT_TRUE(playing());
  EXPECT_TRUE(world.shown(GamePanels::Gameplay));
  for (auto* life : s.wrongImages) EXPECT_EQ(SlicewaveWorld::spriteName(life), "LifeLeft");
  EXPECT_TRUE(spawner().spawnedFruitsList.empty());
  EXPECT_TRUE(Spawner::isSpawn);
  steps(3.0);
  EXPECT_FALSE(world.shown(GamePanels::ResultScreen));
  ASSERT_NE(launchHeld(0, {0, 1, 0}), nullptr);
  swipe({0, 1, 0});
  steps(0.5);
  ASSERT_TRUE(world.waitFor([&] { return server.state()["score"] == 1; }));
  EXPECT_TRUE(noProblems());
  s.LeaveButton();
  ASSERT_TRUE(world.waitFor([&] { return world.ended(); }));
  EXPECT_EQ(server.count("connection"), 1u);
  EXPECT_TRUE(world.log.clean(kAccessToken));
}

TEST_F(Match, ADropMidMatchFreezesTheFruitAndTheRejoinResumesThemAfterItsCountdown) {
  ASSERT_TRUE(playing());
  UIManager& s = world.screens();
  for (int i = 0; i < 2; ++i) AllAction::DataSendToServer()(world.sender().SendMissFruit(4));
  ASSERT_TRUE(world.waitFor([&] { return server.state()["life"] == 1 && SlicewaveWorld::spriteName(s.wrongImages[1]) == "LifeLost"; }));
  server.push("RANDOM_FRUITS_SINGLE", {{"Fruits", {3}}, {"Spawn_point", {2}}});
  ASSERT_TRUE(world.waitFor([&] { return spawner().spawnedFruitsList.size() == 1; }));
  steps(0.2);
  const tolvi::core::Ref<tolvi::core::Object> fruit = spawner().spawnedFruitsList[0];
  ASSERT_GT(fruit->getComponent<tolvi::physics::RigidBody>()->velocity().y, 0) << "still rising";
  world.engine.background();
  world.frame(0);
  ASSERT_TRUE(server.waitForCount(world, "disconnect", "", 1));
  EXPECT_EQ(fruit->getComponent<tolvi::physics::RigidBody>()->frozen(), Freeze::All);
  ASSERT_EQ(s.oldFruitList.size(), 1u);
  const Vec3 frozenAt = fruit->transform().position();
  world.engine.foreground();
  world.frame(0);
  ASSERT_TRUE(world.waitFor([&] { return server.count("sent", "USER_GAME_REJOINED") == 1 && s.isRejoin; }));
  EXPECT_TRUE(world.shown(GamePanels::Gameplay));
  EXPECT_EQ(SlicewaveWorld::text(s.cowndownTimertxt), "3");
  EXPECT_EQ(SlicewaveWorld::spriteName(s.wrongImages[0]), "LifeLeft");
  EXPECT_EQ(SlicewaveWorld::spriteName(s.wrongImages[1]), "LifeLost");
  EXPECT_EQ(SlicewaveWorld::spriteName(s.wrongImages[2]), "LifeLost");
  EXPECT_EQ(SlicewaveWorld::text(s.playerDetails[0].playerNameText.at(0)), "You");
  EXPECT_EQ(SlicewaveWorld::text(s.playerDetails[1].playerNameText.at(0)), "Slicebot");
  steps(3.5);
  EXPECT_EQ(SlicewaveWorld::text(s.cowndownTimertxt), "GO");
  EXPECT_FALSE(blades().isBlade);
  EXPECT_EQ(fruit->transform().position(), frozenAt);
  steps(1.0);
  EXPECT_TRUE(blades().isBlade);
  EXPECT_FALSE(s.cowndownObj->activeSelf());
  EXPECT_EQ(fruit->getComponent<tolvi::physics::RigidBody>()->frozen(), Freeze::None);
  EXPECT_GT(fruit->transform().position().y, frozenAt.y) << "pushed on upwards";
  EXPECT_EQ(server.count("connection"), 2u);
  EXPECT_TRUE(noProblems());
}

TEST_F(Match, HostileMessagesToTheWholeTableAreLoggedAndThePlayGoesOn) {
  ASSERT_TRUE(playing());
  UIManager& s = world.screens();
  // A binary packet ends the transport by design (a drop), so it is left out.
  server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  const json three = {
      {{"userId", kUserId}, {"final_score", 1}, {"isWinner", true}, {"user_Name", "Meera"}, {"amount", 18}},
      {{"userId", "bot-1"}, {"final_score", 0}, {"user_Name", "Slicebot"}},
      {{"userId", "bot-2"}, {"final_score", 0}, {"user_Name", "Stranger"}}};
  for (const json& message : {
           json{{"EVENT", "RANDOM_FRUITS"}, {"data", {{"Fruits", {10, -1, 3}}, {"Spawn_point", {0, 1, 5}}}}},
           json{{"EVENT", "RANDOM_FRUITS"}, {"data", {{"Fruits", {0, 1, 2}}, {"Spawn_point", {0}}}}},
           json{{"EVENT", "RANDOM_FRUITS_SINGLE"}, {"data", {{"Fruits", {2147483647}}, {"Spawn_point", {-2147483647}}}}},
           json{{"EVENT", "DEFAULT_FRUITS"}, {"data", {{"defaultFruits", {"Apple", "Durian", "Bomb"}}}}},
           json{{"EVENT", "RANDOM_FRUITS_SINGLE"}, {"data", {{"Fruits", {1}}, {"Spawn_point", {0}}}}},
           json{{"EVENT", "RANDOM_FRUITS_SINGLE"}, {"data", {{"Fruits", {0}}, {"Spawn_point", {0}}}}},
           json{{"EVENT", "USER_GAME_REJOINED"}, {"data", {{"rejoinData", {{"state", "ROUND_STARTED"}, {"life", 5}, {"rejoinCountDown", -4}}}}}},
           json{{"EVENT", "USER_GAME_REJOINED"}, {"data", {{"rejoinData", {{"state", "FLYING"}, {"playersDetail", "x"}}}}}},
           json{{"EVENT", "WINNER"}, {"data", {{"userId", kUserId}, {"playerDetails", three}}}},
           json{{"EVENT", "TIE_GAME"}, {"data", {{"playerDetails", {{{"userId", nullptr}}, 5, "x"}}}}},
           json{{"EVENT", "GAMEOVER"}, {"data", {{"final_score", "lots"}, {"user_profile_pic", 3}}}},
       }) {
    server.command({{"cmd", "push"}, {"message", message}});
  }
  server.push("OPPONENT_SCORE", {{"opponent_Score", 41}});
  ASSERT_TRUE(world.waitFor([&] { return world.text(s.playerDetails[1].playerScoreText.at(0)) == "41"; }));
  // Outside indexes, a pair without its spawn point and a name without a template launch
  // nothing; the real ones fly.
  EXPECT_TRUE(world.log.contains("Durian"));
  EXPECT_EQ(spawner().spawnedBombList.size(), 0u) << "the bomb's pair had no spawn point";
  EXPECT_EQ(spawner().spawnedFruitsList.size(), 2u);
  for (auto* image : s.wrongImages) EXPECT_EQ(SlicewaveWorld::spriteName(image), "LifeLeft") << "life 5 marks none";
  steps(8.0);
  // Three result entries: slot 1 from the last entry that is not the player's.
  EXPECT_EQ(SlicewaveWorld::text(s.playerDetails[1].playerNameText.at(2)), "Stranger");
  EXPECT_EQ(SlicewaveWorld::text(s.playerDetails[0].playerNameText.at(2)), "Meera");
  EXPECT_TRUE(world.connection().connectionOpen());
  EXPECT_EQ(server.count("connection"), 1u);
  // The table still plays: a new launch flies and a cut reaches the server.
  AllAction::DataSendToServer()(world.sender().SendCutFruitData(1));
  ASSERT_TRUE(world.waitFor([&] { return server.state()["score"] == 1; }));
}

}  // namespace
}  // namespace Slicewave::testing
