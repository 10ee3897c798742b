// tolvi-player playing Slicewave against the scripted server over WebSocket: the sign-up, a search
// that finds no opponent (MATCH_NOT_FOUND), and the match-making screen's back button, tapped
// through the control channel; the module ends in the host quit, whose result the player reports.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "player_control.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

TEST(SlicewavePlayer, AMatchNotFoundAndTheBackButtonEndInTheHostQuitAndItsResult) {
  testkit::NodeServer server("slicewave/server.js", {"--pace", "fast", "--set", "opponent=false,launches=false", "--timer",
                                                   "search=500,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  // The search is held until the client shows its searching screen: the test steps the player's
  // frames, so the server's half second could otherwise end within the set-up's own frames.
  server.send(R"({"cmd":"hold","timer":"search"})");
  ASSERT_TRUE(server.waitForLine(R"("ok":true,"cmd":"hold")"));
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("slicewave.json", server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(testing::stepUntilFound(player, "Slicewave/MatchMaking", 2000)) << player.out().substr(0, 2000);
  ASSERT_TRUE(server.waitForLine(R"("name":"WAITING_PLAYER_TIMER")"));
  player.write("step 120\nfind Searching\n");
  ASSERT_TRUE(player.readOutUntil("Searching\n"));
  server.send(R"({"cmd":"fire","timer":"search"})");
  ASSERT_TRUE(server.waitForLine(R"("name":"MATCH_NOT_FOUND")"));
  ASSERT_TRUE(testing::tapUntilTheResult(player, "Slicewave/MatchMaking/Cancel", 600))
      << testing::runReport(player, server);
  const std::string out = player.out();
  const std::string result = out.substr(out.find("{\"resultCode\""));
  EXPECT_EQ(result,
            std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"MATCH_NOT_FOUND")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"LEAVE_TABLE_RESPONSE")"), 0u);
  EXPECT_NE(server.countLines(R"("transport":"websocket")"), 0u);
  EXPECT_EQ(player.err().find("sample-slicewave-token-for-the-local-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
