// The game manager's own rules: the seat rotation and its bad inputs, the table id text, turns,
// drops, leaves of others, the reset hub and the response watchdog's ticks.
#include <gtest/gtest.h>

#include "rummy_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

// Loads the world with the SDK setting off, then sets the own id and a count of four seats
// directly. The recorded calls are cleared last, so the tests that compare the whole call list see
// only what they trigger themselves.
struct ManagerScene {
  ManagerScene() {
    w.load([](json& settings) { settings["gameRunOnSDK"] = false; });
    w.gm().playerUniqueId = kUserId;
    w.gm().playerCount = 4;
    w.table.calls.clear();
  }
  RummyWorld w;
};

// The order of the list matters: it is the entry's place here, not its seatIndex, that decides
// where a player is shown. The id doubles as the username, which is why ids such as "a" stand in
// the name's place in the recorded SetUserInformation lines.
std::vector<PlayerDetails> playerDetails(std::initializer_list<std::pair<const char*, int>> list) {
  std::vector<PlayerDetails> out;
  for (const auto& [id, seat] : list) {
    PlayerDetails p;
    p.userId = id;
    p.username = id;
    p.seatIndex = seat;
    p.userStatus = "PLAYING";
    out.push_back(p);
  }
  return out;
}

TEST(PoolRummyGameManager, SeatRotationIsANonNegativeModulo) {
  struct Case {
    int i, j, count, position;
  };
  // The position is i minus j, wrapped into 0 to count - 1. For {0, 5, 6} the difference is -5,
  // which the % operator alone would leave negative; adding the count of 6 gives 1.
  for (const Case& c : std::vector<Case>{{2, 2, 4, 0}, {3, 2, 4, 1}, {0, 2, 4, 2}, {1, 2, 4, 3}, {0, 5, 6, 1}, {5, 0, 6, 5}}) {
    EXPECT_EQ(PoolRummy_GameManager::SeatPosition(c.i, c.j, c.count), c.position) << c.i << " " << c.j << " " << c.count;
  }
  // A count of zero has no modulo, so the answer is -1, which a caller must not use as an index.
  EXPECT_EQ(PoolRummy_GameManager::SeatPosition(1, 0, 0), -1);
}

TEST(PoolRummyGameManager, TheTableIdShowsItsLastEightCharactersAtMost) {
  EXPECT_EQ(PoolRummy_GameManager::TableIdText("65a000000000000012345678"), "#12345678");
  EXPECT_EQ(PoolRummy_GameManager::TableIdText("abc"), "#abc");
  EXPECT_EQ(PoolRummy_GameManager::TableIdText(""), "#");
}

