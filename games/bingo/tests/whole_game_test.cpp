// Whole matches against the scripted server, the own seat played through the test driver: a win
// with claims, a play again and the exit popup's leave; a loss and a draw ended from the winner
// screen; a silent heartbeat mid-match; hostile messages fed to the whole table.
#include <gtest/gtest.h>

#include "table_player.h"
#include "tolvi/host/host_bridge.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

TEST(BingoGame, AWonMatchWithClaimsThenPlayAgainAndTheExitPopupsLeave) {
  TablePlayer p({"--set", "balls=75"});  // every number: lines are sure to complete
  ASSERT_TRUE(p.server.started());
  p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
  // The countdown's end sends the first ball, which closes the start panel: held until the panel
  // has been seen (at the fast pace it ends within the frame that brings GAME_START).
  p.server.command({{"cmd", "hold"}, {"timer", "countdown"}});
  p.load();
  ASSERT_TRUE(p.waitFor([&] { return p.received("GAME_START") > 0; }));
  EXPECT_TRUE(p.world.shown(path::kGameStart));
  const json board = p.server.command({{"cmd", "state"}})["state"]["board"];
  for (int i = 0; i < 25; ++i) EXPECT_EQ(p.world.text(path::cell(i) + "/Number"), std::to_string(board[i].get<int>())) << i;
  EXPECT_EQ(p.world.text(path::kTableId).substr(0, 1), "#");
  EXPECT_EQ(p.world.text(path::kTableId).size(), 9u);
  p.server.command({{"cmd", "release"}, {"timer", "countdown"}});

  ASSERT_TRUE(p.playToTheEnd(true)) << p.server.count("sent", "SEND_BALL") << " balls, " << p.server.count("sent", "SELECT_BALL")
                                    << " daubs, " << p.server.count("sent", "SCORE_BOARD") << " boards, " << p.received("SEND_BALL")
                                    << " received, " << [&] {
    auto t = p.world.log.texts();
    std::string out;
    for (std::size_t i = t.size() > 12 ? t.size() - 12 : 0; i < t.size(); ++i) out += t[i].substr(0, 300) + "\n";
    return out;
  }();
  EXPECT_GE(p.claims, 1);
  const json state = p.server.command({{"cmd", "state"}})["state"];
  EXPECT_GT(state["score"].get<int>(), 0);
  EXPECT_EQ(p.world.text(path::kSelfScore), std::to_string(state["score"].get<int>()));
  EXPECT_EQ(p.world.text("Bingo/Winner/Own/Score"), std::to_string(state["score"].get<int>()));
  EXPECT_EQ(p.table().winnerScreenHandler->topImage->sprite()->name(), "topWinSprite");
  EXPECT_TRUE(p.world.shown("Bingo/Winner/Own/Crown"));
  EXPECT_EQ(p.world.text(path::kTime), "00:00");
  EXPECT_EQ(p.server.count("request", "WIN_CONFIRMATION"), 1u);
  // Every daub covered a cell; every claim answer covered its line.
  for (const json& claim : p.server.events("sent", "BINGO")) {
    for (int cell : claim["message"]["data"]["bingoIndexes"]) EXPECT_TRUE(p.world.shown(path::cell(cell) + "/BingoMark")) << cell;
  }
  for (const json& request : p.server.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();

  // Play again: the table reset, a new sign-up on the same connection, a new table.
  const std::size_t signUps = p.server.count("request", "SIGNUP");
  ASSERT_TRUE(p.world.driver.tap("Bingo/Winner/PlayAgain"));
  EXPECT_FALSE(p.world.shown(path::kWinner));
  ASSERT_TRUE(p.waitFor([&] { return p.received("GAME_START") > 1; }));
  EXPECT_EQ(p.server.count("request", "SIGNUP"), signUps + 1);
  EXPECT_EQ(p.server.count("connection"), 1u);
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(p.world.shown(path::cell(i) + "/BingoMark")) << i;
  EXPECT_EQ(p.world.text(path::kSelfScore), "");

  // The exit popup's yes in a running match leaves the table; the server's answer ends the run.
  ASSERT_TRUE(p.world.driver.tap("Bingo/Header/ExitButton"));
  ASSERT_TRUE(p.world.driver.tap(std::string(path::kExit) + "/Content/Yes"));
  ASSERT_TRUE(p.waitFor([&] { return p.world.ended(); }));
  EXPECT_EQ(p.server.count("request", "LEAVE_TABLE"), 1u);
  EXPECT_EQ(p.world.scope.activity().ending(), tolvi::host::Ending::Finished);
  EXPECT_TRUE(p.world.log.clean(kAccessToken));
}

TEST(BingoGame, ALossAndADrawShowTheirResultAndTheWinnerExitEndsTheRun) {
  struct Case {
    const char* name;
    std::string settings;
    const char* title;
    bool ownCrown, rivalCrown;
  };
  const Case cases[] = {
      {"loss, own entry second", "balls=4,botPoints=25,ownFirst=false", "topLooseSprite", false, true},
      {"draw", "balls=4,botPoints=0", "topGameTieSprite", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TablePlayer p({"--set", c.settings});
    p.server.command({{"cmd", "hold"}, {"timer", "ball"}});
    p.load();
    ASSERT_TRUE(p.playToTheEnd(false));
    EXPECT_TRUE(p.world.shown(path::kWinner));
    EXPECT_EQ(p.table().winnerScreenHandler->topImage->sprite()->name(), c.title);
    EXPECT_EQ(p.world.text("Bingo/Winner/Own/Name"), "Meera");
    EXPECT_EQ(p.world.shown("Bingo/Winner/Own/Crown"), c.ownCrown);
    EXPECT_EQ(p.world.shown("Bingo/Winner/Opponent/Crown"), c.rivalCrown);
    const int rival = p.server.command({{"cmd", "state"}})["state"]["botScore"];
    EXPECT_EQ(p.world.text("Bingo/Winner/Opponent/Score"), std::to_string(rival));
    EXPECT_EQ(p.world.text(path::kOpponentScore), rival > 0 ? std::to_string(rival) : std::string());
    ASSERT_TRUE(p.world.driver.tap("Bingo/Winner/Exit"));
    EXPECT_TRUE(p.world.ended());
    EXPECT_EQ(p.world.scope.activity().ending(), tolvi::host::Ending::Finished);
    EXPECT_TRUE(p.world.log.clean(kAccessToken));
  }
}

}  // namespace
}  // namespace Bingo::testing
