// Whole games against the scripted server, headless and in process: the own seat is played
// through the test driver; the tests compare the table with the server's state and check what
// the client sent.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "duz_box_property.h"
#include "duz_heart_beat_manager.h"
#include "duz_loading_controller.h"
#include "duz_toast_message_manager.h"
#include "scripted_server.h"

namespace DUZ_MARLO_TOLVI::testing {
namespace {

using nlohmann::json;

// The table as the server sees it: every seat's pawns on their cells and its score.
void expectTableMatches(SnakesWorld& w, const json& state) {
  for (const auto& seat : state["seats"]) {
    const int index = seat["seat"];
    auto* view = w.seat(index);
    ASSERT_NE(view, nullptr) << index;
    if (seat.value("left", false)) {
      EXPECT_TRUE(view->leftSign->activeSelf()) << index;
      continue;
    }
    const auto& pawns = seat["pawns"];
    ASSERT_EQ(view->allTokensForThisPlayer.size(), pawns.size()) << index;
    for (std::size_t p = 0; p < pawns.size(); ++p) {
      EXPECT_EQ(view->allTokensForThisPlayer[p]->tokenCurrentPosition, pawns[p].get<int>()) << "seat " << index << " pawn " << p + 1;
    }
    EXPECT_EQ(view->shownScore, seat["score"].get<int>()) << index;
  }
}

bool idle(SnakesWorld& w) {
  for (auto* pawn : w.gm().allTokensOnBoard) {
    if (pawn->walking()) return false;
  }
  return w.tweens.liveCount() < 60;
}

TEST(SnakesGame, FourSeatsFromSignUpToTheHostQuit) {
  ScriptedServer server(fastTable({"--moves", "4", "--seat", "2"}));
  ASSERT_TRUE(server.node.started());
  // The first connection is refused, so that the sign-up comes after the log file has started.
  EXPECT_TRUE(server.command({{"cmd", "reject"}, {"count", 1}}).value("ok", false));
  SnakesWorld w(server.port());
  w.load();
  OwnSeat seat(w);

  // The handshake carries the token, the sign-up the configuration.
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
  EXPECT_EQ(server.lines("connection").front()["auth"], (json{{"token", kAccessToken}}));
  EXPECT_EQ(server.requests("SIGNUP").front()["data"].value("acessToken", ""), kAccessToken);
  ASSERT_TRUE(w.waitFor([&] { return w.seat(1) != nullptr && w.text(w.seat(1)->userNameText->object().path()) == "Kabir"; }));
  EXPECT_EQ(w.gm().thisPlayerSeatIndex, 2);
  EXPECT_EQ(w.gm().CurrentSeats().front(), w.seat(2)) << "the own seat comes first";
  EXPECT_FALSE(w.gm().loadingController->open());

  // Four moves each, our own picked through the driver.
  ASSERT_TRUE(seat.playUntil([&] { return server.sentCount("WINNER_DECLARE") == 1; }, std::chrono::seconds(60)));
  EXPECT_GE(seat.picks, 4) << "four moves, and any extra turns";
  EXPECT_EQ(server.requestCount("MOVE"), static_cast<std::size_t>(seat.picks));
  EXPECT_EQ(server.count("refused"), 0u);
  ASSERT_TRUE(w.waitFor([&] { return w.gm().gameProgressStatus == GameProgressStatus::WINNINGSCREEN; }));
  EXPECT_EQ(server.requestCount("WIN_CONFIRMATION"), 1u);

  // The result screen, then its button leaves; the server's answer quits.
  ASSERT_TRUE(w.waitFor([&] { return w.gm().winnerScreen->activeSelf(); }));
  int top = 0;
  const json final = server.state();
  for (const auto& s : final["seats"]) top = std::max(top, s["score"].get<int>());
  EXPECT_EQ(w.text("DUZ/WinnerScreen/FourPlayers/Row1/Score"), std::to_string(top));
  w.run(0.5);
  ASSERT_TRUE(w.driver.tap("DUZ/WinnerScreen/ExitButton"));
  ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(w.activity.result().code, -1);
  EXPECT_EQ(server.requestCount("LEAVE_TABLE"), 1u);
  EXPECT_TRUE(server.problems().empty()) << server.problems().front().dump();
  EXPECT_TRUE(w.log.clean(kAccessToken));
  // The log file held every line of the game, the sign-up and every message among them.
  std::ifstream file(w.scope.data() / "SnakesAndLaddersLog.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("SendEventData || SIGNUP"), std::string::npos);
  EXPECT_NE(text.str().find("ReceiveData || WINNER_DECLARE"), std::string::npos);
  EXPECT_EQ(text.str().find(kAccessToken), std::string::npos);
}

TEST(SnakesGame, TwoSeatsJoinedInTheNumberMode) {
  ScriptedServer server(fastTable({"--moves", "3", "--players", "2", "--set", "via=join,mode=false,board=1"}));
  ASSERT_TRUE(server.node.started());
  SnakesWorld w(server.port());
  w.config().lobbyData.gameModeName = "1 NUMBER";
  w.load();
  OwnSeat seat(w);
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("JOIN_TABLE") == 1 && w.seat(2) != nullptr; }));
  EXPECT_FALSE(server.requests("SIGNUP").front()["data"].value("mode", true));
  EXPECT_TRUE(w.gm().twoPlayerProfiles->activeSelf());
  EXPECT_TRUE(w.gm().duz2->activeSelf());
  EXPECT_TRUE(w.gm().boards[1]->activeSelf());
  ASSERT_TRUE(seat.playUntil([&] { return server.sentCount("WINNER_DECLARE") == 1; }));
  EXPECT_GE(seat.picks, 3);
  ASSERT_TRUE(w.waitFor([&] { return w.gm().winnerScreen->activeSelf(); }));
  EXPECT_TRUE(w.shown("DUZ/WinnerScreen/TwoPlayers/Row2"));
}

