// Rejoining at the end of a deal against the scripted server: inside the others' declare time after
// a bot's valid declaration (the finish card, Declare and the hand to arrange, then the own hand
// declared), and on a pool's board with the split offer, then with its answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pool_rummy_score_board.h"
#include "pool_rummy_split_pop_up_handler.h"
#include "pool_rummy_table_setting.h"
#include "pool_rummy_user_data.h"
#include "rejoin_server_scene.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

TEST(PoolRummyRejoinRoundEnd, InTheDeclareTimeTheRestoredHandCanStillBeDeclared) {
  // Kabir finishes and declares on his first turn; the client and Meera then have 20 s to declare.
  // The board then waits far longer than the test.
  StateScene s("rejoin=true,players=3,botDeclare=1,othersDeclare=true,pauseAt=ROUND_OVER", {"--timer", "declareTime=20000,newGame=60000"});
  ASSERT_TRUE(s.server.started());
  TableWorld& w = s.world;
  w.load();
  ASSERT_TRUE(s.ownTurn());
  ASSERT_TRUE(s.discard());
  ASSERT_TRUE(s.paused());
  const std::string finish = s.events("sent", "FINISH_TIMER_STARTED")[0]["message"]["data"]["finishCard"][0].get<std::string>();

  const json snapshot = s.reconnect();
  ASSERT_EQ(snapshot.value("tableState", ""), "ROUND_OVER");
  ASSERT_TRUE(snapshot.value("isDeclareTimerStart", false));
  EXPECT_EQ(snapshot.value("timer", -1), 20);
  ASSERT_EQ(snapshot["otherPlayerDeclares"].size(), 2u);
  EXPECT_EQ(snapshot["otherPlayerDeclares"][0].value("userId", ""), kUserId);
  w.run(0.5);
  EXPECT_EQ(handNames(w), ids(snapshot["cards"]));
  EXPECT_NE(w.centre().finishCardHolder->findChild(finish), nullptr) << "the winner's finish card";
  EXPECT_TRUE(w.shown(w.centre().declairButton.get()));
  EXPECT_TRUE(w.hand().my13CardHolderCanvasGroup->interactable()) << "the hand may still be arranged";
  EXPECT_TRUE(decksLocked(w));
  EXPECT_FALSE(sceneTable().leaveTableButton->interactable());
  EXPECT_FALSE(sceneTable().loader->activeSelf());
  EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 1u) << "no new deal";

  // The own hand declared: the server tells the table, the client's hand and Declare are done.
  ASSERT_TRUE(w.tap(w.centre().declairButton->object()));
  ASSERT_TRUE(s.waitForCount("request", "DECLARE", 1));
  ASSERT_TRUE(s.waitForCount("sent", "DECLARE", 2));
  ASSERT_TRUE(w.waitFor([&] { return !w.shown(w.centre().declairButton.get()); }, std::chrono::seconds(20), 1.0 / 60.0));
  for (tolvi::core::Object* action : w.centre().allButtonHolder->children()) EXPECT_FALSE(action->activeSelf()) << action->name();
  EXPECT_FALSE(w.hand().my13CardList.empty());
  for (const auto& card : w.hand().my13CardList) EXPECT_FALSE(card->cardCanvasGroup->blocksTouches());
  PoolRummy_UserData* own = PoolRummy_TableSetting::Inst()->playerList.front().get();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->userDropViewText->text(), "DECLARED");

  s.command({{"cmd", "resume"}});
  ASSERT_TRUE(s.waitForCount("sent", "SCORE_BORAD", 1));
  ASSERT_TRUE(w.waitFor([&] { return PoolRummy_ScoreBoard::Inst()->Showing(); }, std::chrono::seconds(20), 1.0 / 60.0));
  s.expectCleanRequests();
}

