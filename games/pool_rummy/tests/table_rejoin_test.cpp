// The rejoin in the whole scene, headless: a snapshot's hand built and laid out in its groups, a
// spectator's table, the finished-hand looks, and the rejoin popup's two answers against the
// scripted server (the sign-up text they carry never reaches a log line or the log file).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "pool_rummy_custom_log_saver.h"
#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

// Restores a table in two ways. Restored feeds a hand-built REJOIN_TABLE message into a scene with
// an idle connection, which fixes the table state and the own status for checks on layout and
// looks. The scripted scenes run against a server instead, where a test pushes messages or cuts
// the link and compares the server's record of events with what the client shows. The four groups
// here hold 3 + 3 + 4 + 3 = 13 card ids, in the order the restored hand must have from left to
// right.
const std::vector<std::vector<std::string>> kGroups = {
    {"S_3_0_1", "S_4_0_1", "S_5_0_2"}, {"H_5_J_2", "D_9_0_1", "D_10_0_1"},
    {"C_11_0_2", "C_12_0_1", "C_13_0_1", "J_J_J_1"}, {"H_14_0_1", "D_2_0_2", "S_7_0_1"}};

// Builds a snapshot for three seats in which the own status goes to seat 0 alone and the two bots
// are always PLAYING. The turn is given to bot-1, so a restored own hand is not the one to move.
// The cards are included whatever the status is, so a spectator's empty hand is the client's
// doing.
std::string rejoin(const std::string& state, const std::string& ownStatus) {
  json seats = json::array();
  const char* names[] = {"Asha", "Kabir", "Meera"};
  for (int i = 0; i < 3; ++i) {
    seats.push_back({{"userId", i == 0 ? kUserId : "bot-" + std::to_string(i)}, {"username", names[i]},
                     {"seatIndex", i}, {"userStatus", i == 0 ? ownStatus : "PLAYING"}, {"gameScore", 0}});
  }
  json cards = json::array();
  const char* types[] = {"Pure Sequence", "Set", "Impure Sequence", "Invalid"};
  // Types are paired with groups by index, so a fifth group would need a fifth entry in the list
  // of types.
  for (std::size_t g = 0; g < kGroups.size(); ++g) cards.push_back(group(kGroups[g], types[g]));
  const json data = {{"tableId", "table-0123456789abcdef"}, {"tableState", state}, {"timer", 20}, {"balance", 480},
                     {"currentRound", 1}, {"dealerIndex", 1}, {"currentTurnSeatIndex", 1}, {"currentTurnUserId", "bot-1"},
                     {"userTotalTurnTimer", 30}, {"trumpCard", {"H_5_0_1"}}, {"opendDeck", {"S_2_0_1", "C_9_0_2"}},
                     {"selfPlayerDetails", seats[0]}, {"playersDetails", seats}, {"cards", cards}};
  return json{{"en", "REJOIN_TABLE"}, {"data", data}}.dump();
}

// A scene that has just taken in a snapshot. The player id is set before the message arrives and
// equals the id of seat 0, which is how the own seat can be told from the bots. The loader is
// switched on first, so that its closing can be seen as an effect of the restore.
struct Restored {
  explicit Restored(const std::string& state, const std::string& ownStatus = "PLAYING") {
    w.load(false);
    w.gm().playerUniqueId = kUserId;
    w.gm().rummyType = "POOL_RUMMY";
    w.gm().TableSetting(3, 3);
    w.connection();  // the scene's connection exists, idle
    sceneTable().SetLoader(true);
    w.receive(rejoin(state, ownStatus));
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (PoolRummy_CardDetailHolder* card : w.handCards()) out.push_back(card->object().name());
    return out;
  }
  TableWorld w;
};