TEST(SnakesGame, ADropAndABackgroundTripRejoinTheRunningTable) {
  ScriptedServer server(fastTable({"--moves", "6"}));
  ASSERT_TRUE(server.node.started());
  SnakesWorld w(server.port());
  w.load();
  OwnSeat seat(w);
  ASSERT_TRUE(seat.playUntil([&] { return seat.picks == 2; }));

  // A bot leaves; the transport drops: the client comes back on its own and signs up again.
  EXPECT_TRUE(server.command({{"cmd", "leave"}, {"seat", 3}}).value("ok", false));
  EXPECT_TRUE(server.command({{"cmd", "timers"}, {"botMove", 60000}}).value("ok", false));
  EXPECT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.rejoin().isDisconnected; }));
  EXPECT_EQ(w.gm().loadingController->statusText->text(), "Reconnecting...");
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 2 && server.sentCount("REJOIN_TABLE") == 1; }));
  ASSERT_TRUE(w.waitFor([&] { return !w.rejoin().isDisconnected && idle(w); }));
  EXPECT_FALSE(w.gm().loadingController->open());
  EXPECT_FALSE(w.gm().toastMessageManager->waitForPlayerMessage->activeSelf());
  expectTableMatches(w, server.state());
  const json snapshot = server.state();
  EXPECT_EQ(w.gm().MovesLeft(), snapshot["seats"][0]["movesLeft"].get<int>());

  // Off to the background: the socket closes; back, the watchdog reopens it and the sign-up goes again.
  w.engine.background();
  w.frame();
  EXPECT_TRUE(w.rejoin().isDisconnected);
  ASSERT_TRUE(w.waitFor([&] { return server.count("disconnect") == 2; }));
  w.engine.foreground();
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 3 && server.sentCount("REJOIN_TABLE") == 2; }));
  ASSERT_TRUE(w.waitFor([&] { return !w.rejoin().isDisconnected && idle(w); }));
  expectTableMatches(w, server.state());

  EXPECT_TRUE(server.command({{"cmd", "timers"}, {"botMove", 10}}).value("ok", false));
  EXPECT_TRUE(server.command({{"cmd", "release"}, {"kind", "botMove"}}).value("ok", false));
  ASSERT_TRUE(seat.playUntil([&] { return server.sentCount("WINNER_DECLARE") == 1; }, std::chrono::seconds(60)));
  EXPECT_EQ(server.requestCount("MOVE"), static_cast<std::size_t>(seat.picks));
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(SnakesGame, ASilentHeartbeatRebuildsTheConnection) {
  ScriptedServer server(fastTable({"--moves", "20", "--timer", "turn=600000,botMove=600000"}));
  ASSERT_TRUE(server.node.started());
  SnakesWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("TURN_INFO") >= 1; }));
  auto& heartbeat = *w.gm().heartBeatManager;
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("HEART_BEAT") >= 2; }));
  EXPECT_EQ(heartbeat.errorCounter, 0);
  EXPECT_TRUE(server.command({{"cmd", "heartbeat"}, {"mode", "silent"}}).value("ok", false));

  // Each second without a reply: one more miss on the indicator, the close mark from 4; after the
  // seventh the next check builds a new connection, which signs up and rejoins.
  std::vector<int> levels;
  ASSERT_TRUE(w.waitFor([&] {
    const int missed = heartbeat.errorCounter;
    if (missed > 0 && (levels.empty() || levels.back() != missed)) levels.push_back(missed);
    return server.count("connection") == 2;
  }, std::chrono::seconds(30)));
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("REJOIN_TABLE") == 1; }));
  EXPECT_EQ(server.requestCount("SIGNUP"), 2u);
  EXPECT_TRUE(w.log.contains("limits passed"));
}

