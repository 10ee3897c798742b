// The result sequences (game over, tie, winner, single winner) and the rejoin snapshot by state,
// on the scene's own play: each step at its time (looked at half-way between two steps), slots by
// user id, the resume countdown and the frozen fruit flying on, and the resets that stop them.

#include <gtest/gtest.h>

#include <set>

#include "slicewave_blade_spawn.h"
#include "slicewave_bomb.h"
#include "slicewave_fruit_controller.h"
#include "slicewave_spawner.h"
#include "slicewave_world.h"
#include "tolvi/physics/rigid_body.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;
using tolvi::physics::Freeze;
using tolvi::physics::RigidBody;

// Each wait ends in the first frame past its mark: checks stand a few steps clear of the marks.
constexpr const char* kBot = "bot-1";

// One player's entry in the `playerDetails` of a result event. The message follows the `winner`
// flag, so the two can't disagree in a test.
json entry(const std::string& id, const std::string& name, int score, bool winner, double amount) {
  return {{"message", winner ? "Winner" : "Looser"}, {"userId", id}, {"final_score", score}, {"isWinner", winner},
          {"user_Name", name}, {"user_profile_pic", ""}, {"amount", amount}};
}

// One player's entry in a rejoin snapshot. Its shape differs from `entry`: id and name sit inside
// `profile`, and the score is `score`, not `final_score`, so the two builders can't be swapped.
// Both players get seat 0, so a seat index can't tell them apart.
json rejoinDetail(const std::string& id, const std::string& name, int score) {
  return {{"profile", {{"userId", id}, {"username", name}, {"profilePic", ""}}}, {"seatIndex", 0}, {"score", score},
          {"userStatus", "playing"}};
}

// A loaded table in mid-game for one test or one case: the own user id is set, Gameplay is the
// single open panel and the score on screen is 14. Cases build a new one each, so no sprite, panel
// or running sequence carries over.
struct Results {
  Results() {
    world.loadTable();
    // No server here: the reachability poll's reconnect would reset the screens every second.
    world.connection().StopPoll();
    world.screens().userOwnId = kUserId;
    world.screens().OnlyOnePanelOn(GamePanels::Gameplay);
    world.screens().currentScoreText->setText("14");
  }
  // Adding 0.5 before the cast rounds to the nearest whole number of frames, so a quotient that
  // lands just under an integer doesn't lose a frame. Successive calls add up, which is how the
  // tests reach their marks.
  void steps(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) world.frame(kStep);
  }
  UIManager& s() { return world.screens(); }
  std::string name(std::size_t slot, std::size_t at) { return SlicewaveWorld::text(s().playerDetails[slot].playerNameText.at(at)); }
  std::string score(std::size_t slot, std::size_t at) {
    return SlicewaveWorld::text(s().playerDetails[slot].playerScoreText.at(at));
  }
  std::string winning(std::size_t slot) { return SlicewaveWorld::text(s().playerDetails[slot].playerWinningText); }
  // Compares the sprite itself, not its name. A missing image counts as not shown, so the check
  // fails without reading through a null pointer.
  bool shows(const tolvi::ui::Image* image, const std::shared_ptr<tolvi::ui::Sprite>& sprite) {
    return image != nullptr && image->sprite() == sprite;
  }
  // True when both buttons are available. A false result therefore means that at least one is
  // still held back, not that both are.
  bool buttons() { return s().playBattle->interactable() && s().backToLobby->object().activeSelf(); }
  // Checks every panel both ways: the wanted one must be shown and each other one hidden, so an
  // overlay left open fails the test too.
  bool onlyPanel(GamePanels panel) {
    for (int p = 0; p < kPanelCount; ++p) {
      if (world.shown(static_cast<GamePanels>(p)) != (static_cast<GamePanels>(p) == panel)) return false;
    }
    return true;
  }
  SlicewaveWorld world;
};

