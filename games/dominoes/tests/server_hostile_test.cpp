// The server's hostile messages fed to the scene's whole table in the middle of a round: the
// shared table, the game's own and the table's (a draw past the last button, a bonus value with
// no picture) are logged and leave the table as it was and playable; a throw on no board tile
// and a snapshot of one player are answered by a fresh rebuild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dominoes_bonus_manager.h"
#include "dominoes_reconnection_manager.h"
#include "server_table.h"

namespace Dominoes::testing {
namespace {

std::vector<std::string> names(const std::vector<DominoesDiceController*>& tiles) {
  std::vector<std::string> out;
  for (auto* t : tiles) out.push_back(t->name());
  return out;
}

TEST(DominoesServerHostile, BadMessagesMidRoundAreLoggedAndTheTableStaysWholeAndPlayable) {
  ServerTable t("opponent=seated,seed=3,rejoin=true,holdBot=true,firstTurn=bot,bonuses=false");
  auto& s = t.s;
  auto& world = s.world;
  // The deal's last flight lands (setting the opponent's count) before the bot plays.
  ASSERT_TRUE(world.waitForReal([&] { return t.gm().CurrentTurn == Turn::opponent && t.dealt(); }));
  s.command({{"cmd", "bot"}});
  ASSERT_TRUE(world.waitForReal([&] { return t.onBoard() == 1 && t.gm().CurrentTurn == Turn::player; }));
  t.run(0.5);

  const std::vector<std::string> hand = t.hand(), playable = t.playable(), board = names(t.board().Dominoes);
  const int pileCount = t.opponent().OpponetPileCount, ownScore = t.own().TotalScore, theirScore = t.opponent().TotalScore;
  const int builds = world.builds;
  // A binary attachment ends the transport by design (a drop, which the rejoin tests cover).
  s.command({{"cmd", "hostile"}, {"skip", {"throw on no board tile", "binary argument"}}});
  ASSERT_TRUE(world.waitFor([&] {
    return world.log.contains("receiveBoneyardData || no button 14") && world.log.contains("no picture for the bonus 35");
  })) << "the last hostile messages never arrived";
  t.run(2.5);  // the bonus picture's time, real time included

  EXPECT_EQ(world.builds, builds);  // no forced close
  EXPECT_EQ(t.hand(), hand);
  EXPECT_EQ(t.playable(), playable);
  EXPECT_EQ(names(t.board().Dominoes), board);
  EXPECT_EQ(t.opponent().OpponetPileCount, pileCount);
  EXPECT_EQ(t.own().TotalScore, ownScore);
  EXPECT_EQ(t.opponent().TotalScore, theirScore);
  EXPECT_EQ(t.gm().CurrentTurn, Turn::player);
  EXPECT_FALSE(DominoesBonusManager::Inst()->isBonusAnimtion);
  // Still playable: the own throw is taken by the server.
  ASSERT_TRUE(t.playOwnSeat());
  ASSERT_TRUE(world.waitFor([&] { return s.count("turn") >= 3; }));
  EXPECT_TRUE(s.events("refused").empty());
  const std::vector<std::string> afterPlay = t.hand();

  // A throw on a tile that is not on the board: logged, a forced close, and the rejoin rebuilds
  // the server's board.
  s.command({{"cmd", "hostile"}, {"name", "throw on no board tile"}});
  ASSERT_TRUE(world.waitFor([&] { return world.log.contains("is no open tile of the board"); }));
  ASSERT_TRUE(world.waitFor([&] { return world.builds == builds + 1; }));
  ASSERT_TRUE(world.waitFor([&] { return world.log.count(R"("isRejoin":true)") >= 1 && !world.rejoin().ReconnectionPilesPlace; }));
  t.settle();
  EXPECT_EQ(t.onBoard(), 2u);
  EXPECT_EQ(t.hand(), afterPlay);
  EXPECT_EQ(t.gm().CurrentTurn, Turn::opponent);

  // A snapshot of one player: the board and boneyard restored, no turn, the flag cleared.
  s.command({{"cmd", "set"}, {"snapshot", "onePlayer"}});
  t.backgroundAndRejoin();
  EXPECT_TRUE(world.log.contains("the snapshot holds 1 players, not 2: no turn restored"));
  EXPECT_EQ(t.onBoard(), 2u);
  EXPECT_FALSE(world.rejoin().ReconnectionPilesPlace);
  EXPECT_FALSE(world.rejoin().loadingShown());
  EXPECT_TRUE(world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Dominoes::testing