TEST(SnakesGame, HostileMessagesLeaveTheTablePlaying) {
  ScriptedServer server(fastTable({"--moves", "5", "--set", "quoted=true"}));
  ASSERT_TRUE(server.node.started());
  SnakesWorld w(server.port());
  w.load();
  OwnSeat seat(w);
  ASSERT_TRUE(seat.playUntil([&] { return seat.picks == 1; }));
  // The bots wait while the hostile table goes out.
  EXPECT_TRUE(server.command({{"cmd", "timers"}, {"botMove", 600000}}).value("ok", false));
  ASSERT_TRUE(seat.playUntil([&] { return server.state()["turnKind"] == "botMove"; }));
  // Everything but the binary packet (our client refuses it by closing the transport), the board
  // that is not there (it rebuilds the table: below) and the end of the game.
  const json sent = server.command({{"cmd", "hostile"}, {"skip", {"binary argument", "gameBoardNo 7", "WINNER_DECLARE without the own row"}}});
  ASSERT_TRUE(sent.value("ok", false)) << sent.dump();
  // The table's last one is a popup of the wrong types. The clocks stand while the client reads the
  // table (long texts take a while), so the heartbeat does not count that time; then the walks of
  // the bad moves end.
  ASSERT_TRUE(tolvi::testkit::runUntil(w.engine, [&] { return w.log.contains("SHOW_POPUP || the message does not read"); },
                                       std::chrono::seconds(20), 0));
  ASSERT_TRUE(w.waitFor([&] { return idle(w); }));
  for (const char* line : {"has no pawn 0", "\"timer\" is no whole number", "is no snake head", "off the board", "not handled: SNAKE_CHARMER",
                           "SHOW_POPUP || the message does not read", "a message without its name"}) {
    EXPECT_TRUE(w.log.contains(line)) << line;
  }
  EXPECT_EQ(server.count("connection"), 1u) << "the connection stays";
  EXPECT_TRUE(server.command({{"cmd", "hostile"}, {"name", "gameBoardNo 7"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("SetBoard || the scene has no board 7"); }));
  // The snapshot puts the table back in line.
  EXPECT_TRUE(server.command({{"cmd", "rejoin"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.gm().boards[0]->activeSelf() && idle(w); }));
  expectTableMatches(w, server.state());

  // A binary packet closes the transport: the client comes back and rejoins.
  for (const char* name : {"binary argument"}) {
    const std::size_t connections = server.count("connection");
    EXPECT_TRUE(server.command({{"cmd", "hostile"}, {"name", name}}).value("ok", false)) << name;
    const bool back = w.waitFor([&] { return server.count("connection") == connections + 1 && !w.rejoin().isDisconnected && idle(w); });
    ASSERT_TRUE(back) << name << " connections " << server.count("connection") << " disconnected " << w.rejoin().isDisconnected
                      << " tweens " << w.tweens.liveCount() << " signups " << server.requestCount("SIGNUP") << " rejoins "
                      << server.sentCount("REJOIN_TABLE");
    expectTableMatches(w, server.state());
  }
  EXPECT_TRUE(server.command({{"cmd", "timers"}, {"botMove", 10}}).value("ok", false));
  EXPECT_TRUE(server.command({{"cmd", "release"}, {"kind", "botMove"}}).value("ok", false));
  ASSERT_TRUE(seat.playUntil([&] { return server.sentCount("WINNER_DECLARE") == 1; }, std::chrono::seconds(60)));
  EXPECT_EQ(server.requestCount("MOVE"), static_cast<std::size_t>(seat.picks));
  EXPECT_EQ(server.count("refused"), 0u);
}

}  // namespace
}  // namespace DUZ_MARLO_TOLVI::testing
