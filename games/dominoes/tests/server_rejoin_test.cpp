// Rejoins against the scripted server in every state of one table, each by a trip to the
// background: before the first deal, on the own turn, on the opponent's turn, between rounds, a
// finished game and a tied one. The server's timers that would move the table on are held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dominoes_reconnection_manager.h"
#include "server_table.h"

namespace Dominoes::testing {
namespace {

TEST(DominoesServerRejoin, EveryStateOfTheTableIsRebuiltFromTheServersSnapshot) {
  ServerTable t("opponent=seated,seed=3,rejoin=true,holdBot=true,holdDeal=true,winningScores=1000");
  auto& s = t.s;
  auto& world = s.world;

  // Before the first deal: both players, nothing on the board, then the deal still comes.
  ASSERT_TRUE(world.waitFor([&] { return world.log.contains("ReceiveData || ROUND_TIMER_STARTED"); }));
  t.backgroundAndRejoin();
  EXPECT_EQ(t.rejoinState(), "ROUND_TIMER_STARTED");
  EXPECT_EQ(t.gm().CurrentScreen, kGameBoardScreen);
  EXPECT_EQ(t.opponent().playerInfo.ID, kBot);
  EXPECT_TRUE(t.hand().empty());
  EXPECT_EQ(t.onBoard(), 0u);
  EXPECT_FALSE(world.rejoin().loadingShown());
  s.command({{"cmd", "deal"}});
  ASSERT_TRUE(world.waitForReal([&] {
    return t.hand().size() == 7 && !t.dealing() && t.gm().CurrentTurn == Turn::player && !t.playable().empty();
  }));

  // The own turn: the same hand and the same playable tiles.
  const std::vector<std::string> hand = t.hand();
  const std::vector<std::string> playable = t.playable();
  t.backgroundAndRejoin();
  EXPECT_EQ(t.rejoinState(), "ROUND_STARTED");
  EXPECT_EQ(t.gm().CurrentTurn, Turn::player);
  EXPECT_EQ(t.hand(), hand);
  EXPECT_EQ(t.playable(), playable);
  EXPECT_EQ(t.opponent().OpponetPileCount, 7);
  EXPECT_TRUE(world.rejoin().coverShown());  // over the table 0.5 s of game time after the turn
  t.run(0.6);
  EXPECT_FALSE(world.rejoin().coverShown());

  // The opponent's turn after the own play: the board replayed, the hand closed.
  ASSERT_TRUE(t.playOwnSeat());
  ASSERT_TRUE(world.waitFor([&] { return t.gm().CurrentTurn == Turn::opponent; }));
  const std::string first = t.board().Dominoes.at(0)->name();
  t.backgroundAndRejoin();
  EXPECT_EQ(t.gm().CurrentTurn, Turn::opponent);
  ASSERT_EQ(t.onBoard(), 1u);
  EXPECT_EQ(t.board().Dominoes[0]->name(), first);
  EXPECT_EQ(t.hand().size(), 6u);
  EXPECT_TRUE(t.playable().empty());
  EXPECT_EQ(t.opponent().OpponetPileCount, 7);
  t.run(0.6);

  // Between rounds: the round played out, the next deal held; the panel announces round 2.
  s.command({{"cmd", "timers"}, {"nextRound", 600000}});
  s.command({{"cmd", "set"}, {"holdBot", false}});
  s.command({{"cmd", "bot"}});
  ASSERT_TRUE(t.playUntil([&] { return s.count("roundEnd") == 1 && t.roundEnd().panelShown(); }, std::chrono::seconds(120)));
  const json scores = s.events("roundEnd").back()["scores"];
  t.backgroundAndRejoin();
  EXPECT_EQ(t.rejoinState(), "ROUND_WINNER_DECLARED");
  ASSERT_TRUE(t.roundEnd().panelShown());
  EXPECT_FALSE(t.roundEnd().countingDown());
  EXPECT_EQ(t.roundEnd().timerText->text(), "2nd round start in few sec...");
  EXPECT_EQ(t.roundEnd().userDatas[0].totalScore->text(), std::to_string(scores.value(kUserId, 0)));
  EXPECT_EQ(t.roundEnd().userDatas[1].totalScore->text(), std::to_string(scores.value(kBot, 0)));
  EXPECT_EQ(t.own().TotalScore, scores.value(kUserId, 0));

  // A finished game: the winner screen; a tied one: the tie header.
  s.command({{"cmd", "winner"}});
  ASSERT_TRUE(world.waitFor([&] { return t.winner().panelShown(); }));
  const bool won = s.events("winner").back().value("winner", "") == kUserId;
  t.backgroundAndRejoin();
  EXPECT_EQ(t.rejoinState(), "WINNER_DECLARED");
  ASSERT_TRUE(world.waitFor([&] { return t.winner().panelShown(); }));
  EXPECT_EQ(t.winner().headerAnimation, won ? "WinAnimation" : "LossAnimation");
  EXPECT_FALSE(t.roundEnd().panelShown());

  s.command({{"cmd", "winner"}, {"tie", true}});
  ASSERT_TRUE(world.waitFor([&] { return t.winner().headerAnimation == "TieAnimation"; }));
  t.backgroundAndRejoin();
  EXPECT_EQ(t.rejoinState(), "TIE_ROUND");
  ASSERT_TRUE(world.waitFor([&] { return t.winner().panelShown() && t.winner().headerAnimation == "TieAnimation"; }));
  EXPECT_TRUE(t.winner().tieHeader->object().activeSelf());
  EXPECT_TRUE(world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Dominoes::testing
