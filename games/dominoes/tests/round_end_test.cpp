// The round's end on the scene's own table: the pause with its sweep, flights and tallies, the
// resume, the round end panel with its countdown or announcement, and the departures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dominoes_dice_controller.h"
#include "dominoes_player_leave.h"
#include "dominoes_round_end_animation.h"
#include "dominoes_round_end_manager.h"
#include "dominoes_socket_event_manger.h"
#include "scene_table_fixture.h"

namespace Dominoes::testing {
namespace {

TEST(DominoesRoundEnd, TheNextRoundsTitleIsItsOrdinal) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, ""}, {-3, ""}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {21, "21th"}, {22, "22th"}};
  for (const auto& [round, title] : cases) EXPECT_EQ(findCurrentRound(round), title) << round;
}

TEST(DominoesRoundEnd, TheTallyTextAndTheRestAfterTheSweep) {
  EXPECT_EQ(tallyText(12), "+12");
  EXPECT_EQ(tallyText(1), "+1");
  EXPECT_EQ(tallyText(0), "NO POINTS");
  EXPECT_EQ(tallyText(-4), "NO POINTS");
  // The rest counts both arguments together and fits 0.5 s less 0.01 s for each tile: 28 tiles
  // leave 0.22 s, and 6 with 4 leave the same 0.4 s as 10 with none.
  EXPECT_NEAR(sweepRest(28, 0), 0.22, 1e-9);
  EXPECT_NEAR(sweepRest(10, 0), 0.4, 1e-9);
  EXPECT_NEAR(sweepRest(6, 4), 0.4, 1e-9);
}

// Gives the two seats the indexes that departures are matched by, and the names and winning score
// that the panel prints.
class RoundEnd : public SceneTable {
 protected:
  void SetUp() override {
    // The base set-up comes first: it loads the scene that own() and opponent() reach into.
    SceneTable::SetUp();
    own().playerInfo.UserIndex = 0;
    opponent().playerInfo.UserIndex = 1;
    own().playerInfo.UserName = "Asha";
    opponent().playerInfo.UserName = "Kabir";
    world.requests().winningPoints = 100;
  }
  DominoesRoundEndManager& panel() { return *DominoesRoundEndManager::Inst(); }
  DominoesRoundEndAnimation& animation() { return *DominoesRoundEndAnimation::Inst(); }
  // Lists the opponent first, then an id that sits at no seat, then the own player, so rows filled
  // by position and not by id would show the wrong scores. The tests pass 100 to get the
  // announcement and 5 to get the countdown.
  void roundEnds(int nextRoundStartTime) {
    world.receive("WIN_OF_ROUND", {{"roundScoreData",
                                    {{{"userId", kOpponent}, {"roundScore", 12}, {"totalScore", 30}},
                                     {{"userId", "stranger"}, {"roundScore", 99}, {"totalScore", 99}},
                                     {{"userId", kUserId}, {"roundScore", 0}, {"totalScore", 41}}}},
                                   {"nextRoundStartTime", nextRoundStartTime}});
  }
  void pause(const json& entries) {
    world.receive("GAME_PAUSE_RESUME_TIMER", {{"pauseTimerData", entries}, {"isPause", true}, {"gameRemainingTime", 200}});
  }
};

TEST_F(RoundEnd, AnUnknownStartAnnouncesTheNextRoundWithoutACountdown) {
  deal(kHand, 1);
  run(4.5);
  roundEnds(100);
  // A frame of zero length lets the table act on the message while the clock stands still.
  world.engine.stepFrame(0);
  ASSERT_TRUE(panel().panelShown());
  EXPECT_EQ(panel().headerText->text(), "end of Round 1");
  EXPECT_EQ(panel().timerText->text(), "2nd round start in few sec...");
  EXPECT_FALSE(panel().countingDown());
  // Rows by id whatever the order; the stranger's entry is skipped; the board's scores are the totals.
  EXPECT_EQ(panel().userDatas[0].userName->text(), "Asha");
  EXPECT_EQ(panel().userDatas[0].roundScore->text(), "0");
  EXPECT_EQ(panel().userDatas[0].totalScore->text(), "41");
  EXPECT_EQ(panel().userDatas[1].userName->text(), "Kabir");
  EXPECT_EQ(panel().userDatas[1].roundScore->text(), "12");
  EXPECT_EQ(panel().userDatas[1].totalScore->text(), "30");
  EXPECT_EQ(own().TotalScore, 41);
  EXPECT_EQ(opponent().TotalScore, 30);
  EXPECT_EQ(panel().pointText->text(), "First Player score <color=red>100</color>points to Win");
  run(10);
  EXPECT_TRUE(panel().panelShown());
  // The next deal hides it.
  deal(kHand, 2);
  world.engine.stepFrame(0);
  EXPECT_FALSE(panel().panelShown());
}