TEST(PoolRummyRejoinRoundEnd, ThePoolsBoardComesBackWithTheSplitOfferAndThenWithItsAnswers) {
  // Meera starts at 95: the own drop and hers put her out, two are left and the board offers the
  // split; the server's road stands on the board.
  StateScene s("rejoin=true,rummyType=POOL_RUMMY,poolType=101,players=3,split=true,botDrop=true,startScores=0/0/95,"
               "pauseAt=DISPLAY_SCOREBOARD");
  ASSERT_TRUE(s.server.started());
  TableWorld& w = s.world;
  w.load();
  ASSERT_TRUE(s.ownTurn());
  w.run(0.3);
  ASSERT_TRUE(w.tap(w.centre().dropButton->object()));
  w.frame();
  ASSERT_TRUE(w.tap(sceneTable().dropGamePopUp.yes->object()));
  ASSERT_TRUE(s.waitForCount("sent", "SCOREBOARD_TIMER_AND_SPLIT", 1));
  PoolRummy_SplitPopUpHandler& split = *PoolRummy_SplitPopUpHandler::instance();
  ASSERT_TRUE(w.waitFor([&] { return split.splitButtonOnScoreBoard->object().activeInHierarchy(); }, std::chrono::seconds(20), 1.0 / 60.0));
  w.run(0.5);
  ASSERT_TRUE(w.tap(split.splitButtonOnScoreBoard->object()));
  ASSERT_TRUE(s.waitForCount("sent", "MANUAL_SPLIT_AMOUNT", 1));

  const json offer = s.reconnect();
  ASSERT_TRUE(offer.value("isScoreBoard", false));
  ASSERT_TRUE(offer.value("isSplit", false));
  ASSERT_FALSE(offer.value("isResultSplit", true));
  w.run(0.5);
  PoolRummy_SplitPopUpHandler& restored = *PoolRummy_SplitPopUpHandler::instance();
  ASSERT_TRUE(PoolRummy_ScoreBoard::Inst()->Showing());
  EXPECT_TRUE(restored.splitButtonOnScoreBoard->object().activeInHierarchy());
  ASSERT_TRUE(restored.isManualSplitPopUpOpen);
  EXPECT_FALSE(restored.isResultSplitPopUpOpen);
  EXPECT_EQ(restored.splitPopupMessageText->text(), offer["popupData"].value("msg", ""));
  ASSERT_GE(restored.splitPopUpPlayerDetailHolderList.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_TRUE(restored.splitPopUpPlayerDetailHolderList[k].object->activeSelf());
    EXPECT_EQ(restored.splitPopUpPlayerDetailHolderList[k].statusText->text(), "Waiting");
  }
  EXPECT_EQ(restored.splitPopUpTimerText->text(), " Time remaining : <color=yellow>10 seconds </color>");
  EXPECT_FALSE(sceneTable().loader->activeSelf());

  // No to the split, then back again: the result with both answers.
  ASSERT_TRUE(w.tap(restored.noButton->object()));
  ASSERT_TRUE(s.waitForCount("sent", "SPLIT_AMOUNT", 1));
  const json result = s.reconnect(2);
  ASSERT_TRUE(result.value("isResultSplit", false));
  w.run(0.5);
  PoolRummy_SplitPopUpHandler& again = *PoolRummy_SplitPopUpHandler::instance();
  ASSERT_TRUE(again.isResultSplitPopUpOpen);
  EXPECT_FALSE(again.isManualSplitPopUpOpen);
  EXPECT_EQ(again.splitResultPopUpMessageHeaderText->text(), "Split");
  EXPECT_EQ(again.splitResultPopUpTimerText->text(), "10");
  ASSERT_GE(again.splitResultPopupPlayerDetailHolderList.size(), 2u);
  EXPECT_EQ(again.splitResultPopupPlayerDetailHolderList[0].mark, "no");
  EXPECT_EQ(again.splitResultPopupPlayerDetailHolderList[1].mark, "yes");
  EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 1u) << "no new deal";
  s.expectCleanRequests();
}

}  // namespace
}  // namespace PoolRummy::testing
