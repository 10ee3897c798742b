// tolvi-player playing Snakes and Ladders against the scripted server, from the sign-up to the host
// quit: the server plays the own seat's turns when they run out; once with the server sending the
// player away after the result, once with the tutorial skipped and the result screen left through
// the test driver's channel.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

constexpr const char* kSnakesToken = "sample-access-token-for-the-local-demo";

std::string snakesConfiguration(const testkit::TempFolder& folder, int port, bool tutorial) {
  nlohmann::json config = testing::sampleConfiguration("snakesladders.json", port);
  config["data"]["lobbyData"]["IsFTUE"] = tutorial;
  const std::string file = folder.file("config.json");
  std::ofstream(file) << config.dump();
  return file;
}

// The player's virtual clock runs ahead of the wall clock: a long ping timeout, so that the client's
// (pingInterval + pingTimeout, counted on its own clock) never runs out between two pings.
std::vector<std::string> snakesServerArgs(std::vector<std::string> more) {
  std::vector<std::string> args = {"--pace", "fast", "--moves", "3", "--players", "2", "--set", "autoPlay=true",
                                   "--timer", "turn=300,stepTime=40,pingInterval=300,pingTimeout=120000,newGame=200"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> snakesPlayerArgs(const testkit::TempFolder& folder, const std::string& config, bool control) {
  std::vector<std::string> args = {"--headless", "--virtual-clock", "--data-file", config, "--content-dir",
                                   std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"), "--seconds", "300"};
  if (control) args.insert(args.end(), {"--control", "-"});
  return args;
}

TEST(SnakesLaddersPlayer, AWholeGameEndsInTheHostQuitAndItsResult) {
  testkit::NodeServer server("snakes_ladders/server.js", snakesServerArgs({"--set", "leaveAfterGame=true"}));
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player(TOLVI_PLAYER, snakesPlayerArgs(folder, snakesConfiguration(folder, server.port(), false), false),
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil("\n")) << player.err();
  EXPECT_EQ(player.out(), std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("phase":"ended")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"WIN_CONFIRMATION")"), 1u);
  EXPECT_EQ(server.countLines(R"("problems")"), 0u);
  EXPECT_EQ(player.err().find(kSnakesToken), std::string::npos);
  std::ifstream file(folder.file("data") + "/SnakesAndLaddersLog.txt");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("ReceiveData || WINNER_DECLARE"), std::string::npos);
  EXPECT_EQ(text.str().find(kSnakesToken), std::string::npos);
}

// Asks until `check` holds of the answer, or gives up after `tries`.
bool until(testing::PlayerChild& player, const std::string& line, const std::function<bool(const std::string&)>& check,
           int tries = 3000) {
  for (int i = 0; i < tries; ++i) {
    if (check(player.ask(line))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST(SnakesLaddersPlayer, TheTutorialSkippedThroughTheDriverThenTheGameToItsResult) {
  testkit::NodeServer server("snakes_ladders/server.js", snakesServerArgs({}));
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player(TOLVI_PLAYER, snakesPlayerArgs(folder, snakesConfiguration(folder, server.port(), true), true),
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  const std::string skip = "DUZ/FTUEScreen/Pages/SkipButton";
  ASSERT_TRUE(until(player, "find " + skip, [](const std::string& a) { return a.rfind("ok", 0) == 0; })) << player.err();
  ASSERT_TRUE(server.waitForLine(R"("event":"connection")")) << "the connection opens during the tutorial";
  EXPECT_EQ(server.countLines(R"("name":"SIGNUP")"), 0u);
  EXPECT_EQ(player.ask("tap " + skip).rfind("ok", 0), 0u);
  ASSERT_TRUE(server.waitForLine(R"("event":"request","name":"SIGNUP")"));
  ASSERT_TRUE(until(player, "state DUZ/WinnerScreen", [](const std::string& a) { return a.find(R"("activeSelf":true)") != std::string::npos; }))
      << player.err();
  EXPECT_EQ(player.ask("tap DUZ/WinnerScreen/ExitButton").rfind("ok", 0), 0u);
  ASSERT_TRUE(player.readOutUntil("resultCode")) << player.err();
  EXPECT_NE(player.out().find(std::string(testing::kGameEndResult) + "\n"), std::string::npos);
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"LEAVE_TABLE")"), 1u);
}

}  // namespace
}  // namespace tolvi::player
