// The event receiver: dispatch on "en", every handler's writes to the game state and its calls to
// the table, in order.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "call_break_world.h"

namespace MarloGamesCallBreak::testing {
namespace {

using Calls = std::vector<std::string>;

// One message and its expected effects. The setup runs on a loaded scene before the message
// arrives, the calls are the complete ordered list the table must record, and the check looks at
// state, preferences or log afterwards. Setup and check may be null, and are then skipped.
struct Case {
  const char* name;
  std::function<void(CallBreakWorld&)> setup;
  std::string message;
  Calls calls;
  std::function<void(CallBreakWorld&)> check;
};

// The own seat is 2 of a four-seat table; the stored user id is the own one.
void ownSeatTwo(CallBreakWorld& w) {
  // The game state exists only once the scene is loaded, because loading builds the network that
  // gs() dereferences. This must therefore follow load().
  w.gs().userinfo.Player_Seat = 2;
  w.gs().MaxPlayer = 4;
  w.store.setString("UID", kUserId);
}

// Every case gets its own world, so flags, preferences and log lines cannot leak from one to the
// next. The scene is loaded with connecting switched off, and messages are handed straight to the
// receiver, so no server is needed.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallBreakWorld world;
    world.load(false);
    ownSeatTwo(world);
    // The case's setup comes after the common seat values and can override them.
    if (c.setup) c.setup(world);
    // Whatever the table recorded while loading and setting up is dropped here. The comparison
    // below is an exact one, so an extra, absent or reordered call fails the case.
    world.table.calls.clear();
    world.receive(c.message);
    EXPECT_EQ(world.table.calls, c.calls);
    if (c.check) c.check(world);
  }
}

// Numbers arrive in both forms on purpose of the cases below: bootValue, winnningAmonut and
// noOfPlayer are quoted, potValue and balance are not, and both must end up as numbers in the game
// state. The odd spellings are the keys the receiver reads. The seat list is out of order and
// holds an empty user id at seat 3, while the own user sits at seat 2.
const std::string kFreshSignUp =
    R"({"en":"SIGNUP","data":{"SIGNUP":{"_id":"u1","userId":"user-7","username":"Asha","balance":500.25},)"
    R"("GAME_TABLE_INFO":{"isRejoin":false,"bootValue":"10","potValue":36.5,"userTurnTimer":30,"winningScores":[-13,13],)"
    R"("roundTableId":"r1","tableId":"t1","totalPlayers":1,"totalRound":5,"currentRound":1,"winnningAmonut":"36.5",)"
    R"("noOfPlayer":"4","seats":[{"userId":"bot-1","seatIndex":0},{"userId":"","seatIndex":3},)"
    R"({"userId":"user-7","seatIndex":2}],"seatIndex":2}},"userId":"user-7","tableId":"t1"})";

// A fragment without braces, spliced in behind the isRejoin field of a sign-up. Its seat 1, table
// t2 and round 2 differ from the fresh sign-up and from the preset own seat 2, so a value that was
// not taken from this message shows up.
const std::string kRejoinFields =
    R"("statusFlag":false,"tableState":"ROUND_STARTED","seatIndex":1,"roundTableId":"r2","noOfPlayer":4,)"
    R"("totalPlayers":4,"tableId":"t2","bootValue":"10","winnningAmonut":"36","userBalance":"480.5","totalRound":5,)"
    R"("currentRound":2)";

