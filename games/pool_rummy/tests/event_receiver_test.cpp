// The event receiver fed straight from text, on a scene that never connects: the steps of each
// message in order on the recording table and the game manager, the dispatch key, the log lines,
// and bad records.
#include <gtest/gtest.h>

#include "rummy_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

struct Scene {
  // Loads with gameRunOnSDK off, so no connection is made, and sets by hand the user id and player
  // count that a sign-up would otherwise bring. The calls made by loading are cleared last, so
  // that a test sees just those its own messages cause.
  Scene() {
    w.load([](json& settings) { settings["gameRunOnSDK"] = false; });
    w.gm().playerUniqueId = kUserId;
    w.gm().playerCount = 4;
    w.table.calls.clear();
  }
  void receive(const json& message) { w.receive(message.dump()); }
  RummyWorld w;
};

// Wraps the data in the envelope the receiver reads, with the message name under "en". A message
// without content needs json::object(), because empty braces would give null.
std::string m(const std::string& en, const json& data) { return json{{"en", en}, {"data", data}}.dump(); }

// Compares the complete list of table calls, so an additional, absent or misplaced call fails the
// case.
TEST(PoolRummyReceiver, EachMessageRunsItsStepsInOrder) {
  struct Case {
    std::string message;
    std::vector<std::string> calls;
  };
  // The spellings SCORE_BORAD, RESUFFAL_CARD and massage are what the receiver matches, so
  // correcting them here would break their cases. Some calls condense their data: DISCARD_CARD
  // with groups of one and two cards gives 1|2. COLLECT_BOOT_VALUE collects from the listed seats
  // 0 and 2 only. The toast of LOCK_IN_PERIOD closes later on a timer, and as no time passes here,
  // that call is not in its list.
  const std::vector<Case> cases = {
      {m("WAITING_FOR_PLAYER", {{"timer", 9}, {"msg", "Waiting"}}), {"StartRTSTimer(9, Waiting)"}},
      {m("LOCK_IN_PERIOD", {{"msg", "Locked"}}),
       {"SetLeavePopup(false)", "SetLeaveTableButton(false)", "OpenBigTopMsgToast(Locked)"}},
      {m("COLLECT_BOOT_VALUE", {{"winPrice", 42.5}, {"balance", 90}, {"listOfSeatsIndex", {0, 2}}}),
       {"CloseCenterMsgToast()", "SetTotalBootAmountText(₹42.5)", "CollectBootValueFromUSer(0)",
        "CollectBootValueFromUSer(2)", "SetWalletText(₹90)", "SetWalletText(₹90)", "CloseBigTopMsgToast()"}},
      {m("TOSS_CARD", {{"tossDetail", json::array({{{"card", "S_4_0_1"}}})}}),
       {"CloseBigTopMsgToast()", "SetTossCardAnimation(1 cards)"}},
      {m("SET_DEALER", {{"seatIndex", 3}, {"currentRound", 2}}), {"SetCurrentRoundText(2)", "SetPlayerDealer(3)"}},
      {m("PROVIDED_CARDS", {{"cards", json::array({{{"group", {"S_2_0_1", "J_J_J_1"}}}})}}),
       {"CardSpradeAnimation(2)"}},
      {m("DISCARD_CARD", {{"cards", json::array({{{"group", {"S_2_0_1"}}}, {{"group", {"H_3_0_1", "H_4_0_1"}}}})}}),
       {"GetResponseDiscardButtonclick(1|2)"}},
      {m("PICK_CARD_FROM_CLOSE_DECK", {{"pickUpCard", "D_9_0_2"}}), {"GetResponsePickCardFromclosedDesk(D_9_0_2 )"}},
      {m("FINISH_TIMER_STARTED", {{"turnTimer", 30}}),
       {"SetLeaveTableButton(false)", "GetResponseFinishbuttonClick()"}},
      {json{{"en", "DECLARE"}, {"data", {{"massage", "VALID"}}}}.dump(), {"GetResponseDecliarButtonClick(VALID)"}},
      {m("SCORE_BORAD", {{"scoreBoradTable", json::array({json::object(), json::object()})}}),
       {"CloseAndResetScoreBoard()", "CloseAndResetScoreCard()", "OpenAndSetScoreBoard(2 rows)"}},
      {json{{"en", "DECLARE_IN_SCORE_BOARD"}, {"data", json::array({json::object()})}}.dump(),
       {"ResetButtons()", "SetUserDataDeclareInScoreBoard(1 rows)"}},
      {json{{"en", "SCORE_CARD"}, {"data", {{"title", {"A"}}, {"roundScore", {{"1", "2"}, {"3"}}}, {"rows", 2}}}}.dump(),
       {"CloseAndResetScoreCard()", "GetResponseScoreCard(2 rows)"}},
      {m("MANUAL_SPLIT_AMOUNT", {{"message", "Split?"}}), {"OpenAndSetSplitPopupData(Split?)"}},
      {m("SPLIT_AMOUNT", {{"message", "Split done"}}), {"OpenSplitResultPopup(Split done)"}},
      {m("ARRANGE_SEATING", {{"playersCount", 3}}), {"ResetTableProfile(3)"}},
      {json{{"eventName", "UPDATE_USER_WALLET"}, {"en", "UPDATE_USER_WALLET"}, {"data", {{"chips", "725"}}}}.dump(),
       {"SetWalletText(₹725)"}},
      {m("RESUFFAL_CARD", {{"closedDeck", {"S_2_0_1", "S_3_0_1"}}}), {"Shuffle(2 closed)"}},
      {m("REJOIN_POPUP", {{"message", "Rejoin?"}}), {"SetRejoinPopup(true)"}},
      {m("NEW_GAME_START", {{"isNewGameStart", false}}),
       {"SetUserViewAt(0)", "SetUserViewAt(1)", "SetUserViewAt(2)", "SetUserViewAt(3)", "CloseAndResetScoreBoard()",
        "CloseAndResetScoreCard()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A new scene for each case, because messages leave state such as the round and the player
    // count in the game manager.
    Scene s;
    s.w.receive(c.message);
    EXPECT_EQ(s.w.table.calls, c.calls);
  }
}

TEST(PoolRummyReceiver, DispatchIsOnTheEnMemberAndHeartbeatsAreNeverLogged) {
  Scene s;
  s.w.receive(m("SET_DEALER", {{"seatIndex", 1}, {"currentRound", 3}}));
  EXPECT_EQ(s.w.gm().currentRound, 3);
  // The expected text includes the colour markup and the trailing space, so a change to the log
  // format shows here.
  EXPECT_TRUE(s.w.log.contains("<color><b>SET_DEALER</b></color><color=blue> || On Response : </color> "));
  s.w.log.clear();
  s.w.table.calls.clear();
  // The log was cleared just before, so a count of zero speaks for the heartbeat alone.
  s.w.receive(m("HEART_BEAT", json::object()));
  EXPECT_EQ(s.w.log.count("HEART_BEAT"), 0u);
  s.w.table.calls.clear();
  // Unknown names and messages that answer nothing: no table call, no crash.
  s.w.receive(m("LAST_DEAL", json::object()));
  s.w.receive(m("WINNER", json::object()));
  s.w.receive(m("NOT_A_MESSAGE", json::object()));
  // Text that does not parse and, after it, an object without "en" must both be dropped before any
  // handler runs. The single check at the end covers all five messages.
  s.w.receive("not json at all");
  s.w.receive(R"({"data":{}})");
  EXPECT_TRUE(s.w.table.calls.empty());
}

TEST(PoolRummyReceiver, TheSignUpAnswerSetsTheVariantAndTheHeader) {
  struct Case {
    std::string rummyType;
    // pool is the number shown after "Pool-" and deals the one before "- Deal". Points Rummy uses
    // neither in its title, so both are 0 there.
    int pool, deals;
    std::string title;
  };
  for (const Case& c : std::vector<Case>{{"POINT_RUMMY", 0, 0, "Points Rummy"},
                                         {"POOL_RUMMY", 101, 0, "Pool-101"},
                                         {"POOL_RUMMY", 201, 0, "Pool-201"},
                                         {"DEALS_RUMMY", 0, 3, "3 - Deal"}}) {
    SCOPED_TRACE(c.title);
    Scene s;
    // The answer has two parts: signupResponse describes the user and the game, and
    // gameTableInfoData the table as it stands. TableSetting takes one number from each,
    // maximumSeat 6 and playersCount 5.
    s.w.receive(json{{"en", "SIGN_UP"},
                     {"data",
                      {{"signupResponse",
                        {{"_id", kUserId}, {"chips", 300}, {"tableId", "t"}, {"rummyType", c.rummyType},
                         {"gamePoolType", c.pool}, {"dealType", c.deals}, {"maximumSeat", 6}}},
                       {"gameTableInfoData", json::array({{{"playersCount", 5}}})}}}}
                    .dump());
    EXPECT_TRUE(s.w.connection().isSignupRecived);
    EXPECT_TRUE(s.w.table.has("SetGameTypeText(" + c.title + ")"));
    EXPECT_TRUE(s.w.table.has("TableSetting(6, 5)"));
    EXPECT_TRUE(s.w.table.has("SetWalletText(₹300)"));
    // The scene starts with a count of 4, so 5 can only have come from the message.
    EXPECT_EQ(s.w.gm().playerCount, 5);
    // The prefix is empty for Points Rummy alone. Deals Rummy gets "Round-" as well, although its
    // title speaks of deals.
    EXPECT_EQ(s.w.gm().roundOrDeal, c.rummyType == "POINT_RUMMY" ? "" : "Round-");
  }
}

TEST(PoolRummyReceiver, JoinTableSetsTheButtonsByVariantAndRound) {
  struct Case {
    std::string rummyType;
    int round;
    // The score card button shows from round 2 on, but not in Points Rummy. The last deal button
    // shows from round 2 on, and in Points Rummy from round 1. So POOL_RUMMY has neither in round
    // 1 and both in round 2, while POINT_RUMMY has only the last deal button in rounds 1 and 4.
    bool scoreCard, lastDeal;
  };
  for (const Case& c : std::vector<Case>{{"POOL_RUMMY", 1, false, false},
                                         {"POOL_RUMMY", 2, true, true},
                                         {"DEALS_RUMMY", 3, true, true},
                                         {"POINT_RUMMY", 1, false, true},
                                         {"POINT_RUMMY", 4, false, true}}) {
    SCOPED_TRACE(c.rummyType + " " + std::to_string(c.round));
    Scene s;
    // The variant is set by hand because this JOIN_TABLE carries none; in play the sign-up answer
    // has set it earlier.
    s.w.gm().rummyType = c.rummyType;
    s.w.receive(m("JOIN_TABLE", {{"tableInfo", {{"currentRound", c.round}, {"tableId", "65a000000000000012345678"}}}}));
    EXPECT_TRUE(s.w.table.has(std::string("SetScoreCardButton(") + (c.scoreCard ? "true" : "false") + ")"));
    EXPECT_TRUE(s.w.table.has(std::string("SetLastDealButton(") + (c.lastDeal ? "true" : "false") + ")"));
    // The id has 24 characters and the label keeps the last 8, from index 16 on.
    EXPECT_TRUE(s.w.table.has("SetTableIdText(#12345678)"));
  }
}

TEST(PoolRummyReceiver, TheLockInToastClosesThreeSecondsLater) {
  Scene s;
  s.w.receive(m("LOCK_IN_PERIOD", {{"msg", "Locked"}}));
  // 2.9 s and then 0.1 s bracket the 3 s the toast stays open.
  s.w.advanceGame(2.9);
  EXPECT_FALSE(s.w.table.has("CloseBigTopMsgToast()"));
  s.w.advanceGame(0.1);
  EXPECT_TRUE(s.w.table.has("CloseBigTopMsgToast()"));
}

TEST(PoolRummyReceiver, BadRecordsAreLoggedAndSkipped) {
  Scene s;
  // A wallet that is no decimal integer is dropped.
  s.w.receive(m("UPDATE_USER_WALLET", {{"chips", "12abc"}}));
  // The same field is accepted as a number and, in the step test above, as the text "725".
  s.w.receive(m("UPDATE_USER_WALLET", {{"chips", 12}}));
  // Exactly one call with the value 12 shows that "12abc" was neither cut down to 12 nor shown as
  // it came.
  EXPECT_TRUE(s.w.table.named("SetWalletText").size() == 1 && s.w.table.has("SetWalletText(₹12)"));
  EXPECT_TRUE(s.w.log.contains("chips \"12abc\" is no decimal integer"));
  // Wrong types keep their defaults, and the rest of the message is used.
  s.w.table.calls.clear();
  s.w.receive(m("SET_DEALER", {{"seatIndex", "two"}, {"currentRound", 4}}));
  // The seat "two" falls back to 0 while round 4 from the same message is still used, so one bad
  // field does not cost the others.
  EXPECT_EQ(s.w.table.calls, (std::vector<std::string>{"SetCurrentRoundText(4)", "SetPlayerDealer(0)"}));
  EXPECT_TRUE(s.w.log.contains("field kept its default"));
  // An empty table information list and a count outside 2 to 6 lay out nothing.
  for (const json& info : {json::array(), json::array({{{"playersCount", 1}}}), json::array({{{"playersCount", 7}}})}) {
    Scene t;
    // maximumSeat is valid in all three cases, so the table information alone decides that nothing
    // is laid out.
    t.w.receive(json{{"en", "SIGN_UP"},
                     {"data", {{"signupResponse", {{"maximumSeat", 6}, {"rummyType", "POINT_RUMMY"}}}, {"gameTableInfoData", info}}}}
                    .dump());
    EXPECT_TRUE(t.w.table.named("TableSetting").empty()) << info.dump();
    // The 4 set by the scene remains: a refused count is not stored either, so later messages
    // still work with the earlier number of players.
    EXPECT_EQ(t.w.gm().playerCount, 4);
  }
  // A count outside 2 to 6 in ARRANGE_SEATING keeps the seats.
  s.w.table.calls.clear();
  // The same range applies outside the sign-up: 9 is above 6, so the profiles are not reset,
  // whereas the count of 3 in the step test is passed on.
  s.w.receive(m("ARRANGE_SEATING", {{"playersCount", 9}}));
  EXPECT_TRUE(s.w.table.calls.empty());
}

}  // namespace
}  // namespace PoolRummy::testing
