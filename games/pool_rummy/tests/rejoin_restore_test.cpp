// The rejoin restore of a REJOIN_TABLE snapshot on the recording table: the steps each table state
// runs and leaves out, the loader closed after it (a failed step included), and bad snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "rummy_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

// A four-seat snapshot of the own seat 0 (Asha) in `state`, 13 cards in four groups.
json snapshot(const std::string& state, const std::string& ownStatus = "PLAYING") {
  // The own seat comes first, so `seats[0]` below can double as selfPlayerDetails. That entry is a
  // copy: a test that edits playersDetails leaves selfPlayerDetails as it was. The other seats get
  // the ids bot-1 to bot-3 and stay PLAYING whatever `ownStatus` is.
  json seats = json::array();
  const char* names[] = {"Asha", "Kabir", "Meera", "Ravi"};
  for (int i = 0; i < 4; ++i) {
    seats.push_back({{"userId", i == 0 ? kUserId : "bot-" + std::to_string(i)}, {"username", names[i]},
                     {"seatIndex", i}, {"userStatus", i == 0 ? ownStatus : "PLAYING"}, {"gameScore", 10 * i}});
  }
  // The values agree with each other and with the calls expected below. The turn belongs to bot-2
  // on seat 2 with 12 of its 30 seconds left, which becomes SetPlayerTurn(2, 30, 12, ...). The
  // groups hold 3, 3, 4 and 3 cards, which becomes SetRejoinHand(3|3|4|3). Changing a default here
  // means changing those expected strings too.
  return {{"tableId", "table-0123456789abcdef"},
          {"tableState", state},
          {"message", "Round starts in 0 sec"},
          {"timer", 12},
          {"balance", 480},
          {"currentRound", 2},
          {"dealerIndex", 1},
          {"totalPoints", 35},
          {"currentTurnSeatIndex", 2},
          {"currentTurnUserId", "bot-2"},
          {"userTotalTurnTimer", 30},
          {"trumpCard", {"H_5_0_1"}},
          {"opendDeck", {"S_2_0_1", "C_9_0_2"}},
          {"finishDeck", {"D_7_0_1"}},
          {"popupData", {{"msg", "Seats are locked"}, {"title", "Split"}}},
          {"selfPlayerDetails", seats[0]},
          {"playersDetails", seats},
          {"cards",
           {group({"S_3_0_1", "S_4_0_1", "S_5_0_2"}, "Pure Sequence"), group({"H_5_J_2", "D_9_0_1", "D_10_0_1"}, "Set"),
            group({"C_11_0_2", "C_12_0_1", "C_13_0_1", "J_J_J_1"}, "Impure Sequence"),
            group({"H_14_0_1", "D_2_0_2", "S_7_0_1"}, "Invalid")}}};
}

std::string rejoinMessage(const json& data) { return json{{"en", "REJOIN_TABLE"}, {"data", data}}.dump(); }

// A loaded four-seat table whose own player is already known, ready to receive one snapshot. The
// tests build a new one for each snapshot they compare call by call, so no call or log line of an
// earlier restore can satisfy a later check.
struct RestoreScene {
  RestoreScene() {
    w.load([](json& settings) { settings["gameRunOnSDK"] = false; });
    w.gm().playerUniqueId = kUserId;
    w.gm().rummyType = "POOL_RUMMY";
    // The prefix of the round label: with currentRound 2 in the snapshot the tests expect
    // "Round-2".
    w.gm().roundOrDeal = "Round-";
    w.gm().TableSetting(4, 4);
    // This has to stay last: the tests compare exact call lists, so whatever the load and the
    // seating recorded must be gone before the snapshot arrives.
    w.table.calls.clear();
  }
  // The calls with one of the names, in order.
  std::vector<std::string> only(std::initializer_list<const char*> names) const {
    // The result follows the order of the recorded calls, not the order of `names`, and repeated
    // calls are kept. That lets a test see SetLeaveTableButton(true) followed by
    // SetLeaveTableButton(false).
    std::vector<std::string> out;
    for (const std::string& call : w.table.calls) {
      for (const char* name : names) {
        // The opening bracket is part of the prefix, so a name matches whole and not as the start
        // of a longer one. The search is pinned to position 0, so a name inside a call's arguments
        // does not count.
        if (call.rfind(std::string(name) + "(", 0) == 0) out.push_back(call);
      }
    }
    return out;
  }
  RummyWorld w;
};