// The isRejoin flag chooses between two paths. A fresh seat rebuilds the waiting table and seats
// the user; a rejoin clears timers and resets the running table instead. Both share the header
// call, which carries the current round. The third case shows that incomplete or malformed fields
// do not stop the handler.
TEST(CallBreakReceiver, SignUpAnswersSeatThePlayerOrRestoreTheTable) {
  runCases({
      {"fresh seat", nullptr, kFreshSignUp,
       {"SetPlayingHeader(1)", "RemovePlayerToPlayerList(4)", "StopTimerAndMakePlayerINWatingState(4)", "setseatindex(2)",
        "SitUserOnExistingTable()"},
       [](CallBreakWorld& w) {
         CallBreak_GS& gs = w.gs();
         EXPECT_EQ(w.store.getString("UID"), "user-7");
         EXPECT_EQ(w.store.getString("UN"), "Asha");
         // The fresh path stores the seat index as a preference; the rejoin case below expects
         // that same key to stay absent.
         EXPECT_EQ(w.store.getInt("CallBreakUserSeatIndex", -1), 2);
         EXPECT_DOUBLE_EQ(gs.userWalletBalance, 500.25);
         EXPECT_EQ(gs.userinfo.ID, "user-7");
         EXPECT_EQ(gs.CurrentTableState, CurrentTableState::Waiting);
         EXPECT_FALSE(gs.isRejoinOrNot);
         EXPECT_EQ(gs.roundTableId, "r1");
         EXPECT_EQ(gs.gameinfo.tabelId, "t1");
         EXPECT_EQ(gs.userinfo.Current_Table_ID, "t1");
         EXPECT_EQ(gs.MaxPlayer, 4);
         EXPECT_EQ(gs.ActivePlayer, 1);
         EXPECT_EQ(gs.userinfo.Player_Seat, 2);
         EXPECT_DOUBLE_EQ(gs.gameinfo.potValue, 36.5);
         EXPECT_EQ(gs.userTurnTimer, 30);
         EXPECT_EQ(gs.FinalPointsAmountNegetive, -13);
         EXPECT_EQ(gs.FinalPointsAmountPositive, 13);
         EXPECT_DOUBLE_EQ(gs.bootData.bootValue, 10);
         EXPECT_EQ(gs.MaxRound, 5);
         EXPECT_DOUBLE_EQ(gs.gameinfo.WinAmount, 36.5);
         EXPECT_EQ(w.receiver().signUpResponseHandler.tableId, "t1");
       }},
      {"rejoining sign-up",
       [](CallBreakWorld& w) { w.store.remove("CallBreakUserSeatIndex"); },
       R"({"en":"SIGNUP","data":{"SIGNUP":{"userId":"user-7","username":"Asha","balance":480.5},)"
       R"("GAME_TABLE_INFO":{"isRejoin":true,)" + kRejoinFields + R"(}},"userId":"user-7","tableId":"t2"})",
       {"SetPlayingHeader(2)", "HideAllTimerAndOverlay()", "ReJoinGameReset()"},
       [](CallBreakWorld& w) {
         CallBreak_GS& gs = w.gs();
         // The setup removed this key, so its absence proves that the rejoin path does not write
         // it, although the game state does take seat 1 from the message.
         EXPECT_FALSE(w.store.has("CallBreakUserSeatIndex"));
         EXPECT_TRUE(gs.isRejoinOrNot);
         EXPECT_EQ(gs.CurrentTableState, CurrentTableState::GameStarted);
         EXPECT_EQ(gs.userinfo.Player_Seat, 1);
         EXPECT_EQ(gs.gameinfo.tabelId, "t2");
         EXPECT_DOUBLE_EQ(gs.userWalletBalance, 480.5);
         EXPECT_DOUBLE_EQ(gs.gameinfo.WinAmount, 36);
         EXPECT_EQ(w.receiver().getRejoinData.tableState, "ROUND_STARTED");
       }},
      {"short score list and a bad decimal", nullptr,
       R"({"en":"SIGNUP","data":{"SIGNUP":{"userId":"user-7"},"GAME_TABLE_INFO":{"winningScores":[-13],)"
       R"("bootValue":"ten","noOfPlayer":"2","totalRound":3,"currentRound":1}}})",
       {"SetPlayingHeader(1)", "RemovePlayerToPlayerList(2)", "StopTimerAndMakePlayerINWatingState(2)",
        "SitUserOnExistingTable()"},
       [](CallBreakWorld& w) {
         // With one score in the list, the first bound is -13 and the second falls back to 0 with
         // a log line. The boot value "ten" likewise becomes 0 and is logged, and the later fields
         // are still read, as MaxRound 3 shows.
         EXPECT_EQ(w.gs().FinalPointsAmountNegetive, -13);
         EXPECT_EQ(w.gs().FinalPointsAmountPositive, 0);
         EXPECT_DOUBLE_EQ(w.gs().bootData.bootValue, 0);
         EXPECT_EQ(w.gs().MaxRound, 3);
         EXPECT_TRUE(w.log.contains("winningScores holds 1 of 2 scores"));
         EXPECT_TRUE(w.log.contains("GAME_TABLE_INFO.bootValue is not a decimal number: ten"));
       }},
  });
}

// A table method may read the game state while it runs, so the order of writes and calls matters.
// The hook takes its snapshot inside the first table call of the sign-up, where values written any
// later would still show their old contents.
TEST(CallBreakReceiver, SignUpWritesTheStateBeforeItCallsTheTable) {
  CallBreakWorld world;
  world.load(false);
  std::string seen;
  world.table.onCall = [&](const std::string& call) {
    if (call != "SetPlayingHeader(1)") return;
    const CallBreak_GS& gs = world.gs();
    // The general format drops trailing zeros, so the snapshot reads rounds 5, wallet 500.25, boot
    // 10 and winnings 36.5 in that order.
    seen = std::to_string(gs.MaxRound) + " " + tolvi::core::formatGeneral(gs.userWalletBalance) + " " +
           tolvi::core::formatGeneral(gs.bootData.bootValue) + " " + tolvi::core::formatGeneral(gs.gameinfo.WinAmount);
  };
  world.receive(kFreshSignUp);
  EXPECT_EQ(seen, "5 500.25 10 36.5");
}

