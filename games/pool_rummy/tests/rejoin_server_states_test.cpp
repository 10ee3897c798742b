// Rejoining a real table that the scripted server played on unseen: the link drops at the waiting
// table, the server's road runs to a state and stands there, the client reconnects and restores the
// live snapshot of that state, and the table plays on. Then the server's bad snapshots over the
// wire: logged, the connection kept, a true snapshot after them restores the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
