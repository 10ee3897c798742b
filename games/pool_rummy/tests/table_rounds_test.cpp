// Whole deals of the whole scene against the scripted server, played through the test driver: a
// drop and the switch to a new table in points, a pool played to its final board and played
// again, a deals game to its final board and the board's exit, a split on a pool's board, and the
// server's hostile table fed to the whole table.
#include <gtest/gtest.h>

#include "pool_rummy_all_pop_up_manager.h"
#include "pool_rummy_score_board.h"
#include "pool_rummy_split_pop_up_handler.h"
#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

class RoundScene : public tolvi::testkit::ScriptedScene<TableWorld> {
 public:
  explicit RoundScene(std::vector<std::string> args) : ScriptedScene("pool_rummy/server.js", withPace(std::move(args))) {}

  bool play(const std::function<bool()>& done) { return world.waitFor(done, std::chrono::seconds(30), 1.0 / 60.0); }
  // The own turn with the dealt hand and the decks on the table: the deal and the turn received
  // with the client's clocks standing still, then the deal's flights stepped by hand (free frames
  // while the server is slow would run the heartbeat far ahead of its answers).
  // `deal` counts the deals at the client so far; each starts with the own turn.
  bool ownTurn(std::size_t deal = 1) {
    TableWorld& w = world;
    const bool dealt = w.waitFor([&] {
      return w.log.count("<b>PROVIDED_CARDS</b>") >= deal &&
             w.log.count(R"(On Response : </color> {"en":"USER_TURN_STARTED","data":{"currentTurnUserId":")" +
                         std::string(kUserId) + "\"") >= deal;
    }, std::chrono::seconds(30));
    if (!dealt) return false;
    w.run(3.5);
    return PoolRummy_TableContoller::Inst() != nullptr && !w.centre().closedCardList.empty() && w.gm().isMyturn &&
           w.handCards().size() == 13u && w.shown(w.centre().dropButton.get());
  }
  // The drop button, then yes in its confirmation.
  bool dropByTap() {
    TableWorld& w = world;
    if (!w.tap(w.centre().dropButton->object())) return false;
    w.frame();
    return w.tap(sceneTable().dropGamePopUp.yes->object());
  }

 private:
  // The free frames run the client's clock well ahead of the server's: Engine.IO pings every
  // 200 ms of the server's time keep the client's ping timeout (counted on its clock) from firing.
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    args.insert(args.end(), {"--pace", "fast", "--timer", "pingInterval=200"});
    return args;
  }
};

TEST(PoolRummyRounds, APointsDropOffersTheSwitchAndTheSwitchSeatsAtANewTable) {
  RoundScene s({"--set", "players=3,rummyType=POINT_RUMMY", "--timer", "botMove=200,turnGap=100"});
  TableWorld& w = s.world;
  w.load();
  ASSERT_TRUE(s.ownTurn());
  const std::string firstTable = w.gm().tableUniqueId;
  ASSERT_TRUE(s.dropByTap());
  ASSERT_TRUE(s.waitForCount("request", "DROP_ROUND", 1));
  ASSERT_TRUE(s.play([&] { return w.gm().userState == "DROP_TABLE_ROUND"; }));
  EXPECT_TRUE(w.hand().dropImageOnMyCards);
  ASSERT_TRUE(w.shown(w.centre().switchTableButton.get()));
  // The bots play on without the dropped seat.
  ASSERT_TRUE(s.waitForCount("sent", "DISCARD_CARD", 1));

  ASSERT_TRUE(w.tap(w.centre().switchTableButton->object()));
  ASSERT_TRUE(s.waitForCount("request", "SWITCH_TABLE", 1));
  EXPECT_TRUE(s.events("request", "SWITCH_TABLE")[0]["ack"].get<bool>());
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
  ASSERT_TRUE(s.play([&] { return w.gm().tableUniqueId != firstTable && !w.gm().tableUniqueId.empty(); }));
  // A fresh deal at the new table: the dropped look is gone.
  ASSERT_TRUE(s.ownTurn(2));
  EXPECT_FALSE(w.hand().dropImageOnMyCards);
  EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 2u);
  for (PoolRummy_CardDetailHolder* card : w.handCards()) EXPECT_NE(card->object().name(), "Card");
  EXPECT_EQ(s.count("refused"), 0u);
  for (const json& request : s.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();
}

