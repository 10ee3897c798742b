// A whole deal against the scripted server, the own seat played through the test driver: from the
// sign-up to the own turn, a pick by tap, a card dragged onto the finish slot and confirmed, the
// declaration by the Declare button, the server's verdict and its score board, and the own leave
// to the host quit; no access token in any log line or the log file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pool_rummy_custom_log_saver.h"
#include "pool_rummy_score_board.h"
#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

TEST(PoolRummyWholeGame, FromTheSignUpThroughADeclarationToTheHostQuit) {
  tolvi::testkit::ScriptedScene<TableWorld> s("pool_rummy/server.js", {"--pace", "fast", "--timer", "newGame=60000"});
  ASSERT_TRUE(s.server.started());
  TableWorld& w = s.world;
  w.load();
  const auto play = [&](const std::function<bool()>& done) { return w.waitFor(done, std::chrono::seconds(20), 1.0 / 60.0); };
  ASSERT_TRUE(play([&] { return PoolRummy_TableContoller::Inst() != nullptr && !w.centre().closedCardList.empty() && w.gm().isMyturn; }));

  ASSERT_TRUE(w.tap(w.centre().closedCardList.front()->object()));
  ASSERT_TRUE(play([&] { return w.handCards().size() == 14u && w.hand().avilableCards == 14; }));
  w.run(0.8);  // the hand takes touches again

  PoolRummy_CardDetailHolder* finish = w.handCards()[0];
  const std::string id = finish->object().name();
  ASSERT_TRUE(w.driver.drag(finish->object().path(), {960 + 200, 540 + 110}, 12));
  w.run(0.1);
  ASSERT_TRUE(sceneTable().finishGamePopUp.object->activeSelf());
  ASSERT_TRUE(w.tap(sceneTable().finishGamePopUp.yes->object()));
  ASSERT_TRUE(s.waitForCount("request", "FINISH_TIMER_STARTED", 1));
  EXPECT_EQ(s.events("request", "FINISH_TIMER_STARTED")[0]["data"]["finishCard"], json::array({id}));
  ASSERT_TRUE(play([&] { return w.shown(w.centre().declairButton.get()); }));
  EXPECT_EQ(w.handCards().size(), 13u);
  EXPECT_EQ(w.centre().finishCardHolder->findChild(id) != nullptr, true);

  ASSERT_TRUE(w.tap(w.centre().declairButton->object()));
  ASSERT_TRUE(s.waitForCount("request", "DECLARE", 1));
  ASSERT_TRUE(play([&] { return PoolRummy_ScoreBoard::Inst()->Showing(); }));
  const json declare = s.events("sent", "DECLARE")[0]["message"];
  const bool valid = declare["data"]["isValidDeclared"].get<bool>();
  PoolRummy_ScoreBoard& board = *PoolRummy_ScoreBoard::Inst();
  EXPECT_EQ(board.scoreboardUserDetailsList[0].look, valid ? "WON" : "INVALID");
  EXPECT_EQ(board.scoreboardUserDetailsList[0].userName->text(), "Asha");
  EXPECT_TRUE(w.handCards().empty()) << "the board of the current deal cleared the table";

  auto* saver = w.engine.findComponent<PoolRummy_CustomLogSaver>(true);
  ASSERT_NE(saver, nullptr);
  const std::string logFile = saver->filename;
  s.command({{"cmd", "leave"}});
  ASSERT_TRUE(play([&] { return w.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(s.count("refused"), 0u);
  for (const json& request : s.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();

  EXPECT_TRUE(w.log.clean(kAccessToken));
  std::ifstream file(logFile);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("DECLARE"), std::string::npos);
  EXPECT_EQ(text.str().find(kAccessToken), std::string::npos);
}

}  // namespace
}  // namespace PoolRummy::testing