TEST(PoolRummyGameManager, SeatsAreFilledFromTheOwnEntryAndBadListsAreSkipped) {
  {
    ManagerScene s;
    // The own entry is third in the list, so playerUniqueNo becomes 2 and that player moves to
    // view 0. Entry "a" at place 0 lands on view (0 - 2 + 4) % 4 = 2.
    s.w.gm().SetUserDetails(40, playerDetails({{"a", 0}, {"b", 1}, {kUserId, 2}, {"d", 3}}), "t", 10, 30, 15);
    EXPECT_EQ(s.w.gm().playerUniqueNo, 2);
    EXPECT_EQ(s.w.gm().userSeatIndex, 2);
    EXPECT_TRUE(s.w.table.has("SetUserInformation(0, , user-asha, 2, 0, PLAYING)"));
    EXPECT_TRUE(s.w.table.has("SetUserInformation(2, , a, 0, 0, PLAYING)"));
    EXPECT_TRUE(s.w.table.has("SetWaitingAnotherPlayerPanel(false)"));
    EXPECT_TRUE(s.w.table.has("SetBetAmountText(10)"));
  }
  {
    // More entries than the table's views: the extra ones are skipped, with a line.
    ManagerScene s;
    // Seven entries arrive while the scene counts four seats: four are shown and the other three
    // are left out.
    s.w.gm().SetUserDetails(0, playerDetails({{kUserId, 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}, {"f", 5}, {"g", 6}}), "t", 1, 30, 15);
    EXPECT_EQ(s.w.table.named("SetUserInformation").size(), 4u);
    EXPECT_TRUE(s.w.log.contains("the entries past the views are skipped"));
  }
  {
    // One entry keeps the waiting panel; no own entry keeps the own values.
    ManagerScene s;
    // A value set beforehand shows that a list without the own id leaves it alone; a default of 0
    // could not be told from a match at place 0.
    s.w.gm().playerUniqueNo = 3;
    s.w.gm().SetUserDetails(0, playerDetails({{"x", 7}}), "t", 1, 30, 15);
    EXPECT_FALSE(s.w.table.has("SetWaitingAnotherPlayerPanel(false)"));
    EXPECT_EQ(s.w.gm().playerUniqueNo, 3);
  }
  {
    // No valid seat count: nothing is indexed.
    ManagerScene s;
    s.w.gm().playerCount = 0;
    s.w.gm().SetPlayerIndex(0, playerDetails({{kUserId, 0}, {"b", 1}}));
    EXPECT_TRUE(s.w.table.named("SetUserInformation").empty());
  }
  {
    // Huge and negative seat indices are passed on as indices, never used to index here.
    ManagerScene s;
    // The view comes from the places in the list: "b" is at place 1 and the own entry at 0, so "b"
    // gets view 1 while its seat index of -5 goes through unchanged.
    s.w.gm().SetPlayerIndex(0, playerDetails({{kUserId, 2147483647}, {"b", -5}}));
    EXPECT_TRUE(s.w.table.has("SetUserInformation(1, , b, -5, 0, PLAYING)"));
  }
}

TEST(PoolRummyGameManager, TheOwnTurnAndAnotherTurn) {
  ManagerScene s;
  s.w.store.setString("Vaibrate", "ON");
  s.w.gm().playerUniqueNo = 1;
  s.w.gm().userState = "PLAYING";
  // The own turn shows the drop button at once, but the deck accepts input only after a delay of
  // game time, which is why the same line is checked as absent and then as present 0.7 s later.
  s.w.gm().SetUserTurn(1, 30, 30, false, true, kUserId);
  EXPECT_TRUE(s.w.gm().isMyturn);
  EXPECT_EQ(s.w.device.vibrations().pulses, 1);
  EXPECT_TRUE(s.w.table.has("SetDropButton(true)"));
  EXPECT_FALSE(s.w.table.has("SetDeckInput(true)"));
  s.w.advanceGame(0.7);
  EXPECT_TRUE(s.w.table.has("SetDeckInput(true)"));
  s.w.table.calls.clear();
  s.w.gm().SetUserTurn(2, 30, 30, false, true, "b");
  EXPECT_FALSE(s.w.gm().isMyturn);
  // The two steps bracket the delay: at 0.69 s the button of another's turn is still untouched,
  // and the last 0.01 s brings it to 0.7 s.
  s.w.advanceGame(0.69);
  EXPECT_FALSE(s.w.table.has("SetDropButton(false)"));
  s.w.advanceGame(0.01);
  EXPECT_TRUE(s.w.table.has("SetDropButton(false)"));
  EXPECT_EQ(s.w.gm().userTurnResponseCount, 2);
  // Right after a rejoin the drop button of another's turn comes at once.
  s.w.gm().isRejoin = 0;
  s.w.table.calls.clear();
  s.w.gm().SetUserTurn(3, 30, 30, false, true, "c");
  // A frame of zero length is enough here, so no game time has to pass, unlike the 0.7 s needed
  // above.
  s.w.engine.stepFrame(0);
  EXPECT_TRUE(s.w.table.has("SetDropButton(false)"));
}