TEST(PoolRummyRounds, APoolPlayedToItsFinalBoardIsPlayedAgainAtTheSameTable) {
  RoundScene s({"--set", "rummyType=POOL_RUMMY,poolType=30", "--timer", "newGame=2000"});
  TableWorld& w = s.world;
  w.load();
  PoolRummy_ScoreBoard* board = nullptr;
  for (int deal = 1; deal <= 2; ++deal) {
    SCOPED_TRACE(deal);
    // The server's count to the next deal passes with the client's clock standing still (its
    // timers run on game time, which the free frames would run far ahead of the server's).
    if (deal > 1) {
      ASSERT_TRUE(s.waitForCount("sent", "NEW_GAME_START", static_cast<std::size_t>(deal - 1)));
    }
    ASSERT_TRUE(s.ownTurn(static_cast<std::size_t>(deal)));
    ASSERT_TRUE(s.dropByTap());
    ASSERT_TRUE(s.waitForCount("sent", "SCORE_BORAD", static_cast<std::size_t>(deal)));
    board = PoolRummy_ScoreBoard::Inst();
    ASSERT_TRUE(s.play([&] { return board->Showing(); }));
  }
  // The second drop takes the own score to the pool: eliminated, and the bot wins the game.
  ASSERT_EQ(board->scoreboardUserDetailsList.front().look, "ELIMINATED") << s.events("sent", "SCORE_BORAD").back().dump() << " sign-ups " << s.count("request", "SIGN_UP") << " connections " << s.count("connection") << " boards " << s.count("sent", "SCORE_BORAD");
  EXPECT_TRUE(board->scoreBoardDeclarationText->object().activeSelf());
  EXPECT_EQ(board->scoreBoardDeclarationText->text(), "Kabir won the game");
  ASSERT_TRUE(w.shown(board->playAgainButton));
  w.run(0.5);  // the board grows in
  ASSERT_TRUE(w.tap(board->playAgainButton->object()));
  w.frame();
  EXPECT_FALSE(board->Showing());
  EXPECT_TRUE(w.gm().isFromScoreBord);
  EXPECT_EQ(s.count("connection"), 1u) << "play again keeps the connection";
  // The server starts the pool again: a new deal at the same table.
  ASSERT_TRUE(s.waitForCount("sent", "NEW_GAME_START", 2));
  ASSERT_TRUE(s.ownTurn(3));
  EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 3u);
  EXPECT_EQ(s.count("request", "SIGN_UP"), 1u);
  EXPECT_EQ(s.count("refused"), 0u);
}