TEST(PoolRummyRejoin, EachTableStateRestoresItsPart) {
  // One snapshot and the calls it must cause. `edit` changes the default snapshot before it is
  // sent and may be empty.
  struct Case {
    std::string state, ownStatus;
    std::function<void(json&)> edit;
    std::vector<std::string> calls;  // the calls named in `watched`, in order
  };
  // Only these calls are compared, but they are compared exactly: a watched call that a case does
  // not list fails it. Other calls, such as the wallet text, may come at any point and are checked
  // separately in the loop.
  const std::initializer_list<const char*> watched = {
      "OpenServer_CenterToastPopup", "OpenServer_DownToastPopup", "StartRTSTimer", "OpenBigTopMsgToast",
      "SetLeaveTableButton", "OpenRejoinScoreBoard", "SetRejoinHand", "SetRejoinPlayerCards", "SetPlayerTurn",
      "SetFinishCard", "SetDeclairingMode", "SetDeclareButton", "SetDeckInput", "GetResponseDecliarButtonClick"};
  // Cases that share a state differ in one input, which shows what the step depends on. In
  // LOCK_IN_PERIOD a timer of 12 starts the round timer and opens the big toast, 2 starts the
  // timer alone, and 0 does neither. In FINISH_TIMER_START the Declare button appears only when
  // the finisher is the own user, while SetDeclairingMode(12, 2) is the same for both finishers,
  // so its second number does not follow the finisher's seat.
  const std::vector<Case> cases = {
      {"WAIT_FOR_PLAYER", "PLAYING", {}, {"OpenServer_CenterToastPopup(Round starts in 0 sec)", "SetLeaveTableButton(true)"}},
      {"WAITING_FOR_PLAYERS", "PLAYING", {}, {"StartRTSTimer(12, Round starts in 0 sec)", "SetLeaveTableButton(true)"}},
      {"ROUND_TIMER_STARTED", "PLAYING", {}, {"StartRTSTimer(12, Round starts in 0 sec)", "SetLeaveTableButton(true)"}},
      {"LOCK_IN_PERIOD", "PLAYING", {},
       {"SetLeaveTableButton(true)", "SetLeaveTableButton(false)", "StartRTSTimer(12, Round starts in 0 sec)",
        "OpenBigTopMsgToast(Seats are locked)"}},
      {"LOCK_IN_PERIOD", "PLAYING", [](json& d) { d["timer"] = 2; },
       {"SetLeaveTableButton(true)", "SetLeaveTableButton(false)", "StartRTSTimer(2, Round starts in 0 sec)"}},
      {"LOCK_IN_PERIOD", "PLAYING", [](json& d) { d["timer"] = 0; }, {"SetLeaveTableButton(true)", "SetLeaveTableButton(false)"}},
      {"COLLECTING_BOOT_VALUE", "PLAYING", {}, {"SetLeaveTableButton(true)", "SetLeaveTableButton(false)"}},
      {"TOSS_CARDS", "PLAYING", {}, {"SetLeaveTableButton(true)", "SetLeaveTableButton(false)"}},
      {"PROVIDED_CARDS", "PLAYING", {}, {"SetRejoinHand(3|3|4|3)"}},
      {"TURN_STARTED", "PLAYING", {},
       {"SetLeaveTableButton(true)", "SetRejoinHand(3|3|4|3)", "SetDeckInput(false)", "SetPlayerTurn(2, 30, 12, false, false)"}},
      {"TURN_STARTED", "PLAYING", [](json& d) { d["currentTurnSeatIndex"] = 0; d["currentTurnUserId"] = kUserId; },
       {"SetLeaveTableButton(true)", "SetRejoinHand(3|3|4|3)", "SetDeckInput(false)", "SetPlayerTurn(0, 30, 12, false, false)"}},
      {"FINISH_TIMER_START", "PLAYING", [](json& d) { d["finishTimerStartPlayerDetail"] = {{"userId", kUserId}, {"seatIndex", 0}}; },
       {"SetLeaveTableButton(true)", "SetRejoinHand(3|3|4|3)", "SetLeaveTableButton(false)", "SetFinishCard(D_7_0_1)",
        "SetDeclairingMode(12, 2)", "SetDeckInput(false)", "SetDeclareButton(true)"}},
      {"FINISH_TIMER_START", "PLAYING", [](json& d) { d["finishTimerStartPlayerDetail"] = {{"userId", "bot-2"}, {"seatIndex", 2}}; },
       {"SetLeaveTableButton(true)", "SetRejoinHand(3|3|4|3)", "SetLeaveTableButton(false)", "SetFinishCard(D_7_0_1)",
        "SetDeclairingMode(12, 2)", "SetDeckInput(false)"}},
      {"ROUND_OVER", "PLAYING", {}, {"SetLeaveTableButton(true)", "SetRejoinHand(3|3|4|3)"}},
      {"ROUND_OVER", "PLAYING",
       [](json& d) { d["isScoreBoard"] = true; d["scoreBord"] = {{"scoreBoradTable", json::array({{{"userName", "Asha"}}})}}; },
       {"SetLeaveTableButton(true)", "OpenRejoinScoreBoard(1 rows)"}},
      {"TURN_STARTED", "DROP_TABLE_ROUND", {},
       {"SetLeaveTableButton(true)", "SetRejoinHand(3|3|4|3)", "SetRejoinPlayerCards(DROP_TABLE_ROUND)", "SetDeckInput(false)",
        "SetPlayerTurn(2, 30, 12, false, false)"}},
      {"TURN_STARTED", "WRONG_DECLARED", {},
       {"SetLeaveTableButton(true)", "SetRejoinHand(3|3|4|3)", "SetRejoinPlayerCards(WRONG_DECLARED)", "SetDeckInput(false)",
        "SetPlayerTurn(2, 30, 12, false, false)"}},
      {"TURN_STARTED", "DECLARED", {},
       {"SetLeaveTableButton(true)", "SetRejoinHand(3|3|4|3)", "SetRejoinPlayerCards(DECLARED)", "SetDeckInput(false)",
        "SetPlayerTurn(2, 30, 12, false, false)"}},
      // A spectator: the centre and the decks, locked, and no hand.
      {"TURN_STARTED", "WATCHING", [](json& d) { d["isShowPopup"] = true; },
       {"SetLeaveTableButton(true)", "OpenServer_DownToastPopup(Seats are locked)", "SetDeckInput(false)",
        "SetPlayerTurn(2, 30, 12, false, false)", "SetDeckInput(false)"}},
      {"TURN_STARTED", "PLAYING", [](json& d) { d["isShowPopup"] = true; },
       {"SetLeaveTableButton(true)", "OpenServer_CenterToastPopup(Seats are locked)", "SetRejoinHand(3|3|4|3)",
        "SetDeckInput(false)", "SetPlayerTurn(2, 30, 12, false, false)"}},
      // The declarations running: each one handed to the declare answer, the own one with its button.
      {"ROUND_OVER", "PLAYING",
       [](json& d) {
         // This flag and the list below separate the case from the plain ROUND_OVER one, which
         // restores the hand and stops there.
         d["isDeclareTimerStart"] = true;
         // The outer braces hold two objects, not name and value pairs, so the JSON library builds
         // an array. The own entry comes second, hence the expected order: two declare answers,
         // then SetDeclareButton(true).
         d["otherPlayerDeclares"] = {{{"userId", "bot-2"}, {"seatIndex", 2}}, {{"userId", kUserId}, {"seatIndex", 0}}};
       },
       {"SetLeaveTableButton(true)", "SetRejoinHand(3|3|4|3)", "SetDeckInput(false)", "SetLeaveTableButton(false)",
        "SetFinishCard(D_7_0_1)", "GetResponseDecliarButtonClick()", "GetResponseDecliarButtonClick()", "SetDeclareButton(true)"}},
      // A state no member names: wallet, seats and popups, no hand.
      {"SHUFFLING_THE_MOON", "PLAYING", [](json& d) { d["isShowPopup"] = true; },
       {"SetLeaveTableButton(true)", "OpenServer_CenterToastPopup(Seats are locked)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state + " " + c.ownStatus);
    RestoreScene s;
    json d = snapshot(c.state, c.ownStatus);
    // An empty std::function throws when called, so cases without an edit must skip this.
    if (c.edit) c.edit(d);
    s.w.receive(rejoinMessage(d));
    // No frame is stepped between the message and this check, so the watched calls must already be
    // recorded when `receive` returns.
    EXPECT_EQ(s.only(watched), c.calls);
    // From here on the checks hold for every case, the unknown state and the spectator included:
    // wallet, table id, four seats and round label do not depend on the table state.
    EXPECT_TRUE(s.w.table.has("SetWalletText(₹480)"));
    // The label shows the last eight characters of the table id, while `tableUniqueId` below keeps
    // the whole id.
    EXPECT_TRUE(s.w.table.has("SetTableIdText(#89abcdef)"));
    EXPECT_EQ(s.w.table.named("SetUserInformation(").size(), 4u);
    EXPECT_EQ(s.w.gm().isRejoin, 0.0f);
    EXPECT_EQ(s.w.gm().tableUniqueId, "table-0123456789abcdef");
    // The last call is the one that counts, since an earlier text may have been replaced.
    EXPECT_EQ(s.w.table.named("SetCurrentRoundText(").back(), "SetCurrentRoundText(Round-2)");
  }
}

TEST(PoolRummyRejoin, APlayRestoreSetsTheTableStateAndTheCentre) {
  RestoreScene s;
  s.w.receive(rejoinMessage(snapshot("TURN_STARTED")));
  PoolRummy_GameManager& gm = s.w.gm();
  EXPECT_EQ(gm.currentgameStatus, PoolRummy_GameManager::GameStaus::gamePlayStart);
  EXPECT_EQ(gm.poolTableState, PoolRummyCustom_TableState::TURN_STARTED);
  EXPECT_EQ(gm.userState, "PLAYING");
  EXPECT_EQ(gm.currentRound, 2);
  EXPECT_FALSE(gm.isMyturn);
  // The order matters here as well: the score ends on the snapshot's totalPoints of 35, and the
  // open deck gets both cards in the order they were sent.
  EXPECT_EQ(s.only({"ShowTableCard", "SetPlayerScore", "SetWildCardSprite", "SetClosedCard", "SetOpenCard", "SetPlayerDealer"}),
            (std::vector<std::string>{"SetPlayerScore(0)", "ShowTableCard()", "SetPlayerScore(35)", "SetWildCardSprite(H_5_0_1)",
                                      "SetClosedCard()", "SetOpenCard(S_2_0_1 C_9_0_2)", "SetPlayerDealer(1)"}));
  // Another player's turn right after the restore refreshes the drop button on the next frame.
  s.w.table.calls.clear();
  // Zero seconds pass, so the refresh is tied to the next frame and not to a delay.
  s.w.advanceGame(0);
  EXPECT_TRUE(s.w.table.has("SetDropButton(false)"));
}

TEST(PoolRummyRejoin, TheLoaderClosesAfterTheRestoreEvenWhenAStepFails) {
  // The same checks run with and without the failure; `failing` is also the expected value of the
  // comparisons below, so the clean run proves that the error is not logged and the turn is set.
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing);
    RestoreScene s;
    if (failing) {
      // The table throws from inside the restore, at the hand step, which comes before
      // SetPlayerTurn. The exception must be caught and logged on the way, because one that
      // escaped `receive` would fail the test.
      s.w.table.onCall = [](const std::string& call) {
        if (call.rfind("SetRejoinHand(", 0) == 0) throw std::runtime_error("the hand view is gone");
      };
    }
    s.w.receive(rejoinMessage(snapshot("TURN_STARTED")));
    s.w.table.onCall = nullptr;
    EXPECT_EQ(s.w.log.contains("the restore stopped: the hand view is gone"), failing);
    // The steps after the failing one are skipped.
    EXPECT_EQ(s.w.table.named("SetPlayerTurn(").empty(), failing);
    // The two steps bracket the closing delay: the loader is still open after 0.35 s and closed by
    // 0.45 s, whether or not the restore failed.
    s.w.advanceGame(0.35);
    EXPECT_FALSE(s.w.table.has("SetLoader(false)"));
    s.w.advanceGame(0.1);
    EXPECT_TRUE(s.w.table.has("SetLoader(false)"));
    EXPECT_TRUE(s.w.table.has("SetLoaderText(false)"));
  }
}

