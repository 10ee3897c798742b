// tolvi-player playing Call Break against the scripted server, from the sign-up to the host quit:
// the server plays the own seat's timed-out turns, sends the player away after the final board,
// and the player reports its activity result.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"
#include "tolvi/testkit/zip_writer.h"

namespace tolvi::player {
namespace {

namespace fs = std::filesystem;

TEST(CallBreakPlayer, AWholeGameEndsInTheHostQuitAndItsResult) {
  // The player's clock runs ahead of the wall clock, by as much as its frames are short: the server
  // pings often and gives a long ping timeout, so the client's (pingInterval + pingTimeout, counted
  // on its own clock: some 7,000 frames) never runs out between two pings.
  testkit::NodeServer server("call_break/server.js",
                             {"--pace", "fast", "--rounds", "1", "--set", "leaveAfterGame=true,awayAfter=0", "--timer",
                              "pingInterval=300,pingTimeout=120000,turn=100,bidTurn=100,newGame=100"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  nlohmann::json config = testing::sampleConfiguration("callbreak.json", server.port());
  std::ofstream(folder.file("config.json")) << config.dump();

  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--headless", "--virtual-clock", "--data-file", folder.file("config.json"), "--content-dir",
                               std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"), "--seconds",
                               "900"},
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil("\n")) << player.err();
  EXPECT_EQ(player.out(),
            std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);

  // What the server saw: one sign-up of the configured player, the game played to its end.
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  const std::size_t throws = server.countLines(R"("event":"sent","name":"USER_THROW_CARD_SHOW")");
  EXPECT_TRUE(throws > 0 && throws % 52 == 0) << throws << " throws: whole rounds (a tie adds a round)";
  EXPECT_EQ(server.countLines(R"("phase":"ended")"), 1u);
  EXPECT_EQ(server.countLines(R"("name":"LEAVE_TABLE","message")"), 1u);
  EXPECT_EQ(player.err().find("sample-access-token-for-the-local-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
