// tolvi-player at the online Teen Patti table against the scripted server: the sign-up, the buy-in,
// two hands with three bots (the server plays CHAAL for the own seat when its turn runs out), then
// the server's LEAVED for the own seat and the application quit with its line and exit code; and
// the player's own way out, the exit button and its yes; and a head-to-head battle whose result
// screen's cancel leaves the exit timer to leave and quit. The player runs on the real clock: the link
// monitor counts heartbeats in game time, and a free-running virtual clock sends them faster than a
// real server answers, so the link would be taken for lost before the hands end. The reachability
// probe is pointed at the scripted server's /ping for the run: the scene's own ping URL is outside,
// and a test machine without a route to it would see the internet off and lose the table's link.

#include <gtest/gtest.h>

#include <chrono>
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

// The player's arguments for a run against `server`, its probe answered by the server.
std::vector<std::string> playerArguments(const testkit::TempFolder& folder, const testkit::NodeServer& server, bool control) {
  std::vector<std::string> args = {"--headless", "--data-file", onlineConfiguration(folder, server.port()),
                                   "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content",
                                   "--data-dir", folder.file("data"), "--seconds", "300",
                                   "--scene-setting", "Trivella.pingUrl=" + server.url() + "/ping"};
  if (control) args.insert(args.end(), {"--control", "-"});
  return args;
}