// Follows one WINNER event along its whole timeline: Gameplay still at 0.25 s, the beaten text at
// 0.75 s, the result by 2.75 s and the buttons after 6.75 s.
TEST(SlicewaveResults, TheWinnerStillPlayingSeesTheBeatenTextThenTheResultThenTheButtons) {
  Results r;
  // The opponent's entry comes first: the beaten text and the slots go by user id.
  r.world.receive("WINNER", {{"userId", kUserId},
                             {"playerDetails", {entry(kBot, "Slicebot", 9, false, 0), entry(kUserId, "Meera", 14, true, 18)}}});
  EXPECT_FALSE(r.s().playBattle->interactable());
  EXPECT_FALSE(r.s().backToLobby->object().activeSelf());
  // The flag and the disabled buttons are checked before any frame runs: they must take effect
  // with the event itself, not after the sequence's first wait.
  EXPECT_TRUE(r.s().isWin);
  r.steps(0.25);
  EXPECT_TRUE(r.onlyPanel(GamePanels::Gameplay));
  r.steps(0.5);  // 0.75 s
  EXPECT_TRUE(r.onlyPanel(GamePanels::GameOver));
  EXPECT_EQ(SlicewaveWorld::text(r.s().reasonTxt), "You Have Beaten Slicebot'S Score!");
  EXPECT_EQ(SlicewaveWorld::text(r.s().gameoverScoreText), "14");
  r.steps(2.0);  // 2.75 s: the result panel came at 2.65 s
  EXPECT_TRUE(r.onlyPanel(GamePanels::ResultScreen));
  // Slot 0 is the own player although that entry came second in the message. Filling the slots in
  // list order would swap every name, score and amount below.
  EXPECT_EQ(r.name(0, 2), "Meera");
  EXPECT_EQ(r.score(0, 1), "14");
  EXPECT_EQ(r.winning(0), "18");
  EXPECT_EQ(r.name(1, 2), "Slicebot");
  EXPECT_EQ(r.score(1, 1), "9");
  EXPECT_EQ(r.winning(1), "0");
  EXPECT_TRUE(r.shows(r.s().playerOneFrame, r.s().winFrameSprite));
  EXPECT_TRUE(r.shows(r.s().playerTwoFrame, r.s().frameSprite));
  EXPECT_TRUE(r.shows(r.s().winStatus, r.s().youWon));
  EXPECT_TRUE(r.s().newBattleAnim->triggerSet("isWin"));
  EXPECT_FALSE(r.buttons());
  // 0.25 + 0.5 + 2.0 + 3.95 = 6.7 s, just before the mark; the next 0.16 s brings it to 6.86 s,
  // just after.
  r.steps(3.95);  // 6.7 s: the buttons come at 6.75 s
  EXPECT_FALSE(r.buttons());
  r.steps(0.16);
  EXPECT_TRUE(r.buttons());
  // A sequence that has shown its buttons must also have left the receiver's count, not stay on as
  // a finished entry.
  EXPECT_EQ(r.world.receiver().runningSequences(), 0u);
}

// Two events in a row: GAMEOVER brings up a waiting result without buttons, then WINNER fills in
// the final one on the same panel.
TEST(SlicewaveResults, APlayerWhoseGameEndedFirstWaitsThenSeesOnlyTheResult) {
  Results r;
  r.world.receive("GAMEOVER", {{"message", "YOU MISSED 3 FRUITS"}, {"userId", kUserId}, {"final_score", 6},
                               {"user_Name", "Meera"}, {"user_profile_pic", ""}});
  EXPECT_TRUE(r.s().isGameOver);
  // The game-over text shows the score on screen, 14 from the fixture, while the result slot below
  // takes the message's `final_score` of 6. The two differ on purpose, so the test can tell which
  // source each text uses.
  EXPECT_EQ(SlicewaveWorld::text(r.s().gameoverScoreText), "14");
  // 1.75 s is before the result panel and 2.25 s after it.
  r.steps(1.75);
  EXPECT_FALSE(r.world.shown(GamePanels::ResultScreen));
  r.steps(0.5);
  EXPECT_TRUE(r.onlyPanel(GamePanels::ResultScreen));
  EXPECT_EQ(r.name(0, 2), "Meera");
  EXPECT_EQ(r.score(0, 1), "6");
  EXPECT_TRUE(r.shows(r.s().winStatus, r.s().waittigSprite));
  EXPECT_TRUE(r.shows(r.s().playerOneFrame, r.s().frameSprite));
  EXPECT_FALSE(r.buttons()) << "the buttons wait for the final result";

  r.world.receive("WINNER", {{"userId", kBot},
                             {"playerDetails", {entry(kUserId, "Meera", 6, false, 0), entry(kBot, "Slicebot", 11, true, 18)}}});
  // At 0.75 s a winner still playing would see the game-over panel. Here the result panel must
  // stay up, and the beaten text must not be written behind it either.
  r.steps(0.75);
  EXPECT_TRUE(r.onlyPanel(GamePanels::ResultScreen)) << "no game-over panel for a player whose game had ended";
  EXPECT_EQ(SlicewaveWorld::text(r.s().reasonTxt).find("Beaten"), std::string::npos);
  r.steps(2.0);
  EXPECT_TRUE(r.shows(r.s().winStatus, r.s().youLost));
  EXPECT_TRUE(r.shows(r.s().playerTwoFrame, r.s().winFrameSprite));
  EXPECT_EQ(r.score(1, 1), "11");
  // 0.75 + 2.0 + 4.1 = 6.85 s after WINNER, past the buttons' mark of 6.75 s.
  r.steps(4.1);
  EXPECT_TRUE(r.buttons());
}

