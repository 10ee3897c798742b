// tolvi-player playing Tambola against the scripted server, from the sign-up through the waiting
// screen and a whole game of the server's bots to the winner screen and the server's leave, which
// ends in the host quit: the player reports its activity result.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

TEST(TambolaPlayer, AWholeGameEndsInTheHostQuitAndItsResult) {
  // The player's clock runs ahead of the wall clock: the server pings often and the client waits
  // long for a ping, so no wait of the player ends its link.
  testkit::NodeServer server("tambola/server.js", {"--pace", "fast", "--set", "leaveAfterGame=true", "--timer",
                                                   "ball=60,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  nlohmann::json config = testing::sampleConfiguration("tambola.json", server.port());
  std::ofstream(folder.file("config.json")) << config.dump();

  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--headless", "--virtual-clock", "--data-file", folder.file("config.json"), "--content-dir",
                               std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"), "--seconds", "900"},
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil("\n")) << player.err().substr(0, 4000);
  EXPECT_EQ(player.out(),
            std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);

  // What the server saw: one sign-up of the configured player, the waiting, a whole game, the leave.
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
  EXPECT_GE(server.countLines(R"("event":"sent","name":"JOIN_TABLE")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"SELECT_TABLE")"), 1u);
  EXPECT_EQ(server.countLines(R"("phase":"ended")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"WINNING")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"LEAVE_TABLE")"), 1u);
  EXPECT_EQ(player.err().find("sample-tambola-token-for-the-local-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
