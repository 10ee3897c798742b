// The handlers' steps with a recording table: blinds, leaves, the countdown, turns, the popups,
// the seat numbering and its lookups, the switch table and the exit.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "poker_event_manager.h"
#include "poker_world.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;

// Feeds server messages to the handlers as JSON and checks the outcome in three places: the
// recorded table calls, the shared game state and the log. The fixture seats a small table round
// the local player before each test, so handlers that translate a server seat or a user id into a
// table position have something to find. Table calls are recorded as text in the order they were
// made, and many tests compare the complete list, which also catches unwanted calls. The record
// keeps growing until it is cleared, so tests with several parts clear it in between. Delayed
// steps run when a test advances game time or real time.
class HandlersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.load();
    world.gs().userinfo.ID = kUserId;
    world.gs().userinfo.Player_Seat = 4;
    world.gm().setseatindex(4);
    // With the numbering starting at 4, server seats 4, 5, 0 and 1 take positions 0, 1, 2 and 3.
    // Positions 4 and 5 show server seats 2 and 3 and stay without a player.
    for (int seat : {4, 5, 0, 1}) world.seatOne(seat, seat == 4 ? kUserId : "bot-" + std::to_string(seat));
    // Calls recorded during loading and seating are dropped, or the comparisons of complete lists
    // would fail.
    world.table.clear();
  }
  PokerWorld world;
};

