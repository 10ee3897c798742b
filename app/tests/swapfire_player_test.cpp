// tolvi-player playing Swapfire against the scripted server: the sign-up, the match-making, the
// versus splash, the countdown and a short match whose own turns end in the server's automatic
// moves, then the winner screen's Home, tapped through the control channel; the module ends in
// the host quit, whose result the player reports.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "player_control.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

TEST(SwapfirePlayer, AShortMatchsHomeEndsInTheHostQuitAndItsResult) {
  testkit::NodeServer server("swapfire/server.js", {"--pace", "fast", "--set", "rounds=1", "--timer",
                                                    "turn=50,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("swapfire.json", server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(testing::tapUntilTheResult(player, "Swapfire/Winner/Home", 2000))
      << testing::runReport(player, server);
  const std::string out = player.out();
  const std::string result = out.substr(out.find("{\"resultCode\""));
  EXPECT_EQ(result, std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);
  EXPECT_GE(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"WINNER_DECLARE")"), 1u);
  EXPECT_EQ(player.err().find("sample-swapfire-token-for-the-local-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