TEST(PoolRummyRejoin, TheLockInToastClosesThreeSecondsAfterTheRestore) {
  RestoreScene s;
  json d = snapshot("LOCK_IN_PERIOD");
  // Three seconds is enough for the toast to open, whereas the case with 2 seconds in the table
  // above opens none.
  d["timer"] = 3;
  s.w.receive(rejoinMessage(d));
  EXPECT_TRUE(s.w.table.has("OpenBigTopMsgToast(Seats are locked)"));
  // The close must fall between 2.9 and 3.1 seconds of game time.
  s.w.advanceGame(2.9);
  EXPECT_FALSE(s.w.table.has("CloseBigTopMsgToast()"));
  s.w.advanceGame(0.2);
  EXPECT_TRUE(s.w.table.has("CloseBigTopMsgToast()"));
}

TEST(PoolRummyRejoin, BadSnapshotsAreLoggedAndRestoreWhatTheyCan) {
  RestoreScene s;
  json d = snapshot("TURN_STARTED");
  // Four fields get a wrong type: a word for a seat index, a number for a card group, a string for
  // the score board and an object for the timer. The wallet and the table state are intact, so
  // they must still be restored.
  d["playersDetails"][1]["seatIndex"] = "one";
  d["cards"][2]["group"] = 7;
  d["scoreBord"] = "none";
  d["timer"] = {{"left", 3}};
  s.w.receive(rejoinMessage(d));
  EXPECT_TRUE(s.w.log.contains("field kept its default"));
  EXPECT_TRUE(s.w.table.has("SetWalletText(₹480)"));
  EXPECT_EQ(s.w.gm().poolTableState, PoolRummyCustom_TableState::TURN_STARTED);
  // Next come data that is no object at all and a state given as an array. Neither may throw out
  // of `receive`.
  s.w.receive(R"({"en":"REJOIN_TABLE","data":"no snapshot"})");
  s.w.receive(R"({"en":"REJOIN_TABLE","data":{"tableState":["TURN_STARTED"]}})");
  EXPECT_TRUE(s.w.log.contains("names no state"));
}

}  // namespace
}  // namespace PoolRummy::testing