// Runs four events through the same checks, each measured from its own result time, so a new case
// needs just a row in the table.
TEST(SlicewaveResults, TiesAndSingleWinnersShowTheirBadgeAndFramesAtTheirTimes) {
  struct Case {
    const char* event;
    json data;
    // Seconds from the event to the result panel. The checks look 0.1 s before and after it, so a
    // changed wait in the sequence has to be changed here too.
    double resultAt;
    bool gameOver;  // `isGameOver` from the first step
    bool tie;
    bool won;
  };
  // Equal scores and no winner, shared by both tie events, so their differences come from the
  // event and not from the players.
  const json pair = {entry(kUserId, "Meera", 8, false, 0), entry(kBot, "Slicebot", 8, false, 0)};
  const Case cases[] = {
      {"TIE_GAME", {{"message", "Game Tie"}, {"currentUser", kUserId}, {"playerDetails", pair}}, 2.1, false, true, false},
      {"SINGLE_WINNER", {{"message", "Game Tie"}, {"userId", ""}, {"playerDetails", pair}}, 2.65, true, true, false},
      {"SINGLE_WINNER",
       {{"message", "Winner"},
        {"userId", kUserId},
        {"playerDetails", {entry(kUserId, "Meera", 12, true, 18), entry(kBot, "Slicebot", 3, false, 0)}}},
       2.65, true, false, true},
      {"SINGLE_WINNER",
       {{"message", "Winner"},
        {"userId", kBot},
        {"playerDetails", {entry(kUserId, "Meera", 2, false, 0), entry(kBot, "Slicebot", 3, true, 18)}}},
       2.65, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.data.dump());
    Results r;
    r.world.receive(c.event, c.data);
    EXPECT_EQ(r.s().isGameOver, c.gameOver);
    EXPECT_FALSE(r.s().playBattle->interactable());
    // For the tie at 2.1 s the looks fall at 2.0 and 2.2 s, then at 6.1 and 6.3 s for the buttons.
    // The buttons thus come between 4.0 and 4.2 s after the result in each case.
    r.steps(c.resultAt - 0.1);
    EXPECT_FALSE(r.world.shown(GamePanels::ResultScreen));
    EXPECT_FALSE(r.world.shown(GamePanels::GameOver)) << "the beaten text is the winner's alone";
    r.steps(0.2);
    EXPECT_TRUE(r.onlyPanel(GamePanels::ResultScreen));
    const auto& status = c.tie ? r.s().gameTie : c.won ? r.s().youWon : r.s().youLost;
    EXPECT_TRUE(r.shows(r.s().winStatus, status));
    if (c.tie) {
      EXPECT_TRUE(r.shows(r.s().playerOneFrame, r.s().tieFrameSprite));
      EXPECT_TRUE(r.shows(r.s().playerTwoFrame, r.s().tieFrameSprite));
    } else {
      // The winning frame goes to the winner's slot: slot one when the own player won, slot two
      // when the opponent did.
      EXPECT_TRUE(r.shows(c.won ? r.s().playerOneFrame : r.s().playerTwoFrame, r.s().winFrameSprite));
    }
    EXPECT_TRUE(r.s().newBattleAnim->triggerSet("isWin"));
    r.steps(3.9);
    EXPECT_FALSE(r.buttons());
    r.steps(0.2);
    EXPECT_TRUE(r.buttons());
  }
}

