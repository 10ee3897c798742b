// tolvi-player at the online Teen Patti table against the scripted server: the sign-up, the buy-in,
// two hands with three bots (the server plays CHAAL for the own seat when its turn runs out), then
// the server's LEAVED for the own seat and the application quit with its line and exit code; and
// the player's own way out, the exit button and its yes. The player runs on the real clock: the
// link monitor counts heartbeats in game time, and a free-running virtual clock sends them faster
// than a real server answers, so the link would be taken for lost before the hands end.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

constexpr const char* kOnlineToken = "sample-access-token-for-the-teen-patti-demo";

std::string onlineConfiguration(const testkit::TempFolder& folder, int port) {
  const std::string file = folder.file("config.json");
  std::ofstream(file) << testing::sampleConfiguration("teenpattionline.json", port).dump();
  return file;
}

// Frames until the answer to `line` holds every one of `marks` (at most `rounds` rounds of six
// frames): a loaded machine's frames come late, so a state is waited for, never a span.
bool stepUntil(testing::PlayerChild& player, const std::string& line, const std::vector<std::string>& marks, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    const std::string answer = player.ask(line);
    bool all = true;
    for (const std::string& mark : marks) all = all && answer.find(mark) != std::string::npos;
    if (all) return true;
    player.ask("step 6");
  }
  return false;
}

TEST(TeenPattiOnlinePlayer, TwoHandsThenTheServersLeaveQuitsTheApplication) {
  testkit::NodeServer server("teen_patti_online/server.js",
                             {"--pace", "fast", "--set", "autoStart=true", "--set", "autoPlay=true", "--set", "hands=2",
                              "--set", "leaveAfterGame=true", "--timer", "ownTurn=300,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--headless", "--data-file", onlineConfiguration(folder, server.port()),
                               "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"),
                               "--seconds", "300"},
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil(R"({"quit":true})")) << player.err().substr(0, 4000);
  EXPECT_EQ(player.wait(), 3);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"winner")"), 2u);
  EXPECT_EQ(server.countLines(R"("problems")"), 0u);
  EXPECT_EQ(player.err().find(kOnlineToken), std::string::npos);
  std::ifstream file(folder.file("data") + "/TrivellaLog.text");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_FALSE(text.str().empty());
  EXPECT_EQ(text.str().find(kOnlineToken), std::string::npos);
}

// Seated with the first hand held back (the exit is open until the first boot), the exit button's
// popup and its yes send LEAVE_LOBBY; its answer quits the application.
TEST(TeenPattiOnlinePlayer, TheExitButtonAndItsYesLeaveTheTableAndQuit) {
  testkit::NodeServer server("teen_patti_online/server.js", {"--pace", "fast", "--timer", "pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--headless", "--control", "-", "--data-file", onlineConfiguration(folder, server.port()),
                               "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"),
                               "--seconds", "300"},
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(server.waitForLine(R"("event":"request","name":"SELECT_AVAILABLE_CHIP")")) << player.err().substr(0, 4000);
  const std::string exit = "Trivella/Header/ExitButton";
  ASSERT_TRUE(stepUntil(player, "state " + exit, {R"("activeInHierarchy":true)", R"("interactable":true)"}, 2000))
      << player.ask("state " + exit) << "\n" << player.err().substr(0, 4000);
  EXPECT_EQ(player.ask("tap " + exit).rfind("ok ", 0), 0u);
  // The popup is shown by its scale and fades in.
  const std::string yes = "Trivella/Popups/ExitPopup/YesButton";
  ASSERT_TRUE(stepUntil(player, "state " + yes, {R"("scale":[1.0,1.0,1.0])", R"("effectiveAlpha":1.0)", R"("interactable":true)"}, 2000))
      << player.ask("state " + yes);
  EXPECT_NE(player.ask("state Trivella/Popups/ExitPopup/Message").find("Do you really want to leave the table?"), std::string::npos);
  EXPECT_EQ(player.ask("tap " + yes).rfind("ok ", 0), 0u);
  ASSERT_TRUE(player.readOutUntil(R"({"quit":true})")) << player.err().substr(0, 4000);
  EXPECT_EQ(player.wait(), 3);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"LEAVE_LOBBY")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
  EXPECT_EQ(server.countLines(R"("problems")"), 0u);
  EXPECT_EQ(player.err().find(kOnlineToken), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