TEST(PoolRummyRounds, ADealsGameEndsAfterItsDealsAndTheBoardsExitLeavesToTheHost) {
  RoundScene s({"--set", "rummyType=DEALS_RUMMY,dealType=2", "--timer", "newGame=2000"});
  TableWorld& w = s.world;
  w.load();
  PoolRummy_ScoreBoard* board = nullptr;
  for (int deal = 1; deal <= 2; ++deal) {
    SCOPED_TRACE(deal);
    if (deal > 1) {
      ASSERT_TRUE(s.waitForCount("sent", "NEW_GAME_START", static_cast<std::size_t>(deal - 1)));
    }
    ASSERT_TRUE(s.ownTurn(static_cast<std::size_t>(deal)));
    EXPECT_EQ(sceneTable().gameTypeText->text(), "2 - Deal");
    EXPECT_EQ(sceneTable().currentRoundText->text(), "Round-" + std::to_string(deal));
    ASSERT_TRUE(s.dropByTap());
    ASSERT_TRUE(s.waitForCount("sent", "SCORE_BORAD", static_cast<std::size_t>(deal)));
    board = PoolRummy_ScoreBoard::Inst();
    ASSERT_TRUE(s.play([&] { return board->Showing(); }));
    EXPECT_EQ(board->chipsTitle->text(), "GAME SCORE");
    EXPECT_EQ(board->scoreTitle->text(), "DEAL SCORE");
    // The own row: a drop before the first pick costs 20 a deal, the game score adds them up.
    const PoolRummy_ScoreBoard::Row& own = board->scoreboardUserDetailsList.front();
    EXPECT_EQ(own.look, "DROP");
    EXPECT_EQ(own.scoreText->text(), "20");
    EXPECT_EQ(own.chipsAmnt->text(), std::to_string(20 * deal));
    // The first deal's board counts down to the next deal; the last one names the winner.
    EXPECT_EQ(board->footerTextObject->activeSelf(), deal == 1);
    EXPECT_EQ(board->scoreBoardDeclarationText->object().activeSelf(), deal == 2);
  }
  EXPECT_EQ(board->scoreBoardDeclarationText->text(), "Kabir won the game");
  ASSERT_TRUE(w.shown(board->scoreBordExitButton));
  w.run(0.5);  // the board grows in
  ASSERT_TRUE(w.tap(board->scoreBordExitButton->object()));
  ASSERT_TRUE(s.waitForCount("request", "LEAVE_TABLE", 1));
  ASSERT_TRUE(s.play([&] { return w.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 2u);
  EXPECT_EQ(s.count("request", "SIGN_UP"), 1u);
  EXPECT_EQ(s.count("refused"), 0u);
  for (const json& request : s.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();
}

TEST(PoolRummyRounds, ASplitOfferedOnThePoolsBoardIsAskedForAndAnswered) {
  // Meera starts at 95: the own drop and hers put her out, two players are left and the board
  // offers the split (the server's next deal waits far longer than the test).
  RoundScene s({"--set", "rummyType=POOL_RUMMY,poolType=101,players=3,split=true,botDrop=true,startScores=0/0/95",
                "--timer", "newGame=60000,botMove=200,turnGap=100"});
  TableWorld& w = s.world;
  w.load();
  ASSERT_TRUE(s.ownTurn());
  ASSERT_TRUE(s.dropByTap());
  ASSERT_TRUE(s.waitForCount("sent", "SCOREBOARD_TIMER_AND_SPLIT", 1));
  PoolRummy_ScoreBoard& board = *PoolRummy_ScoreBoard::Inst();
  PoolRummy_SplitPopUpHandler& split = *PoolRummy_SplitPopUpHandler::instance();
  ASSERT_TRUE(w.waitFor([&] { return board.Showing() && split.splitButtonOnScoreBoard->object().activeInHierarchy(); }));
  w.run(0.5);  // the board grows in

  ASSERT_TRUE(w.tap(split.splitButtonOnScoreBoard->object()));
  ASSERT_TRUE(s.waitForCount("request", "MANUAL_SPLIT_AMOUNT", 1));
  ASSERT_TRUE(w.waitFor([&] { return split.isManualSplitPopUpOpen; }));
  ASSERT_GE(split.splitPopUpPlayerDetailHolderList.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(split.splitPopUpPlayerDetailHolderList[k].statusText->text(), "Waiting");
    EXPECT_TRUE(split.splitPopUpPlayerDetailHolderList[k].object->activeSelf());
  }
  w.run(0.4);  // the offer scales in
  ASSERT_TRUE(w.tap(split.yesButton->object()));
  ASSERT_TRUE(s.waitForCount("request", "SPLIT_AMOUNT", 1));
  EXPECT_TRUE(s.events("request", "SPLIT_AMOUNT")[0]["data"]["isSplitAmount"].get<bool>());
  ASSERT_TRUE(w.waitFor([&] { return split.isResultSplitPopUpOpen; }));
  EXPECT_FALSE(split.isManualSplitPopUpOpen) << "the result closes the offer";
  ASSERT_GE(split.splitResultPopupPlayerDetailHolderList.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(split.splitResultPopupPlayerDetailHolderList[k].mark, "yes");
  EXPECT_EQ(s.count("refused"), 0u);
  for (const json& request : s.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();
}

TEST(PoolRummyRounds, TheServersHostileTableIsLoggedAndTheWholeTableStillPlays) {
  RoundScene s({});
  TableWorld& w = s.world;
  w.load();
  ASSERT_TRUE(s.ownTurn());
  s.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  const json marker = {{"en", "AFTER_THE_HOSTILE_TABLE"}, {"data", json::object()}};
  s.command({{"cmd", "push"}, {"event", "JOIN_TABLE"}, {"message", marker}});
  // With the client's clocks standing still: free frames while the server streams the table would
  // run the heartbeat far ahead of the server's answers and drop the link.
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("AFTER_THE_HOSTILE_TABLE"); }, std::chrono::seconds(30)));
  w.run(1.0);
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(w.connection().socketState, SocketState::Running);
  for (const char* line : {"ids past the hand's cards are not placed", "the discarded card is in no hand view",
                           "3 buttons asked, 2 shown",
                           "This Type Popup Not Define In this scop none", "ARRANGE_SEATING || 9"}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(w.log.contains(line));
  }
  // The dialog of a method outside the list: its button does nothing but a log line.
  PoolRummy_AllPopUpManager& popups = *PoolRummy_AllPopUpManager::instance();
  w.receive(R"({"en":"SHOW_POP","data":{"isPopup":true,"popupType":"commonPopup","title":"t","message":"m",)"
            R"("buttonCounts":1,"button_text":["Go"],"button_color":["red"],"button_methods":["SocketDestroy"]}})");
  w.frame();
  ASSERT_TRUE(w.tap(popups.serverCommonPopupButtons[0]->object()));
  w.run(0.1);
  EXPECT_EQ(w.connection().socketState, SocketState::Running);

  // The table still plays: a sort lays the server's hand out again, and the own leave quits.
  w.buttons().ClickOnSortButton();
  ASSERT_TRUE(s.waitForCount("sent", "CARDS_IN_SORTS", 1));
  std::vector<std::string> sorted;
  const json answer = s.events("sent", "CARDS_IN_SORTS").back();
  for (const json& g : answer["message"]["data"]["cards"]) {
    for (const json& id : g["group"]) sorted.push_back(id.get<std::string>());
  }
  ASSERT_EQ(sorted.size(), 13u);
  const auto names = [&] {
    std::vector<std::string> out;
    for (PoolRummy_CardDetailHolder* card : w.handCards()) out.push_back(card->object().name());
    return out;
  };
  EXPECT_TRUE(w.waitFor([&] { return names() == sorted; }));
  s.command({{"cmd", "leave"}});
  ASSERT_TRUE(w.waitFor([&] { return w.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
}

}  // namespace
}  // namespace PoolRummy::testing
