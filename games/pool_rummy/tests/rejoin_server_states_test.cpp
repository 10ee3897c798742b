// Rejoining a real table that the scripted server played on unseen: the link drops at the waiting
// table, the server's road runs to a state and stands there, the client reconnects and restores the
// live snapshot of that state, and the table plays on; a background trip and a watchdog rebuild
// mid-turn; a watching seat's snapshot. Then the server's bad snapshots over the wire: logged, the
// connection kept, a true snapshot after them restores the table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pool_rummy_all_pop_up_manager.h"
#include "pool_rummy_score_board.h"
#include "pool_rummy_table_setting.h"
#include "pool_rummy_user_data.h"
#include "rejoin_server_scene.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

TEST(PoolRummyRejoinStates, EachStateTheServerPlayedToUnseenIsRestoredAndPlaysOn) {
  struct Case {
    std::string state;
    PoolRummyCustom_TableState restored;  // the play states only; a waiting table keeps None
    bool dealt;
    bool roundTimer;  // the round timer restarted from the snapshot
  };
  const std::vector<Case> cases = {
      {"ROUND_TIMER_STARTED", PoolRummyCustom_TableState::None, false, true},
      {"LOCK_IN_PERIOD", PoolRummyCustom_TableState::None, false, true},
      {"COLLECTING_BOOT_VALUE", PoolRummyCustom_TableState::None, false, false},
      {"TOSS_CARDS", PoolRummyCustom_TableState::None, false, false},
      {"PROVIDED_CARDS", PoolRummyCustom_TableState::PROVIDED_CARDS, true, false},
      {"TURN_STARTED", PoolRummyCustom_TableState::TURN_STARTED, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    StateScene s("rejoin=true,holdStart=true,pauseAt=" + c.state);
    ASSERT_TRUE(s.server.started());
    TableWorld& w = s.world;
    const json snapshot = s.rejoinAfterStart();
    ASSERT_EQ(snapshot.value("tableState", ""), c.state);
    const std::string table = snapshot.value("tableId", "");
    EXPECT_EQ(w.gm().poolTableState, c.restored);
    // The link dropped before the road began, so a round timer line is the restore's.
    EXPECT_EQ(w.log.contains("StartRTSTimer || " + std::to_string(snapshot.value("timer", 0))), c.roundTimer);
    EXPECT_EQ(w.gm().tableUniqueId, table);
    w.run(0.5);
    EXPECT_FALSE(sceneTable().loader->activeSelf()) << "the loader closes 0.4 s after the restore";
    if (c.dealt) {
      EXPECT_EQ(handNames(w), ids(snapshot["cards"]));
      EXPECT_EQ(w.handCards().size(), 13u);
      EXPECT_TRUE(w.centre().tableCard->activeSelf());
    } else {
      EXPECT_TRUE(w.handCards().empty());
    }
    EXPECT_EQ(s.count("connection"), 2u);

    // The road goes on from where it stood: the deal (if it was not in) and the own turn, at the
    // same table.
    s.command({{"cmd", "resume"}});
    ASSERT_TRUE(w.waitFor([&] { return w.gm().isMyturn; }, std::chrono::seconds(30)));
    w.run(3.5);
    EXPECT_EQ(w.handCards().size(), 13u);
    EXPECT_EQ(w.gm().tableUniqueId, table);
    EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 1u);
    EXPECT_EQ(w.connection().socketState, SocketState::Running);
    EXPECT_EQ(s.count("refused"), 0u);
  }
}

// A pick, then the first card dragged onto the finish slot and confirmed.
bool finish(StateScene& s) {
  TableWorld& w = s.world;
  if (!s.pick()) return false;
  if (!w.driver.drag(w.handCards()[0]->object().path(), {960 + 200, 540 + 110}, 12)) return false;
  w.run(0.1);
  return w.tap(sceneTable().finishGamePopUp.yes->object()) && s.waitForCount("request", "FINISH_TIMER_STARTED", 1);
}

