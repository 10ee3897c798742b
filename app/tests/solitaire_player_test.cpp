// tolvi-player playing Solitaire against the scripted server: from the sign-up through a short
// match (the deal, the clock, the time-bonus popup) to the result screen, whose exit button,
// tapped through the control channel, ends the run in the host quit and its result line.
#include <gtest/gtest.h>

#include <fstream>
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

TEST(SolitairePlayer, AMatchToTheResultScreensExitEndsInTheHostQuit) {
  testkit::NodeServer server("solitaire/server.js", {"--pace", "fast", "--timer",
                                                     "match=4000,bonusPopup=1000,startCountdown=1000,pingInterval=300"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  std::ifstream sample(std::string(TOLVI_SOURCE_DIR) + "/config/solitaire.json");
  nlohmann::json config = nlohmann::json::parse(sample);
  config["data"]["socketDetails"]["portNumber"] = std::to_string(server.port());
  std::ofstream(folder.file("config.json")) << config.dump();

  // The real clock: the sign-up's guard and the heartbeat count real time against the server's.
  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--control", "-", "--headless", "--data-file", folder.file("config.json"), "--content-dir",
                               std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"), "--seconds",
                               "120"},
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  const std::string exit = "Solitaire/Panels/ScoreBoardPanel/Content/ExitButton";
  bool tapped = false;
  for (int attempt = 0; attempt < 2000 && !tapped; ++attempt) {
    std::size_t at = player.out().size();
    player.write("tap " + exit + "\n");
    ASSERT_TRUE(player.readOutLineAfter(at)) << player.err().substr(0, 4000);
    tapped = player.out().compare(at, 3, "ok ") == 0;
    if (tapped) break;
    at = player.out().size();
    player.write("step 24\n");
    ASSERT_TRUE(player.readOutLineAfter(at)) << player.err().substr(0, 4000);
  }
  ASSERT_TRUE(tapped) << player.out().substr(0, 4000);
  const std::size_t at = player.out().size();
  while (player.out().find("{\"resultCode\"", at) == std::string::npos) {
    ASSERT_TRUE(player.readOutLineAfter(player.out().size())) << player.err().substr(0, 4000);
  }
  ASSERT_TRUE(player.readOutLineAfter(player.out().find("{\"resultCode\"", at)));
  EXPECT_NE(player.out().find(kResult, at), std::string::npos) << player.out();
  EXPECT_EQ(player.wait(), 0);

  // What the server saw: the sign-up, the deal, the clock's end and the score board.
  EXPECT_GE(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"PROVIDED_CARDS")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"GAME_TIME_FINISHED")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"SCORE_BOARD_DISPLAY")"), 1u);
  EXPECT_EQ(player.err().find("sample-access-token-for-the-solitaire-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
