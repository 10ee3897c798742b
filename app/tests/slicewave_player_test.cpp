// tolvi-player playing Slicewave against the scripted server over WebSocket: the sign-up, a search
// that finds no opponent (MATCH_NOT_FOUND), and the match-making screen's back button, tapped
// through the control channel; the module ends in the host quit, whose result the player reports.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

testing::PlayerChild startPlayer(const testkit::NodeServer& server, testkit::TempFolder& folder) {
  nlohmann::json config = testing::sampleConfiguration("slicewave.json", server.port());
  std::ofstream(folder.file("config.json")) << config.dump();
  return testing::PlayerChild(TOLVI_PLAYER,
                              {"--headless", "--virtual-clock", "--control", "-", "--data-file", folder.file("config.json"),
                               "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir",
                               folder.file("data"), "--seconds", "900"},
                              {"TOLVI_LOG_STDERR=error"});
}

// Taps the button through the control channel until the run ends and its result line is out: a
// tap before the button is shown finds nothing to press. Each round ends with an answer of its own.
bool tapUntilTheResult(testing::PlayerChild& player, const std::string& button, int rounds, int frames = 30) {
  for (int round = 0; round < rounds && player.out().find("resultCode") == std::string::npos; ++round) {
    const std::string marker = "no object Round" + std::to_string(round) + "\n";
    player.write("step " + std::to_string(frames) + "\ntap " + button + "\nfind Round" + std::to_string(round) + "\n");
    if (!player.readOutUntil(marker)) break;
  }
  return player.readOutUntil("}}\n");
}

// Steps until the object is in the scene: the bundle and the scene load on their own time.
bool stepUntilFound(testing::PlayerChild& player, const std::string& path, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    const std::string marker = "Probe" + std::to_string(round) + "\n";
    player.write("step 30\nfind " + path + "\nfind Probe" + std::to_string(round) + "\n");
    if (!player.readOutUntil(marker)) return false;
    if (player.out().find("ok " + path + "\n") != std::string::npos) return true;
  }
  return false;
}

TEST(SlicewavePlayer, AMatchNotFoundAndTheBackButtonEndInTheHostQuitAndItsResult) {
  testkit::NodeServer server("slicewave/server.js", {"--pace", "fast", "--set", "opponent=false,launches=false", "--timer",
                                                   "search=500,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  // The search is held until the client shows its searching screen: the test steps the player's
  // frames, so the server's half second could otherwise end within the set-up's own frames.
  server.send(R"({"cmd":"hold","timer":"search"})");
  ASSERT_TRUE(server.waitForLine(R"("ok":true,"cmd":"hold")"));
  testkit::TempFolder folder;
  testing::PlayerChild player = startPlayer(server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(stepUntilFound(player, "Slicewave/MatchMaking", 2000)) << player.out().substr(0, 2000);
  ASSERT_TRUE(server.waitForLine(R"("name":"WAITING_PLAYER_TIMER")"));
  player.write("step 120\nfind Searching\n");
  ASSERT_TRUE(player.readOutUntil("Searching\n"));
  server.send(R"({"cmd":"fire","timer":"search"})");
  ASSERT_TRUE(server.waitForLine(R"("name":"MATCH_NOT_FOUND")"));
  ASSERT_TRUE(tapUntilTheResult(player, "Slicewave/MatchMaking/Cancel", 600))
      << player.out().substr(player.out().size() > 3000 ? player.out().size() - 3000 : 0) << "\n--- stderr:\n"
      << player.err() << "\n--- server:\n" << [&] {
           std::string text;
           for (const std::string& line : server.lines()) text += line + "\n";
           return text;
         }();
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
