// The rejoin's rebuild on the scene's own table, one snapshot per table state: a round in play on
// the own or the opponent's turn, a round in play with no turn, between rounds, a finished game;
// and the ways out that clear the flag (a snapshot of one player, a play that fits no board tile);
// and against the scripted server, a background on the board rebuilt from the server's snapshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dominoes_boneyard_system.h"
#include "dominoes_dice_controller.h"
#include "dominoes_extra_pile_object.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_reconnection_records.h"
#include "dominoes_round_end_manager.h"
#include "dominoes_socket_event_manger.h"
#include "dominoes_winner_declare.h"
#include "scene_table_fixture.h"
#include "server_scene.h"

namespace Dominoes::testing {
namespace {

// Fills only what every player entry shares; hands, turns and results stay at their defaults until
// the caller sets them.
PlayerDetail detail(const std::string& id, const std::string& name, int seat, int total) {
  PlayerDetail d;
  d.userId = id;
  d.username = name;
  d.seatIndex = seat;
  d.totalPoint = total;
  return d;
}

// A round in play: 5-5 then 5-2 on the board, three own tiles, four of the opponent's, 12 tiles
// behind the buttons 0 to 13 less 1 and 4.
SIGNUPDATA snapshot(const std::string& state, const std::string& turnHolder) {
  SIGNUPDATA answer;
  answer.data.SIGNUP.userId = kUserId;
  GAMETABLEINFO& t = answer.data.GAME_TABLE_INFO;
  t.isRejoin = true;
  t.tableId = "table-9";
  t.bootValue = "10";
  t.winningScores = 100;
  t.currentRound = 2;
  t.tableState = state;
  // LoadTurn hands this on one lower, so the turn starts with 9.
  t.currentTurnTimer = 10;
  t.remainingRoundTimer = 200;
  t.board = 12;
  t.boneYard = 12;
  // Each play names the new tile, the tile it joins, the side and the joining pip. 5-2 goes right
  // of 5-5 by its 5, which leaves 2 as the open right end.
  t.arrangeTablePiles = {{"5-5", "5-5", "Middle", ""}, {"5-2", "5-5", "right", "5"}};
  for (int i = 0; i < 14; ++i) {
    if (i != 1 && i != 4) t.boneYardIndex.push_back({i});
  }
  PlayerDetail own = detail(kUserId, "Asha", 0, 14);
  own.currentPiles = {"6-3", "2-6", "1-4"};
  own.currentPilesLength = 3;
  own.roundPoint = 4;
  own.isWin = true;
  own.winningAmount = 18;
  PlayerDetail other = detail(kOpponent, "Kabirdas", 1, 9);
  other.currentPilesLength = 4;
  other.roundPoint = 0;
  other.isLeft = state == "WINNER_DECLARED";
  // An empty turnHolder matches neither branch, which gives the snapshot with no turn.
  if (turnHolder == kUserId) {
    own.isTurn = true;
    // The move is spelled with a comma, while the hand holds the same tile as "2-6".
    own.movePiles = {"2,6"};
  } else if (turnHolder == kOpponent) {
    other.isTurn = true;
    other.movePilesLength = 0;
  }
  t.playerDetail = {other, own};  // the local player's entry need not come first
  return answer;
}

class Rejoin : public SceneTable {
 protected:
  DominoesReconnectionManager& rejoin() { return world.rejoin(); }
  // Repeats what a live sign-up answer does, in its order: the panel and the flag go up first,
  // then the rebuild runs and has to clear the flag itself.
  void rejoins(const SIGNUPDATA& answer) {
    rejoin().SetLoading(true);
    rejoin().ReconnectionPilesPlace = true;  // as the sign-up answer sets it
    rejoin().ReconnectionAction(answer);
    // Frames of zero length let deferred work run while no game time passes, so the 0.5 s wait on
    // the cover has not begun to run down.
    world.engine.stepFrame(0);
    world.engine.stepFrame(0);
  }
  std::vector<std::string> boardNames() {
    std::vector<std::string> names;
    for (auto* t : board().Dominoes) names.push_back(t->name());
    return names;
  }
};

TEST(DominoesRejoinRecords, TheSnapshotBecomesTheTurnTheRoundEndAndTheResult) {
  const SIGNUPDATA own = snapshot("ROUND_STARTED", kUserId);
  const UserTurnStarted turn = DominoesReconnectionUserTurn::LoadTurn(own.data.GAME_TABLE_INFO, kUserId);
  ASSERT_EQ(turn.userTurnStartData.size(), 2u);
  // The own entry comes first here, although the snapshot lists the opponent first.
  const UserTurnStartDatum& mine = turn.userTurnStartData[0];
  const UserTurnStartDatum& theirs = turn.userTurnStartData[1];
  EXPECT_EQ(mine.userId, kUserId);
  // The holder's id stands only in the holder's own entry; the other entry has an empty
  // currentTurn.
  EXPECT_EQ(mine.currentTurn, kUserId);
  EXPECT_EQ(mine.movePiles, std::vector<std::string>{"2,6"});
  EXPECT_EQ(mine.time, 9);
  EXPECT_EQ(mine.point, 14);
  EXPECT_EQ(mine.pileLength, 3);
  EXPECT_EQ(mine.boneYard, 12);
  EXPECT_EQ(theirs.userId, kOpponent);
  EXPECT_EQ(theirs.currentTurn, "");
  EXPECT_EQ(theirs.pileLength, 4);
  EXPECT_EQ(turn.gameRemainingTime, 200);

  const UserTurnStarted other =
      DominoesReconnectionUserTurn::LoadTurn(snapshot("ROUND_STARTED", kOpponent).data.GAME_TABLE_INFO, kUserId);
  EXPECT_EQ(other.userTurnStartData[0].currentTurn, "");
  EXPECT_EQ(other.userTurnStartData[1].currentTurn, kOpponent);

  const RoundEndEvent roundEnd = DominoesReconnectionRoundEnd::SetRoundEndData(own.data.GAME_TABLE_INFO.playerDetail, kUserId);
  // The call gets only the players and an id, so this 100 does not come from the snapshot's
  // winningScores.
  EXPECT_EQ(roundEnd.nextRoundStartTime, 100);
  ASSERT_EQ(roundEnd.roundScoreData.size(), 2u);
  EXPECT_EQ(roundEnd.roundScoreData[0].userId, kUserId);
  EXPECT_EQ(roundEnd.roundScoreData[0].roundScore, 4);
  EXPECT_EQ(roundEnd.roundScoreData[0].totalScore, 14);

  const WinnerDeclare result = DominoesReconnectionWinnerDeclare::SetWinnerDeclareData(own.data.GAME_TABLE_INFO, kUserId);
  ASSERT_EQ(result.winnerDeclareData.size(), 2u);
  // The amount is a number in the snapshot and text in the result. plainDecimal writes it without
  // needless decimals: 18 gives "18" and 12.5 keeps its half.
  EXPECT_EQ(result.winnerDeclareData[0].winningAmount, "18");
  EXPECT_TRUE(result.winnerDeclareData[0].isWin);
  EXPECT_EQ(result.winnerDeclareData[1].userPoint, 9);
  for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{{0, "0"}, {18, "18"}, {12.5, "12.5"}, {-3, "-3"}}) {
    EXPECT_EQ(plainDecimal(value), text);
  }
}

TEST_F(Rejoin, ARoundInPlayOnTheOwnTurnReplaysTheBoardThenStartsTheTurn) {
  rejoins(snapshot("ROUND_STARTED", kUserId));
  EXPECT_EQ(world.gm().CurrentScreen, kGameBoardScreen);
  EXPECT_EQ(boardNames(), (std::vector<std::string>{"5-5", "5-2"}));
  EXPECT_EQ(board().RightValue, 2);
  EXPECT_EQ(hand(), (std::vector<std::string>{"6-3", "2-6", "1-4"}));
  // Comparing with the name checks both directions: 2-6, the one legal move, can be touched, and
  // the other two tiles stay locked.
  for (auto* t : own().Dominoes) EXPECT_EQ(t->touchable, t->name() == "2-6") << t->name();
  EXPECT_EQ(own().TotalScore, 14);
  EXPECT_EQ(opponent().TotalScore, 9);
  EXPECT_EQ(opponent().OpponetPileCount, 4);
  // The name passes through the same shortening to five characters as at a normal start.
  EXPECT_EQ(opponent().playerInfo.UserName, "Kabir...");
  EXPECT_EQ(world.gm().CurrentTurn, Turn::player);
  EXPECT_EQ(world.requests().tableId, "table-9");
  EXPECT_EQ(world.requests().currentRound, 2);
  auto& piles = DominoesBoneyardSystem::Inst()->extraPiles;
  ASSERT_EQ(piles.size(), 14u);
  // The boneyard indexes 1 and 4 are missing from the snapshot, so just those two buttons are off.
  for (std::size_t i = 0; i < piles.size(); ++i) EXPECT_EQ(piles[i]->object().activeSelf(), i != 1 && i != 4) << i;
  // 200 s remaining is 3 * 60 + 20.
  EXPECT_NE(own().TimerTxt->text().find("03:20"), std::string::npos) << own().TimerTxt->text();
  EXPECT_FALSE(rejoin().ReconnectionPilesPlace);
  // The cover and the loading panel stay 0.5 s of game time after the turn.
  EXPECT_TRUE(rejoin().coverShown());
  EXPECT_TRUE(rejoin().loadingShown());
  // 0.6 s goes just past the 0.5 s wait.
  run(0.6);
  EXPECT_FALSE(rejoin().coverShown());
  EXPECT_FALSE(rejoin().loadingShown());
  // Replaying the plays as if they were new would send them to the server a second time.
  EXPECT_FALSE(world.log.contains("SendEventData"));  // the replay sends nothing
}

TEST_F(Rejoin, ARoundInPlayOnTheOpponentsTurnOrWithNoTurn) {
  rejoins(snapshot("ROUND_STARTED", kOpponent));
  EXPECT_EQ(world.gm().CurrentTurn, Turn::opponent);
  // The hand is restored but locked while the opponent is to play.
  for (auto* t : own().Dominoes) EXPECT_FALSE(t->touchable) << t->name();
  EXPECT_EQ(opponent().OpponetPileCount, 4);
  EXPECT_FALSE(rejoin().ReconnectionPilesPlace);

  // A second rejoin starts from an empty table; with no turn the cover and panel go at once.
  rejoins(snapshot("ROUND_STARTED", ""));
  EXPECT_EQ(boardNames(), (std::vector<std::string>{"5-5", "5-2"}));
  // Tiles left over from the first rebuild would show here as six in the hand and four on the
  // board.
  EXPECT_EQ(hand().size(), 3u);
  EXPECT_FALSE(rejoin().ReconnectionPilesPlace);
  // No game time has run since the rebuild, so this pins the immediate way out, without the 0.5 s
  // wait.
  EXPECT_FALSE(rejoin().coverShown());
  EXPECT_FALSE(rejoin().loadingShown());
}

TEST_F(Rejoin, BetweenRoundsTheRoundEndAnnouncesTheNextAndAFinishedGameShowsTheResult) {
  rejoins(snapshot("ROUND_WINNER_DECLARED", ""));
  auto& panel = *DominoesRoundEndManager::Inst();
  EXPECT_TRUE(panel.panelShown());
  EXPECT_FALSE(panel.countingDown());
  // The snapshot's currentRound is 2, so the round announced is 2 + 1. The text gives no seconds,
  // in line with countingDown being false.
  EXPECT_EQ(panel.timerText->text(), "3rd round start in few sec...");
  EXPECT_EQ(panel.userDatas[0].totalScore->text(), "14");
  EXPECT_EQ(panel.userDatas[1].roundScore->text(), "0");
  // The snapshot still carries its two plays, but they are replayed only while a round is in play.
  EXPECT_TRUE(board().Dominoes.empty());
  EXPECT_FALSE(rejoin().ReconnectionPilesPlace);
  EXPECT_FALSE(rejoin().loadingShown());

  // A tie is shown with the same result panel as a win. The loop runs on the same scene, so the
  // second state also starts from an open result.
  for (const char* state : {"WINNER_DECLARED", "TIE_ROUND"}) {
    SCOPED_TRACE(state);
    rejoins(snapshot(state, ""));
    run(0.1);
    auto& winner = *DominoesWinnerDeclare::Inst();
    EXPECT_TRUE(winner.panelShown());
    // The round-end panel was left open by the first part of the test, so the rejoin itself has to
    // close it.
    EXPECT_FALSE(panel.panelShown());
    EXPECT_TRUE(board().Dominoes.empty());
    EXPECT_FALSE(rejoin().ReconnectionPilesPlace);
    EXPECT_FALSE(rejoin().loadingShown());
  }
}

TEST_F(Rejoin, EveryWayOutOfTheRebuildClearsTheFlag) {
  // One player in the snapshot: the board and boneyard restored, no turn, logged.
  SIGNUPDATA lone = snapshot("ROUND_STARTED", kUserId);
  // resize keeps the first entry, which is the opponent's, so the local player is the one missing.
  lone.data.GAME_TABLE_INFO.playerDetail.resize(1);
  rejoins(lone);
  EXPECT_TRUE(world.log.contains("the snapshot holds 1 players, not 2: no turn restored"));
  EXPECT_EQ(board().Dominoes.size(), 2u);
  EXPECT_FALSE(rejoin().ReconnectionPilesPlace);
  EXPECT_FALSE(rejoin().coverShown());
  EXPECT_FALSE(rejoin().loadingShown());

  // A play that fits no board tile: over, and a fresh snapshot asked for (on the board, a reload).
  SIGNUPDATA broken = snapshot("ROUND_STARTED", kUserId);
  // 6-6 is not on the board, which holds 5-5 and 5-2, so the third play finds nothing to join.
  broken.data.GAME_TABLE_INFO.arrangeTablePiles.push_back({"6-1", "6-6", "left", ""});
  // The reload shows as one more scene build, so the count is taken before the rejoin.
  const int builds = world.builds;
  rejoins(broken);
  EXPECT_TRUE(world.log.contains("6-1 on 6-6 does not fit the board; a fresh snapshot is asked for"));
  EXPECT_FALSE(rejoin().ReconnectionPilesPlace);
  EXPECT_FALSE(rejoin().coverShown());
  // The flag is already clear here, and the reload follows a little later.
  run(0.2);
  EXPECT_EQ(world.builds, builds + 1);
}

TEST(DominoesRejoinServer, ABackgroundOnTheBoardRejoinsAndRebuildsFromTheServersSnapshot) {
  // The bundle is loaded ahead of the inner block and released after it, so the world, tweens and
  // UI that may use its content are gone by then.
  auto bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/dominoes.bundle");
  {
    // The bot has the first turn but is held until the "bot" command, so the test decides when the
    // single tile goes down. The seed fixes the deal.
    ServerScene s({"--set", "opponent=seated,rejoin=true,holdBot=true,firstTurn=bot,seed=3"});
    // Declared after s, so the tweens and the UI are destroyed before the engine they refer to.
    tolvi::tween::TweenManager tweens{s.world.engine};
    tolvi::ui::UiSystem ui{s.world.engine, tolvi::ui::Orientation::Portrait};
    // Chosen before load, since the load is what builds the table.
    s.world.sceneTable = true;
    s.world.load();
    auto* gm = &s.world.gm();
    ASSERT_TRUE(s.world.waitFor([&] { return gm->CurrentTurn == Turn::opponent; }));
    s.command({{"cmd", "bot"}});
    // The tile on the board and the turn passing to the player are separate steps; both must be
    // done before the state is noted for comparison.
    ASSERT_TRUE(s.world.waitFor([&] {
      auto* chain = DominoesPatternManager::Inst();
      return chain != nullptr && chain->Dominoes.size() == 1 && gm->CurrentTurn == Turn::player;
    }));
    const std::string first = DominoesPatternManager::Inst()->Dominoes[0]->name();
    std::vector<std::string> hand;
    for (auto* t : gm->DominoesPlayer->Dominoes) hand.push_back(t->name());

    s.world.engine.background();
    // One frame between leaving and returning, so that the background is handled as a step of its
    // own.
    s.world.engine.stepFrame(0);
    s.world.engine.foreground();
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.builds == 2; }));
    // The list is tested for emptiness first, because back() on an empty list is undefined.
    ASSERT_TRUE(s.world.waitFor([&] { return !s.events("table").empty() && s.events("table").back().value("phase", "") == "rejoin"; }));
    // The return built the scene again, so the manager is fetched anew; the pointer from the first
    // build must not be used any more.
    gm = &s.world.gm();
    ASSERT_TRUE(s.world.waitFor([&] {
      // The flag alone could be read as clear before the rebuild starts, so the board must hold a
      // tile as well.
      return !DominoesPatternManager::Inst()->Dominoes.empty() && !s.world.rejoin().ReconnectionPilesPlace;
    }));
    EXPECT_EQ(gm->CurrentTurn, Turn::player);
    ASSERT_EQ(DominoesPatternManager::Inst()->Dominoes.size(), 1u);
    EXPECT_EQ(DominoesPatternManager::Inst()->Dominoes[0]->name(), first);
    std::vector<std::string> rebuilt;
    for (auto* t : gm->DominoesPlayer->Dominoes) rebuilt.push_back(t->name());
    // The same tiles in the same order as before the background, now read from the server's
    // snapshot.
    EXPECT_EQ(rebuilt, hand);
    // Seven tiles dealt less the one the bot has played.
    EXPECT_EQ(gm->OpponentPlayer->OpponetPileCount, 6);
    for (int i = 0; i < 12; ++i) s.world.engine.stepFrame(0.05);  // the cover stays 0.5 s of game time
    EXPECT_FALSE(s.world.rejoin().coverShown());
    EXPECT_FALSE(s.world.rejoin().loadingShown());
    EXPECT_TRUE(s.world.log.clean(kAccessToken));
  }
  tolvi::bundle::releaseAllNow();
}

}  // namespace
}  // namespace Dominoes::testing
