// tolvi-player playing Poker against the scripted server, from the sign-up through two hands to
// the host quit: nobody taps, so the own turns run out (the server checks or folds them), the
// bots play the hands to their showdowns, the server sends the player away after the second
// hand, and the player reports its activity result. And a trip to the background at the own
// turn, driven through the control channel, back to the same hand and on to the host quit.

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

bool shown(const std::string& state) { return state.find(R"("activeInHierarchy":true)") != std::string::npos; }

// Steps the player until the fold button of the own turn is shown and can be pressed, with no
// preloader over the table.
bool stepUntilTheOwnTurn(testing::PlayerChild& player, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    const std::string state = player.ask("state Poker/FooterButtons/FoldButton");
    if (shown(state) && state.find(R"("interactable":true)") != std::string::npos &&
        !shown(player.ask("state Poker/Preloader"))) {
      return true;
    }
    if (player.ask("step 6").rfind("ok ", 0) != 0) return false;
  }
  return false;
}

TEST(PokerPlayer, ABackgroundTripAtTheOwnTurnEndsInARejoinAndPlayGoesOnToTheHostQuit) {
  // On the wall clock, as above; the own turns wait for the player, who is sent away after the hand.
  testkit::NodeServer server("poker/server.js", {"--pace", "fast", "--set", "players=3,holdTurns=true,leaveAfterHands=1"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("poker.json", server, folder, false);
  ASSERT_TRUE(player.started());
  const std::string fold = "Poker/FooterButtons/FoldButton";
  ASSERT_TRUE(stepUntilTheOwnTurn(player, 1500)) << testing::runReport(player, server);

  // Away: the game closes its connection; the frames stand, yet the channel still answers.
  ASSERT_EQ(player.ask("background").rfind("ok frame=", 0), 0u) << player.out();
  ASSERT_TRUE(server.waitForLine(R"("event":"disconnect")", std::chrono::seconds(30))) << testing::runReport(player, server);
  EXPECT_EQ(player.ask("tap " + fold), "error in the background: no frames run until foreground");
  ASSERT_EQ(player.ask("foreground").rfind("ok frame=", 0), 0u) << player.out();
  EXPECT_TRUE(shown(player.ask("state Poker/Preloader"))) << "the preloader while the connection comes back";

  // Back: the sign-up from the background is answered with the running hand, which the table
  // rebuilds up to the own turn.
  const auto rejoin = server.waitForLine(R"("event":"rejoin")", std::chrono::seconds(30));
  ASSERT_TRUE(rejoin) << testing::runReport(player, server);
  EXPECT_NE(rejoin->find(R"("tableState":"ROUND_STARTED","currentTurn":2)"), std::string::npos) << *rejoin;
  const auto signUp = server.waitForLine(R"("event":"signup","count":2,)");
  ASSERT_TRUE(signUp);
  EXPECT_NE(signUp->find(R"("fromBack":true)"), std::string::npos) << *signUp;
  EXPECT_EQ(server.countLines(R"("event":"signup")"), 2u);
  ASSERT_TRUE(stepUntilTheOwnTurn(player, 1500)) << testing::runReport(player, server);
  const std::string tableId = player.ask("state Poker/text_TableId");
  EXPECT_NE(tableId.find(R"("shownText":"#)"), std::string::npos) << tableId;

  // Play goes on: the fold is taken, the bots finish the hand, the server sends the player away.
  ASSERT_EQ(player.ask("tap " + fold).rfind("ok frame=", 0), 0u);
  const auto action = server.waitForLine(R"("event":"action")", std::chrono::seconds(30));
  ASSERT_TRUE(action) << testing::runReport(player, server);
  EXPECT_NE(action->find(R"("name":"FOLD")"), std::string::npos) << *action;
  EXPECT_EQ(action->find("refused"), std::string::npos) << *action;
  ASSERT_TRUE(player.readOutUntil("{\"resultCode\"")) << testing::runReport(player, server);
  ASSERT_TRUE(player.readOutUntil("}}\n"));
  const std::string out = player.out();
  EXPECT_EQ(out.substr(out.find("{\"resultCode\"")), std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"winner")"), 1u);
  EXPECT_EQ(server.countLines(R"("phase":"closed","why":"the client was sent away")"), 1u);
  const std::string token = testing::sampleConfiguration("poker.json", server.port())["data"].value("accessToken", "");
  EXPECT_EQ(player.err().find(token), std::string::npos);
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
  // A tap on an object not shown is refused: the skip is tapped once it shows.
  const std::string skip = "Poker/FTUEPanel/skipButton";
  bool skipShown = false;
  for (int round = 0; round < 3000 && !skipShown; ++round) {
    const std::size_t at = player.out().size();
    player.write("state " + skip + "\nfind Shown" + std::to_string(round) + "\n");
    ASSERT_TRUE(player.readOutUntil("no object Shown" + std::to_string(round) + "\n")) << testing::runReport(player, server);
    skipShown = player.out().find("\"activeInHierarchy\":true", at) != std::string::npos;
  }
  ASSERT_TRUE(skipShown) << testing::runReport(player, server);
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