TEST(PoolRummyRejoinStates, TheStatesOfAPlayedDealAreRestoredFromTheLiveSnapshot) {
  struct Case {
    std::string name, settings;
    std::function<bool(StateScene&)> play;      // the client's moves until the server stands still
    std::function<void(StateScene&, const json&)> check;  // the restored table
  };
  const auto discard = [](StateScene& s) { return s.discard(); };
  const std::vector<Case> cases = {
      {"another player's turn", "players=3,pauseAt=TURN_STARTED#2", discard,
       [](StateScene& s, const json& d) {
         TableWorld& w = s.world;
         EXPECT_EQ(d.value("tableState", ""), "TURN_STARTED");
         EXPECT_NE(d.value("currentTurnUserId", ""), kUserId);
         EXPECT_FALSE(w.gm().isMyturn);
         EXPECT_EQ(w.handCards().size(), 13u);
       }},
      {"the own drop", "players=3,pauseAt=TURN_STARTED#2",
       [](StateScene& s) {
         TableWorld& w = s.world;
         w.run(0.3);
         if (!w.tap(w.centre().dropButton->object())) return false;
         w.frame();
         return w.tap(sceneTable().dropGamePopUp.yes->object()) && s.waitForCount("request", "DROP_ROUND", 1);
       },
       [](StateScene& s, const json& d) {
         TableWorld& w = s.world;
         EXPECT_EQ(d["selfPlayerDetails"].value("userStatus", ""), "DROP_TABLE_ROUND");
         EXPECT_EQ(w.gm().userState, "DROP_TABLE_ROUND");
         ASSERT_TRUE(w.hand().dropImageOnMyCards);
         EXPECT_TRUE(w.hand().dropImageOnMyCards->activeSelf());
         EXPECT_EQ(w.handCards().size(), 13u);
       }},
      {"the own finish", "pauseAt=FINISH_TIMER_START",
       [](StateScene& s) {
         return finish(s);
       },
       [](StateScene& s, const json& d) {
         TableWorld& w = s.world;
         EXPECT_EQ(d.value("tableState", ""), "FINISH_TIMER_START");
         ASSERT_EQ(d["finishDeck"].size(), 1u);
         const std::string card = d["finishDeck"][0].get<std::string>();
         EXPECT_EQ(s.events("request", "FINISH_TIMER_STARTED")[0]["data"]["finishCard"], json::array({card}));
         EXPECT_NE(w.centre().finishCardHolder->findChild(card), nullptr);
         EXPECT_TRUE(w.shown(w.centre().declairButton.get())) << "Declare for the finisher";
         EXPECT_EQ(w.handCards().size(), 13u);
       }},
      {"another player's finish", "players=3,botDeclare=1,othersDeclare=true,pauseAt=FINISH_TIMER_START", discard,
       [](StateScene& s, const json& d) {
         TableWorld& w = s.world;
         EXPECT_EQ(d.value("tableState", ""), "FINISH_TIMER_START");
         EXPECT_NE(d["finishTimerStartPlayerDetail"].value("userId", ""), kUserId);
         ASSERT_EQ(d["finishDeck"].size(), 1u);
         EXPECT_NE(w.centre().finishCardHolder->findChild(d["finishDeck"][0].get<std::string>()), nullptr);
         EXPECT_FALSE(w.shown(w.centre().declairButton.get())) << "Declare only for the finisher";
         EXPECT_TRUE(decksLocked(w));
         EXPECT_EQ(w.handCards().size(), 13u);
       }},
      {"the own declaration", "pauseAt=ROUND_OVER",
       [](StateScene& s) {
         TableWorld& w = s.world;
         if (!finish(s)) return false;
         if (!w.waitFor([&] { return w.shown(w.centre().declairButton.get()); }, std::chrono::seconds(20), 1.0 / 60.0)) return false;
         return w.tap(w.centre().declairButton->object()) && s.waitForCount("request", "DECLARE", 1);
       },
       [](StateScene& s, const json& d) {
         TableWorld& w = s.world;
         EXPECT_EQ(d.value("tableState", ""), "ROUND_OVER");
         EXPECT_FALSE(d.value("isScoreBoard", true));
         const std::string status = d["selfPlayerDetails"].value("userStatus", "");
         EXPECT_TRUE(status == "DECLARED" || status == "WRONG_DECLARED") << status;
         EXPECT_EQ(w.gm().userState, status);
         EXPECT_EQ(w.handCards().size(), 13u);
         EXPECT_FALSE(w.hand().my13CardHolderCanvasGroup->interactable()) << "the finished hand takes no input";
       }},
      {"the score board", "botDeclare=1,pauseAt=DISPLAY_SCOREBOARD", discard,
       [](StateScene& s, const json& d) {
         TableWorld& w = s.world;
         EXPECT_TRUE(d.value("isScoreBoard", false));
         EXPECT_EQ(d["scoreBord"]["scoreBoradTable"].size(), 2u);
         ASSERT_NE(PoolRummy_ScoreBoard::Inst(), nullptr);
         EXPECT_TRUE(PoolRummy_ScoreBoard::Inst()->Showing());
         EXPECT_TRUE(w.gm().isFromScoreBord);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateScene s("rejoin=true," + c.settings);
    ASSERT_TRUE(s.server.started());
    TableWorld& w = s.world;
    w.load();
    ASSERT_TRUE(s.ownTurn());
    ASSERT_TRUE(c.play(s));
    ASSERT_TRUE(s.paused());
    const json snapshot = s.reconnect();
    ASSERT_FALSE(snapshot.empty());
    w.run(0.5);
    c.check(s, snapshot);
    EXPECT_FALSE(sceneTable().loader->activeSelf());
    EXPECT_EQ(w.gm().tableUniqueId, snapshot.value("tableId", ""));
    EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 1u) << "no new deal";
    s.command({{"cmd", "resume"}});
    w.run(0.2);
    EXPECT_EQ(w.connection().socketState, SocketState::Running);
    s.expectCleanRequests();
  }
}

// Mid-turn, a trip to the background and a response watchdog that gives up each rebuild the link;
// the server answers the new sign-up with the live snapshot and the same deal comes back.
TEST(PoolRummyRejoinStates, ABackgroundTripOrAWatchdogRebuildMidTurnEndsInARejoin) {
  struct Case {
    std::string name, settings;
    std::function<bool(StateScene&)> leave;  // what takes the link down
  };
  const std::vector<Case> cases = {
      {"background", "rejoin=true",
       [](StateScene& s) {
         TableWorld& w = s.world;
         w.engine.background();
         w.frame(0);
         w.engine.foreground();
         w.frame(0);
         w.engine.advanceGame(4.5);  // the connection watchdog's next look
         w.frame(0);
         return true;
       }},
      {"watchdog", "rejoin=true,holdAnswers=true",
       [](StateScene& s) {
         TableWorld& w = s.world;
         // The sort is never answered: the fourth 0.2 s tick gives up and rebuilds the link.
         if (!w.tap(w.centre().sortButton->object()) || !s.waitForCount("request", "CARDS_IN_SORTS", 1)) return false;
         w.run(1.0);
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateScene s(c.settings);
    ASSERT_TRUE(s.server.started());
    TableWorld& w = s.world;
    w.load();
    ASSERT_TRUE(s.ownTurn());
    const std::string table = w.gm().tableUniqueId;
    ASSERT_TRUE(c.leave(s));
    ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
    ASSERT_TRUE(s.waitForCount("sent", "REJOIN_TABLE", 1));
    const json snapshot = s.events("sent", "REJOIN_TABLE")[0]["message"]["data"];
    ASSERT_TRUE(w.waitFor([&] { return handNames(w) == ids(snapshot["cards"]) && w.gm().isMyturn; }, std::chrono::seconds(20),
                          1.0 / 60.0));
    w.run(0.5);
    EXPECT_EQ(snapshot.value("tableState", ""), "TURN_STARTED");
    EXPECT_EQ(w.gm().tableUniqueId, table);
    EXPECT_EQ(w.handCards().size(), 13u);
    EXPECT_FALSE(sceneTable().loader->activeSelf());
    EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 1u) << "no new deal";
    EXPECT_EQ(s.count("connection"), 2u);
  }
}

// A watching seat: the server deals it no hand and gives it no turn; its snapshot in a bot's turn
// shows the centre with the decks locked, the dealer and the watcher's note, and the bots' moves
// go on reaching it.
TEST(PoolRummyRejoinStates, AWatchingSeatSeesTheDealersCentreWithTheDecksLockedAndNoHand) {
  StateScene s("rejoin=true,holdStart=true,players=3,watch=true,pauseAt=TURN_STARTED", {"--timer", "botMove=200"});
  ASSERT_TRUE(s.server.started());
  TableWorld& w = s.world;
  const json snapshot = s.rejoinAfterStart();
  ASSERT_EQ(snapshot.value("tableState", ""), "TURN_STARTED");
  ASSERT_EQ(snapshot["selfPlayerDetails"].value("userStatus", ""), "WATCHING");
  w.run(0.5);
  EXPECT_EQ(w.gm().userState, "WATCHING");
  EXPECT_TRUE(w.handCards().empty());
  EXPECT_TRUE(w.centre().tableCard->activeSelf());
  EXPECT_EQ(w.centre().wildCardName, snapshot["trumpCard"][0].get<std::string>());
  EXPECT_FALSE(w.centre().closedCardList.empty());
  const std::string top = snapshot["opendDeck"].back().get<std::string>();
  EXPECT_NE(w.centre().openCardHolder->findChild(top), nullptr);
  EXPECT_TRUE(decksLocked(w));
  int dealers = 0;
  for (const auto& seat : PoolRummy_TableSetting::Inst()->playerList) {
    if (seat && seat->dealer != nullptr && seat->dealer->activeSelf()) {
      ++dealers;
      EXPECT_EQ(seat->playerSeatIndex, snapshot.value("dealerIndex", -1));
    }
  }
  EXPECT_EQ(dealers, 1);
  ASSERT_TRUE(PoolRummy_AllPopUpManager::instance()->DownCenterToast.object->activeSelf());
  EXPECT_EQ(PoolRummy_AllPopUpManager::instance()->DownCenterToast.text->text(), "You are watching this deal");
  EXPECT_FALSE(sceneTable().loader->activeSelf());

  // A tap on the closed deck asks nothing; the bots play on and their discards reach the table.
  w.tap(w.centre().closedCardList.front()->object());
  s.command({{"cmd", "resume"}});
  ASSERT_TRUE(s.waitForCount("sent", "DISCARD_CARD", 2));
  const json discard = s.events("sent", "DISCARD_CARD")[1]["message"]["data"];
  const std::string card = discard["discardCard"][0].get<std::string>();
  ASSERT_TRUE(w.waitFor([&] { return w.centre().openCardHolder->findChild(card) != nullptr; }, std::chrono::seconds(20), 1.0 / 60.0));
  w.run(0.6);
  EXPECT_TRUE(w.handCards().empty());
  EXPECT_EQ(s.count("request", "PICK_CARD_FROM_CLOSE_DECK"), 0u);
  EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 0u);
  s.expectCleanRequests();
}

TEST(PoolRummyRejoinStates, TheServersBadSnapshotsAreLoggedAndATrueOneRestoresTheTable) {
  StateScene s("rejoin=true");
  ASSERT_TRUE(s.server.started());
  TableWorld& w = s.world;
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("<b>PROVIDED_CARDS</b>") && w.gm().isMyturn; }, std::chrono::seconds(30)));
  w.run(3.5);
  ASSERT_EQ(w.handCards().size(), 13u);
  const std::string table = w.gm().tableUniqueId;

  s.command({{"cmd", "hostileRejoin"}});
  const json marker = {{"en", "AFTER_THE_BAD_SNAPSHOTS"}, {"data", json::object()}};
  s.command({{"cmd", "push"}, {"event", "JOIN_TABLE"}, {"message", marker}});
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("AFTER_THE_BAD_SNAPSHOTS"); }, std::chrono::seconds(30)));
  w.run(0.5);
  EXPECT_TRUE(w.log.contains("SHUFFLING_THE_MOON names no state: restored as None"));
  EXPECT_TRUE(w.log.contains("REJOIN_TABLE ||")) << "the snapshots that do not read are logged";
  EXPECT_LE(w.handCards().size(), 14u) << "no more cards than a hand";
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(w.connection().socketState, SocketState::Running);
  EXPECT_FALSE(sceneTable().loader->activeSelf());

  // REJOIN_GAME_AGAIN: the live snapshot puts the real table back, and it plays on.
  w.connection().SendDataToServer("REJOIN_GAME_AGAIN", json{{"en", "REJOIN_GAME_AGAIN"}, {"data", json::object()}}.dump());
  ASSERT_TRUE(s.waitForCount("sent", "REJOIN_TABLE", 7));
  const json snapshot = s.events("sent", "REJOIN_TABLE").back()["message"]["data"];
  ASSERT_EQ(snapshot.value("tableId", ""), table);
  ASSERT_TRUE(w.waitFor([&] { return handNames(w) == ids(snapshot["cards"]) && w.gm().tableUniqueId == table; },
                        std::chrono::seconds(20), 1.0 / 60.0));
  w.run(0.5);
  ASSERT_TRUE(w.tap(w.centre().closedCardList.front()->object()));
  ASSERT_TRUE(s.waitForCount("request", "PICK_CARD_FROM_CLOSE_DECK", 1));
  ASSERT_TRUE(w.waitFor([&] { return w.handCards().size() == 14u; }, std::chrono::seconds(20), 1.0 / 60.0));
  EXPECT_EQ(s.count("refused"), 0u);
}

}  // namespace
}  // namespace PoolRummy::testing