TEST_F(HandlersTest, SeatsAreNumberedRoundTheLocalPlayer) {
  std::vector<int> seats;
  for (const SeatSlot& slot : world.gm().seats) seats.push_back(slot.SeatIndex);
  // Position i shows server seat (4 + i) modulo 6, so position 2 shows seat 0.
  EXPECT_EQ(seats, (std::vector<int>{4, 5, 0, 1, 2, 3}));
  world.gm().setseatindex(0);
  seats.clear();
  for (const SeatSlot& slot : world.gm().seats) seats.push_back(slot.SeatIndex);
  EXPECT_EQ(seats, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Valid server seats run from 0 to 5; the numbers just outside the range give an empty result,
  // not a position.
  EXPECT_FALSE(world.gm().GetPlayerSeatIndex(6));
  EXPECT_FALSE(world.gm().GetPlayerSeatIndex(-1));
  EXPECT_FALSE(world.gm().GetPlayerByUserId("nobody"));
  // The position itself is compared, since a mere test for a value would accept a wrong seat. The
  // numbering now starts at 0, yet the players are still found at positions 0 and 3: renumbering
  // changes the seat numbers and does not move the players.
  EXPECT_EQ(world.gm().GetPlayerByUserId(kUserId), std::optional<int>(0));
  EXPECT_EQ(world.gm().GetPlayerByUserId("bot-1"), std::optional<int>(3));
}

TEST_F(HandlersTest, BlindsAnimateWithTheBlindFlagFromTheFirstBigBlind) {
  const json small = {{"userId", "bot-5"}, {"coin", 5}, {"role", "SmallBlind"}, {"remainingBalance", 995}};
  const json big = {{"userId", "bot-0"}, {"coin", 10}, {"role", "BigBlind"}, {"remainingBalance", 990}};
  // The small blind comes first here, so its flag is still false; the big blind turns the flag on
  // for its own animation.
  world.receive("COLLECT_BOOT_VALUE", {{"totalAmount", 15}, {"userInfo", {small, big}}});
  EXPECT_EQ(world.table.named("ChipsCollectAnimation("),
            (std::vector<std::string>{"ChipsCollectAnimation(1, 5, SMALLBLIND, false, 5)",
                                      "ChipsCollectAnimation(2, 10, BIGBLIND, true, 10)"}));
  EXPECT_EQ(world.table.named("UpdateMyBalance("),
            (std::vector<std::string>{"UpdateMyBalance(1, 995)", "UpdateMyBalance(2, 990)"}));
  world.table.clear();
  // With the order reversed the flag is already on when the small blind is handled, so both
  // animations carry true. The flag depends on the order of the entries and not only on the role.
  world.receive("COLLECT_BOOT_VALUE", {{"totalAmount", 15}, {"userInfo", {big, small}}});
  EXPECT_EQ(world.table.named("ChipsCollectAnimation("),
            (std::vector<std::string>{"ChipsCollectAnimation(2, 10, BIGBLIND, true, 10)",
                                      "ChipsCollectAnimation(1, 5, SMALLBLIND, true, 5)"}));
  // A user id that no seat holds skips its steps, the pot is still set.
  world.table.clear();
  world.receive("COLLECT_BOOT_VALUE", {{"totalAmount", 15}, {"userInfo", {{{"userId", "ghost"}, {"coin", 1e9}}}}});
  EXPECT_EQ(world.table.calls, std::vector<std::string>{"MainPotAmountSet(15)"});
}

TEST_F(HandlersTest, TheCountdownShowsEachSecondThenEnds) {
  world.receive("ROUND_TIMER_STARTED", {{"timer", "5"}});
  EXPECT_EQ(world.gs().myPlayingState, MyPlayingState::playing);
  EXPECT_TRUE(world.table.has("SetCountDownRing(true)"));
  // A timer of 5 needs six steps: five for the numbers 5 down to 1 and one for the empty text that
  // ends the countdown.
  for (int i = 0; i < 6; ++i) world.advanceGame(1);
  EXPECT_EQ(world.table.named("SetCountDownText("),
            (std::vector<std::string>{"SetCountDownText(5)", "SetCountDownText(4)", "SetCountDownText(3)",
                                      "SetCountDownText(2)", "SetCountDownText(1)", "SetCountDownText()"}));
  EXPECT_FALSE(world.ui().isTimeRunning);
  world.table.clear();
  // Text that is no number is logged and starts no countdown, so the ring stays off.
  world.receive("ROUND_TIMER_STARTED", {{"timer", "five"}});
  EXPECT_FALSE(world.table.has("SetCountDownRing(true)"));
  EXPECT_TRUE(world.log.contains("\"timer\" is no whole number of seconds"));
}

TEST_F(HandlersTest, ALeaveDuringTheCountdownThatLeavesOneSeatEndsIt) {
  // The list holds table positions, not server seats. Two entries are needed so that one leave
  // brings it down to a single player.
  world.gm().ActivePlayerList = {0, 1};
  world.receive("ROUND_TIMER_STARTED", {{"timer", "9"}});
  // A frame of zero seconds lets the countdown start without using up any of its nine seconds.
  world.advanceGame(0);
  ASSERT_TRUE(world.ui().isTimeRunning);
  world.table.clear();
  // The recording table is told that a last action is on show, so that the leave has one to hide.
  world.table.lastActionShowing = true;
  world.receive("LEAVE_TABLE", {{"seatIndex", 5}, {"playerLeave", true}, {"isAppKill", false}, {"msg", "LEFT"}});
  EXPECT_FALSE(world.ui().isTimeRunning);
  // Server seat 5 is position 1, so removing it leaves only the local player's position 0.
  EXPECT_EQ(world.gm().ActivePlayerList, std::vector<int>{0});
  for (const char* call : {"EndTurnRing(1)", "ClearSeatMarksAndCards(1)", "SetRoundStartObject(true, Waiting for other players to join...)",
                           "SetSwitchTableButton(true)", "SetDefaultSpriteToProfile(1)", "SetPlayerStatus(1, LEFT)",
                           "HideLastAction(1)", "SetEmojiButtonInteractable(1, false)", "MakeSeatEmpty(1)", "PlaySound(6)"}) {
    EXPECT_TRUE(world.table.has(call)) << call;
  }
  // Only the other player has gone, so the local run must carry on.
  EXPECT_EQ(world.activity.ending(), tolvi::host::Ending::None);
}

TEST_F(HandlersTest, TheOwnLeaveEndsTheRunUnlessAPopupShows) {
  // A showing popup holds back the end of the run, but the leave is still handled, as the sound
  // shows.
  world.table.commonPopupShowing = true;
  world.receive("LEAVE_TABLE", {{"seatIndex", 4}, {"playerLeave", true}, {"isAppKill", true}, {"msg", "LEFT"}});
  EXPECT_EQ(world.activity.ending(), tolvi::host::Ending::None);
  EXPECT_TRUE(world.table.has("PlaySound(6)"));
  world.table.commonPopupShowing = false;
  // The message is the same as before; only the popup flag has changed, so that flag alone decides
  // whether the run ends.
  world.receive("LEAVE_TABLE", {{"seatIndex", 4}, {"playerLeave", true}, {"isAppKill", true}, {"msg", "LEFT"}});
  world.engine.stepFrame(0);
  EXPECT_EQ(world.activity.result().code, -1);
}

TEST_F(HandlersTest, TurnsOfTheLocalPlayerAndOfOthers) {
  // The time arrives as text and keeps its fraction: "12.5" reaches the ring as 12.5, not as 12.
  const json turn = {{"seatIndex", 4}, {"time", "12.5"}, {"needToCallAmount", 10},
                     {"playButtonActive", {{"call", true}, {"fold", true}}}};
  world.receive("USER_TURN_STARTED", turn);
  EXPECT_EQ(world.table.calls, (std::vector<std::string>{"SetBackButtonInteractable(true)", "StartTurnTimer(0, 12.5, 12.5)",
                                                         "HideAutoButtons()", "CurrentPlayerTurnOver()",
                                                         "GetCurrentPlayerTurnData(4)", "PanelsCloseAfterNewRound()"}));
  world.table.clear();
  // Server seat 1 is position 3. When another player is on turn, the local player is offered the
  // auto buttons instead of the turn's own controls.
  world.receive("USER_TURN_STARTED", {{"seatIndex", 1}, {"time", "15"}});
  EXPECT_TRUE(world.table.has("ShowAutoButtons()"));
  world.table.clear();
  // A watching player gets no auto buttons at all, neither shown nor hidden; the ring, the back
  // button and the panels are handled as usual.
  world.gs().myPlayingState = MyPlayingState::watching;
  world.receive("USER_TURN_STARTED", {{"seatIndex", 1}, {"time", "15"}});
  EXPECT_EQ(world.table.calls, (std::vector<std::string>{"SetBackButtonInteractable(true)", "StartTurnTimer(3, 15, 15)",
                                                         "PanelsCloseAfterNewRound()"}));
  // A seat no position shows: the ring is skipped, the rest goes on.
  world.table.clear();
  world.gs().myPlayingState = MyPlayingState::playing;
  // Seat 17 lies outside the six seats, so it has no position and no ring can be started for it.
  world.receive("USER_TURN_STARTED", {{"seatIndex", 17}, {"time", "15"}});
  EXPECT_TRUE(world.table.named("StartTurnTimer(").empty());
  EXPECT_TRUE(world.log.contains("no seat shows server seat 17"));
}

TEST_F(HandlersTest, ShownActions) {
  // The raise popup has to be open for its closing to be seen among the calls below.
  world.table.raisePopupOpen = true;
  // The message names no bet, so the fold's animation runs with 0 chips while the balance is still
  // updated to 990.
  world.receive("SHOW_MY_PLAY_ACTION", {{"playAction", "FOLD"}, {"seatIndex", 4}, {"remainingBalance", 990}});
  for (const char* call : {"SetSwitchTableButton(true)", "CloseRaisePopup()", "AllButtonShowHide(false)",
                           "ChipsCollectAnimation(0, 0, FOLD, false, 0)", "UpdateMyBalance(0, 990)"}) {
    EXPECT_TRUE(world.table.has(call)) << call;
  }
  world.table.clear();
  // Seat 5 is occupied, so the unknown action name is the only reason why the animation is left
  // out.
  world.receive("SHOW_MY_PLAY_ACTION", {{"playAction", "DANCE"}, {"seatIndex", 5}});
  EXPECT_TRUE(world.table.named("ChipsCollectAnimation(").empty());
  EXPECT_TRUE(world.log.contains("not an action: DANCE"));
}

TEST_F(HandlersTest, CommunityCardsAndTheBackButton) {
  // With the exit panel already open, the first message shows that it stays open while there is no
  // winner, and the second that a winner closes it.
  world.table.exitPanelShowing = true;
  world.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"AS", "KD", "2C"}}, {"boardCardIndex", {0, 1, 2}}, {"isWinner", false}});
  EXPECT_TRUE(world.table.has("SetBackButtonInteractable(true)"));
  EXPECT_FALSE(world.table.has("CloseExitPanel()"));
  // The winner flag takes away both ways of leaving: the back button and the switch-table button
  // are disabled.
  world.receive("SHOW_COMMUNITY_CARD", {{"boardCard", {"9H"}}, {"boardCardIndex", {3}}, {"isWinner", true}});
  EXPECT_TRUE(world.table.has("SetBackButtonInteractable(false)"));
  EXPECT_TRUE(world.table.has("CloseExitPanel()"));
  EXPECT_TRUE(world.table.has("SetSwitchTableButton(false)"));
}