// The cases take three routes. A set status flag ends in an offline popup that receives the raw
// message text, which is why the expected call repeats it whole. Two players of four put the table
// back to waiting. A started round resets the running table, and round 6 of 5 additionally
// switches on the tie-breaker before the header is set.
TEST(CallBreakReceiver, RejoinSnapshotsRestoreWaitOrEndTheTable) {
  runCases({
      {"status flag", nullptr,
       R"({"en":"REJOIN","statusFlag":true,"tableState":"WAITING_FOR_PLAYERS","noOfPlayer":4,"totalPlayers":4,)"
       R"("currentRound":1,"totalRound":5,"bootValue":"10","winnningAmonut":"36","userBalance":"500",)"
       R"("data":{"tital":"Table closed","msg":"m"}})",
       {"SetPlayingHeader(1)", "StopTimerAndMakePlayerINWatingState(4)", "ResetPreviousThrowsCards()",
        "SetReconnectionPanel(false)", "CloseCenterMsgToast()",
        R"(OpenOfflineCommonPopup(DisconnectOnWaitingState, {"en":"REJOIN","statusFlag":true,"tableState":"WAITING_FOR_PLAYERS","noOfPlayer":4,"totalPlayers":4,"currentRound":1,"totalRound":5,"bootValue":"10","winnningAmonut":"36","userBalance":"500","data":{"tital":"Table closed","msg":"m"}}))"},
       nullptr},
      {"table not full", nullptr,
       R"({"en":"REJOIN","tableState":"WAITING_FOR_PLAYERS","noOfPlayer":4,"totalPlayers":2,"currentRound":1,)"
       R"("totalRound":5,"bootValue":"10","winnningAmonut":"36","userBalance":"500"})",
       {"SetPlayingHeader(1)", "StopTimerAndMakePlayerINWatingState(4)", "SetPlayerDataAfterAppKillRejoin()",
        "ResetPreviousThrowsCards()", "SetReconnectionPanel(false)"},
       nullptr},
      {"tie-breaker during a deal",
       [](CallBreakWorld& w) {
         // A deal in progress has to be killed before the table is reset, so this flag accounts
         // for KillCardDealAnimation() and ClearCardDealAnimOnGoing() in the expected calls.
         w.table.dealRunning = true;
         w.gs().isMyTurn = true;
       },
       R"({"en":"REJOIN","tableState":"ROUND_STARTED","noOfPlayer":4,"totalPlayers":4,"currentRound":6,"totalRound":5,)"
       R"("seatIndex":3,"bootValue":"10","winnningAmonut":"36","userBalance":"500"})",
       {"SetTieBreakerRound(true)", "SetPlayingHeader(6)", "HideAllTimerAndOverlay()", "KillCardDealAnimation()",
        "CloseCenterMsgToast()", "ClearCardDealAnimOnGoing()", "ReJoinGameReset()"},
       [](CallBreakWorld& w) {
         // The turn flag was set beforehand, so this shows that a snapshot clears a turn left over
         // from before the rejoin.
         EXPECT_FALSE(w.gs().isMyTurn);
         EXPECT_EQ(w.gs().userinfo.Player_Seat, 3);
         EXPECT_EQ(w.gs().userinfo.ID, kUserId);  // from the preference
         // The tie-breaker round does not raise the limit: the header shows 6 while MaxRound stays
         // at 5.
         EXPECT_EQ(w.gs().MaxRound, 5);
       }},
  });
}

// Thirteen cards whose order matters: the hand test expects index 0 to be S-1, index 4 to be H-12
// and index 12 to be D-3. The round in the message is 2, which that test has to override for its
// round-one rows.
const char* kHand =
    R"({"en":"SHOW_MY_CARDS","data":{"cards":["S-1","S-13","S-5","H-1","H-12","H-4","C-10","C-9","C-2","D-13","D-11","D-7","D-3"],)"
    R"("dealer":3,"currentRound":2}})";

// These messages lead from joining to dealing. A join with seat 7 is logged and makes no table
// call. The round timer counts only when the active players match the table's four seats; with
// three it is ignored. The deal announces the dealer and starts the animation but sets no cards,
// which is left to SetUserHandCards().
TEST(CallBreakReceiver, RoundStartMessages) {
  runCases({
      {"join", nullptr,
       R"({"en":"JOIN_TABLE","data":{"totalPlayers":3,"playarDetail":{"seatIndex":1,"userId":"bot-1","username":"Bot"}}})",
       {"SetAndSitPlayerOnJoinTable(seat 1 bot-1)"}, [](CallBreakWorld& w) { EXPECT_EQ(w.gs().ActivePlayer, 3); }},
      {"join of a seat no table has", nullptr,
       R"({"en":"JOIN_TABLE","data":{"totalPlayers":3,"playarDetail":{"seatIndex":7,"userId":"bot-1"}}})", {},
       [](CallBreakWorld& w) { EXPECT_TRUE(w.log.contains("playarDetail.seatIndex 7 is no seat of the table")); }},
      {"round timer at a full table",
       [](CallBreakWorld& w) {
         // Four active players equal the MaxPlayer of 4 from the common setup, which opens the
         // path. The ended flag is set so that its clearing can be seen.
         w.gs().ActivePlayer = 4;
         w.gs().isGameEnded = true;
       },
       R"({"en":"ROUND_TIMER_STARTED","data":{"timer":5}})", {"StartRTSTimer(5,  New Round Start in )"},
       [](CallBreakWorld& w) {
         EXPECT_EQ(w.gs().CurrentTableState, CurrentTableState::GameStarted);
         EXPECT_FALSE(w.gs().isGameEnded);
       }},
      {"round timer while seats are empty", [](CallBreakWorld& w) { w.gs().ActivePlayer = 3; },
       R"({"en":"ROUND_TIMER_STARTED","data":{"timer":5}})", {}, nullptr},
      {"boot collection", nullptr,
       R"({"en":"COLLECT_BOOT_VALUE","data":{"bootValue":"10","userIds":["user-7","bot-1"],)"
       R"("balance":[{"userId":"bot-1","balance":90},{"userId":"user-7","balance":490.5}]}})",
       {"SetWalletAmountText( \xE2\x82\xB9 490.5)", "BootCollectAnimation()"},
       [](CallBreakWorld& w) {
         // The balance list names bot-1 with 90 first and the own user second. Getting 490.5
         // proves that the entry is found by user id and not by position.
         EXPECT_DOUBLE_EQ(w.gs().userWalletBalance, 490.5);
         EXPECT_DOUBLE_EQ(w.gs().bootData.bootValue, 10);
         EXPECT_TRUE(w.gs().isBootCollected);
       }},
      {"deal", nullptr, kHand,
       {"SetTableButtonsInteractable(true)", "StopRtstimer()", "CloseExitPopup()", "Close_Score_Board(0)",
        "CloseBigTopMsgToast()", "ShowDealerIcon(3)", "StartCardDeal(3)", "SetPlayingHeader(2)"},
       [](CallBreakWorld& w) {
         EXPECT_EQ(w.gs().CurrentRound, 2);
         EXPECT_EQ(w.receiver().getShowMyCards.data.cards.size(), 13u);
       }},
  });
}