TEST(PoolRummyRejoinScene, TheSnapshotsHandIsBuiltAndLaidOutInItsGroups) {
  Restored r("TURN_STARTED");
  TableWorld& w = r.w;
  // No frame has run yet: the cards, their names and the group labels are there as soon as receive
  // returns, and time is needed just for the loader.
  ASSERT_EQ(w.handCards().size(), 13u);
  std::vector<std::string> ids;
  for (const auto& g : kGroups) ids.insert(ids.end(), g.begin(), g.end());
  EXPECT_EQ(r.names(), ids);
  EXPECT_EQ(w.hand().groupTypeList.size(), 4u);
  EXPECT_TRUE(w.hand().my13CardHolder->activeSelf());
  EXPECT_TRUE(w.centre().tableCard->activeSelf());
  EXPECT_TRUE(sceneTable().loader->activeSelf());
  w.run(0.5);
  EXPECT_FALSE(sceneTable().loader->activeSelf()) << "the loader closes 0.4 s after the restore";
  // Laid out left to right, group by group.
  float last = -1e9f;
  int groupNo = 0;
  // Each card must stand strictly to the right of the one before, and its group number may not
  // fall. Numbers start from 0, so the four groups have to end at 3.
  for (PoolRummy_CardDetailHolder* card : w.handCards()) {
    const float x = card->cardRectTransfrom->anchoredPosition().x;
    EXPECT_GT(x, last) << card->object().name();
    EXPECT_GE(card->groupNo, groupNo);
    groupNo = card->groupNo;
    last = x;
  }
  EXPECT_EQ(groupNo, 3);
  // Another player's turn: the own hand is not the one to move, the drop button was refreshed.
  EXPECT_FALSE(w.gm().isMyturn);
}

TEST(PoolRummyRejoinScene, ASpectatorSeesTheCentreWithTheDecksLockedAndNoHand) {
  Restored r("TURN_STARTED", "WATCHING");
  TableWorld& w = r.w;
  w.run(0.5);
  EXPECT_TRUE(w.handCards().empty());
  EXPECT_TRUE(w.centre().tableCard->activeSelf());
  // Without this check the loops below could pass on empty decks and prove nothing about the lock.
  ASSERT_FALSE(w.centre().closedCardList.empty());
  for (tolvi::core::Object* holder : {w.centre().closedDeskHolder.get(), w.centre().openCardHolder.get()}) {
    for (tolvi::core::Object* child : holder->children()) {
      if (auto* g = child->getComponent<tolvi::ui::CanvasGroup>()) {
        EXPECT_FALSE(g->blocksTouches()) << child->name();
      }
    }
  }
  EXPECT_FALSE(sceneTable().loader->activeSelf());
}

// A dropped hand loses its group labels, while a declared one keeps all four, blurred, with its
// cards deaf to touches. Each scene lives in a scope of its own and is gone before the next is
// built.
TEST(PoolRummyRejoinScene, AFinishedHandIsRestoredInItsLook) {
  {
    Restored r("TURN_STARTED", "DROP_TABLE_ROUND");
    r.w.run(0.5);
    EXPECT_TRUE(r.w.hand().dropImageOnMyCards);
    EXPECT_TRUE(r.w.hand().groupTypeList.empty());
    EXPECT_FALSE(r.w.centre().allButtonHolder->activeSelf());
  }
  for (const char* status : {"DECLARED", "WRONG_DECLARED"}) {
    SCOPED_TRACE(status);
    Restored r("TURN_STARTED", status);
    r.w.run(0.5);
    EXPECT_FALSE(r.w.hand().dropImageOnMyCards);
    ASSERT_EQ(r.w.hand().groupTypeList.size(), 4u);
    for (const GroupTypeDetailHolder& label : r.w.hand().groupTypeList) EXPECT_TRUE(label.blurImageGroupType->activeSelf());
    for (PoolRummy_CardDetailHolder* card : r.w.handCards()) {
      EXPECT_FALSE(card->cardCanvasGroup->blocksTouches());
      EXPECT_NE(card->object().name(), "Card") << "the faces stay";
    }
    EXPECT_FALSE(r.w.centre().allButtonHolder->activeSelf());
  }
}

class RejoinPopupScene : public tolvi::testkit::ScriptedScene<TableWorld> {
 public:
  RejoinPopupScene() : ScriptedScene("pool_rummy/server.js", {"--pace", "fast", "--set", "holdStart=true"}) {}
};