TEST_F(RoundEnd, AKnownStartCountsFiveSecondsDownAndHidesThePanel) {
  deal(kHand, 3);
  run(4.5);
  roundEnds(5);
  // One frame in, slightly less than 5 s are left, so the text already shows 4 whole seconds.
  world.engine.stepFrame(1.0 / 60);
  ASSERT_TRUE(panel().panelShown());
  EXPECT_EQ(panel().timerText->text(), "4th Round Start in <color=red>4</color> sec...");
  for (int shown : {3, 2, 1, 0}) {
    for (int i = 0; i < 60; ++i) world.engine.stepFrame(1.0 / 60);
    EXPECT_EQ(panel().timerText->text(), "4th Round Start in <color=red>" + std::to_string(shown) + "</color> sec...");
  }
  EXPECT_TRUE(panel().panelShown());
  // One frame, then 240, then these 62 make 303 frames, or 5.05 s, just past the start time. The 0
  // was already showing at about 4.02 s, and the panel stays up through that last second.
  for (int i = 0; i < 62; ++i) world.engine.stepFrame(1.0 / 60);
  EXPECT_FALSE(panel().panelShown());
  EXPECT_FALSE(panel().countingDown());
}

TEST_F(RoundEnd, APauseSweepsTheBoardAndFliesTheRemainingTilesToTheTallies) {
  deal({"6-3", "1-2"});
  run(4.5);
  // The opening tile names itself as the old tile and goes to the middle; the next two both name
  // 5-5, one for each side of it.
  opponentThrows("5-5", "5-5", "Middle");
  opponentThrows("5-5", "5-2", "right");
  opponentThrows("5-5", "5-1", "left");
  run(1);
  ASSERT_EQ(board().Dominoes.size(), 3u);
  const auto boardTile = tolvi::core::Ref<DominoesDiceController>(board().Dominoes.front());
  // Own 2 tiles worth 12, the opponent's 3 worth 7: each flight takes 0.2 s, the lower total
  // scores nothing.
  pause({{{"userId", kUserId}, {"userPile", {"6-3", "1-2"}}, {"pileTotal", 12}},
         {{"userId", "stranger"}, {"userPile", {"0-0"}}, {"pileTotal", 0}},
         {{"userId", kOpponent}, {"userPile", {"0-1", "2-2", "0-2"}}, {"pileTotal", 7}}});
  world.engine.stepFrame(0);
  EXPECT_TRUE(animation().roundEndObject->activeSelf());
  EXPECT_TRUE(animation().dominoAnimation->activeSelf());
  world.advanceReal(1.35);
  // The sweep: 3 tiles 0.01 s apart, each 0.15 s, then 0.47 s of rest.
  for (int i = 0; i < 30; ++i) world.advanceReal(0.01);
  // The last of the 3 tiles starts 0.02 s into the sweep and lands by 0.17 s, inside the 0.3 s
  // just run.
  EXPECT_EQ(boardTile->object().transform().position(), animation().dominoRemoveEndPosition->transform().position());
  for (int i = 0; i < 25; ++i) world.advanceReal(0.01);
  EXPECT_FALSE(animation().dominoAnimation->activeSelf());
  EXPECT_TRUE(world.log.contains("dominoAnimation Complete"));
  // The flights: five tiles, 0.2 s each.
  for (int i = 0; i < 110; ++i) world.advanceReal(0.01);
  // Five flights need 1.0 s and the loop gives 1.1 s. The own 12 is above the opponent's 7, so
  // only the own side shows its total.
  EXPECT_EQ(animation().playerLossAmount->text(), "+12");
  EXPECT_EQ(animation().opponentLossAmount->text(), "NO POINTS");
  EXPECT_TRUE(animation().playerLossAmount->object().activeSelf());
  EXPECT_TRUE(animation().opponentLossAmount->object().activeSelf());
  for (auto* t : own().Dominoes) EXPECT_FALSE(t->object().activeSelf()) << t->name();
  EXPECT_EQ(opponent().OpponetPileCount, 0);
  // Pictures arrived under the grids: the own two and the opponent's three, named after them.
  EXPECT_EQ(animation().playerGrid->children().size(), 3u);  // and the tally spot
  std::vector<std::string> flown;
  for (tolvi::core::Object* child : animation().opponentGrid->children()) flown.push_back(child->name());
  // The pictures keep the order of the message's userPile and stand before the tally spot, which
  // stays the last child.
  EXPECT_EQ(flown, (std::vector<std::string>{"0-1", "2-2", "0-2", "OpponentPosition"}));
  // The end comes in two steps: the overlay is hidden first, and the routine is over after a
  // further 1.51 s. The extra 0.01 s gives the routine a turn once each 1.5 s has passed.
  world.advanceReal(1.5);
  world.advanceReal(0.01);
  EXPECT_FALSE(animation().roundEndObject->activeSelf());
  world.advanceReal(1.5);
  world.advanceReal(0.01);
  EXPECT_FALSE(animation().running());
  EXPECT_EQ(own().BoradTxt->text(), "Board <color=yellow>0</color>");
  EXPECT_EQ(own().BoneyardTxt->text(), "Boneyard <color=yellow>0</color>");
}

