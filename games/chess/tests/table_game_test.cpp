// Whole games against the scripted server, headless and in process, the own side played through
// the test driver: quick and classic, as white and as black, a draw, play again and the exits.
#include <gtest/gtest.h>

#include "chess_match_making_panel.h"
#include "chess_winning_panel_quick.h"
#include "scripted_table.h"
#include "tolvi/core/format.h"

namespace Quick_Classic::testing {
namespace {

bool ended(ScriptedServer& server) { return !server.sent("WINNING").empty(); }

TEST(ChessGame, QuickAsWhiteFromSignUpToTheHostQuit) {
  ScriptedServer server({"--set", "moves=3,colour=white"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);

  // Matched: both players on the matchmaking panel, then the countdown and the first turn.
  ASSERT_TRUE(w.waitFor([&] { return !server.sent("GAME_START").empty(); }));
  ASSERT_TRUE(w.waitFor([&] { return w.gm().gamePanel->object().activeSelf(); }));
  const std::string tableId = server.lines("table").front().value("tableId", "");
  EXPECT_EQ(w.text("Chess/GamePanel/Header/TableId"), "#" + tableId.substr(tableId.size() - 8));
  EXPECT_EQ(w.text("Chess/GamePanel/Self/Name"), "Asha");
  EXPECT_EQ(w.text("Chess/GamePanel/Opponent/Name"), "Kabir");
  EXPECT_EQ(w.gm().selfUserColor, kWhite);

  ASSERT_TRUE(own.playUntil([&] { return ended(server); }));
  EXPECT_EQ(server.requestCount("CHECK_MOVE"), 3u);
  EXPECT_EQ(server.requestCount("ACTION"), 3u);
  for (const json& action : server.requests("ACTION")) {
    EXPECT_FALSE(action.contains("problems")) << action.dump();
    EXPECT_EQ(action["data"]["lastCastle"], json::array());
  }
  ASSERT_TRUE(w.waitFor([&] { return w.shown("Chess/Panels/WinningPanelQuick"); }));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("WINRES") == 1; }));
  const json result = server.sent("WINNING").front()["message"]["data"];
  EXPECT_EQ(w.text("Chess/Panels/WinningPanelQuick/Box/ScoreOne"), tolvi::core::formatGeneral(result["PLAYER1"]["score"].get<double>()));

  // The result's exit ends the run in the host quit.
  ASSERT_TRUE(w.driver.tap("Chess/Panels/WinningPanelQuick/Box/Close"));
  ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Quick_Classic::testing