// The row is what the table holds on screen and the hand is what the server dealt, and their sizes
// can differ. Surplus row cards are removed down to the hand's 13. When the row is longer than a
// hand of 3, filling stops at index 3 with a log line instead of reading past the end. An empty
// row sets nothing and resets the play area after the new list, whereas round two resets it
// before.
TEST(CallBreakReceiver, DealtHandFillsTheRowWithinItsBounds) {
  struct HandCase {
    const char* name;
    int round;
    int rowCount;
    std::string hand;
    std::size_t cardsSet;
    std::vector<std::string> extra;  // calls besides SetMyCard, in order
    const char* log;
  };
  // The third code does not read, so 2 of the 3 dealt cards are set. The row of 13 then asks for
  // index 3, the first one outside the hand.
  const std::string shortHand = R"({"en":"SHOW_MY_CARDS","data":{"cards":["S-1","H-12","X"],"dealer":0,"currentRound":1}})";
  const HandCase cases[] = {
      {"round two, thirteen cards", 2, 13, kHand, 13, {"GamePlayReset(false)", "NewMyCardList()"}, nullptr},
      {"a row with two cards too many", 1, 15, kHand, 13, {"NewMyCardList()", "RemoveExtraMyCards(13)"},
       "<color=yellow>Remove Extra Card::</color>"},
      {"a hand shorter than the row", 1, 13, shortHand, 2, {"NewMyCardList()"},
       "error in card sprite set::card 3 is outside the dealt hand of 3 cards"},
      {"an empty row", 1, 0, kHand, 0, {"NewMyCardList()", "GamePlayReset(false)"}, nullptr},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.name);
    CallBreakWorld world;
    world.load(false);
    world.receive(c.hand);
    // The message has just written its own round to the game state, 2 in the case of the full
    // hand. The round under test must be set after it, or the round-one rows would take the
    // round-two reset.
    world.gs().CurrentRound = c.round;
    world.table.rowCount = c.rowCount;
    // The deal message made table calls of its own; clearing them leaves those of
    // SetUserHandCards() alone.
    world.table.calls.clear();
    world.receiver().SetUserHandCards();
    auto set = world.table.named("SetMyCard(");
    EXPECT_EQ(set.size(), c.cardsSet);
    Calls others;
    // Card settings are counted and all other calls are compared in order. How the two kinds
    // interleave is not checked here.
    for (const auto& call : world.table.calls) {
      if (call.rfind("SetMyCard(", 0) != 0) others.push_back(call);
    }
    EXPECT_EQ(others, c.extra);
    if (c.log) {
      EXPECT_TRUE(world.log.contains(c.log));
    }
    // The positions below exist only for a full hand, and front() on an empty list would be
    // undefined. The ace S-1 arrives with power 14, H-12 with its own rank.
    if (c.cardsSet == 13) {
      EXPECT_EQ(set.front(), "SetMyCard(0, S-1, 14, S)");
      EXPECT_EQ(set[4], "SetMyCard(4, H-12, 12, H)");
      EXPECT_EQ(set.back(), "SetMyCard(12, D-3, 3, D)");
    }
  }
  // A code that does not read is logged and the other cards are still set.
  CallBreakWorld world;
  // A row as long as the hand isolates the unreadable code from the length mismatch above. Its
  // position is kept: H-2 goes to index 2 and does not move up to 1.
  world.load(false);
  world.receive(R"({"en":"SHOW_MY_CARDS","data":{"cards":["S-1","X","H-2"]}})");
  world.table.rowCount = 3;
  world.table.calls.clear();
  world.receiver().SetUserHandCards();
  EXPECT_EQ(world.table.calls, (Calls{"NewMyCardList()", "SetMyCard(0, S-1, 14, S)", "SetMyCard(2, H-2, 2, H)"}));
  EXPECT_TRUE(world.log.contains("error in card sprite set::not a card code: X"));
}

// One bid message can start timers for several seats. Seat 9 is logged and gets none, while 0 and
// 1 still do. The bid popup opens although the own seat 2 is not in the list, so it does not
// depend on being listed. When a bid is shown, the popup is closed for the own seat's bid but not
// for another's.
TEST(CallBreakReceiver, BiddingMessages) {
  runCases({
      {"bid turn", nullptr, R"({"en":"USER_BID_TURN_STARTED","data":{"seatIndexList":[0,1,9],"time":30}})",
       {"StopTurnTimer()", "SetItsMyBidTurn(false)", "Bid_Button_Update(13, false)", "OpenBidPopup()",
        "SetItsMyBidTurn(true)", "Vibrate()", "PlaySFX(UserTurn)", "CloseSideMenu()", "CloseInfo()", "CloseHelpInfo()",
        "CloseExitPopup()", "Close_Score_Board(0.5)", "StartTurnTimer(0)", "StartTurnTimer(1)"},
       [](CallBreakWorld& w) {
         EXPECT_EQ(w.gs().userTurnTimer, 30);
         // The same flag is set to true before the own bid below, so that case proves the handler
         // lowers it.
         EXPECT_FALSE(w.gs().StopBidTurnTimer);
         EXPECT_TRUE(w.log.contains("seatIndexList 9 is no seat of the table"));
       }},
      {"own bid shown", [](CallBreakWorld& w) { w.gs().StopBidTurnTimer = true; },
       R"({"en":"USER_BID_SHOW","data":{"seatIndex":2,"bid":4}})",
       {"CloseBidPopup()", "HideTimerAndOverlay(2)", "ShowBid(2, 4)", "CloseCenterMsgToast()"},
       [](CallBreakWorld& w) { EXPECT_FALSE(w.gs().StopBidTurnTimer); }},
      {"another seat's bid", nullptr, R"({"en":"USER_BID_SHOW","data":{"seatIndex":0,"bid":6}})",
       {"HideTimerAndOverlay(0)", "ShowBid(0, 6)", "CloseCenterMsgToast()"}, nullptr},
  });
}

