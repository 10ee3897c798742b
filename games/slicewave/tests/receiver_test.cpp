// The receiver and the hub on the scene with a recording play: the dispatch and its log lines, the
// sign-up and join steps, the launches, names without handlers, the hub's order, and the result
// routines the receiver owns.

#include <gtest/gtest.h>

#include "slicewave_world.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;

// Feeds server messages to the receiver and checks what they change on the screens, in the log and
// in the play. The play here records its calls as text in world.play.calls, so a launch or result
// can be checked without fruit in the air. The network is off and polling stopped, and loading's
// own calls and log lines are cleared so that they do not count. A sign-up has to come before a
// join, because its id tells the receiver which entry is the player's own.
class ReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.network(false);
    world.load();
    world.connection().StopPoll();
    world.play.calls.clear();
    world.log.clear();
  }
  void signUp(bool reJoin = false) { world.receive("SIGNUP", {{"id", kUserId}, {"reJoin", reJoin}}); }
  // Slot 0 is the player and slot 1 the opponent, whatever seats the server gave them.
  PlayerData& slot(int i) { return world.screens().playerDetails[static_cast<std::size_t>(i)]; }
  SlicewaveWorld world;
};

TEST_F(ReceiverTest, AHeartbeatOnlySetsTheFlagAndWritesNoLine) {
  // Cleared first, so that a true below can come from nothing but the message.
  world.connection().isHeartBeatReceived = false;
  world.receive(R"({"EVENT":"HEART_BEATS"})");
  EXPECT_TRUE(world.connection().isHeartBeatReceived);
  EXPECT_EQ(SocketEventGetter::responseString, "HEART_BEATS");
  EXPECT_FALSE(world.log.contains("SocketEventGetter"));
  // The contrast to the heartbeat: an ordinary message writes each of its two log lines exactly
  // once.
  world.receive("OPPONENT_SCORE", {{"opponent_Score", 7}});
  EXPECT_EQ(world.log.count("EventResponse =====> <color=cyan><b>OPPONENT_SCORE"), 1u);
  EXPECT_EQ(world.log.count("ReceiveDataFromServer <color=yellow>"), 1u);
  EXPECT_EQ(world.text(slot(1).playerScoreText.at(0)), "7");
}

TEST_F(ReceiverTest, BothLaunchMessagesLaunchTheSameAndTheTemplatesArePassedInOrder) {
  // The lists pair up by position: index 2 from point 1, 0 from point 4 and 5 from point 3.
  const json launch = {{"Fruits", {2, 0, 5}}, {"Spawn_point", {1, 4, 3}}};
  world.receive("RANDOM_FRUITS", launch);
  world.receive("RANDOM_FRUITS_SINGLE", launch);
  world.receive("DEFAULT_FRUITS", {{"defaultFruits", {"Apple", "Bomb", "Pear"}}});
  EXPECT_EQ(world.play.calls, (std::vector<std::string>{"SpawnServerFruit 2,0,5 / 1,4,3", "SpawnServerFruit 2,0,5 / 1,4,3",
                                                        "CopyFruits Apple,Bomb,Pear"}));
}

TEST_F(ReceiverTest, ASignUpWithoutRejoinEmptiesTheSkyAndOneWithRejoinKeepsIt) {
  // What the entries point to does not matter here, since the test looks at whether the lists are
  // emptied.
  world.screens().oldFruitList.push_back(&world.screens().object());
  world.screens().oldBombList.push_back(&world.screens().object());
  // The rejoin has to come first, as the plain sign-up below empties the lists.
  signUp(true);
  EXPECT_TRUE(world.play.calls.empty());
  EXPECT_EQ(world.screens().oldFruitList.size(), 1u);
  EXPECT_EQ(world.screens().userOwnId, kUserId);
  signUp(false);
  EXPECT_EQ(world.play.calls, std::vector<std::string>{"DestroyAllInAir"});
  EXPECT_TRUE(world.screens().oldFruitList.empty());
  EXPECT_TRUE(world.screens().oldBombList.empty());
}