TEST_F(HandlersTest, ThePotIsCollectedHalfASecondLater) {
  world.receive("COLLECT_POT", {{"currantPot", 30}, {"totalPot", 45}});
  // The pot shows totalPot, 45, at once; currantPot, 30, is not what is displayed.
  EXPECT_TRUE(world.table.has("MainPotAmountSet(45)"));
  world.advanceGame(0.4);
  EXPECT_FALSE(world.table.has("CollectAddPotAmountFromUsers()"));
  // The two advances add up to 0.6 seconds, so the collection falls between 0.4 and 0.6.
  world.advanceGame(0.2);
  EXPECT_TRUE(world.table.has("CollectAddPotAmountFromUsers()"));
}

TEST_F(HandlersTest, AnActivePlayerListOfOneShowsTheWaitingText) {
  world.receive("ACTIVE_PLAYER_LIST", {{"playersPlayingData", {{{"seatIndex", 4}, {"userId", kUserId}}}}});
  EXPECT_EQ(world.receiver().rejoinData.playarDetail.size(), 1u);
  // The message names server seat 4, and the list stores position 0 for it. With one entry there
  // is nobody to play against, which is why the waiting text appears.
  EXPECT_EQ(world.gm().ActivePlayerList, std::vector<int>{0});
  EXPECT_TRUE(world.table.has("SetSwitchTableButton(true)"));
  EXPECT_TRUE(world.table.has("SetRoundStartObject(true, Waiting for other players to join...)"));
  EXPECT_TRUE(world.table.has("HideMainPotHolder()"));
}

