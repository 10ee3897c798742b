// tolvi-player playing Swapfire against the scripted server: the sign-up, the match-making, the
// versus splash, the countdown and a short match whose own turns end in the server's automatic
// moves, then the winner screen's Home, tapped through the control channel; the module ends in
// the host quit, whose result the player reports.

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
  nlohmann::json config = testing::sampleConfiguration("swapfire.json", server.port());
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

TEST(SwapfirePlayer, AShortMatchsHomeEndsInTheHostQuitAndItsResult) {
  testkit::NodeServer server("swapfire/server.js", {"--pace", "fast", "--set", "rounds=1", "--timer",
                                                    "turn=50,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player = startPlayer(server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(tapUntilTheResult(player, "Swapfire/Winner/Home", 2000))
      << player.out().substr(player.out().size() > 3000 ? player.out().size() - 3000 : 0) << "\n--- stderr:\n"
      << player.err() << "\n--- server:\n" << [&] {
           std::string text;
           for (const std::string& line : server.lines()) text += line + "\n";
           return text;
         }();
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
