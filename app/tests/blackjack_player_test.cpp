// tolvi-player playing Blackjack against the scripted server, from the sign-up to the host quit:
// the own card choice and turns run out (the server shows the second card and stands), the server
// sends the player away after the result, and the player reports its activity result.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

TEST(BlackjackPlayer, AWholeGameEndsInTheHostQuitAndItsResult) {
  // On the wall clock: the game's heartbeat runs on real time, which a virtual clock racing
  // ahead of the server would count as missed replies.
  testkit::NodeServer server("blackjack/server.js", {"--pace", "fast", "--set", "leaveAfterGame=true", "--timer",
                                                     "cardSelection=300,turn=300,newGame=1500"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  nlohmann::json config = testing::sampleConfiguration("blackjack.json", server.port());
  std::ofstream(folder.file("config.json")) << config.dump();

  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--headless", "--data-file", folder.file("config.json"), "--content-dir",
                               std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"), "--seconds",
                               "120"},
                              {"TOLVI_LOG_STDERR=warning"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil("\n")) << player.err();
  EXPECT_EQ(player.out(),
            std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);

  // What the server saw: one sign-up of the configured player, one game to its result, the player
  // sent away.
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"WINNING")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"LEAVE_TABLE")"), 1u);

  // Over the whole run, in the player's log and its log file: no access token, no heartbeat.
  const std::string token = config["data"].value("accessToken", "");
  player.readErrUntil("\x01 the end of the stream");
  EXPECT_EQ(player.err().find(token), std::string::npos);
  std::ifstream file(folder.file("data") + "/BlackjackLogs.text");
  std::stringstream saved;
  saved << file.rdbuf();
  EXPECT_NE(saved.str().find("SocketConnection || SendDataToSocket || SIGNUP"), std::string::npos);
  EXPECT_NE(saved.str().find("SocketEventReceiver || EventName =====> <color=green>WINNING</color>"), std::string::npos);
  EXPECT_EQ(saved.str().find(token), std::string::npos);
  EXPECT_EQ(saved.str().find("HEART_BEAT"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