// Runs the same interrupted state through both resets. They differ in the panel they leave open,
// but each must stop whatever is running.
TEST(SlicewaveResults, PlayAgainOrANewConnectionDuringASequenceStopsIt) {
  for (const bool playAgain : {true, false}) {
    SCOPED_TRACE(playAgain ? "the reset hub" : "the screens' reset");
    Results r;
    r.world.receive("WINNER", {{"userId", kUserId},
                               {"playerDetails", {entry(kUserId, "Meera", 14, true, 18), entry(kBot, "Slicebot", 9, false, 0)}}});
    // Adds a resume countdown beside the winner sequence, so the reset has two running sequences
    // to stop. Stopping just the latest would leave the result to come up later.
    r.world.receive("USER_GAME_REJOINED", {{"rejoinData", {{"tableId", "sw-t-1"}, {"state", "ROUND_STARTED"},
                                                          {"life", 2}, {"rejoinCountDown", 3}}}});
    r.steps(1.0);
    if (playAgain) {
      AllAction::ResetAll()();
    } else {
      r.s().ResetData();
    }
    const GamePanels after = playAgain ? GamePanels::MatchcMaking : GamePanels::LoadingScreen;
    EXPECT_TRUE(r.onlyPanel(after));
    EXPECT_EQ(r.world.receiver().runningSequences(), 0u);
    // Runs on to 9 s after the events, past the result at 2.65 s, the countdown's end at 4 s and
    // the buttons at 6.75 s. A sequence that survived the reset would have shown itself by then.
    r.steps(8.0);
    EXPECT_FALSE(r.world.shown(GamePanels::ResultScreen)) << "no result over the next match";
    EXPECT_FALSE(r.world.shown(GamePanels::GameOver));
    EXPECT_FALSE(r.buttons());
    EXPECT_FALSE(r.s().cowndownObj->activeSelf());
    EXPECT_FALSE(BladeSpawn::instance()->isBlade) << "the resume countdown's end never came";
  }
}

