// Hostile messages from the server to the whole module: the shared hostile table and Swapfire's
// own bad records are logged and skipped, nothing crashes, and the connection and the table go on.

#include <gtest/gtest.h>

#include "server_scene.h"

namespace Swapfire::testing {
namespace {

TEST(SwapfireHostile, BadMessagesAreLoggedAndTheModuleGoesOn) {
  ServerScene s({"--set", "opponent=false"});
  s.load();
  ASSERT_TRUE(s.signedUp());
  ASSERT_TRUE(s.called("SetUpGameBoard(" + rowText(s.table.lastBoard, 0) + ")"));

  // A binary packet ends the transport by design (a drop, tested with the drops), so it is left out.
  s.server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  json ragged = board7();
  ragged[2].erase(3);
  json sixBySeven = board7();
  sixBySeven.erase(6);
  json move = moveData("bot-7", 1, true);
  move.erase("arrowData");
  json table = tableInfo();
  json winner = json::array({{{"userId", kUserId}, {"status", "WON"}, {"starEarn", 99}, {"score", "lots"}}});
  const std::string texts[] = {
      message("MOVE", {{"isValidMove", "yes"}, {"userId", 7}, {"updatedBoard", {{"a"}}}, {"pieceValue", "1,2"}}),
      message("MOVE", [&] { json d = moveData("bot-7", 1, true); d["updatedBoard"] = ragged; return d; }()),
      message("MOVE", [&] { json d = moveData("bot-7", 1, true); d["updatedBoard"] = sixBySeven; return d; }()),
      message("MOVE", move),
      signUp([&] { json t = table; t["gameBoard"] = 0; return t; }()),
      signUp([&] { json t = table; t["gameBoard"] = 50; t["boardArray"] = json::array(); return t; }()),
      signUp([&] { json t = table; t["seats"] = "two"; t["boardArray"] = ragged; return t; }()),
      message("WINNER_DECLARE", winner),
      message("ROUND_TIMER_STARTED", {{"timer", 99}, {"massage", 5}}),
      message("USER_TURN_STARTED", {{"currentTurnSI", "one"}, {"turnTimer", "30"}}),
      message("JOIN_TABLE", {{"playarDetails", {{{"userId", 1}, {"si", "x"}}}}, {"isPlayScreen", "true"}}),
      message("SHOW_POPUP", {{"title", "no texts"}}),
      message("SHOW_POPUP", {{"title", "<color=red>x</color>"}, {"button_text", {"Go"}}, {"button_methods", {"Application.Quit"}}}),
      message("LEAVE_TABLE", {{"userId", {{"nested", true}}}}),
      message(16, json::object()),
      message("signup", json::object()),
  };
  for (const std::string& text : texts) s.server.command({{"cmd", "push"}, {"event", "MOVE"}, {"text", text}});
  s.server.push({{"en", "USER_TURN_STARTED"}, {"data", {{"currentTurnSI", 1}, {"turnTimer", 30}, {"currentRound", 4},
                                                         {"remainingMove", 2}, {"isNewRound", false}}}});
  // The long texts take a while under the sanitizers on a loaded machine.
  ASSERT_TRUE(s.world.waitFor([&] { return s.table.has("StartUserTurn(1,30,4,2,same)"); }, 0, std::chrono::seconds(90)));

  EXPECT_TRUE(s.world.connection().socketManager.connected());
  EXPECT_EQ(s.server.count("connection"), 1u);
  EXPECT_TRUE(s.world.log.contains("EVENT NAME NOT FOUND IN JSON DATA"));
  EXPECT_TRUE(s.world.log.contains("kept its default"));
  EXPECT_TRUE(s.world.log.contains("the board is not 7 by 7"));
  EXPECT_TRUE(s.world.log.contains("gameBoard 50 is outside 1 to 9"));
  EXPECT_TRUE(s.world.log.contains("no arrowData"));
  EXPECT_TRUE(s.world.log.contains("no star picture 99"));
  EXPECT_TRUE(s.world.log.contains("no button text or method"));
  EXPECT_TRUE(s.world.log.contains("Application.Quit"));
  EXPECT_FALSE(s.world.ended());
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
  // The ragged and short boards never reached the table.
  for (const std::string& call : s.table.calls) {
    if (call.rfind("SetUpGameBoard", 0) == 0) {
      EXPECT_EQ(s.table.lastBoard.size(), 7u);
    }
  }
  // A good message after all of it is handled as usual.
  s.table.clear();
  s.server.push({{"en", "MOVE"}, {"data", moveData("bot-7", 1, true)}});
  ASSERT_TRUE(s.called("RemoveMatchingPieces(bot-7,3,0.5)"));
}

}  // namespace
}  // namespace Swapfire::testing
