// The scripted server's table of hostile messages sent over the real socket in the middle of a
// two-seat game: every one is dropped or logged, the connection stays, and the game plays on to
// its final board. A binary attachment is left out: the Socket.IO client closes the transport on
// one (it speaks text packets only), and the game rejoins, as after any drop.

#include <gtest/gtest.h>

#include "callbreak_scoreboard.h"
#include "scripted_table.h"
#include "tolvi/testkit/frames.h"

namespace MarloGamesCallBreak::testing {
namespace {

TEST(CallBreakHostileWire, TheServersHostileTableLeavesTheConnectionAndTheGame) {
  ScriptedServer server({"--pace", "fast", "--scenario", "two", "--rounds", "1", "--timer", "newGame=5000"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  w.config().lobbyData.noOfPlayer = 2;
  w.load();
  OwnSeat seat(w, server);

  ASSERT_TRUE(seat.playUntil([&] { return server.requests("USER_THROW_CARD").size() >= 3; }));
  const nlohmann::json answer = server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  const std::size_t sent = answer["sent"].size();
  ASSERT_GT(sent, 10u);
  ASSERT_EQ(server.lines("hostile").size(), sent);
  // A last message after them, in order; frames that leave the clocks standing until it is read,
  // since the client's ping timeout runs on its own clock while it digests the long ones.
  const nlohmann::json marker = {{"en", "AFTER_THE_HOSTILE_TABLE"}, {"data", nlohmann::json::object()}};
  ASSERT_TRUE(server.command({{"cmd", "push"}, {"event", "SHOW_MY_CARDS"}, {"message", marker}}).value("ok", false));
  ASSERT_TRUE(tolvi::testkit::runUntil(w.engine, [&] { return w.log.contains("AFTER_THE_HOSTILE_TABLE"); },
                                       std::chrono::seconds(30), 0));

  ASSERT_TRUE(seat.playUntil([] {
    auto* board = CallBreak_Scoreboard::Inst();
    return board != nullptr && board->RowCount() > 0 && board->WinnerFound;
  }));
  EXPECT_EQ(server.lines("connection").size(), 1u) << "no message dropped the connection";
  EXPECT_EQ(server.requests("USER_THROW_CARD").size(), 13u);
  EXPECT_EQ(server.requests("SIGNUP").size(), 1u);
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