TEST_F(HandlersTest, ServerPopupsByTypeAndTheirButtons) {
  const json common = {{"popupType", "commonPopup"}, {"title", "Notice"}, {"message", "Hi"}, {"buttonCounts", 2},
                       {"button_text", {"Exit", "OK"}}, {"button_methods", {"ExitBtnClick", "OkBtn"}}};
  world.gs().isDisconnected = false;
  // The flag is set beforehand so that its clearing by the popup message can be seen.
  world.gs().fromBack = true;
  world.receive("SHOW_POPUP", common);
  EXPECT_FALSE(world.gs().fromBack);
  // Texts and methods are paired by their index: "Exit" belongs to ExitBtnClick and "OK" to OkBtn.
  EXPECT_TRUE(world.table.has("ShowCommonPopup(Notice, Hi, [Exit|red|ExitBtnClick][OK|green|OkBtn])"));
  EXPECT_TRUE(world.table.has("SetPopupFirstButtonInteractable(true)"));
  // A button's method arrives as text from the server, and a name that is not accepted is logged
  // and returns false; OkBtn below is accepted.
  EXPECT_FALSE(world.popup().PopupButtonClick("SocketConnectionStart"));
  EXPECT_TRUE(world.log.contains("SocketConnectionStart"));
  EXPECT_TRUE(world.popup().PopupButtonClick("OkBtn"));
  world.advanceGame(0.02);
  EXPECT_TRUE(world.table.has("HideCommonPopup()"));
  world.table.clear();
  world.receive("SHOW_POPUP", {{"popupType", "alert"}, {"message", "x"}});
  // An unknown popup type shows nothing, but the step that makes the first button usable still
  // runs.
  EXPECT_TRUE(world.table.calls == std::vector<std::string>{"SetPopupFirstButtonInteractable(true)"});
  world.receive("SHOW_POPUP", {{"popupType", "topToastPopup"}, {"message", "Top"}});
  world.receive("SHOW_POPUP", {{"popupType", "toastPopup"}, {"message", "Centre"}});
  EXPECT_TRUE(world.table.has("ShowTopToast(Top, true)"));
  EXPECT_TRUE(world.table.has("ShowCenterToast(Centre, true)"));
  // Game time stands still from here on, so the toasts can only disappear if their timers follow
  // real time.
  world.engine.setTimeScale(0);
  world.advanceReal(6.3);
  EXPECT_FALSE(world.table.has("HideCenterToast()"));
  // The real time adds up to 6.5 seconds here and 6.9 after the next advance. The centre toast
  // goes between 6.3 and 6.5, the top toast between 6.5 and 6.9, so each has its own timer.
  world.advanceReal(0.2);
  EXPECT_TRUE(world.table.has("HideCenterToast()"));
  EXPECT_FALSE(world.table.has("HideTopToast()"));
  world.advanceReal(0.4);
  EXPECT_TRUE(world.table.has("HideTopToast()"));
}