// Every turn begins with these calls, whoever's it is. The special-case mark is lowered first, so
// one left by an earlier trick cannot survive; a trumped trick raises it again right afterwards.
const Calls kTurnStart = {"SetSpeacialCase(false)", "ResetAllCardPosition()", "StopTurnTimer()",
                          "HideAllPlayerBidToolTip()"};
// The first list is taken by value, so the shared constants are never changed by building an
// expectation from them.
Calls concat(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// These follow the highlighting on the own turn and are absent on another seat's turn, so an
// opponent's turn leaves the player's open panels alone.
const Calls kOwnTurnCloses = {"CloseSideMenu()", "CloseInfo()", "CloseHelpInfo()", "CloseExitPopup()",
                              "Close_Score_Board(0.5)"};

// The number given to the highlight is the power to beat. With H-10 and S-9 on the table and no
// heart in hand it is the spade's 9; with a heart in hand and H-1 on the table it is the led
// suit's 14. On another seat's turn the suit becomes N, even though hearts were led. A single card
// left changes the order: the thrown mark is not lowered before the vibration but set to true at
// the end.
TEST(CallBreakReceiver, TurnStartsMarkThePlayableCards) {
  runCases({
      {"own turn over a trumped trick without the led suit",
       [](CallBreakWorld& w) { w.table.handSuits = {"S", "C"}; },
       R"({"en":"USER_TURN_STARTED","data":{"seatIndex":2,"time":30,"cardSequence":"H","card":["H-10","S-9"]}})",
       concat(concat(kTurnStart, {"SetSpeacialCase(true)", "HideAllTimerBackgrounds()", "SetItsMyBidTurn(false)",
                                  "StartTurnTimer(2)", "CloseTopMsgToast()", "SetAllMyCardThrowd(false)", "Vibrate()",
                                  "PlaySFX(UserTurn)", "HighlightCurrentSuitGroup(H, 9)"}),
              kOwnTurnCloses),
       [](CallBreakWorld& w) { EXPECT_TRUE(w.gs().isMyTurn); }},
      {"own turn over a trumped trick holding the led suit", [](CallBreakWorld& w) { w.table.handSuits = {"H"}; },
       R"({"en":"USER_TURN_STARTED","data":{"seatIndex":2,"time":30,"cardSequence":"H","card":["H-1","S-9"]}})",
       concat(concat(kTurnStart, {"SetSpeacialCase(true)", "HideAllTimerBackgrounds()", "SetItsMyBidTurn(false)",
                                  "StartTurnTimer(2)", "CloseTopMsgToast()", "SetAllMyCardThrowd(false)", "Vibrate()",
                                  "PlaySFX(UserTurn)", "HighlightCurrentSuitGroup(H, 14)"}),
              kOwnTurnCloses),
       nullptr},
      {"another seat's turn", [](CallBreakWorld& w) { w.gs().isMyTurn = true; },
       R"({"en":"USER_TURN_STARTED","data":{"seatIndex":3,"time":20,"cardSequence":"H","card":["H-10","H-3"]}})",
       concat(kTurnStart,
              {"HideAllTimerBackgrounds()", "SetItsMyBidTurn(false)", "StartTurnTimer(3)", "HighlightCurrentSuitGroup(N, 10)"}),
       [](CallBreakWorld& w) {
         // The flag was true beforehand, so another seat's turn takes the own turn away. The timer
         // length is stored for any seat, here 20.
         EXPECT_FALSE(w.gs().isMyTurn);
         EXPECT_EQ(w.gs().userTurnTimer, 20);
       }},
      {"own turn with the last card", [](CallBreakWorld& w) { w.table.rowCount = 1; },
       R"({"en":"USER_TURN_STARTED","data":{"seatIndex":2,"time":30,"cardSequence":"N","card":[]}})",
       concat(concat(concat(kTurnStart, {"HideAllTimerBackgrounds()", "SetItsMyBidTurn(false)", "StartTurnTimer(2)",
                                         "CloseTopMsgToast()", "Vibrate()", "PlaySFX(UserTurn)",
                                         "HighlightCurrentSuitGroup(N, 0)"}),
                     kOwnTurnCloses),
              {"SetAllMyCardThrowd(true)"}),
       nullptr},
      {"own turn with the last card while away",
       [](CallBreakWorld& w) {
         // With the same single card but the player inactive, the closing SetAllMyCardThrowd(true)
         // is absent from the calls; everything before it is unchanged.
         w.table.rowCount = 1;
         w.gs().isSelfUserInactive = true;
       },
       R"({"en":"USER_TURN_STARTED","data":{"seatIndex":2,"time":30,"cardSequence":"N","card":[]}})",
       concat(concat(kTurnStart, {"HideAllTimerBackgrounds()", "SetItsMyBidTurn(false)", "StartTurnTimer(2)",
                                  "CloseTopMsgToast()", "Vibrate()", "PlaySFX(UserTurn)", "HighlightCurrentSuitGroup(N, 0)"}),
              kOwnTurnCloses),
       nullptr},
  });
}

// The delay runs on game time, which the manual clock moves, so the test does not really wait. At
// 0.79 seconds nothing may have happened, and the further 0.01 reaches 0.80, where the throw falls
// due.
TEST(CallBreakReceiver, TheLastCardIsThrownForThePlayerAfterEightTenths) {
  CallBreakWorld world;
  world.load(false);
  ownSeatTwo(world);
  world.table.rowCount = 1;
  // The card and the own seat are read back from the request in the log, which links the throw to
  // the table's first card and to the seat in the game state.
  world.table.firstCard = "D-3";
  world.receive(R"({"en":"USER_TURN_STARTED","data":{"seatIndex":2,"time":30,"cardSequence":"N","card":[]}})");
  world.advanceGame(0.79);
  EXPECT_FALSE(world.log.contains("Auto Throw Last Card from Client"));
  world.advanceGame(0.01);
  EXPECT_TRUE(world.log.contains("Auto Throw Last Card from Client"));
  // Without a connection the request is logged as sent and then refused.
  EXPECT_TRUE(world.log.contains(R"(Send Data To Server :- {"data":{"seatIndex":2,"card":"D-3"}})"));
  EXPECT_TRUE(world.log.contains("Exception SendData Methods -> no connection"));
}

// The own turn flag tells whether the player's card still has to be moved. If it is raised when
// the server shows the own throw, the card is thrown and the flag lowered; if it is already down,
// the card was animated earlier and a second UserCardThrow would repeat it. Other seats' cards are
// thrown here without that flag. A time-out adds a toast before the throw, worded differently for
// the own seat.
TEST(CallBreakReceiver, ThrowsAndTricks) {
  // Every shown card starts with these calls, including the own throw that needs no further
  // animation.
  const Calls shown = {"SetAllMyCardsNotRaised()", "Activate_Gold_Border()", "ResetAllCardPosition()",
                       "PlaySFX(ThrowCard)", "SetMyCardsLayout(true)"};
  runCases({
      {"another seat timed out", nullptr,
       R"({"en":"USER_THROW_CARD_SHOW","data":{"seatIndex":1,"card":"H-4","turnTimeout":true}})",
       concat(shown, {"OpenTopMsgToast(Player of seat 1 has timed out!)", "UserCardThrow(H-4, 1, false)"}),
       [](CallBreakWorld& w) { EXPECT_EQ(w.receiver().CardOrder, 1); }},
      {"own time-out during the own turn", [](CallBreakWorld& w) { w.gs().isMyTurn = true; },
       R"({"en":"USER_THROW_CARD_SHOW","data":{"seatIndex":2,"card":"S-2","turnTimeout":true}})",
       concat(shown, {"OpenTopMsgToast(You have timed out!)", "UserCardThrow(S-2, 2, false)"}),
       [](CallBreakWorld& w) { EXPECT_FALSE(w.gs().isMyTurn); }},
      {"own throw already animated", nullptr,
       R"({"en":"USER_THROW_CARD_SHOW","data":{"seatIndex":2,"card":"S-2"}})", shown, nullptr},
      {"own throw during the own turn", [](CallBreakWorld& w) { w.gs().isMyTurn = true; },
       R"({"en":"USER_THROW_CARD_SHOW","data":{"seatIndex":2,"card":"S-2"}})",
       concat(shown, {"UserCardThrow(S-2, 2, false)"}), [](CallBreakWorld& w) { EXPECT_FALSE(w.gs().isMyTurn); }},
      {"trick won by the own panel",
       [](CallBreakWorld& w) {
         // The hand count is kept in the game state when the winning seat is the own panel's: seat
         // 2 with 3 tricks stores 3, while a win by seat 0 in the last case leaves it at 0.
         // CardOrder rises with a shown card and goes back to 0 with the trick, so it starts here
         // at 4.
         w.table.ownPanelSeat = 2;
         w.receiver().CardOrder = 4;
       },
       R"({"en":"WIN_OF_ROUND","data":{"seatIndex":2,"handCount":3}})",
       {"PlaySFX(HandCollect)", "HandCollectAnim(2)", "SetHandCollect(2, 3)"},
       [](CallBreakWorld& w) {
         EXPECT_EQ(w.gs().HandCollectCountFTUE, 3);
         EXPECT_EQ(w.receiver().CardOrder, 0);
       }},
      {"trick won by another panel", nullptr, R"({"en":"WIN_OF_ROUND","data":{"seatIndex":0,"handCount":1}})",
       {"PlaySFX(HandCollect)", "HandCollectAnim(0)", "SetHandCollect(0, 1)"},
       [](CallBreakWorld& w) { EXPECT_EQ(w.gs().HandCollectCountFTUE, 0); }},
  });
}

// Both result messages fill the same getRoundWinnerData, so the later one replaces the next round
// of the earlier. The first result hands its 10 seconds to the board and allows the round timer on
// it. If the board already has rows, the same message closes it instead and the timer flag stays
// down.
TEST(CallBreakReceiver, RoundResultsOpenTheScoreBoard) {
  const std::string winner =
      R"({"en":"WINNER_DECLARE","data":{"timer":10,"winner":[],"roundScoreHistory":{"total":[{"totalPoint":3.2,"seatIndex":0}]},)"
      R"("winningAmount":[],"roundTableId":"r1","nextRound":2}})";
  runCases({
      {"first result", nullptr, winner, {"SetRoundData(WinnerData, 10)"},
       [](CallBreakWorld& w) {
         EXPECT_EQ(w.gs().RoundNo, 1);
         EXPECT_TRUE(w.gs().canDisplayRoundTimerinScoreBoard);
         EXPECT_DOUBLE_EQ(w.receiver().getRoundWinnerData.data.roundScoreHistory.total[0].totalPoint, 3.2);
       }},
      {"result while the board has rows", [](CallBreakWorld& w) { w.table.scoreRows = 2; }, winner,
       {"CloseScoreBoardForWinner()"}, [](CallBreakWorld& w) { EXPECT_FALSE(w.gs().canDisplayRoundTimerinScoreBoard); }},
      {"board asked for", [](CallBreakWorld& w) { w.gs().canDisplayRoundTimerinScoreBoard = true; },
       R"({"en":"SHOW_SCORE_BOARD","data":{"timer":0,"nextRound":3}})", {"SetRoundData(RoundData, 0)"},
       [](CallBreakWorld& w) {
         // The setup raised this flag, so a board that was asked for is shown to lower it.
         EXPECT_FALSE(w.gs().canDisplayRoundTimerinScoreBoard);
         EXPECT_EQ(w.receiver().getRoundWinnerData.data.nextRound, 3);
       }},
  });
}

// A real leave empties the seat, a drop merely marks it inactive with the message's reason. After
// a leave the table goes back to waiting when 3 of 4 players remain, but not when 4 are still
// active. The away popup receives the raw message text.
TEST(CallBreakReceiver, SeatsLeavingAndComingBack) {
  runCases({
      {"a player leaves", [](CallBreakWorld& w) { w.table.activePlayers = 3; },
       R"({"en":"LEAVE_TABLE","data":{"seatIndex":1,"playerLeave":true,"msg":"LEFT"}})",
       {"PlayerLeft(1)", "MakeSeatEmpty(1)", "RemoveFromActivePlayerList(1)", "CloseBigTopMsgToast()",
        "StopTimerAndMakePlayerINWatingState(4)", "StopPlayerTurnTimer(1)", "MakeEmptyUserdata(1)"},
       [](CallBreakWorld& w) { EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None); }},
      {"a player leaves a table that stays full", [](CallBreakWorld& w) { w.table.activePlayers = 4; },
       R"({"en":"LEAVE_TABLE","data":{"seatIndex":1,"playerLeave":true,"msg":"LEFT"}})",
       {"PlayerLeft(1)", "MakeSeatEmpty(1)", "RemoveFromActivePlayerList(1)", "StopPlayerTurnTimer(1)",
        "MakeEmptyUserdata(1)"},
       nullptr},
      {"a player drops", nullptr, R"({"en":"LEAVE_TABLE","data":{"seatIndex":0,"playerLeave":false,"msg":"DISCONNECTED"}})",
       {"MakeInActive(0, DISCONNECTED)"}, nullptr},
      {"the own seat is sent away without leaving", nullptr,
       R"({"en":"LEAVE_TABLE","data":{"seatIndex":2,"playerLeave":false,"msg":"LEFT"}})", {"MakeInActive(2, LEFT)"},
       [](CallBreakWorld& w) {
         // The own seat 2 with the reason LEFT ends the activity even though playerLeave is false.
         // The first case checks the opposite: another player's leaving must not end it.
         EXPECT_TRUE(w.log.contains("<color=red>Self Player Quit</color>"));
         EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
       }},
      {"away popup", nullptr, R"({"en":"TIME_OUT_LEAVE_TABLE_POPUP","data":{"tital":"Away","msg":"Come back"}})",
       {R"(OpenOfflineCommonPopup(IAmBack, {"en":"TIME_OUT_LEAVE_TABLE_POPUP","data":{"tital":"Away","msg":"Come back"}}))"},
       nullptr},
      {"own seat back", [](CallBreakWorld& w) { w.gs().isSelfUserInactive = true; },
       R"({"en":"BACK_IN_GAME_PLAYING","data":{"seatIndex":2}})", {"MakeActive(2)", "CloseOfflineCommomPopup()"},
       [](CallBreakWorld& w) { EXPECT_FALSE(w.gs().isSelfUserInactive); }},
      {"another seat back", [](CallBreakWorld& w) { w.gs().isSelfUserInactive = true; },
       R"({"en":"BACK_IN_GAME_PLAYING","data":{"seatIndex":0}})", {"MakeActive(0)"},
       [](CallBreakWorld& w) { EXPECT_TRUE(w.gs().isSelfUserInactive); }},
      {"lock-in period", nullptr, R"({"en":"LOCK_IN_PERIOD","data":{"msg":"No leaving now"}})",
       {"SetTableButtonsInteractable(false)", "CloseSideMenu()", "CloseExitPopup()", "OpenBigTopMsgToast(No leaving now)"},
       nullptr},
  });
}

