// tolvi-player playing Bingo against the scripted server: the sign-up answered by a server popup
// whose one button names ExitBtnClick, a whole match to the winner screen's exit, and a match with
// two powers used and a rejoin after a dropped link; each button
// is tapped through the control channel and the module ends in the host quit, whose result the
// player reports.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "player_control.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

// tolvi-player on the sample configuration pointed at the server.
TEST(BingoPlayer, AServerPopupsExitButtonEndsInTheHostQuitAndItsResult) {
  testkit::NodeServer server("bingo/server.js", {"--pace", "fast", "--signup", "refuse", "--timer",
                                                 "pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("bingo.json", server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(testing::tapUntilTheResult(player, "Bingo/ServerPopup/Content/Button0", 300)) << player.out().substr(0, 2000);
  const std::string out = player.out();
  const std::string result = out.substr(out.find("{\"resultCode\""));
  EXPECT_EQ(result,
            std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"SHOW_POPUP")"), 1u);
  EXPECT_EQ(player.err().find("sample-bingo-token-for-the-local-demo"), std::string::npos);
}

TEST(BingoPlayer, AWholeMatchEndsOnTheWinnerScreensExitInTheHostQuit) {
  testkit::NodeServer server("bingo/server.js", {"--pace", "fast", "--set", "balls=4", "--timer",
                                                 "ball=400,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("bingo.json", server, folder);
  ASSERT_TRUE(player.started());
  // Few frames a round: the client's clock stays near the server's, so the sign-up's 4-s guard
  // never sends a second sign-up (which would start a new table) before the answer comes.
  ASSERT_TRUE(testing::tapUntilTheResult(player, "Bingo/Winner/Exit", 6000, 3)) << player.out().substr(0, 2000);
  const std::string out = player.out();
  EXPECT_NE(out.find(R"({"resultCode":-1,)"), std::string::npos) << out.substr(0, 2000);
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"WINNER_DECLARE")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"WIN_CONFIRMATION")"), 1u);
  EXPECT_EQ(server.countLines(R"("name":"SEND_BALL")"), 4u);
  EXPECT_EQ(player.err().find("sample-bingo-token-for-the-local-demo"), std::string::npos);
}

// Steps a few frames a round (tapping `button` when given) until the server has printed a line
// with `fragment`; false when the rounds run out.
bool stepUntilSeen(testing::PlayerChild& player, const testkit::NodeServer& server, std::string_view fragment, const std::string& button,
               int rounds) {
  static int marker = 0;
  for (int round = 0; round < rounds; ++round) {
    if (server.countLines(fragment) > 0) return true;
    const std::string name = "Step" + std::to_string(++marker);
    player.write("step 3\n" + (button.empty() ? std::string() : "tap " + button + "\n") + "find " + name + "\n");
    if (!player.readOutUntil("no object " + name + "\n")) return false;
  }
  return server.countLines(fragment) > 0;
}

// A power granted as a full bar does: held at the server, its icon sent in a daub's answer.
void grant(testkit::NodeServer& server, const std::string& power) {
  server.send(R"({"cmd":"grant","power":")" + power + R"("})");
  server.send(R"({"cmd":"push","message":{"en":"SELECT_BALL","data":{"seatIndex":0,"selectedBall":0,"addScore":-1,)"
              R"("isSuperPower":true,"isFillBarFull":true,"typeOfSuperPower":")" + power + R"(","superPowerFillBar":0}}})");
}

TEST(BingoPlayer, AMatchWithTwoPowersUsedAndARejoinEndsOnTheWinnerScreensExit) {
  testkit::NodeServer server("bingo/server.js", {"--pace", "fast", "--set", "balls=4", "--timer",
                                                 "ball=400,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  server.send(R"({"cmd":"hold","timer":"ball"})");
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("bingo.json", server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(stepUntilSeen(player, server, R"("event":"sent","name":"SEND_BALL")", {}, 4000)) << player.out().substr(0, 2000);

  // The extra time, then the free daub on the first cell.
  grant(server, "ExtraTime");
  ASSERT_TRUE(stepUntilSeen(player, server, R"("event":"sent","name":"EXTRA_TIME")", "Bingo/Footer/Powers/ExtraTime", 400));
  grant(server, "FreeDaub");
  ASSERT_TRUE(stepUntilSeen(player, server, R"("event":"sent","name":"FREE_DAUB")", "Bingo/Footer/Powers/FreeDaub", 400));
  ASSERT_TRUE(stepUntilSeen(player, server, R"("event":"sent","name":"SELECT_FREE_DAUB")", "Bingo/GamePlay/Board/Cell0", 400));

  // The link dropped: the player comes back to the open match through the snapshot.
  server.send(R"({"cmd":"drop"})");
  ASSERT_TRUE(stepUntilSeen(player, server, R"("event":"sent","name":"REJOIN")", {}, 2000));
  server.send(R"({"cmd":"release","timer":"ball"})");
  ASSERT_TRUE(testing::tapUntilTheResult(player, "Bingo/Winner/Exit", 6000, 3)) << player.out().substr(0, 2000);
  EXPECT_NE(player.out().find(R"({"resultCode":-1,)"), std::string::npos);
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"WINNER_DECLARE")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"table","what":"created")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"GAME_START")"), 1u);
  EXPECT_EQ(player.err().find("sample-bingo-token-for-the-local-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
