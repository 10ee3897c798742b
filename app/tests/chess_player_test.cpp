// tolvi-player playing Chess against the scripted server: from the sign-up to the host quit, and
// the result line the player prints.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

constexpr const char* kResult =
    R"({"resultCode":-1,"extras":{"callBackFromUnityToRN":"{'data':'game End.', 'score':'0','isLowInternet':False}"}})"
    "\n";

// The sample configuration pointed at the server, in `folder`; `edit` changes it further.
std::string configuration(const testkit::TempFolder& folder, int port,
                          const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream sample(std::string(TOLVI_SOURCE_DIR) + "/config/chess.json");
  nlohmann::json config = nlohmann::json::parse(sample);
  config["data"]["socketDetails"]["portNumber"] = std::to_string(port);
  if (edit) edit(config);
  std::ofstream(folder.file("config.json")) << config.dump();
  return folder.file("config.json");
}

std::vector<std::string> playerArgs(const testkit::TempFolder& folder, const std::string& config) {
  return {"--headless", "--virtual-clock", "--data-file", config, "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content",
          "--data-dir", folder.file("data"), "--seconds", "900"};
}

TEST(ChessPlayer, TheServersLeaveForTheOwnIdEndsInTheHostQuit) {
  testkit::NodeServer server("chess/server.js", {"--pace", "fast", "--set", "holdOpponent=true", "--timer", "leaveAfterSignUp=200"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player(TOLVI_PLAYER, playerArgs(folder, configuration(folder, server.port())), {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(player.readOutUntil("\n")) << player.err();
  EXPECT_EQ(player.out(), kResult);
  EXPECT_EQ(player.wait(), 0);
  // On the virtual clock the sign-up's guard may run out before the answer is read: every new
  // connection signs up again, until one answer has come.
  EXPECT_GE(server.countLines(R"("event":"request","name":"SIGN_UP")"), 1u);
  EXPECT_GE(server.countLines(R"("name":"LEAVE_TABLE","message")"), 1u);
  EXPECT_EQ(player.err().find("sample-access-token-for-the-chess-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