TEST_F(HandlersTest, ANewGameHidesTheCentreToastAndTheCommonPopup) {
  // The complete list is compared, so the order of the two calls matters and no other may be
  // added.
  Poker_EventManager::newGame();
  EXPECT_EQ(world.table.calls, (std::vector<std::string>{"HideCenterToast()", "HideCommonPopup()"}));
}

TEST_F(HandlersTest, TheResetKeepsWhoAndWhere) {
  // These values differ from those of a fresh state, so the checks can tell what the reset clears
  // from what it carries over: the table id stays, the disconnected flag and the wait time do not.
  world.gs().gameinfo.tabelId = "t-9";
  world.gs().isDisconnected = true;
  world.gs().RTS_waitTime = 4;
  Poker_EventManager::ResetAll();
  EXPECT_FALSE(world.gs().isDisconnected);
  EXPECT_EQ(world.gs().RTS_waitTime, 0);
  // This flag is true after the reset, unlike the disconnected flag, which is false.
  EXPECT_TRUE(world.gs().isAppKillRejoin);
  EXPECT_EQ(world.gs().userinfo.ID, kUserId);
  EXPECT_EQ(world.gs().userinfo.Player_Seat, 4);
  EXPECT_EQ(world.gs().gameinfo.tabelId, "t-9");
  EXPECT_TRUE(world.table.has("SetHistoryPanel(false)"));
}

TEST_F(HandlersTest, TheSwitchTableAcknowledgementUnpacksItsTable) {
  // The acknowledgement is passed as text holding two messages under "data", the sign-up and the
  // table. Both must be unpacked for the new table id to reach the store.
  world.gm().SwitchTabelAck(R"({"data":{"SIGNUP":{"userId":"user-asha","username":"Asha"},"REJOIN_TABLE_INFO":{"isRejoin":false,"tableId":"t-new","seatIndex":1,"maxPlayers":6,"seats":[]}}})");
  EXPECT_EQ(world.store.getString("TableId", ""), "t-new");
  EXPECT_TRUE(world.table.has("SetDefaultSpriteToProfile(0)"));
  EXPECT_TRUE(world.table.has("SetSwitchTableInteractable(true)"));
  world.table.clear();
  // This table information has no "isRejoin" field, so it is refused with a log entry and its
  // table id is not stored.
  world.gm().SwitchTabelAck(R"({"data":{"SIGNUP":{"userId":"user-asha"},"GAME_TABLE_INFO":{"tableId":"t-none"}}})");
  EXPECT_NE(world.store.getString("TableId", ""), "t-none");
  EXPECT_TRUE(world.log.contains("no \"isRejoin\""));
}

TEST_F(HandlersTest, UserNameAndSettingsSwitches) {
  const std::string name = Poker_UIManager::GenerateRandomName();
  EXPECT_EQ(name.size(), 6u);
  // The name is random, so only its length and its characters, capital letters and digits, can be
  // checked.
  for (char ch : name) EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) << name;
  // The state must be set before the call, because without a connection the continue step only
  // shows its hint.
  world.connection().socketState = SocketState::Error;
  world.ui().UID_Continue();
  EXPECT_EQ(world.ui().uidHint, "Can't Connect to Game without Server Connection!");
}

}  // namespace
}  // namespace Merge_Poker::testing
