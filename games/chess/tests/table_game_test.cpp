// Whole games against the scripted server, headless and in process, the own side played through
// the test driver: quick and classic, as white and as black, a draw, play again and the exits.
#include <gtest/gtest.h>

#include "chess_draw_panel_classic_handler.h"
#include "chess_exit_panel.h"
#include "chess_match_making_panel.h"
#include "chess_sound_controller.h"
#include "chess_winning_panel_classic.h"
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

// Games ended by the server after one own move: the panel of the mode and the result, and the
// sound of the local player's result (a quick win counts by the own id, as a classic one does).
struct Ending {
  const char* mode;
  const char* colour;
  const char* winner;
  bool draw;
  const char* panel;
  const char* title;  // the classic panel's title, "" for none
  bool victory;
};

TEST(ChessGame, EveryEndingShowsThePanelOfItsModeAndTheLocalPlayersSound) {
  const Ending endings[] = {
      {"quick", "black", "client", false, "WinningPanelQuick", "", true},
      {"quick", "white", "bot", false, "WinningPanelQuick", "", false},
      {"quick", "white", "client", true, "WinningPanelQuick", "", false},
      {"classic", "black", "client", false, "WinningPanelClassic", "You Won", true},
      {"classic", "white", "bot", false, "WinningPanelClassic", "You Loss", false},
      {"classic", "black", "client", true, "DrawPanel", "", false},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(std::string(e.mode) + " as " + e.colour + ", winner " + e.winner + (e.draw ? ", a draw" : ""));
    ScriptedServer server({"--set", std::string("holdBot=true,mode=") + e.mode + ",colour=" + e.colour});
    TableWorld w(server.port());
    w.load();
    OwnSide own(w, server);
    if (std::string(e.colour) == "black") {
      // The bot opens once its turn has come.
      ASSERT_TRUE(w.waitFor([&] { return own.received("TURN_INFO") >= 1; }, std::chrono::seconds(10), 1.0 / 60.0));
      EXPECT_TRUE(server.command({{"cmd", "bot"}}, w).value("ok", false));
    }
    ASSERT_TRUE(own.playUntil([&] { return server.requestCount("ACTION") >= 1; }));
    EXPECT_EQ(w.gm().selectedMode, e.mode);
    server.command({{"cmd", "finish"}, {"winner", e.winner}, {"draw", e.draw}}, w);
    const std::string panel = std::string("Chess/Panels/") + e.panel;
    ASSERT_TRUE(w.waitFor([&] { return w.shown(panel); }, std::chrono::seconds(10), 1.0 / 60.0));
    ASSERT_TRUE(w.waitFor([&] { return server.requestCount("WINRES") == 1; }));
    if (*e.title != '\0') {
      EXPECT_EQ(w.text(panel + "/Box/Title"), e.title);
    }
    if (!e.draw) {
      SoundController& sound = *SoundController::instance();
      EXPECT_EQ(sound.allChangeAudioClipSource->clip(), e.victory ? sound.victoryClip : sound.lossClip);
    }
  }
}

TEST(ChessGame, PlayAgainSignsUpOnceOnTheSameConnectionAndANewTableStarts) {
  ScriptedServer server({"--set", "moves=1,colour=white"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  ASSERT_TRUE(own.playUntil([&] { return !server.sent("WINNING").empty(); }));
  ASSERT_TRUE(w.waitFor([&] { return w.shown("Chess/Panels/WinningPanelQuick"); }, std::chrono::seconds(10), 1.0 / 60.0));
  const std::string again = "Chess/Panels/WinningPanelQuick/Box/PlayAgain";
  ASSERT_TRUE(w.driver.tap(again));
  w.driver.tap(again);  // a second press counts for nothing
  ASSERT_TRUE(w.waitFor([&] { return server.sent("SELECT_TABLE").size() >= 4; }, std::chrono::seconds(10), 1.0 / 60.0));
  EXPECT_EQ(server.requestCount("SIGN_UP"), 2u);
  EXPECT_EQ(server.lines("connection").size(), 1u);
  EXPECT_FALSE(w.shown("Chess/Panels/WinningPanelQuick"));
  // The new table is played as the first was.
  ASSERT_TRUE(own.playUntil([&] { return server.sent("WINNING").size() == 2; }));
}

TEST(ChessGame, TheServersRematchSignsUpAgainOnTheSameConnection) {
  ScriptedServer server({"--set", "moves=1,colour=white"});
  TableWorld w(server.port());
  w.load();
  OwnSide own(w, server);
  ASSERT_TRUE(own.playUntil([&] { return !server.sent("WINNING").empty(); }));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("WINRES") == 1; }));
  server.command({{"cmd", "rematch"}}, w);
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGN_UP") == 2; }, std::chrono::seconds(10), 1.0 / 60.0));
  EXPECT_EQ(server.lines("connection").size(), 1u);
}

TEST(ChessGame, TheExitDuringPlayLeavesThroughTheServerAndOverAResultAtOnce) {
  {
    ScriptedServer server({"--set", "colour=white,holdBot=true,leaveMode=result"});
    TableWorld w(server.port());
    w.load();
    OwnSide own(w, server);
    ASSERT_TRUE(own.playUntil([&] { return server.requestCount("ACTION") >= 1; }));
    w.driver.back();
    ASSERT_TRUE(w.gm().exitPanel->shown());
    ASSERT_TRUE(w.driver.tap("Chess/Panels/ExitPanel/Box/Yes"));
    // The run goes on until the server's answer: the opponent wins first, then the leave. (The
    // server's log of the request may come after the client has read that answer.)
    EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
    ASSERT_TRUE(w.waitFor([&] { return server.requestCount("LEAVE_TABLE") == 1; }));
    ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }, std::chrono::seconds(10), 1.0 / 60.0));
    EXPECT_FALSE(server.sent("WINNING").empty());
  }
  {
    ScriptedServer server({"--set", "moves=1,colour=white"});
    TableWorld w(server.port());
    w.load();
    OwnSide own(w, server);
    ASSERT_TRUE(own.playUntil([&] { return !server.sent("WINNING").empty(); }));
    ASSERT_TRUE(w.waitFor([&] { return w.shown("Chess/Panels/WinningPanelQuick"); }, std::chrono::seconds(10), 1.0 / 60.0));
    w.driver.back();
    ASSERT_TRUE(w.gm().exitPanel->shown());
    ASSERT_TRUE(w.driver.tap("Chess/Panels/ExitPanel/Box/Yes"));
    EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
    EXPECT_EQ(server.requestCount("LEAVE_TABLE"), 0u);
  }
}

TEST(ChessGame, NoPlayerOffersARetryThatSignsUpAgainAndAClose) {
  ScriptedServer server({"--set", "noOpponent=true"});
  TableWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return !server.sent("NO_PLAYER").empty(); }, std::chrono::seconds(10), 1.0 / 60.0));
  w.frame();
  const std::string retry = "Chess/Panels/MatchMakingPanel/Box/Retry";
  ASSERT_TRUE(w.shown(retry));
  ASSERT_TRUE(w.driver.tap(retry));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGN_UP") == 2; }));
  ASSERT_TRUE(w.waitFor([&] { return server.sent("NO_PLAYER").size() == 2; }, std::chrono::seconds(10), 1.0 / 60.0));
  w.frame();
  ASSERT_TRUE(w.driver.tap("Chess/Panels/MatchMakingPanel/Box/Close"));
  ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }, std::chrono::seconds(10), 1.0 / 60.0));
}

}  // namespace
}  // namespace Quick_Classic::testing