// Once the game has ended, a popup first removes the reconnection panel and the centre toast. A
// toast popup also clears the thrown cards, which the score-board popup does not. During the game
// the popup is shown with no such preparation.
TEST(CallBreakReceiver, PopupsInformationAndHeartbeats) {
  runCases({
      {"toast after the game ended", [](CallBreakWorld& w) { w.gs().isGameEnded = true; },
       R"({"en":"SHOW_POPUP","data":{"popupType":"toastPopup","message":"m"}})",
       {"ResetPreviousThrowsCards()", "SetReconnectionPanel(false)", "CloseCenterMsgToast()", "Show_Server_Popup(toastPopup)"},
       nullptr},
      {"score-board popup after the game ended", [](CallBreakWorld& w) { w.gs().isGameEnded = true; },
       R"({"en":"SHOW_POPUP","data":{"popupType":"scoreBoardPopup"}})",
       {"SetReconnectionPanel(false)", "CloseCenterMsgToast()", "Show_Server_Popup(scoreBoardPopup)"}, nullptr},
      {"popup during the game", nullptr, R"({"en":"SHOW_POPUP","data":{"popupType":"commonPopup"}})",
       {"Show_Server_Popup(commonPopup)"},
       [](CallBreakWorld& w) { EXPECT_EQ(w.receiver().getShowPopupData.data.popupType, "commonPopup"); }},
      {"table information", nullptr,
       R"({"en":"GTI_INFO","data":{"success":true,"data":{"entryFee":"10","nmberOfRounds":5}},"userId":"user-7","tableId":"t1"})",
       {"Show_TableInfoData()"},
       [](CallBreakWorld& w) { EXPECT_EQ(w.receiver().GetTABLE_INFO.data.data.nmberOfRounds, 5); }},
      {"rejoin popup", nullptr,
       R"({"en":"REJOIN_POPUP","data":{"title":"Older game","message":"m","button_text":["Rejoin","New"]}})",
       {"SetReconnectionPanel(false)", "ShowRejoinToOldGamePopup(Older game)"},
       [](CallBreakWorld& w) {
         // The rejoin popup counts as an answer to the sign-up, so the connection is marked
         // although no SIGNUP message came.
         EXPECT_TRUE(w.connection().isSignupRecived);
         EXPECT_EQ(w.receiver().rejoinResponseHandler.data.button_text.size(), 2u);
       }},
      {"help", nullptr, R"({"en":"HELP","data":{"title":"Rules"}})", {"ShowHelpInfoData()"},
       [](CallBreakWorld& w) { EXPECT_FALSE(w.log.contains("|| HELP Event")); }},
      {"heartbeat message", [](CallBreakWorld&) { CallBreak_InternetHandler::isPongReceived = false; },
       R"({"en":"HEART_BEAT","data":{}})", {},
       [](CallBreakWorld& w) {
         // This flag is static and outlives a world, so the setup lowers it explicitly; otherwise
         // a value from an earlier test could satisfy the check.
         EXPECT_TRUE(CallBreak_InternetHandler::isPongReceived);
         EXPECT_EQ(w.connection().socketState, CallBreak_Socketmanager::SocketState::Running);
       }},
  });
}

