// Whole games against the scripted server, headless and in process: the own seat is played
// through the test driver (bid buttons, cards by their codes); the tests check what the client
// sends and what the table shows.

#include <gtest/gtest.h>

#include "callbreak_scoreboard.h"
#include "scripted_table.h"
#include "tolvi/core/format.h"

namespace MarloGamesCallBreak::testing {
namespace {

using nlohmann::json;

std::string boardCell(TableWorld& w, int row, int column) {
  return w.text("CallBreak/ScoreBoard/Scroll/Viewport/Content/ROUND " + std::to_string(row) + "/Column" + std::to_string(column));
}

bool boardOpen() {
  auto* board = CallBreak_Scoreboard::Inst();
  return board != nullptr && board->RowCount() > 0;
}

TEST(CallBreakGame, FourSeatsFromSignUpToTheHostQuit) {
  ScriptedServer server({"--pace", "fast", "--seat", "2", "--rounds", "2", "--set", "scoreOrder=reverse", "--timer",
                         "nextRound=2000,newGame=4000"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.load();
  OwnSeat seat(w, server);

  // Seated at the bottom, the others following in seat order.
  ASSERT_TRUE(w.waitFor([&] { return w.text("CallBreak/Players/Player2/NamePlate/UserName") == "Kabir"; }));
  EXPECT_EQ(w.text("CallBreak/Players/Player1/NamePlate/UserName"), "Asha");
  EXPECT_EQ(w.text("CallBreak/Players/Player3/NamePlate/UserName"), "Aarav");
  EXPECT_EQ(w.text("CallBreak/Players/Player4/NamePlate/UserName"), "Diya");
  const std::string tableId = server.lines("table").front().value("tableId", "");
  EXPECT_EQ(w.text("CallBreak/Header/HeaderBG/TableID"), "#" + tableId.substr(tableId.size() - 8));
  EXPECT_EQ(w.text("CallBreak/Header/HeaderBG/Rounds"), "Round: 1/2");

  // The deal, then the bid through the popup's buttons.
  ASSERT_TRUE(seat.playUntil([&] { return seat.bidsMade == 1; }));
  EXPECT_EQ(sorted(w.hand()), sorted(server.state().value("hand", std::vector<std::string>{})));
  EXPECT_EQ(w.text("CallBreak/Header/Wallet/walletAmount"), " " + std::string(tolvi::core::kRupeeSign) + "490");

  // Thirteen tricks, then the board of round 1 with its columns by seat.
  ASSERT_TRUE(seat.playUntil(boardOpen));
  const json totals = server.state()["seats"];
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(boardCell(w, 1, c), tolvi::core::formatGeneral(totals[static_cast<std::size_t>(c)].value("total", 0.0)))
        << "column " << c;
  }
  EXPECT_EQ(w.text("CallBreak/ScoreBoard/Scroll/Viewport/Content/ROUND 1/Title"), "Round 1");

  // Round 2 and the final board, then the own countdown's new game.
  ASSERT_TRUE(seat.playUntil([&] { return boardOpen() && CallBreak_Scoreboard::Inst()->WinnerFound; }, std::chrono::seconds(40)));
  // The server's log of the last throw may come after the board it answered with.
  w.waitFor([&] { return server.requests("USER_THROW_CARD").size() >= 26u; });
  EXPECT_EQ(server.requests("USER_BID").size(), 2u) << "one bid per bid turn";
  EXPECT_EQ(server.requests("USER_THROW_CARD").size(), 26u);
  EXPECT_TRUE(w.text("CallBreak/ScoreBoard/Status/Caption").find("New game start in") != std::string::npos);
  EXPECT_FALSE(w.shown("CallBreak/ScoreBoard/CloseBtn"));
  // The new table waits at its round timer, so no turn start closes the exit popup under the test.
  EXPECT_TRUE(server.command({{"cmd", "timers"}, {"roundTimer", 60000}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 2; }));
  EXPECT_TRUE(server.requests("SIGNUP").back()["data"].value("isPlay", false));

  // The new table, then leaving from the side menu ends in the host quit.
  ASSERT_TRUE(w.waitFor([&] { return w.text("CallBreak/Players/Player2/NamePlate/UserName") == "Kabir"; }));
  ASSERT_TRUE(w.driver.tap("CallBreak/Header/SideMenuBtn"));
  w.run(0.5);
  ASSERT_TRUE(w.driver.tap("CallBreak/SideMenu/Panel/Exit/Button"));
  w.run(0.5);
  ASSERT_TRUE(w.driver.tap("CallBreak/ExitPopupPanelBg/ExitPopup/Yes"));
  ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }));
  ASSERT_EQ(server.requests("LEAVE_TABLE").size(), 1u);
  EXPECT_FALSE(server.requests("LEAVE_TABLE").front()["data"].value("isLeaveFromScoreBoard", true));
  EXPECT_EQ(w.activity.result().code, -1);
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(CallBreakGame, TwoSeatsPlayedByDragsAndLeftFromTheFinalBoard) {
  ScriptedServer server({"--pace", "fast", "--scenario", "two", "--seat", "1", "--rounds", "1", "--timer", "newGame=5000"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.config().lobbyData.noOfPlayer = 2;
  w.load();
  OwnSeat seat(w, server);
  seat.useDrag = true;
  seat.bid = 5;

  // The own seat at the bottom, the other opposite; the side places stay empty.
  ASSERT_TRUE(w.waitFor([&] { return w.text("CallBreak/Players/Player3/NamePlate/UserName") == "Aarav"; }));
  EXPECT_TRUE(w.shown("CallBreak/Players/Player1"));
  EXPECT_FALSE(w.shown("CallBreak/Players/Player2"));
  EXPECT_FALSE(w.shown("CallBreak/Players/Player4"));

  ASSERT_TRUE(seat.playUntil([&] { return boardOpen() && CallBreak_Scoreboard::Inst()->WinnerFound; }));
  w.waitFor([&] { return server.requests("USER_THROW_CARD").size() >= 13u; });
  ASSERT_EQ(server.requests("USER_BID").size(), 1u);
  EXPECT_EQ(server.requests("USER_BID").front()["data"], (json{{"seatIndex", 1}, {"bid", 5}}));
  EXPECT_EQ(server.requests("USER_THROW_CARD").size(), 13u);
  // Two columns: the third and fourth are hidden in every row.
  EXPECT_TRUE(w.driver.state("CallBreak/ScoreBoard/Scroll/Viewport/Content/ROUND 1/Column1")->activeInHierarchy);
  EXPECT_FALSE(w.driver.state("CallBreak/ScoreBoard/Scroll/Viewport/Content/ROUND 1/Column2")->activeInHierarchy);
  const json table = server.state();
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(boardCell(w, 1, c), tolvi::core::formatGeneral(table["seats"][static_cast<std::size_t>(c)].value("total", 0.0)));
  }

  // Leaving from the final board: the host quit waits for the leave to be acknowledged.
  ASSERT_TRUE(w.driver.tap("CallBreak/ScoreBoard/LeaveBtn"));
  ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }));
  ASSERT_EQ(server.requests("LEAVE_TABLE").size(), 1u);
  EXPECT_TRUE(server.requests("LEAVE_TABLE").front()["data"].value("isLeaveFromScoreBoard", false));
  EXPECT_TRUE(w.log.contains("CallBreak_ScoreBoard || LeaveTable Acknowledged"));
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
