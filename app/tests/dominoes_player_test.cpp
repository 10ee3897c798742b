// tolvi-player playing Dominoes against the scripted server: a server popup whose OK quits, pressed
// through the control channel, ends in the host quit and its result line.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

const std::string kResult = std::string(testing::kGameEndResult) + "\n";
constexpr const char* kToken = "sample-access-token-for-the-dominoes-demo";

std::string configuration(const testkit::TempFolder& folder, int port) {
  nlohmann::json config = testing::sampleConfiguration("dominoes.json", port);
  std::ofstream(folder.file("config.json")) << config.dump();
  return folder.file("config.json");
}

TEST(DominoesPlayer, TheServersQuitPopupsOkEndsInTheHostQuit) {
  testkit::NodeServer server("dominoes/server.js", {"--pace", "fast", "--set", "opponent=never", "--timer", "popupAfterSignUp=200"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  // The real clock: the sign-up's answer time counts real time against the server's.
  const std::vector<std::string> args = {"--control", "-", "--headless", "--data-file", configuration(folder, server.port()),
                                         "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir",
                                         folder.file("data"), "--seconds", "60"};
  testing::PlayerChild player(TOLVI_PLAYER, args, {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  // The popup's OK exists from the scene's start; it is tapped once the popup shows.
  const std::string ok = "Dominoes/Popups/CommonPopup/OK";
  bool shown = false;
  for (int attempt = 0; attempt < 600 && !shown; ++attempt) {
    std::size_t at = player.out().size();
    player.write("state " + ok + "\n");
    ASSERT_TRUE(player.readOutLineAfter(at)) << player.err();
    shown = player.out().find("\"activeInHierarchy\":true", at) != std::string::npos;
    if (shown) break;
    at = player.out().size();
    player.write("step 6\n");
    ASSERT_TRUE(player.readOutLineAfter(at)) << player.err();
  }
  ASSERT_TRUE(shown) << player.out();
  const std::size_t at = player.out().size();
  player.write("tap " + ok + "\n");
  ASSERT_TRUE(player.readOutLineAfter(at)) << player.err();
  while (player.out().find("{\"resultCode\"") == std::string::npos) {
    ASSERT_TRUE(player.readOutLineAfter(player.out().size())) << player.err();
  }
  EXPECT_NE(player.out().find(kResult), std::string::npos) << player.out();
  player.closeInput();
  EXPECT_EQ(player.wait(), 0);
  EXPECT_GE(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(player.err().find(kToken), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
