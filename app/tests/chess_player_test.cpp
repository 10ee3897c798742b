// tolvi-player playing Chess against the scripted server: from the sign-up to the host quit, and
// the result line the player prints.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

// The sample configuration pointed at the server, in `folder`; `edit` changes it further.
std::string chessConfiguration(const testkit::TempFolder& folder, int port,
                          const std::function<void(nlohmann::json&)>& edit = {}) {
  nlohmann::json config = testing::sampleConfiguration("chess.json", port);
  if (edit) edit(config);
  std::ofstream(folder.file("config.json")) << config.dump();
  return folder.file("config.json");
}

std::vector<std::string> chessPlayerArgs(const testkit::TempFolder& folder, const std::string& config) {
  return {"--headless", "--virtual-clock", "--data-file", config, "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content",
          "--data-dir", folder.file("data"), "--seconds", "900"};
}

TEST(ChessPlayer, TheServersLeaveForTheOwnIdEndsInTheHostQuit) {
  testkit::NodeServer server("chess/server.js", {"--pace", "fast", "--set", "holdOpponent=true", "--timer", "leaveAfterSignUp=200"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player(TOLVI_PLAYER, chessPlayerArgs(folder, chessConfiguration(folder, server.port())), {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil("\n")) << player.err();
  EXPECT_EQ(player.out(), testing::kGameEndLine);
  EXPECT_EQ(player.wait(), 0);
  // On the virtual clock the sign-up's guard may run out before the answer is read: every new
  // connection signs up again, until one answer has come.
  EXPECT_GE(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
  EXPECT_GE(server.countLines(R"("name":"LEAVE_TABLE","message")"), 1u);
  EXPECT_EQ(player.err().find("sample-access-token-for-the-chess-demo"), std::string::npos);
}

// The server plays the own side's timed-out turns (the demo's bot rule), sends the result and then
// LEAVE_TABLE for the own id. The player runs on the real clock, so that the sign-up's guard and
// the heartbeat count real time against the server's real time.
std::vector<std::string> wholeGameServer() {
  return {"--pace", "fast", "--set", "moves=2,autoPlay=true,leaveAfterGame=true", "--timer",
          "quickTurn=300,startCountdown=1000,pingInterval=300"};
}

std::vector<std::string> realClockArgs(const testkit::TempFolder& folder, const std::string& config) {
  std::vector<std::string> args = chessPlayerArgs(folder, config);
  args.erase(args.begin() + 1);  // --virtual-clock
  args.back() = "100";  // ends before the test's own limit, so a stuck run reports its errors
  return args;
}

void expectWholeGame(const testkit::NodeServer& server, const testing::PlayerChild& player) {
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"WINNING")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"WINRES")"), 1u);
  EXPECT_EQ(server.countLines(R"("name":"LEAVE_TABLE","message")"), 1u);
  EXPECT_EQ(player.err().find("sample-access-token-for-the-chess-demo"), std::string::npos);
}

TEST(ChessPlayer, AWholeGameEndsInTheHostQuitAndItsResult) {
  testkit::NodeServer server("chess/server.js", wholeGameServer());
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player(TOLVI_PLAYER, realClockArgs(folder, chessConfiguration(folder, server.port())), {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil("\n")) << player.err();
  EXPECT_EQ(player.out(), testing::kGameEndLine);
  EXPECT_EQ(player.wait(), 0);
  expectWholeGame(server, player);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"CHECK_MOVE")"), 0u) << "the server played the own turns";
}

// With the lobby's tutorial flag: the tutorial shows and nothing connects until its skip button
// is tapped through the control channel; then the game runs to its result and the host quit.
TEST(ChessPlayer, TheTutorialsSkipStartsTheGameThatEndsInTheHostQuit) {
  testkit::NodeServer server("chess/server.js", wholeGameServer());
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  const std::string config = chessConfiguration(folder, server.port(), [](nlohmann::json& c) { c["data"]["lobbyData"]["IsFTUE"] = true; });
  std::vector<std::string> args = realClockArgs(folder, config);
  args.insert(args.begin(), {"--control", "-"});
  testing::PlayerChild player(TOLVI_PLAYER, args, {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  const std::string skip = "Chess/TutorialLayer/Tutorial/Skip";
  // The driver taps a button's place even while it is hidden, so the tap waits until the tutorial
  // shows: the scene builds it hidden and shows it when the connection would start.
  bool shown = false;
  for (int attempt = 0; attempt < 200 && !shown; ++attempt) {
    std::size_t at = player.out().size();
    player.write("state " + skip + "\n");
    ASSERT_TRUE(player.readOutLineAfter(at)) << player.err();
    shown = player.out().find("\"activeInHierarchy\":true", at) != std::string::npos;
    if (shown) break;
    at = player.out().size();
    player.write("step 24\n");
    ASSERT_TRUE(player.readOutLineAfter(at)) << player.err();
  }
  ASSERT_TRUE(shown) << player.out();
  std::size_t tappedAt = player.out().size();
  player.write("tap " + skip + "\n");
  ASSERT_TRUE(player.readOutLineAfter(tappedAt)) << player.err();
  ASSERT_EQ(player.out().compare(tappedAt, 3, "ok "), 0) << player.out().substr(tappedAt);
  EXPECT_EQ(server.countLines(R"("event":"connection")"), 0u) << "nothing connected during the tutorial";
  const std::size_t at = player.out().size();
  while (player.out().find("{\"resultCode\"", at) == std::string::npos) {
    if (!player.readOutLineAfter(player.out().size())) {
      player.readErrUntil("\x01 the end of the stream");
      FAIL() << "no result; the player's log:\n" << player.err();
    }
  }
  ASSERT_TRUE(player.readOutLineAfter(player.out().find("{\"resultCode\"", at)));
  EXPECT_NE(player.out().find(testing::kGameEndLine, at), std::string::npos) << player.out();
  EXPECT_EQ(player.wait(), 0);
  expectWholeGame(server, player);
}

}  // namespace
}  // namespace tolvi::player