// Freezes two fruits and a bomb in flight, rejoins, and follows the countdown to the moment they
// move again.
TEST(SlicewaveRejoin, ARunningMatchResumesAfterItsCountdownWithTheFrozenFruitFlyingOn) {
  Results r;
  r.world.receive("DEFAULT_FRUITS", {{"defaultFruits", kFruits}});
  r.world.receive("RANDOM_FRUITS", {{"Fruits", {0, 1, 2}}, {"Spawn_point", {0, 4, 2}}});
  // A frame of zero length handles the spawn without letting time pass, so the bodies still have
  // their launch velocities when the test changes two of them.
  r.world.frame(0);
  Spawner& spawner = *Spawner::instance();
  ASSERT_EQ(spawner.spawnedFruitsList.size(), 2u);
  ASSERT_EQ(spawner.spawnedBombList.size(), 1u);
  auto rising = spawner.spawnedFruitsList[0], falling = spawner.spawnedFruitsList[1], bomb = spawner.spawnedBombList[0];
  // Velocities are set before the freeze because the direction at that moment decides the resume:
  // the untouched fruit rises, this one falls and the bomb rises.
  falling->getComponent<RigidBody>()->setVelocity({0, -4, 0});
  bomb->getComponent<RigidBody>()->setVelocity({1, 3, 0});
  SocketMaster::FreezeAllFruit();
  // Switched off by hand, so that a true value later can come only from the countdown's end.
  BladeSpawn::instance()->isBlade = false;
  r.s().OnlyOnePanelOn(GamePanels::LoadingScreen);
  // The count so far is the baseline; the ticks below are checked against it, not against zero.
  const std::size_t clips = r.world.soundCalls("Effects", "CounDown");

  r.world.receive("USER_GAME_REJOINED",
                  {{"rejoinData",
                    {{"tableId", "sw-table-0001abcdef12"}, {"state", "ROUND_STARTED"}, {"life", 1}, {"rejoinCountDown", 3},
                     {"playersDetail", {rejoinDetail(kBot, "Slicebot", 7), rejoinDetail(kUserId, "Meera", 5)}}}}});
  EXPECT_TRUE(r.onlyPanel(GamePanels::Gameplay));
  // The label shows `#` and the last eight characters of the table id, while the store keeps the
  // whole id.
  EXPECT_EQ(SlicewaveWorld::text(r.s().tebleID), "#abcdef12");
  EXPECT_EQ(SocketEventGetter::tableIDStore, "sw-table-0001abcdef12");
  EXPECT_TRUE(r.s().isRejoin);
  EXPECT_TRUE(r.s().isBladeShow);
  EXPECT_TRUE(r.world.master().isPlay);
  EXPECT_TRUE(Spawner::isSpawn);
  EXPECT_FALSE(r.world.master().titleAnimation->object().activeSelf());
  EXPECT_FALSE(r.world.matchmaking().cancleButton->interactable());
  // "life" 1: the second and third lives lost.
  EXPECT_TRUE(r.shows(r.s().wrongImages[0], r.s().writeSprite));
  EXPECT_TRUE(r.shows(r.s().wrongImages[1], r.s().wrongSprite));
  EXPECT_TRUE(r.shows(r.s().wrongImages[2], r.s().wrongSprite));
  // The gameplay panel calls the own player "You"; the result panel, at index 2 of the same list,
  // uses the real name.
  EXPECT_EQ(r.name(0, 0), "You");
  EXPECT_EQ(r.score(0, 0), "5");
  EXPECT_EQ(r.name(1, 0), "Slicebot");
  EXPECT_EQ(r.score(1, 0), "7");

  const char* shown[] = {"3", "2", "1", "GO"};
  for (std::size_t tick = 0; tick < 4; ++tick) {
    SCOPED_TRACE(tick);
    // Half a second first and whole seconds after that puts the looks at 0.5, 1.5, 2.5 and 3.5 s,
    // midway between ticks. "GO" is a tick like the numbers and has its clip too.
    r.steps(tick == 0 ? 0.5 : 1.0);
    EXPECT_TRUE(r.s().cowndownObj->activeSelf());
    EXPECT_EQ(SlicewaveWorld::text(r.s().cowndownTimertxt), shown[tick]);
    EXPECT_EQ(r.world.soundCalls("Effects", "CounDown"), clips + tick + 1) << "a clip each";
    EXPECT_FALSE(BladeSpawn::instance()->isBlade);
    EXPECT_EQ(rising->getComponent<RigidBody>()->frozen(), Freeze::All);
  }
  const auto* origin = rising->getComponent<FruitController>()->fruitOrigin.get();
  ASSERT_NE(origin, nullptr);
  // The launch direction in world space: the spawn point's local up, turned by its rotation. The
  // expected velocity below is measured along it.
  const tolvi::core::Vec3 up = origin->transform().rotation().rotate({0, 1, 0});
  r.steps(0.45);  // 3.95 s
  EXPECT_EQ(rising->getComponent<RigidBody>()->frozen(), Freeze::All);
  EXPECT_FALSE(BladeSpawn::instance()->isBlade);
  r.steps(0.1);  // 4.05 s: a second after "GO"
  EXPECT_FALSE(r.s().cowndownObj->activeSelf());
  EXPECT_TRUE(BladeSpawn::instance()->isBlade);
  for (const auto& o : {rising, falling, bomb}) EXPECT_EQ(o->getComponent<RigidBody>()->frozen(), Freeze::None);
  EXPECT_TRUE(rising->getComponent<FruitController>()->enabled());
  EXPECT_TRUE(falling->getComponent<FruitController>()->enabled());
  EXPECT_TRUE(r.s().oldFruitList.empty());
  EXPECT_TRUE(r.s().oldBombList.empty());
  // The rising fruit's push of 20 along its launch direction, bent by gravity over the frames since.
  const tolvi::core::Vec3 v = rising->getComponent<RigidBody>()->velocity();
  EXPECT_NEAR(v.x, up.x * 20, 0.5);
  // Gravity of 35 over at most 0.1 s takes 3.5 off the upward speed. The push came about 0.05 s
  // ago, so the bound has room for frame rounding.
  EXPECT_GT(v.y, up.y * 20 - 35 * 0.1f);
  EXPECT_LT(v.y, up.y * 20 + 0.1f);
  // Had the fruit kept its -4 from before the freeze, it would already be below the bound of -3.5.
  // The next 0.1 s then shows that gravity does act on it.
  EXPECT_GT(falling->getComponent<RigidBody>()->velocity().y, -35 * 0.1f) << "a falling fruit falls on from rest";
  r.steps(0.1);
  EXPECT_LT(falling->getComponent<RigidBody>()->velocity().y, 0);
  // About 0.15 s after the push, 18 - 35 * 0.15 leaves some 12.7. Resuming with the old speed of 3
  // would fall far short of 10.
  EXPECT_GT(bomb->getComponent<RigidBody>()->velocity().y, 10.0f) << "the rising bomb's push of 18";
  r.steps(2.0);
  EXPECT_EQ(SlicewaveWorld::text(r.s().cowndownTimertxt), "GO") << "the repetition stopped";
}