// The value of the name is matched exactly, since DONE is accepted in silence and Done is reported
// as undefined. The key is found as EN too, and quotes inside the value are stripped.
// GAME_TABLE_INFO is a part of the sign-up data but no message of its own. Text that is not an
// object with a name is logged and goes no further.
TEST(CallBreakReceiver, DispatchIsOnTheMessageNameOnly) {
  struct NameCase {
    const char* message;
    const char* log;  // the line expected, or none for silence
    bool dispatched;
  };
  const NameCase cases[] = {
      {R"({"en":"DONE"})", nullptr, false},
      {R"({"en":"Done"})", "  THIS Type Event Not Define in Your Game {\"en\":\"Done\"}", false},
      {R"({"en":"GAME_TABLE_INFO","data":{}})", "  THIS Type Event Not Define in Your Game ", false},
      {R"({"data":{"seatIndex":1}})", " Event Name not Found in json string => {\"data\":{\"seatIndex\":1}}", false},
      {"not json", " Event Name not Found in json string => not json", false},
      {R"(["en"])", " Event Name not Found in json string => ", false},
      {R"({"en":"\"LOCK_IN_PERIOD\"","data":{"msg":"quoted"}})", "|| LOCK_IN_PERIOD Event </color>", true},
      {R"({"EN":"LOCK_IN_PERIOD","data":{"msg":"upper"}})", "|| LOCK_IN_PERIOD Event </color>", true},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.message);
    CallBreakWorld world;
    world.load(false);
    world.table.calls.clear();
    // Loading the scene can log as well, and the silent case below requires a log free of errors.
    world.log.clear();
    world.receive(c.message);
    // Closing the side menu stands for the lock-in handler having run, as it is one of that
    // message's table calls.
    EXPECT_EQ(world.table.has("CloseSideMenu()"), c.dispatched);
    if (c.log) {
      EXPECT_TRUE(world.log.contains(c.log));
    } else {
      // Silence means no error in the log and no call to the table, so a name that is accepted
      // must also have no effect there.
      EXPECT_EQ(world.log.count(tolvi::core::LogLevel::Error), 0u);
      EXPECT_TRUE(world.table.calls.empty());
    }
  }
}

// The exception must not leave receive(), or one bad message would end the processing of those
// behind it. The calls after the failing one are lost, SitUserOnExistingTable() among them, but
// there is no rollback: state written earlier stays. The log line names the message and carries
// the exception's text.
TEST(CallBreakReceiver, AFailingTableCallStopsOnlyItsHandler) {
  CallBreakWorld world;
  world.load(false);
  world.table.onCall = [](const std::string& call) {
    if (call == "RemovePlayerToPlayerList(4)") throw std::runtime_error("panel holders missing");
  };
  world.receive(kFreshSignUp);
  EXPECT_FALSE(world.table.has("SitUserOnExistingTable()"));
  EXPECT_EQ(world.gs().MaxRound, 5);  // written before the failure
  EXPECT_TRUE(world.log.contains("CallBreak_SocketEventReceiver || SIGNUP || panel holders missing"));
  world.table.onCall = nullptr;
  // A second message on the same receiver shows that the failure left it able to dispatch.
  world.receive(R"({"en":"LOCK_IN_PERIOD","data":{"msg":"next"}})");
  EXPECT_TRUE(world.table.has("OpenBigTopMsgToast(next)"));
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
