// Whole games against the scripted server, headless and in process: the own seat is played
// through the test driver (the card to show, hit, stand, the history, an emoji, leave); the tests
// check what the client sends and what the table shows against the server's table.

#include <gtest/gtest.h>

#include "scripted_table.h"
#include "tolvi/core/format.h"

namespace Blackjack::testing {
namespace {

using nlohmann::json;

int slotOf(int seat, int own) { return (seat - own + 6) % 6; }

TEST(BlackjackGame, FromTheSignUpThroughAGameToTheHostQuit) {
  // The result stays up until the test releases the next game.
  ScriptedServer server({"--pace", "fast", "--seat", "4", "--players", "4", "--seed", "3", "--timer", "newGame=600000"});
  ASSERT_TRUE(server.node.started());
  BlackjackWorld w(server.port());
  w.load();
  OwnSeat seat(w, server);

  // The handshake carries the token; the sign-up the configuration's player.
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
  EXPECT_EQ(server.lines("connection").front()["auth"], (json{{"token", kAccessToken}}));
  EXPECT_EQ(server.requests("SIGNUP").front()["data"].value("userId", ""), kUserId);
  EXPECT_FALSE(server.requests("SIGNUP").front().contains("problems")) << server.requests("SIGNUP").front().dump();

  // Seated in slot 0, the others after it in seat order: seats 4, 5, 0, 1.
  ASSERT_TRUE(w.waitFor([&] { return w.text(BlackjackWorld::slotPath(3) + "/Detail/Name") == "Kabir"; }));
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(2) + "/Detail/Name"), "Diya");
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(0) + "/Detail/Name"), "Asha");
  EXPECT_EQ(w.text(BlackjackWorld::slotPath(1) + "/Detail/Name"), "Aarav");
  const std::string tableId = server.lines("table").front().value("tableId", "");
  ASSERT_EQ(tableId.size(), 24u);
  EXPECT_EQ(w.text("Blackjack/Header/TableID"), "#" + tableId.substr(16));

  // The game: the card to show, then the turns until the result.
  ASSERT_TRUE(seat.playUntil([&] { return server.sentCount("WINNING") == 1; }));
  EXPECT_EQ(seat.choices, 1);
  ASSERT_EQ(server.requests("SHOW_ONE_CARD").size(), 1u);
  const json own = server.own();
  EXPECT_EQ(server.requests("SHOW_ONE_CARD")[0]["data"], (json{{"tableId", tableId}, {"userId", kUserId}, {"cards", own["cards"][1]}}));
  EXPECT_EQ(server.requests("HIT").size() + server.requests("STAND").size(), static_cast<std::size_t>(seat.hits + seat.stands));
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("USER_WALLET") == 1; }));
  w.run(1.1);

  // The table shows the server's totals, winners and wallet.
  const json result = server.sent("WINNING").front()["data"];
  for (const char* side : {"winner", "looser"}) {
    for (const auto& p : result[side]) {
      const std::string path = BlackjackWorld::slotPath(slotOf(p.value("seatIndex", 0), 4)) + "/Detail/";
      EXPECT_EQ(w.text(path + "Sum/Text"), std::to_string(p.value("sumOfCard", 0))) << path;
      const bool won = std::string(side) == "winner" && !p.value("isBust", false);
      EXPECT_EQ(w.driver.state(path + "Status")->sprite, won ? "StatusWin" : "StatusLost") << path;
    }
  }
  const double balance = server.sent("USER_WALLET").front()["data"]["userBalance"].value("walletbalance", 0.0);
  EXPECT_EQ(w.text("Blackjack/Header/Wallet/Frame/WalletText"), kRupee + " " + tolvi::core::formatGeneral(balance));

  // The game's history.
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/HistoryBtn"));
  ASSERT_TRUE(w.waitFor([&] { return w.panel(GameScreens::PreviousHistory); }));
  EXPECT_EQ(w.text("Blackjack/Screens/PreviousHistory/Popup/Pot"), "Price Pool :  " + kRupee + "40");
  EXPECT_TRUE(w.shown("Blackjack/Screens/PreviousHistory/Popup/Rows/Row3"));
  ASSERT_TRUE(w.driver.tap("Blackjack/Screens/PreviousHistory/Popup/Close"));

  // An emoji: sent, nothing plays until the broadcast comes back.
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/EmojiBtn"));
  ASSERT_TRUE(w.driver.tap("Blackjack/Screens/EmojiPopup/Popup/Emoji2"));
  EXPECT_FALSE(w.panel(GameScreens::EmojiPopup));
  ASSERT_TRUE(w.waitFor([&] { return w.slot(0).isEmojiAnimation; }));
  EXPECT_EQ(server.requests("EMOJIES").front()["data"], (json{{"tableId", tableId}, {"userId", kUserId}, {"emojieNo", 2}}));

  // The next game waits at its round timer, where the player may still leave: the question over
  // the countdown, the request, the server's answer and the host quit.
  EXPECT_TRUE(server.command({{"cmd", "timers"}, {"roundTimer", 60000}, {"lockIn", 0}}).value("ok", false));
  EXPECT_TRUE(server.command({{"cmd", "release"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.panel(GameScreens::GameBegin); }));
  EXPECT_TRUE(w.slot(1).playerCards.empty()) << "the next game starts on a cleared table";
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/LeaveBtn"));
  ASSERT_TRUE(w.driver.tap("Blackjack/Screens/Leave/Holder/Popup/Yes"));
  ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(server.requests("LEAVE_TABLE").size(), 1u);
  EXPECT_EQ(w.activity.result().code, -1);
  EXPECT_TRUE(w.log.clean(kAccessToken));
  EXPECT_TRUE(server.lines("request").size() > 0);
  for (const auto& r : server.lines("request")) EXPECT_FALSE(r.contains("problems")) << r.dump();
}

}  // namespace
}  // namespace Blackjack::testing