TEST(SlicewaveRejoin, OtherStatesShowTheResultTheSearchOrNothing) {
  const json players = {rejoinDetail(kBot, "Slicebot", 7), rejoinDetail(kUserId, "Meera", 5)};
  for (const char* state : {"GAME_FINISHED", "WINNER"}) {
    SCOPED_TRACE(state);
    Results r;
    // Set to true first, so the false below shows that the finished state cleared it.
    r.world.master().isPlay = true;
    r.world.receive("USER_GAME_REJOINED",
                    {{"rejoinData", {{"tableId", "sw-t-2"}, {"state", state}, {"life", 0}, {"playersDetail", players}}}});
    EXPECT_TRUE(r.onlyPanel(GamePanels::ResultScreen));
    EXPECT_FALSE(r.world.master().isPlay);
    EXPECT_FALSE(r.s().isBladeShow);
    // By user id, not by the list's order.
    EXPECT_EQ(r.name(0, 2), "Meera");
    EXPECT_EQ(r.score(0, 1), "5");
    EXPECT_EQ(r.name(1, 2), "Slicebot");
    EXPECT_EQ(r.score(1, 1), "7");
    EXPECT_FALSE(r.s().backToLobby->object().activeSelf());
  }
  {
    Results r;
    // The shuffle is stopped first, so the changing pictures below show that this state started it
    // again. The snapshot also has no lives or players, which this state must accept.
    r.world.matchmaking().StopProfilePicture();
    r.world.receive("USER_GAME_REJOINED", {{"rejoinData", {{"tableId", "sw-t-3"}, {"state", "WAITING_FOR_PLAYERS"}}}});
    EXPECT_TRUE(r.onlyPanel(GamePanels::MatchcMaking));
    EXPECT_FALSE(r.world.matchmaking().isStop);
    EXPECT_TRUE(r.world.matchmaking().cancleButton->interactable());
    // The shuffle runs: the opponent's picture changes within a few of its 0.3 s steps.
    auto* picture = r.world.matchmaking().opponentProfileImage;
    std::set<std::string> seen;
    // Twenty looks over 6 s: a random pick may repeat, so the test asks for more than one picture
    // overall and not for a change at each step.
    for (int i = 0; i < 20; ++i) {
      r.steps(0.3);
      seen.insert(SlicewaveWorld::spriteName(picture));
    }
    EXPECT_GT(seen.size(), 1u);
  }
  {
    Results r;
    r.s().OnlyOnePanelOn(GamePanels::LoadingScreen);
    r.world.receive("USER_GAME_REJOINED", {{"rejoinData", {{"tableId", "sw-t-4"}, {"state", "NONE"}, {"life", 1}}}});
    r.steps(1.0);
    EXPECT_TRUE(r.onlyPanel(GamePanels::LoadingScreen));
    // Unlike the table id, the lives are not taken over in this state: a running match with "life"
    // 1 would show this image as lost.
    EXPECT_TRUE(r.shows(r.s().wrongImages[2], r.s().writeSprite));
    EXPECT_EQ(SocketEventGetter::tableIDStore, "sw-t-4");
  }
}

}  // namespace
}  // namespace Slicewave::testing
