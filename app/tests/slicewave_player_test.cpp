// tolvi-player playing Slicewave against the scripted server over WebSocket, driven through the
// control channel: a search that finds no opponent (MATCH_NOT_FOUND) and the match-making screen's
// back button; and a whole match, a fruit cut by raw touches, the winner's result and the result
// screen's way back to the lobby. Each run ends in the host quit, whose result the player reports.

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

// The blade at the height a straight throw from the middle spawn point passes on its way up and
// down (world y 0, screen y 540), swung 0.4 units each side of it every frame so its colliders
// stay on: a fruit thrown meanwhile is cut whatever its launch force.
std::string swing(int frames) {
  std::string batch = "touch 0 began 933 540\n";
  for (int i = 0; i < frames; ++i) batch += std::string("touch 0 moved ") + (i % 2 == 0 ? "987" : "933") + " 540\n";
  return batch + "touch 0 ended 933 540\n";
}

// Writes commands that run frames (input, step) and reads until `answers` of their "ok frame="
// answers are back: the frames have run. Commands that answer at once do not wait for them.
bool runFrames(testing::PlayerChild& player, const std::string& commands, int answers) {
  std::size_t from = player.out().size();
  player.write(commands);
  int seen = 0;
  while (seen < answers) {
    if (!player.readOutLineAfter(from)) return false;
    const std::string& out = player.out();
    for (std::size_t nl = out.find('\n', from); nl != std::string::npos; nl = out.find('\n', from)) {
      if (out.compare(from, 9, "ok frame=") == 0) ++seen;
      from = nl + 1;
    }
  }
  return true;
}

// The answer line of a `state` command, read up to a mark after it.
std::string stateOf(testing::PlayerChild& player, const std::string& path, int round) {
  const std::string mark = "no object StateMark" + std::to_string(round) + "\n";
  const std::size_t from = player.out().size();
  player.write("state " + path + "\nfind StateMark" + std::to_string(round) + "\n");
  if (!player.readOutUntil(mark)) return {};
  return player.out().substr(from);
}

TEST(SlicewavePlayer, AWholeMatchWithTouchesToTheResultAndBackToTheLobby) {
  testkit::NodeServer server("slicewave/server.js",
                             {"--pace", "fast", "--set", "launches=false,botPlays=false,lives=99", "--timer",
                              "pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  // The match ends when the test has cut a fruit.
  server.send(R"({"cmd":"hold","timer":"match"})");
  ASSERT_TRUE(server.waitForLine(R"("ok":true,"cmd":"hold")"));
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("slicewave.json", server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(testing::stepUntilFound(player, "Slicewave/Gameplay", 2000)) << player.out().substr(0, 2000);
  ASSERT_TRUE(server.waitForLine(R"("what":"started")")) << testing::runReport(player, server);
  bool playing = false;
  for (int round = 0; round < 600 && !playing; ++round) {
    ASSERT_TRUE(runFrames(player, "step 10\n", 1)) << testing::runReport(player, server);
    playing = stateOf(player, "Slicewave/Gameplay", 2000 + round).find(R"("activeInHierarchy":true)") != std::string::npos;
  }
  ASSERT_TRUE(playing) << testing::runReport(player, server);
  // Throws from the middle until one is cut (a throw that arrives between two swings falls).
  const std::string cutLine = R"("event":"request","name":"CUT_FRUIT")";
  for (int round = 0; round < 20 && server.countLines(cutLine) == 0; ++round) {
    server.send(R"({"cmd":"push","message":{"EVENT":"RANDOM_FRUITS_SINGLE","data":{"Fruits":[6],"Spawn_point":[2]}}})");
    ASSERT_TRUE(runFrames(player, swing(150) + "step 30\n", 153)) << testing::runReport(player, server);
  }
  ASSERT_TRUE(server.waitForLine(R"("event":"sent","name":"REMOVE_FRUITS")")) << testing::runReport(player, server);
  server.send(R"({"cmd":"fire","timer":"match"})");
  ASSERT_TRUE(server.waitForLine(R"("event":"sent","name":"WINNER")"));
  // The buttons come 6.75 s after the result; the back button is tapped once it shows.
  bool shown = false;
  for (int round = 0; round < 600 && !shown; ++round) {
    ASSERT_TRUE(runFrames(player, "step 30\n", 1)) << testing::runReport(player, server);
    shown = stateOf(player, "Slicewave/Result/BackToLobby", round).find(R"("activeInHierarchy":true)") != std::string::npos;
  }
  ASSERT_TRUE(shown) << testing::runReport(player, server);
  EXPECT_NE(stateOf(player, "Slicewave/Result/Status", 1000).find(R"("sprite":"YouWon")"), std::string::npos);
  player.write("tap Slicewave/Result/BackToLobby\n");
  ASSERT_TRUE(player.readOutUntil("\"resultCode\"")) << testing::runReport(player, server);
  ASSERT_TRUE(player.readOutUntil("}}\n"));
  const std::string& out = player.out();
  const std::size_t at = out.rfind("{\"resultCode\"");
  EXPECT_EQ(out.substr(at, out.find('\n', at) - at + 1), std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("problems")"), 0u);
  EXPECT_EQ(server.countLines(R"("event":"refused")"), 0u);
  EXPECT_EQ(player.err().find("sample-slicewave-token-for-the-local-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