TEST_F(ReceiverTest, AJoinFillsSlotZeroWithTheOwnEntryWhereverItStandsAndLocksTheCancelButton) {
  world.receive("JOIN_TABLE", {{"tableId", "early"}, {"userJoinData", json::array()}});
  EXPECT_TRUE(SocketEventGetter::tableIDStore.empty()) << "a join before any sign-up answer is ignored";
  signUp();
  // The rival stands first and holds seat 0, so a receiver that went by position or seat would put
  // the wrong player in slot 0; the userId decides.
  const json rival = {{"seatIndex", 0}, {"userId", "bot-1"}, {"username", "Slicebot"}, {"profilePic", ""}, {"score", 3}};
  const json own = {{"seatIndex", 1}, {"userId", kUserId}, {"username", "Meera"}, {"profilePic", ""}, {"score", 5}};
  world.receive("JOIN_TABLE", {{"tableId", "sw-table-000123456789"}, {"userJoinData", {rival, own}}});
  // The label is # and the last eight characters of the table id, while tableIDStore keeps the
  // whole id. An id shorter than that, like abc below, is shown in full.
  EXPECT_EQ(world.text(world.screens().tebleID), "#23456789");
  EXPECT_EQ(SocketEventGetter::tableIDStore, "sw-table-000123456789");
  EXPECT_EQ(GameMaster::playerID, kUserId);
  EXPECT_EQ(GameMaster::playername, "Meera");
  // The first name text says You for the player, and the real name goes to the next one; the
  // opponent's name fills all its texts.
  EXPECT_EQ(world.text(slot(0).playerNameText.at(0)), "You");
  EXPECT_EQ(world.text(slot(0).playerNameText.at(1)), "Meera");
  EXPECT_EQ(world.text(slot(0).playerScoreText.at(0)), "5");
  for (auto* t : slot(1).playerNameText) EXPECT_EQ(world.text(t), "Slicebot");
  EXPECT_EQ(world.text(slot(1).playerScoreText.at(0)), "3");
  EXPECT_FALSE(world.matchmaking().cancleButton->interactable());
  world.receive("JOIN_TABLE", {{"tableId", "abc"}, {"userJoinData", {own}}});
  EXPECT_EQ(world.text(world.screens().tebleID), "#abc");
}

TEST_F(ReceiverTest, NamesWithoutHandlersAndTextsWithoutANameDoNothing) {
  for (const char* text : {R"({"EVENT":"POP_FRUITS","data":{}})", R"({"EVENT":"SAVE_USER_POPUP","data":{}})",
                           R"({"EVENT":"remove_fruits","data":{"score":9}})", "not json", R"({"data":{}})",
                           R"([1,2])", R"({"EVENT":null})"}) {
    world.receive(text);
  }
  EXPECT_TRUE(world.play.calls.empty());
  // The score of 9 in remove_fruits must not reach the screen, as that name has no handler.
  EXPECT_EQ(world.text(world.screens().currentScoreText), "");
  // A name is stored even when nothing handles it. The texts after remove_fruits carry no usable
  // name, so they leave it in place.
  EXPECT_EQ(SocketEventGetter::responseString, "remove_fruits");
}

TEST_F(ReceiverTest, HubMembersRunInJoinOrderAndAnEmptyActionDoesNothing) {
  std::vector<int> order;
  tolvi::core::Hub<int> hub;
  hub(1);
  hub.join([&](int v) { order.push_back(v * 10 + 1); });
  hub.join([&](int v) { order.push_back(v * 10 + 2); });
  hub(4);
  // 4 * 10 + 1 = 41 comes from the first member and 42 from the second; the call with 1 came
  // before either had joined and left no trace.
  EXPECT_EQ(order, (std::vector<int>{41, 42}));
  // The reset hub: the screens, the count-down and the match-making, as they joined.
  world.matchmaking().isStop = true;
  // Both flags are raised beforehand so that the reset has something to clear.
  world.master().isPlay = true;
  AllAction::ResetAll()();
  EXPECT_FALSE(world.matchmaking().isStop);
  EXPECT_FALSE(world.master().isPlay);
  EXPECT_TRUE(world.shown(GamePanels::MatchcMaking));
  for (auto* t : slot(1).playerNameText) EXPECT_EQ(world.text(t), "...");
}

