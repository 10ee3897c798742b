// Rejoining a real table that the scripted server played on unseen: the link drops at the waiting
// table, the server's road runs to a state and stands there, the client reconnects and restores the
// live snapshot of that state, and the table plays on. Then the server's bad snapshots over the
// wire: logged, the connection kept, a true snapshot after them restores the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "pool_rummy_score_board.h"
#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

class StateScene : public tolvi::testkit::ScriptedScene<TableWorld> {
 public:
  explicit StateScene(const std::string& settings) : ScriptedScene("pool_rummy/server.js", {"--pace", "fast", "--set", settings}) {}

  bool paused() {
    return world.waitFor([&] {
      for (const std::string& line : server.lines()) {
        if (line.find("\"step\":\"paused\"") != std::string::npos) return true;
      }
      return false;
    });
  }
};

std::vector<std::string> ids(const json& groups) {
  std::vector<std::string> out;
  for (const json& g : groups) {
    for (const json& id : g["group"]) out.push_back(id.get<std::string>());
  }
  return out;
}

std::vector<std::string> handNames(TableWorld& w) {
  std::vector<std::string> out;
  for (PoolRummy_CardDetailHolder* card : w.handCards()) out.push_back(card->object().name());
  return out;
}

// The link dropped at the waiting table; the road run unseen to `state`; the reconnect's snapshot.
json rejoinAt(StateScene& s, const std::string& state) {
  TableWorld& w = s.world;
  w.load();
  EXPECT_TRUE(w.waitFor([&] { return w.log.contains("<b>JOIN_TABLE</b>"); }));
  s.command({{"cmd", "drop"}});
  EXPECT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Disconnect; }));
  s.command({{"cmd", "start"}});
  EXPECT_TRUE(s.paused()) << state;
  w.engine.advanceGame(4.5);  // the connection watchdog's next look
  w.frame(0);
  EXPECT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
  EXPECT_TRUE(s.waitForCount("sent", "REJOIN_TABLE", 1));
  EXPECT_TRUE(w.waitFor([&] { return w.log.contains("<b>REJOIN_TABLE</b>"); }));
  const std::vector<json> sent = s.events("sent", "REJOIN_TABLE");
  return sent.empty() ? json::object() : sent[0]["message"]["data"];
}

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
    const json snapshot = rejoinAt(s, c.state);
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

// The own turn: the deal and the turn received with the clocks standing still, then the deal's
// flights stepped by hand.
bool ownTurn(StateScene& s) {
  TableWorld& w = s.world;
  if (!w.waitFor([&] { return w.log.contains("<b>PROVIDED_CARDS</b>") && w.gm().isMyturn; }, std::chrono::seconds(30))) {
    return false;
  }
  w.run(3.5);
  return !w.centre().closedCardList.empty() && w.handCards().size() == 13u;
}

bool pick(StateScene& s) {
  TableWorld& w = s.world;
  if (!w.tap(w.centre().closedCardList.front()->object())) return false;
  if (!s.waitForCount("request", "PICK_CARD_FROM_CLOSE_DECK", 1)) return false;
  const bool in = w.waitFor([&] { return w.handCards().size() == 14u && w.hand().avilableCards == 14; }, std::chrono::seconds(20), 1.0 / 60.0);
  w.run(0.8);  // the hand takes touches again
  return in;
}

// A pick, then the first card dragged onto the finish slot and confirmed.
bool finish(StateScene& s) {
  TableWorld& w = s.world;
  if (!pick(s)) return false;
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
  const auto discard = [](StateScene& s) {
    TableWorld& w = s.world;
    if (!pick(s)) return false;
    if (!w.tap(w.handCards()[3]->object())) return false;
    w.run(0.3);
    return w.tap(w.centre().descardButton->object()) && s.waitForCount("request", "DISCARD_CARD", 1);
  };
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
    ASSERT_TRUE(ownTurn(s));
    ASSERT_TRUE(c.play(s));
    ASSERT_TRUE(s.paused());
    s.command({{"cmd", "drop"}});
    ASSERT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Disconnect; }));
    w.engine.advanceGame(4.5);  // the connection watchdog's next look
    w.frame(0);
    ASSERT_TRUE(s.waitForCount("sent", "REJOIN_TABLE", 1));
    ASSERT_TRUE(w.waitFor([&] { return w.log.contains("<b>REJOIN_TABLE</b>"); }));
    const json snapshot = s.events("sent", "REJOIN_TABLE")[0]["message"]["data"];
    w.run(0.5);
    c.check(s, snapshot);
    EXPECT_FALSE(sceneTable().loader->activeSelf());
    EXPECT_EQ(w.gm().tableUniqueId, snapshot.value("tableId", ""));
    EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 1u) << "no new deal";
    s.command({{"cmd", "resume"}});
    w.run(0.2);
    EXPECT_EQ(w.connection().socketState, SocketState::Running);
    EXPECT_EQ(s.count("refused"), 0u);
    for (const json& request : s.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();
  }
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
