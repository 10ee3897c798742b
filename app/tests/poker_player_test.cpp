// tolvi-player playing Poker against the scripted server, from the sign-up through two hands to
// the host quit: nobody taps, so the own turns run out (the server checks or folds them), the
// bots play the hands to their showdowns, the server sends the player away after the second
// hand, and the player reports its activity result.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "player_control.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

TEST(PokerPlayer, TwoHandsEndInTheHostQuitAndItsResult) {
  // On the wall clock: the signal monitor runs on real time, and the server waits out the
  // client's showdown (its human timers) before the next hand.
  testkit::NodeServer server("poker/server.js", {"--pace", "fast", "--set", "players=3,leaveAfterHands=2", "--timer",
                                                 "turn=300"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  nlohmann::json config = testing::sampleConfiguration("poker.json", server.port());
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

  // What the server saw: one sign-up, two hands to their winners, the player sent away.
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"winner")"), 2u);
  EXPECT_EQ(server.countLines(R"("phase":"closed","why":"the client was sent away")"), 1u);

  // Over the whole run, in the player's log and its log file: no access token.
  const std::string token = config["data"].value("accessToken", "");
  player.readErrUntil("\x01 the end of the stream");
  EXPECT_EQ(player.err().find(token), std::string::npos);
  std::ifstream file(folder.file("data") + "/PokerLog.txt");
  std::stringstream saved;
  saved << file.rdbuf();
  // The file is made anew 0.2 s after the scene starts, so the hands are in it.
  EXPECT_NE(saved.str().find("USER_TURN_STARTED"), std::string::npos);
  EXPECT_NE(saved.str().find("WINNER_DECLARE"), std::string::npos);
  EXPECT_EQ(saved.str().find(token), std::string::npos);
}

// The tutorial configuration (what `scripts/play pokertutorial` plays) starts with the tutorial:
// its panel shows and nothing connects; its skip button starts the connection, one sign-up, and
// the hand to the host quit. On the wall clock, as above (the signal monitor runs on real time).
TEST(PokerPlayer, TheTutorialConfigurationStartsWithTheTutorial) {
  testkit::NodeServer server("poker/server.js", {"--pace", "fast", "--set", "players=3,leaveAfterHands=1", "--timer",
                                                 "turn=300"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  std::ofstream(folder.file("config.json")) << testing::sampleConfiguration("poker-tutorial.json", server.port()).dump();
  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--headless", "--control", "-", "--data-file", folder.file("config.json"), "--content-dir",
                               std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"), "--seconds",
                               "120"},
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  // The driver taps a place even where nothing shows: the skip is tapped once it shows.
  const std::string skip = "Poker/FTUEPanel/skipButton";
  bool shown = false;
  for (int round = 0; round < 3000 && !shown; ++round) {
    const std::size_t at = player.out().size();
    player.write("state " + skip + "\nfind Shown" + std::to_string(round) + "\n");
    ASSERT_TRUE(player.readOutUntil("no object Shown" + std::to_string(round) + "\n")) << testing::runReport(player, server);
    shown = player.out().find("\"activeInHierarchy\":true", at) != std::string::npos;
  }
  ASSERT_TRUE(shown) << testing::runReport(player, server);
  EXPECT_EQ(server.countLines(R"("event":"connection")"), 0u) << "nothing connects during the tutorial";
  player.write("tap " + skip + "\n");
  ASSERT_TRUE(player.readOutUntil("\"resultCode\"")) << testing::runReport(player, server);
  EXPECT_EQ(server.countLines(R"("event":"connection")"), 1u) << testing::runReport(player, server);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("phase":"closed","why":"the client was sent away")"), 1u);
  EXPECT_EQ(player.wait(), 0);
}

}  // namespace
}  // namespace tolvi::player