TEST(PoolRummyRejoinScene, TheRejoinPopupsAnswersCarryTheSignUpAndNoLogShowsItsToken) {
  RejoinPopupScene s;
  TableWorld& w = s.world;
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.connection().isSignupRecived; }));
  // The road's JOIN_TABLE hides the popup: it is in before the popup is pushed.
  ASSERT_TRUE(s.waitForCount("sent", "JOIN_TABLE", 1));
  // The server's record says that JOIN_TABLE was sent, not that it arrived. Waiting for the
  // client's log line keeps a late one from hiding the popup pushed next.
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("<b>JOIN_TABLE</b>"); }));
  const json popup = {{"en", "REJOIN_POPUP"}, {"data", {{"message", "Your game is running"}}}};
  for (const bool rejoining : {true, false}) {
    SCOPED_TRACE(rejoining);
    s.command({{"cmd", "push"}, {"event", "REJOIN_POPUP"}, {"message", popup}});
    PoolRummySceneTable& table = sceneTable();
    ASSERT_TRUE(w.waitFor([&] { return table.isRejoinPopUp.object->activeSelf(); }));
    ASSERT_TRUE(w.tap(rejoining ? table.isRejoinPopUp.yes->object() : table.isRejoinPopUp.no->object()));
    // The server's record keeps growing through the loop, so the yes answer is request 1 and the
    // no answer request 2, read at index n - 1.
    const std::size_t n = rejoining ? 1 : 2;
    ASSERT_TRUE(s.waitForCount("request", "REJOIN_OR_NEW_GAME", n));
    const json request = s.events("request", "REJOIN_OR_NEW_GAME")[n - 1];
    EXPECT_FALSE(request.contains("problems")) << request.dump();
    EXPECT_EQ(request["data"]["isRejoin"].get<bool>(), rejoining);
    // The sign-up travels as a string of JSON inside the JSON request, so it has to be parsed a
    // second time.
    const json signUp = json::parse(request["data"]["signUpData"].get<std::string>());
    EXPECT_EQ(signUp.dump().find(kAccessToken) != std::string::npos, true) << "the server gets the token";
    EXPECT_EQ(signUp["en"], "SIGN_UP");
    // JOIN_TABLE hides the popup.
    s.command({{"cmd", "push"}, {"event", "JOIN_TABLE"}, {"message", {{"en", "JOIN_TABLE"}, {"data", json::object()}}}});
    // The popup must be gone before the second pass, or the wait for it to open would be met at
    // once by the old one.
    ASSERT_TRUE(w.waitFor([&] { return !table.isRejoinPopUp.object->activeSelf(); }));
  }
  auto* saver = w.engine.findComponent<PoolRummy_CustomLogSaver>(true);
  ASSERT_NE(saver, nullptr);
  // The request's name has to be in the log first; otherwise a missing token could just mean that
  // nothing was written. The file gets the same pair of checks, and one that failed to open would
  // read as empty and fail the first of them.
  EXPECT_TRUE(w.log.contains("REJOIN_OR_NEW_GAME"));
  EXPECT_TRUE(w.log.clean(kAccessToken));
  std::ifstream file(saver->filename);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("REJOIN_OR_NEW_GAME"), std::string::npos);
  EXPECT_EQ(text.str().find(kAccessToken), std::string::npos);
}

class DropScene : public tolvi::testkit::ScriptedScene<TableWorld> {
 public:
  // Engine.IO pings every 200 ms of the server's time keep the client's ping timeout (counted on
  // its free-running clock) from firing.
  DropScene()
      : ScriptedScene("pool_rummy/server.js", {"--pace", "fast", "--timer", "pingInterval=200,botMove=200,turnGap=100",
                                               "--set", "players=3,rejoin=true"}) {}
  // Waits for up to 30 s while game time moves in steps of 1/60 s, for conditions that depend on
  // movement in the scene and not just on a message.
  bool play(const std::function<bool()>& done) { return world.waitFor(done, std::chrono::seconds(30), 1.0 / 60.0); }
};