TEST_F(ReceiverTest, TheResultAndRejoinRoutinesBelongToTheReceiverAndTheResetsStopThem) {
  world.receive("GAMEOVER", {{"final_score", 12}, {"user_Name", "Meera"}});
  world.receive("TIE_GAME", {{"playerDetails", json::array({json::object(), json::object()})}});
  world.receive("WINNER", {{"userId", kUserId}});
  world.receive("SINGLE_WINNER", {{"message", "Game Tie"}});
  world.receive("USER_GAME_REJOINED", {{"rejoinData", {{"tableId", "sw-t-9"}, {"state", "ROUND_STARTED"}, {"life", 1}}}});
  EXPECT_EQ(world.play.calls, (std::vector<std::string>{"GameOverDataSet 12", "TieDataSet 2", "WinningDataSet user-18",
                                                        "SingleWinningDataSet Game Tie", "RejoinDataSet ROUND_STARTED 1"}));
  EXPECT_EQ(SocketEventGetter::tableIDStore, "sw-t-9");
  // The five messages have each started a sequence on the receiver, and these stay running until
  // play.release is set.
  EXPECT_EQ(world.receiver().runningSequences(), 5u);
  world.play.release = true;
  world.frame();
  EXPECT_EQ(world.play.sequencesEnded, 5);
  EXPECT_EQ(world.receiver().runningSequences(), 0u);
  // A sequence left running would show its result over the next match.
  world.play.release = false;
  // Runs both ways of resetting: the screens' own ResetData first, then the whole reset hub.
  // Either must stop the result and the rejoin sequence.
  for (const bool playAgain : {false, true}) {
    world.receive("WINNER", {{"userId", kUserId}});
    world.receive("USER_GAME_REJOINED", {{"rejoinData", {{"state", "ROUND_STARTED"}}}});
    EXPECT_EQ(world.receiver().runningSequences(), 2u);
    if (playAgain) {
      AllAction::ResetAll()();
    } else {
      world.screens().ResetData();
    }
    EXPECT_EQ(world.receiver().runningSequences(), 0u);
  }
  world.play.release = true;
  world.frame();
  // The count stays at 5 although release is set again: the sequences started in the loop were
  // stopped, so none of them reaches its end later.
  EXPECT_EQ(world.play.sequencesEnded, 5);
}

TEST_F(ReceiverTest, TheMatchMakingAndCountdownMessagesSwitchPanels) {
  world.receive("WAITING_PLAYER_TIMER", {{"timer", 10}});
  EXPECT_TRUE(world.shown(GamePanels::MatchcMaking));
  EXPECT_FALSE(world.shown(GamePanels::LoadingScreen));
  // Waiting leaves the cancel button usable; it is the join that locks it.
  EXPECT_TRUE(world.matchmaking().cancleButton->interactable());
  world.receive("GAME_START_COUNT_DOWN", {{"time", 3}});
  EXPECT_TRUE(world.shown(GamePanels::Gameplay));
  EXPECT_FALSE(world.shown(GamePanels::MatchcMaking));
  // The start count-down also stops match-making and switches blade and spawning on.
  EXPECT_TRUE(world.matchmaking().isStop);
  EXPECT_TRUE(world.play.called("SetBlade on"));
  EXPECT_TRUE(world.play.called("SetSpawn on"));
  world.receive("SHOW_POPUP_SOCKET_EVENT", {{"message", "Your <b>network</b> is slow"}});
  EXPECT_TRUE(world.shown(GamePanels::LowInternet));
  EXPECT_FALSE(world.shown(GamePanels::Gameplay));
  // The tags must arrive on screen as plain characters and not turn into formatting, so the text
  // is compared with them included.
  EXPECT_EQ(world.text(world.screens().messageText), "Your <b>network</b> is slow");
  EXPECT_TRUE(world.screens().messageText->escaped()) << "server text shows as it is";
}

}  // namespace
}  // namespace Slicewave::testing