std::string tableLogFile(const testkit::TempFolder& folder) {
  std::ifstream file(folder.file("data") + "/TrivellaLog.text");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Frames until the answer to `line` holds every one of `marks` (at most `rounds` rounds of six
// frames): a loaded machine's frames come late, so a state is waited for, never a span.
bool stepUntilLines(testing::PlayerChild& player, const std::string& line, const std::vector<std::string>& marks, int rounds) {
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
  testing::PlayerChild player(TOLVI_PLAYER, playerArguments(folder, server, false), {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil(R"({"quit":true})")) << player.err().substr(0, 4000);
  EXPECT_EQ(player.wait(), 3);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"winner")"), 2u);
  EXPECT_EQ(server.countLines(R"("problems")"), 0u);
  EXPECT_EQ(player.err().find(kOnlineToken), std::string::npos);
  const std::string log = tableLogFile(folder);
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(log.find(kOnlineToken), std::string::npos);
  EXPECT_EQ(log.find("INTERNET OFF"), std::string::npos);
}

// The server (the first hand held back, or with `settings`) and the player under the test's
// control.
class ControlledTable {
 public:
  explicit ControlledTable(const std::string& settings = "")
      : server("teen_patti_online/server.js", serverArguments(settings)),
        player(TOLVI_PLAYER, playerArguments(folder, server, true), {"TOLVI_LOG_STDERR=error"}) {}

  bool seated() {
    return server.started() && player.started() &&
           server.waitForLine(R"("event":"request","name":"SELECT_AVAILABLE_CHIP")").has_value();
  }
  // The leave's answer quits: the quit line and exit code 3, one LEAVE_LOBBY over the one sign-up.
  void expectLeftAndQuit() {
    ASSERT_TRUE(player.readOutUntil(R"({"quit":true})")) << player.err().substr(0, 4000);
    EXPECT_EQ(player.wait(), 3);
    EXPECT_EQ(server.countLines(R"("event":"request","name":"LEAVE_LOBBY")"), 1u);
    EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
    EXPECT_EQ(server.countLines(R"("problems")"), 0u);
    EXPECT_EQ(player.err().find(kOnlineToken), std::string::npos);
  }

  testkit::NodeServer server;
  testkit::TempFolder folder;
  testing::PlayerChild player;

 private:
  static std::vector<std::string> serverArguments(const std::string& settings) {
    std::vector<std::string> args = {"--pace", "fast", "--timer", "ownTurn=300,pingInterval=300,pingTimeout=120000"};
    if (!settings.empty()) args.insert(args.end(), {"--set", settings});
    return args;
  }
};

// Seated with the first hand held back (the exit is open until the first boot), the exit button's
// popup and its yes send LEAVE_LOBBY; its answer quits the application.
TEST(TeenPattiOnlinePlayer, TheExitButtonAndItsYesLeaveTheTableAndQuit) {
  ControlledTable table;
  testing::PlayerChild& player = table.player;
  ASSERT_TRUE(table.seated()) << player.err().substr(0, 4000);
  const std::string exit = "Trivella/Header/ExitButton";
  ASSERT_TRUE(stepUntilLines(player, "state " + exit, {R"("activeInHierarchy":true)", R"("interactable":true)"}, 2000))
      << player.ask("state " + exit) << "\n" << player.err().substr(0, 4000);
  EXPECT_EQ(player.ask("tap " + exit).rfind("ok ", 0), 0u);
  // The popup is shown by its scale and fades in.
  const std::string yes = "Trivella/Popups/ExitPopup/YesButton";
  ASSERT_TRUE(stepUntilLines(player, "state " + yes, {R"("scale":[1.0,1.0,1.0])", R"("effectiveAlpha":1.0)", R"("interactable":true)"}, 2000))
      << player.ask("state " + yes);
  EXPECT_NE(player.ask("state Trivella/Popups/ExitPopup/Message").find("Do you really want to leave the table?"), std::string::npos);
  EXPECT_EQ(player.ask("tap " + yes).rfind("ok ", 0), 0u);
  table.expectLeftAndQuit();
}

// A head-to-head battle (one bot, one hand the server plays out) ends in its result screen with an
// 8-s countdown: the cancel sends CANCEL_BATTLE and no restart; the exit timer (the countdown's
// full length and ten seconds of real time from the arrival) sends LEAVE_LOBBY over the link the
// probe kept up, and its answer quits.
TEST(TeenPattiOnlinePlayer, AHeadToHeadBattlesResultScreenCancelledLeavesByTheExitTimerAndQuits) {
  ControlledTable table("autoStart=true,autoPlay=true,bots=1,botFolds=0,hands=1,resultAfterGame=true,battleTime=8");
  testing::PlayerChild& player = table.player;
  testkit::NodeServer& server = table.server;
  ASSERT_TRUE(table.seated()) << player.err().substr(0, 4000);
  ASSERT_TRUE(server.waitForLine(R"("event":"sent","name":"RESULT_SCREEN")", std::chrono::seconds(60))) << player.err().substr(0, 4000);
  const auto sent = std::chrono::steady_clock::now();
  EXPECT_EQ(server.countLines(R"("event":"winner")"), 1u);
  const std::string cancel = "Trivella/Popups/ResultScreenPopup/CancelButton";
  ASSERT_TRUE(stepUntilLines(player, "state " + cancel, {R"("scale":[1.0,1.0,1.0])", R"("activeInHierarchy":true)", R"("interactable":true)"}, 2000))
      << player.ask("state " + cancel) << "\n" << player.err().substr(0, 4000);
  EXPECT_EQ(player.ask("tap " + cancel).rfind("ok ", 0), 0u);
  ASSERT_TRUE(server.waitForLine(R"("event":"request","name":"CANCEL_BATTLE")")) << player.err().substr(0, 4000);
  ASSERT_TRUE(server.waitForLine(R"("event":"request","name":"LEAVE_LOBBY")", std::chrono::seconds(90)))
      << player.err().substr(0, 4000) << "\n" << tableLogFile(table.folder).substr(0, 8000);
  // Not before the timer: 18 s of real time from the arrival. The test saw the server's line at
  // about the arrival; two seconds allow for the test waking late, well short of the 8-s countdown.
  EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::seconds(16));
  table.expectLeftAndQuit();
  EXPECT_EQ(server.countLines(R"("event":"request","name":"RESTART_GAME")"), 0u);
  EXPECT_GT(server.countLines(R"("event":"probe")"), 0u);
  const std::string log = tableLogFile(table.folder);
  EXPECT_EQ(log.find("INTERNET OFF"), std::string::npos);
  EXPECT_NE(log.find("CANCEL_BATTLE"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
