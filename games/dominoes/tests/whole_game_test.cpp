// Whole games against the scripted server on the scene's own table, the own seat dragged and
// tapped through the touch driver: from the matchmaking screen over two rounds with boneyard
// draws and bonuses to the winner screen, play again onto a new table, back to the lobby; and
// the server's other endings: the bot leaving, a tie, the own seat removed after missed turns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server_table.h"

namespace Dominoes::testing {
namespace {

int serverTotal(const json& scores, const std::string& id) { return scores.value(id, 0); }

TEST(DominoesWholeGame, TwoRoundsToTheWinnerThenPlayAgainAndBackToTheLobby) {
  ServerTable t("bonuses=true,seed=3,winningScores=1000");
  auto& s = t.s;
  ASSERT_TRUE(s.firstSignUp());
  ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
  // The opponent joins on the matchmaking screen, then the countdown and the first deal.
  ASSERT_TRUE(t.playUntil([&] { return t.opponent().playerInfo.ID == kBot; }));
  ASSERT_TRUE(t.playUntil([&] { return t.gm().CurrentScreen == kGameBoardScreen && t.hand().size() == 7; }));
  EXPECT_EQ(s.events("deal").back()["hand"].get<std::vector<std::string>>(), t.hand());

  // Round 1 to its end panel (its texts stay when the next deal hides it); its totals are the
  // server's.
  ASSERT_TRUE(t.playUntil([&] { return t.roundEnd().headerText->text() == "end of Round 1"; }, std::chrono::seconds(120)));
  ASSERT_EQ(s.count("roundEnd"), 1u);
  const json scores1 = s.events("roundEnd").back()["scores"];
  EXPECT_EQ(t.roundEnd().userDatas[0].totalScore->text(), std::to_string(serverTotal(scores1, kUserId)));
  EXPECT_EQ(t.roundEnd().userDatas[1].totalScore->text(), std::to_string(serverTotal(scores1, kBot)));

  // The second round ends the game.
  s.command({{"cmd", "set"}, {"winningScores", 1}});
  ASSERT_TRUE(t.playUntil([&] { return s.count("deal") == 2 && t.hand().size() == 7 && !t.dealing(); }));
  EXPECT_EQ(s.events("deal").back()["hand"].get<std::vector<std::string>>(), t.hand());
  EXPECT_FALSE(t.roundEnd().panelShown());
  EXPECT_EQ(t.world().requests().currentRound, 2);
  ASSERT_TRUE(t.playUntil([&] { return t.winner().panelShown(); }, std::chrono::seconds(120)));
  EXPECT_FALSE(t.roundEnd().panelShown());

  // Every throw and draw of the own seat was taken; the draws and bonuses came up on this seed.
  EXPECT_TRUE(s.events("refused").empty()) << s.events("refused").front().dump();
  EXPECT_GT(t.throws, 3);
  EXPECT_GT(t.draws, 0);
  const json result = s.events("winner").back();
  const bool won = result.value("winner", "") == kUserId;
  EXPECT_EQ(t.winner().headerAnimation, won ? "WinAnimation" : "LossAnimation");
  EXPECT_EQ(t.winner().playerInfos[0].userScore->text(), std::to_string(serverTotal(result["scores"], kUserId)));
  EXPECT_EQ(t.winner().playerInfos[1].userScore->text(), std::to_string(serverTotal(result["scores"], kBot)));
  EXPECT_GT(s.count("bonus"), 0u);

  // Play again after 6 s: a sign-up with fromBack false, a new table, the matchmaking screen
  // (the bot held back until the command "seat").
  s.command({{"cmd", "set"}, {"opponent", "never"}});
  EXPECT_FALSE(t.winner().playAginButton->interactable());
  t.run(6.1);
  ASSERT_TRUE(t.winner().playAginButton->interactable());
  EXPECT_EQ(t.own().TotalScore, 0);
  ASSERT_TRUE(t.driver.tap(t.winner().playAginButton->object().path()));
  ASSERT_TRUE(s.world.waitFor([&] { return s.count("table") == 2; }));
  EXPECT_EQ(s.events("table").back().value("phase", ""), "new");
  EXPECT_FALSE(s.fromBacks().back());
  ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
  EXPECT_FALSE(t.winner().panelShown());
  EXPECT_TRUE(t.gm().opponentPlayerAnimation);  // searching again
  s.command({{"cmd", "seat"}});

  // The next game, ended at once from the server, then back to the lobby: the host quit.
  ASSERT_TRUE(t.playUntil([&] { return s.count("deal") == 3 && t.hand().size() == 7 && !t.dealing(); }));
  s.command({{"cmd", "winner"}});
  ASSERT_TRUE(t.playUntil([&] { return t.winner().panelShown(); }));
  EXPECT_EQ(s.world.scope.activity().result().code, 0);
  ASSERT_TRUE(t.driver.tap(t.winner().backToLobbyButton->object().path()));
  EXPECT_EQ(s.world.scope.activity().result().code, -1);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(DominoesWholeGame, TheBotLeavingWinsTheGameForTheOwnSeatAndATieShowsTheTieHeader) {
  ServerTable t("opponent=seated,seed=3,firstTurn=bot,botLeaves=2");
  auto& s = t.s;
  // The bot plays once, the own seat answers, the bot leaves: its left tag and the win.
  ASSERT_TRUE(t.playUntil([&] { return t.winner().panelShown(); }));
  EXPECT_EQ(s.count("winner"), 1u);
  EXPECT_TRUE(t.opponent().playerInfo.isLeft);
  EXPECT_TRUE(t.winner().playerInfos[1].LeftTag->activeSelf());
  EXPECT_EQ(t.winner().headerAnimation, "WinAnimation");
  EXPECT_EQ(s.world.scope.activity().result().code, 0);  // the opponent's departure is no quit

  // A tie declared on the same table: the tie header, both rows won.
  s.command({{"cmd", "winner"}, {"tie", true}});
  ASSERT_TRUE(s.world.waitFor([&] { return t.winner().headerAnimation == "TieAnimation"; }));
  EXPECT_TRUE(t.winner().tieHeader->object().activeSelf());
  EXPECT_FALSE(t.winner().headerText->object().activeSelf());
  for (auto& row : t.winner().playerInfos) EXPECT_TRUE(row.crownImage->activeSelf());
}

TEST(DominoesWholeGame, MissedTurnsPassTheTurnThenRemoveTheOwnSeatWithoutLeavingTheGame) {
  ServerTable t("opponent=seated,seed=3,turnTimeout=true,missLimit=2,holdBot=true");
  auto& s = t.s;
  ASSERT_TRUE(s.world.waitForReal([&] { return t.gm().CurrentTurn == Turn::player && t.dealt() && !t.playable().empty(); }));
  // The first miss: the turn goes to the bot, the hand closes, the bot's throw is replayed.
  s.command({{"cmd", "expire"}});
  ASSERT_TRUE(s.world.waitFor([&] { return t.gm().CurrentTurn == Turn::opponent; }));
  EXPECT_TRUE(t.playable().empty());
  s.command({{"cmd", "bot"}});
  ASSERT_TRUE(s.world.waitForReal([&] { return t.board().Dominoes.size() == 1 && t.gm().CurrentTurn == Turn::player; }));
  EXPECT_EQ(t.opponent().OpponetPileCount, 6);
  // The second: the server removes the own seat ("isTurnMissExpire"); the game stays for the
  // server's result, a loss.
  s.command({{"cmd", "expire"}});
  ASSERT_TRUE(s.world.waitForReal([&] { return t.winner().panelShown(); }));
  EXPECT_EQ(s.world.scope.activity().result().code, 0);
  EXPECT_EQ(t.winner().headerAnimation, "LossAnimation");
  EXPECT_TRUE(s.world.log.contains("LEAVE_TABLE"));
}

}  // namespace
}  // namespace Dominoes::testing