// The tallies follow the pause message and not the dealt hand: 6-3 was dealt, but the own userPile
// arrives empty, so the own tally stays hidden while the opponent's single tile shows +1.
TEST_F(RoundEnd, OneHandLeftKeepsItsTotalAndNoTilesToFlySkipTheFlights) {
  deal({"6-3"});
  run(4.5);
  pause({{{"userId", kUserId}, {"userPile", json::array()}, {"pileTotal", 0}},
         {{"userId", kOpponent}, {"userPile", {"0-1"}}, {"pileTotal", 1}}});
  for (int i = 0; i < 700; ++i) world.advanceReal(0.01);
  EXPECT_EQ(animation().opponentLossAmount->text(), "+1");
  EXPECT_FALSE(animation().playerLossAmount->object().activeSelf());
  EXPECT_FALSE(animation().running());

  // Nobody holds a tile: no flight at all, the routine still ends.
  pause({{{"userId", kUserId}, {"userPile", json::array()}, {"pileTotal", 0}},
         {{"userId", kOpponent}, {"userPile", json::array()}, {"pileTotal", 0}}});
  // The same 7 s must also end the routine when both piles are empty; a wait on flights that never
  // start would leave running() true.
  for (int i = 0; i < 700; ++i) world.advanceReal(0.01);
  EXPECT_FALSE(animation().running());
  EXPECT_FALSE(animation().roundEndObject->activeSelf());
}

TEST_F(RoundEnd, AResumeOnlyRestartsTheGameTimerAndAnEmptyPauseOnlyStopsIt) {
  deal(kHand);
  run(4.5);
  world.receive("GAME_PAUSE_RESUME_TIMER", {{"pauseTimerData", json::array()}, {"isPause", false}, {"gameRemainingTime", 125.5}});
  world.engine.stepFrame(0);
  // 125.5 s is 2 minutes and 5.5 seconds, and the half second is dropped from the text.
  EXPECT_EQ(own().TimerTxt->text(), "Time : <color=yellow>02:05</color>");
  EXPECT_FALSE(animation().running());
  pause(json::array());
  run(10);
  // A running timer would read about 01:55 by now, and the pause message's own 200 s would read
  // 03:20; the text keeps what it showed when the pause came.
  EXPECT_EQ(own().TimerTxt->text(), "Time : <color=yellow>02:05</color>");
  EXPECT_FALSE(animation().running());
  EXPECT_FALSE(animation().roundEndObject->activeSelf());
}

TEST_F(RoundEnd, TheOwnSeatLeavesTheGameOnlyWhenItWasNotRemovedForMissedTurns) {
  const auto leave = [&](int seat, bool missed) {
    world.receive("LEAVE_TABLE", {{"seatIndex", seat}, {"playerLeave", true}, {"isTurnMissExpire", missed}, {"msg", "left"}});
    world.engine.stepFrame(0);
  };
  // Seat 0 is the own seat, but a removal for missed turns does not close the activity, so its
  // result code stays 0.
  leave(0, true);
  EXPECT_EQ(world.scope.activity().result().code, 0);
  leave(7, false);
  EXPECT_EQ(world.scope.activity().result().code, 0);
  EXPECT_FALSE(opponent().playerInfo.isLeft);
  // While a rejoin rebuilds, a departure waits.
  world.rejoin().ReconnectionPilesPlace = true;
  leave(1, false);
  // The departure is held and not dropped: a second of frames changes nothing, and the first frame
  // after the flag is cleared applies it.
  run(1);
  EXPECT_FALSE(opponent().playerInfo.isLeft);
  world.rejoin().ReconnectionPilesPlace = false;
  world.engine.stepFrame(0);
  EXPECT_TRUE(opponent().playerInfo.isLeft);
  EXPECT_EQ(world.scope.activity().result().code, 0);
  leave(0, false);
  EXPECT_EQ(world.scope.activity().result().code, -1);
}

TEST_F(RoundEnd, TheLeaveControlSendsTheRequestAndTheButtonsFollowTheTurns) {
  auto& leave = *DominoesPlayerLeave::Inst();
  // The round's start timer locks both leave buttons; the turn message after the deal opens the
  // gameplay one, even though the turn is the opponent's.
  world.gm().RoudTimerStart(3);
  world.engine.stepFrame(0);
  EXPECT_FALSE(leave.gameplayLeaveButton->interactable());
  EXPECT_FALSE(leave.matchMakingLeaveButton->interactable());
  deal(kHand);
  run(4.5);
  world.receive("USER_TURN_STARTED", turn(kOpponent, {}));
  world.engine.stepFrame(0);
  EXPECT_TRUE(leave.gameplayLeaveButton->interactable());
  // Leaving takes two clicks: the gameplay button opens the popup, and the popup's own button
  // leads to LeaveTableClicked, which is looked for in the log.
  leave.gameplayLeaveButton->onClick().invoke();
  EXPECT_TRUE(leave.laeveTablePopup->activeSelf());
  leave.leaveTableButton->onClick().invoke();
  EXPECT_TRUE(world.log.contains("LeaveTableClicked"));
}

}  // namespace
}  // namespace Dominoes::testing
