// tolvi-player playing Ludo against the scripted server: from the sign-up through a whole match
// (the own turns run out, so the server plays on with TURN_MISSED) to the result, the server's
// LEAVE_TABLE for the own seat and the host quit, with the result line the player prints.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

std::string ludoConfiguration(const testkit::TempFolder& folder, int port, const std::string& mode) {
  nlohmann::json config = testing::sampleConfiguration("ludo.json", port);
  config["data"]["lobbyData"]["gameModeName"] = mode;
  std::ofstream(folder.file("config.json")) << config.dump();
  return folder.file("config.json");
}

// The real clock, so that the sign-up delay and the heartbeat count real time against the
// server's.
std::vector<std::string> ludoPlayerArgs(const testkit::TempFolder& folder, const std::string& config) {
  return {"--headless", "--data-file", config, "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content",
          "--data-dir", folder.file("data"), "--seconds", "120"};
}

TEST(LudoPlayer, AWholeMatchEndsInTheHostQuitAndItsResult) {
  for (const char* mode : {"DICE", "NUMBER"}) {
    SCOPED_TRACE(mode);
    testkit::NodeServer server("ludo/server.js", {"--pace", "fast", "--set", "turns=4,leaveAfterGame=true", "--timer",
                                                   "turn=400,mainTimer=60000,pingInterval=300"});
    ASSERT_TRUE(server.started());
    testkit::TempFolder folder;
    testing::PlayerChild player(TOLVI_PLAYER, ludoPlayerArgs(folder, ludoConfiguration(folder, server.port(), mode)),
                                {"TOLVI_LOG_STDERR=error"});
    ASSERT_TRUE(player.started());
    ASSERT_TRUE(player.readOutUntil("\n")) << player.err();
    EXPECT_EQ(player.out(), testing::kGameEndLine);
    EXPECT_EQ(player.wait(), 0);
    EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
    EXPECT_EQ(server.countLines(R"("event":"sent","name":"BATTLE_FINISH")"), 1u);
    EXPECT_GE(server.countLines(R"("event":"sent","name":"TURN_MISSED")"), 1u) << "the own turns ran out";
    EXPECT_EQ(player.err().find("sample-access-token-for-the-local-demo"), std::string::npos);
  }
}

}  // namespace
}  // namespace tolvi::player
