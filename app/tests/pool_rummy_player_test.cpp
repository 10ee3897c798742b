// tolvi-player at the Pool Rummy table against the scripted server, through a whole points deal
// to the host quit: nobody taps, so the server plays the own turns when they run out, a bot
// declares and wins, the score board shows and the server takes the player off the table; the
// player reports its result and exits. Also a link dropped on the own first turn: the player
// rejoins the running table and plays on to the same end.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

// The player headless on the configuration in `folder`, its data beside it.
testing::PlayerChild headlessPlayer(testkit::TempFolder& folder) {
  return testing::PlayerChild(TOLVI_PLAYER,
                              {"--headless", "--data-file", folder.file("config.json"), "--content-dir",
                               std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"), "--seconds",
                               "120"},
                              {"TOLVI_LOG_STDERR=warning"});
}

// The host quit after the deal: the result line of a finished game and exit code 0.
void expectTheDealsEnd(testing::PlayerChild& player) {
  ASSERT_TRUE(player.readOutUntil("\n")) << player.err();
  const nlohmann::json result = nlohmann::json::parse(player.out(), nullptr, false);
  ASSERT_TRUE(result.is_object()) << player.out();
  EXPECT_EQ(result.value("resultCode", 0), -1) << player.out();
  EXPECT_EQ(player.wait(), 0);
}

std::string logFile(testkit::TempFolder& folder) {
  std::ifstream file(folder.file("data") + "/PoolRummyLog.text");
  std::stringstream saved;
  saved << file.rdbuf();
  return saved.str();
}

TEST(PoolRummyPlayer, AWholeDealEndsInTheHostQuitAndItsResult) {
  // On the wall clock: the heartbeat runs on real time.
  testkit::NodeServer server("pool_rummy/server.js", {"--pace", "fast", "--timer", "ownTurn=3000,botMove=300,turnGap=100,scoreGap=1500",
                                                      "--set", "botDeclare=2,leaveAfterGame=true"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  nlohmann::json config = testing::sampleConfiguration("poolrummy.json", server.port());
  std::ofstream(folder.file("config.json")) << config.dump();

  testing::PlayerChild player = headlessPlayer(folder);
  ASSERT_TRUE(player.started());
  ASSERT_NO_FATAL_FAILURE(expectTheDealsEnd(player));

  // What the server saw: one sign-up, one deal played round to a bot's win and its score board,
  // the player taken off the table.
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"PROVIDED_CARDS")"), 1u);
  EXPECT_GE(server.countLines(R"("event":"sent","name":"USER_TURN_STARTED")"), 4u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"DECLARE")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"SCORE_BORAD")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"LEAVE_TABLE")"), 1u);

  // Over the whole run, in the player's log and its log file: no access token, no heartbeat.
  const std::string token = config["data"].value("accessToken", "");
  player.readErrUntil("\x01 the end of the stream");
  EXPECT_EQ(player.err().find(token), std::string::npos);
  const std::string saved = logFile(folder);
  EXPECT_NE(saved.find("SendAckEventData || SIGN_UP"), std::string::npos);
  EXPECT_NE(saved.find("LEAVE_TABLE"), std::string::npos);
  EXPECT_NE(saved.find("SCORE_BORAD"), std::string::npos);
  EXPECT_EQ(saved.find(token), std::string::npos);
  EXPECT_EQ(saved.find("HEART_BEAT"), std::string::npos);
}

TEST(PoolRummyPlayer, ALinkDroppedMidTurnRejoinsTheTableAndTheDealEndsInTheHostQuit) {
  testkit::NodeServer server("pool_rummy/server.js", {"--pace", "fast", "--timer", "ownTurn=3000,botMove=300,turnGap=100,scoreGap=1500",
                                                      "--set", "botDeclare=2,leaveAfterGame=true,rejoin=true"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  nlohmann::json config = testing::sampleConfiguration("poolrummy.json", server.port());
  std::ofstream(folder.file("config.json")) << config.dump();

  testing::PlayerChild player = headlessPlayer(folder);
  ASSERT_TRUE(player.started());
  // The own first turn: the link drops; the player comes back by itself and rejoins the table.
  ASSERT_TRUE(server.waitForLine(R"("event":"sent","name":"USER_TURN_STARTED")", std::chrono::seconds(60)));
  server.send(R"({"cmd":"drop"})");
  ASSERT_TRUE(server.waitForLine(R"("event":"sent","name":"REJOIN_TABLE")", std::chrono::seconds(60))) << player.err();
  ASSERT_NO_FATAL_FAILURE(expectTheDealsEnd(player));

  // Two sign-ups, one deal: the rejoined table played on to the bot's win and the board.
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGN_UP")"), 2u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"REJOIN_TABLE")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"PROVIDED_CARDS")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"DECLARE")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"SCORE_BORAD")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"LEAVE_TABLE")"), 1u);
  const std::string token = config["data"].value("accessToken", "");
  player.readErrUntil("\x01 the end of the stream");
  EXPECT_EQ(player.err().find(token), std::string::npos);
  const std::string saved = logFile(folder);
  EXPECT_NE(saved.find("REJOIN_TABLE"), std::string::npos);
  EXPECT_EQ(saved.find(token), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
