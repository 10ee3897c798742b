// The event receiver and the reset hub: every name to its one handler (quotes trimmed), the
// dropped names, the sign-up answer's three forms and the join, the records' rules, and the
// hostile texts of the scripted server on every name with the link up.
#include <gtest/gtest.h>

#include "server_scene.h"
#include "tcp_socket_event_manager.h"
#include "tcp_utils.h"

namespace TeenPatti::testing {
namespace {

// The table is a recorder here: it keeps the name of each call and the text passed with it, so the
// test sees the routing alone and no table logic.
TEST(TrivellaReceiver, EveryMessageNameReachesItsOneHandler) {
  TrivellaWorld w;
  w.load();
  struct Case {
    const char* name;
    const char* call;
  };
  // The mapping is not one to one. USER_TURN_STARTED and USER_EXTRA_TIME_START share a handler, as
  // do REMATCH_DATA and RESTART_GAME, and FOLD arrives as PACK. The last entry carries its own
  // quotation marks, which must be trimmed before the lookup.
  const Case cases[] = {
      {"SELECT_AVAILABLE_CHIP", "SelectChipsSlider"}, {"INACTIVE", "GetInActiveOrNotData"},
      {"RESTART_ROUND", "OnRestartRounEvent"}, {"COLLECT_BOOT", "SetPlayerBootAmount"},
      {"DEALER", "SetDealerFromServer"}, {"SEE_CARD", "SeeCardResponse"}, {"COMMUNITY_CARD", "SetCommunityCard"},
      {"BEST_HAND", "highlightCommunityAndPlayerBestHandCards"}, {"OPEN_ONE_CARD", "GetOneCardEventResponse"},
      {"USER_TURN_STARTED", "UserTurnChanged"}, {"USER_EXTRA_TIME_START", "UserTurnChanged"},
      {"UPDATE_ACTION_BUTTON", "UpdateCurrentActionButton"}, {"MATCH", "ShowActionButtonMSG(MATCH)"},
      {"FOLD", "ShowActionButtonMSG(PACK)"}, {"ALLIN", "ShowActionButtonMSG(ALLIN)"},
      {"RAISE", "ShowActionButtonMSG(RAISE)"}, {"SITIN", "SitIn"}, {"SITOUT", "SitOut"}, {"WINNER", "WinnerInfo(true)"},
      {"WINNER_STARTED", "OnWinnerHideButton"}, {"SOD", "Sidepot"}, {"SIDE_SHOW", "SideShow"},
      {"SIDESHOW_TIMER_STARTED", "SideShow_Timer"}, {"SIDESHOW_ACCEPTED", "SideShow_Confirmation"},
      {"SIDESHOW_REJECTED", "SideShowRejected"}, {"SIDESHOW_WINNER", "SideShowAnimOver"},
      {"REBUY", "SetPlayerAmountAfterSmallBuyChips"}, {"REBUY_UI_BUTTON", "SetReBuyUiButtonFromServer"},
      {"LAST_HAND", "LastHandDataFromServer"}, {"RESULT_SCREEN", "ResultScreen"},
      {"REMATCH_ACCEPTED", "RematchAccepted"}, {"REMATCH_DATA", "Ack_RestartGame"}, {"RESTART_GAME", "Ack_RestartGame"},
      {"LEAVED", "OnPlayerLeft"}, {"\"DEALER\"", "SetDealerFromServer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.table.clear();
    w.receive(c.name, R"({"playerId":"p-2"})");
    // Compares the whole list, so a second handler called for the same name fails as well as a
    // wrong one.
    ASSERT_EQ(w.table.calls, std::vector<std::string>{c.call});
    if (std::string(c.call) != "OnWinnerHideButton") {
      EXPECT_EQ(w.table.texts[0], R"({"playerId":"p-2"})");
    }
  }
  // The two-step ones.
  w.table.clear();
  w.receive("WAITING_FOR_OTHER", R"({"message":"Waiting for players"})");
  // The order of the three calls is part of the check, as the list is compared element by element.
  EXPECT_EQ(w.table.calls, (std::vector<std::string>{"ResetDataAfterWinner", "CheckCanWeOpenSitoutOrLeaveBTN", "StopFreeSlotLoaders"}));
  EXPECT_EQ(w.hud().tempMsg, "Waiting for players");
  w.table.clear();
  // The single buyInInfo entry gives the 1 in SetBuyInPanelData(1,true). The same message also
  // takes the sit-out button away.
  w.receive("LOW_BALANCE_ALERT", R"({"buyInInfo":[{"amount":100,"message":"Min"}],"tolviWallet":20})");
  EXPECT_EQ(w.table.calls, (std::vector<std::string>{"ShowSmallBuyInPanel", "SetBuyInPanelData(1,true)"}));
  EXPECT_FALSE(w.network.sitInOrOut->sitOutInteractable);
  w.table.clear();
  w.receive("JOIN_LOBBY", R"({"entityId":"p-9","seatIndex":3,"isBootCollected":true,"timerDetail":{"timer":3,"message":"$"}})");
  EXPECT_EQ(w.table.calls, std::vector<std::string>{"SetJoinTableDataForPlayer(p-9,true)"});
  // The "$" in the message is the place for the seconds: with a timer of 3 the text "$" becomes
  // "3".
  EXPECT_EQ(w.hud().tempMsg, "3");
  // The sixteen without a handler, and names that are no member.
  w.table.clear();
  for (const char* name : {"None", "APP_MINORMAX", "CONNECTION_SUCCESS", "FTUE_BOOT_COLLECTION", "FTUE_MATCH", "FTUE_RAISE",
                           "SIDEPOT", "CREDIT_SIDEPOT", "GET_REBUY_INFO", "SWITCH_TABLE", "MULTIPLE_LAST_HAND", "REMATCH",
                           "CANCEL_BATTLE", "LEAVE_LOBBY", "RE_DEAL", "RE_DEAL_BUTTON", "CHECK_AVAILABILITY"}) {
    // These names are known but dropped with a log line. The recorder must stay empty through all
    // of them and through the two unknown names after the loop.
    w.receive(name, "{}");
  }
  w.receive("NOT_A_NAME", "{}");
  // Names are matched with their case: JOIN_LOBBY has a handler, join_lobby is unknown.
  w.receive("join_lobby", "{}");
  EXPECT_TRUE(w.table.calls.empty());
  EXPECT_TRUE(w.log.contains("TCP_SocketEventReceiver || RE_DEAL || no handler: dropped"));
  EXPECT_TRUE(w.log.contains("unknown event join_lobby"));
}

// Each member is first put into a state that the reset has to undo: an amount on the stack, a
// pending exit and a started game. One FireReset call then has to reach them all.
TEST(TrivellaReceiver, TheResetHubRunsItsMembersAtTheSignUpAnswer) {
  TrivellaWorld w;
  w.load();
  w.hud().SetStackAmount(1250.5);
  EXPECT_EQ(w.hud().stackText, "\u20B91,250.50");
  w.receive("COMMON_ERROR", R"({"errorMsg":"Table closed","canExitInTime":true,"exitTimer":4})");
  EXPECT_TRUE(w.network.commonError->exitPending());
  w.network.sitInOrOut->SetEnum_GameState(Enum_GameState::GAMESTART);
  TCP_StackManager::FireReset(true);
  EXPECT_TRUE(w.network.stack->isNewRound);
  EXPECT_EQ(w.hud().stackText, "");
  EXPECT_EQ(w.hud().stackAmount, 0);
  // The exit was due in four seconds. If it stayed pending, it would still go off after the reset.
  EXPECT_FALSE(w.network.commonError->exitPending());
  EXPECT_EQ(w.network.sitInOrOut->enum_GameState, Enum_GameState::GAMEOVER);
  EXPECT_TRUE(w.table.has("ClearMineTurn"));
}

// The odd spellings delaer, openOpenCardRecived and errrCode are the keys of the messages
// themselves. Correcting one on the record's side alone would leave that field unset without any
// error, since unknown keys such as "extra" are ignored.
TEST(TrivellaRecords, KeysAsSpeltAbsentRecordsAndWrongTypes) {
  auto player = TCP_Utils::ConvertStringToModelClass<PlayerList>(
      R"({"entityId":"p","delaer":true,"openOpenCardRecived":true,"extra":1,"card":["H-1"]})", "test");
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->delaer);
  EXPECT_TRUE(player->openOpenCardRecived);
  EXPECT_FALSE(player->winningCombination.has_value());
  EXPECT_EQ(player->card, std::vector<std::string>{"H-1"});
  auto failure = TCP_Utils::ConvertStringToModelClass<TCP_AcknowledgementfailureEvent_Model>(
      R"({"error":true,"blockPopup":true,"errrCode":"42"})", "test");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->errrCode, "42");
  auto signUp = TCP_Utils::ConvertStringToModelClass<TCP_Signup_Model>(R"({"data":{"reconnection":true}})", "test");
  ASSERT_TRUE(signUp && signUp->data);
  EXPECT_FALSE(signUp->data->FTUEDATA.has_value());
  auto winner = TCP_Utils::ConvertStringToModelClass<TCP_WinnerInfo>("{}", "test");
  // An empty object still fits the record: a missing list is read as an empty one. Only a wrong
  // type or a broken text is refused.
  ASSERT_TRUE(winner);
  EXPECT_TRUE(winner->playerSequence.empty());
  tolvi::testkit::LogCapture log;
  // One text is not JSON, two are not objects, and two have a member of the wrong type. A single
  // card given as a string is not taken for a list of one.
  for (const char* bad : {"{not json", "[1]", R"({"seatIndex":"zero"})", R"({"card":"H-1"})", "\"text\""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(TCP_Utils::ConvertStringToModelClass<PlayerList>(bad, "JOIN_LOBBY test"));
  }
  // One line for each of the five texts, under the caller's own label, so the log tells which
  // message was refused.
  EXPECT_EQ(log.count("JOIN_LOBBY test || the message does not fit its record"), 5u);
  EXPECT_EQ(TCP_Utils::TrimString("\"SIGN_UP\""), "SIGN_UP");
  EXPECT_EQ(TCP_Utils::TrimString("SIGN_UP"), "SIGN_UP");
}

// The bodies are compared as text, so the order of the keys and the form of the numbers count too.
// The amount travels as a string with two decimals: 12.5 becomes "12.50" and 0 becomes "0.00".
TEST(TrivellaRecords, RequestBodies) {
  EXPECT_EQ(TCP_SocketEventManager::SelectSliderChips(12.5), R"({"amount":"12.50"})");
  EXPECT_EQ(TCP_SocketEventManager::SelectSliderChips(0), R"({"amount":"0.00"})");
  EXPECT_EQ(TCP_SocketEventManager::SitIn(true, "Rebuy Click From Button"), R"({"auto":true,"reason":"Rebuy Click From Button"})");
  EXPECT_EQ(TCP_SocketEventManager::ActionButtonRequest(), R"({"accepted":true})");
  TrivellaWorld w;
  w.load([](nlohmann::json& s) {
    s["isGameRunningOnSDK"] = false;
    s["lobbyId"] = 7;
  });
  // With isGameRunningOnSDK off, the device id serves as the session id, and lobbyId goes out as a
  // number.
  EXPECT_EQ(w.network.requests->SignIn(),
            std::string(R"({"sessionId":")") + tolvi::testkit::kTestDeviceId + R"(","lobbyId":7,"FTUE":true,"version":"VR2_23"})");
  w.scope.store.setString("TrivellIsFTUE", "FtueOver");
  // The same object is asked again without a reload, so the stored value must be read when the
  // body is built and not kept from the load.
  EXPECT_NE(w.network.requests->SignIn().find(R"("FTUE":false)"), std::string::npos);
}

TEST(TrivellaReceiver, HostileTextsOnEveryNameAreLoggedWithTheLinkUp) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.seated());
  // Empties the log so that the lines found below come from the hostile texts and not from the
  // seating.
  s.world.log.clear();
  // A binary argument ends the transport by design (the client takes no binary packets).
  s.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("TCP_GamePlayUI || StartRoundTimer || the message does not fit"); }));
  s.world.run(0.5);
  EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Connected);
  EXPECT_TRUE(s.world.log.contains("TCP_AlertTimer || the message does not fit its record"));
  EXPECT_TRUE(s.world.log.contains("TCP_Common_Error || the message does not fit its record"));
  // The link still carries the heartbeat.
  s.world.advanceGame(1.0);
  // A count back at 0 means that the server's reply was received and handled, which shows more
  // than the socket state alone.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.signal().missPingNetwork == 0; }));
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace TeenPatti::testing
