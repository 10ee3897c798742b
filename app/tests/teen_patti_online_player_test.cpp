// tolvi-player at the online Teen Patti table against the scripted server: the sign-up, the buy-in,
// two hands with three bots (the server plays CHAAL for the own seat when its turn runs out), then
// the server's LEAVED for the own seat and the application quit with its line and exit code. The
// player runs on the real clock: the link monitor counts heartbeats in game time, and a
// free-running virtual clock sends them faster than a real server answers, so the link would be
// taken for lost before the hands end.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

constexpr const char* kToken = "sample-access-token-for-the-teen-patti-demo";

std::string configuration(const testkit::TempFolder& folder, int port) {
  const std::string file = folder.file("config.json");
  std::ofstream(file) << testing::sampleConfiguration("teenpattionline.json", port).dump();
  return file;
}

TEST(TeenPattiOnlinePlayer, TwoHandsThenTheServersLeaveQuitsTheApplication) {
  testkit::NodeServer server("teen_patti_online/server.js",
                             {"--pace", "fast", "--set", "autoStart=true", "--set", "autoPlay=true", "--set", "hands=2",
                              "--set", "leaveAfterGame=true", "--timer", "ownTurn=300,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--headless", "--data-file", configuration(folder, server.port()),
                               "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"),
                               "--seconds", "300"},
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil(R"({"quit":true})")) << player.err().substr(0, 4000);
  EXPECT_EQ(player.wait(), 3);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"winner")"), 2u);
  EXPECT_EQ(server.countLines(R"("problems")"), 0u);
  EXPECT_EQ(player.err().find(kToken), std::string::npos);
  std::ifstream file(folder.file("data") + "/TrivellaLog.text");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_FALSE(text.str().empty());
  EXPECT_EQ(text.str().find(kToken), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