TEST(PoolRummyRejoinScene, ALinkDroppedMidTurnRejoinsTheTableAndPlaysOn) {
  DropScene s;
  TableWorld& w = s.world;
  w.load();
  // The deal and the own turn received with the clocks standing still, then the deal stepped.
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("<b>PROVIDED_CARDS</b>") && w.gm().isMyturn; }, std::chrono::seconds(30)));
  w.run(3.5);
  ASSERT_TRUE(PoolRummy_TableContoller::Inst() != nullptr && !w.centre().closedCardList.empty() && w.handCards().size() == 13u);
  const std::string table = w.gm().tableUniqueId;
  std::vector<std::string> dealt;
  // Flattens the groups of the first deal into one list of ids, to be compared with the hand in
  // the snapshot after the link is back.
  const json deal = s.events("sent", "PROVIDED_CARDS")[0]["message"]["data"];
  for (const json& g : deal["cards"]) {
    for (const json& id : g["group"]) dealt.push_back(id.get<std::string>());
  }

  s.command({{"cmd", "drop"}});
  ASSERT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketState::Disconnect; }));
  // The 4.5 s are added in one go, and the frame of no length then lets the scene act on them. The
  // result is a second SIGN_UP, the first being the one from the load.
  w.engine.advanceGame(4.5);  // the connection watchdog's next look
  w.frame(0);
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
  ASSERT_TRUE(s.waitForCount("sent", "REJOIN_TABLE", 1));
  ASSERT_TRUE(w.waitFor([&] { return w.log.contains("<b>REJOIN_TABLE</b>"); }));
  const json snapshot = s.events("sent", "REJOIN_TABLE")[0]["message"]["data"];
  EXPECT_EQ(snapshot["tableState"], "TURN_STARTED");
  std::vector<std::string> held;
  for (const json& g : snapshot["cards"]) {
    for (const json& id : g["group"]) held.push_back(id.get<std::string>());
  }
  EXPECT_EQ(held.size(), 13u);
  // Copies are sorted because a snapshot may group the same 13 cards differently. The unsorted
  // list is kept, since the hand on the table is compared with it in order.
  std::vector<std::string> sortedDealt = dealt, sortedHeld = held;
  std::sort(sortedDealt.begin(), sortedDealt.end());
  std::sort(sortedHeld.begin(), sortedHeld.end());
  EXPECT_EQ(sortedHeld, sortedDealt);

  // The snapshot's hand in its groups, the own turn again, the same table; the loader closes.
  const auto names = [&] {
    std::vector<std::string> out;
    for (PoolRummy_CardDetailHolder* card : w.handCards()) out.push_back(card->object().name());
    return out;
  };
  ASSERT_TRUE(w.waitFor([&] { return names() == held && w.gm().isMyturn; }));
  EXPECT_EQ(w.gm().tableUniqueId, table);
  // Twice the 0.4 s that the loader stays open after a restore.
  w.run(0.8);
  EXPECT_FALSE(sceneTable().loader->activeSelf());
  EXPECT_TRUE(w.centre().tableCard->activeSelf());
  EXPECT_EQ(s.count("sent", "PROVIDED_CARDS"), 1u) << "no new deal";

  // The rejoined table plays on: a pick from the closed deck.
  ASSERT_TRUE(w.tap(w.centre().closedCardList.front()->object()));
  ASSERT_TRUE(s.waitForCount("request", "PICK_CARD_FROM_CLOSE_DECK", 1));
  // The 13 restored cards and the picked one make 14. Game time has to run here, unlike in the
  // waits for the server's record.
  ASSERT_TRUE(s.play([&] { return w.handCards().size() == 14u; }));
  EXPECT_EQ(s.count("refused"), 0u);
  for (const json& request : s.events("request")) EXPECT_FALSE(request.contains("problems")) << request.dump();
}

}  // namespace
}  // namespace PoolRummy::testing