TEST(PoolRummyGameManager, DropsAndTheLeavesOfOthers) {
  ManagerScene s;
  s.w.gm().rummyType = "POINT_RUMMY";
  DropEventRecievedData refused;
  refused.isDrop = false;
  s.w.gm().GetResponseDropButtonClick(refused);
  // Comparing the whole list shows that a refused drop does nothing on the table but give the hand
  // its input back.
  EXPECT_EQ(s.w.table.calls, (std::vector<std::string>{"SetHandInput(true)"}));
  s.w.table.calls.clear();
  DropEventRecievedData own;
  own.isDrop = true;
  own.seatIndex = 0;
  own.userId = kUserId;
  // Three default cards have empty id lists, so the recorder writes them as "0|0|0" below.
  own.cards.resize(3);
  s.w.gm().GetResponseDropButtonClick(own);
  EXPECT_EQ(s.w.table.calls,
            (std::vector<std::string>{"SetPlayerTurnStop(0)", "SetDeclairMassage(0, DROP)", "SetCardsInGroup(0|0|0)",
                                      "SetButtonBar(false)", "SetDeckInput(false)", "ShowDroppedHand()",
                                      "ShowSwitchTableButton()"}));
  EXPECT_EQ(s.w.gm().userState, "DROP_TABLE_ROUND");

  s.w.table.calls.clear();
  // With the own place at 0 the rotation changes nothing, so seat 2 of the leaving player is also
  // view 2 in the lines expected below.
  s.w.gm().playerUniqueNo = 0;
  LeaveTableResponse other;
  other.seatIndex = 2;
  other.tableState = "LOCK_IN_PERIOD";
  EXPECT_FALSE(s.w.gm().GetResponseLeaveEvent(other));
  EXPECT_EQ(s.w.table.calls, (std::vector<std::string>{"SetSeatInformation(2, , , 0, PLAYING)",
                                                       "SetDeclairMassage(2,  LEFT )", "SetUserView(2)"}));
  EXPECT_EQ(s.w.activity.ending(), tolvi::host::Ending::None);
}

TEST(PoolRummyGameManager, TheResetHubRunsItsMembersInJoinOrderAndReconnectsOnlyOutsideTheScoreBoard) {
  ManagerScene s;
  std::vector<std::string> order;
  // The hub is static and outlives this test, while the joined lambda holds a reference to the
  // local order. The leaveAll at the end must therefore stay, or a later reset would call into a
  // dead vector.
  PoolRummy_GameManager::ResetAllGameAction.join([&] { order.push_back("table member"); });
  s.w.gm().isFromScoreBord = true;
  s.w.gm().ResetGame();
  EXPECT_EQ(order, std::vector<std::string>{"table member"});
  EXPECT_TRUE(s.w.table.has("SetPlayerScore(0)"));
  // A reset from the score board still runs the hub and clears the score, but creates no
  // connection manager; the second reset, with the flag off, does.
  EXPECT_FALSE(s.w.connection().Manager.manager());
  s.w.gm().isFromScoreBord = false;
  s.w.gm().ResetGame();
  EXPECT_TRUE(s.w.connection().Manager.manager());
  PoolRummy_GameManager::ResetAllGameAction.leaveAll();
}

TEST(PoolRummyGameManager, TheWatchdogTicksFourTimesBeforeItFires) {
  ManagerScene s;
  s.w.gm().IsNotGetResponse();
  s.w.engine.stepFrame(0);  // armed on the next timer phase
  s.w.engine.stepFrame(0);  // the first tick at once
  EXPECT_EQ(s.w.gm().timeCount, 1);
  // Ticks are 0.2 s of game time apart: one at once and two more here make three, one short of
  // firing.
  s.w.advanceGame(0.2);
  s.w.advanceGame(0.2);
  EXPECT_EQ(s.w.gm().timeCount, 3);
  EXPECT_FALSE(s.w.table.has("SetLoaderWords(PLEASE WAIT...)"));
  // An answer now disarms it without a reconnect.
  s.w.gm().IsGetResponse();
  s.w.advanceGame(1);
  EXPECT_EQ(s.w.gm().timeCount, 3);
  EXPECT_FALSE(s.w.table.has("SetLoaderWords(PLEASE WAIT...)"));
  s.w.gm().IsNotGetResponse();
  // Started again and left unanswered for 0.8 s, the watchdog now reaches its end: the loader
  // words appear and isActive drops.
  for (int i = 0; i < 4; ++i) s.w.advanceGame(0.2);
  EXPECT_TRUE(s.w.table.has("SetLoaderWords(PLEASE WAIT...)"));
  EXPECT_FALSE(s.w.gm().isActive);
}

}  // namespace
}  // namespace PoolRummy::testing
