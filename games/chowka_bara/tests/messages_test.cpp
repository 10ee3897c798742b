// The wire: the requests the builder writes, exactly, and the reading rules of the server's
// messages (exact "en", payload members in any letter case, a value that does not fit drops the
// message whole, 64-bit members that are never read).

#include <gtest/gtest.h>

#include <clocale>

#include "network_world.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

using nlohmann::json;

// The written text is compared as it stands, not parsed, because parsing would hide the order of
// the members and the difference between 10 and 10.0.
TEST(ChowkaMessages, TheHostSignUpCarriesItsNineteenMembersInOrder) {
  NetworkWorld w;
  // An empty avatar must come out as null, not as an empty text. The whole latitude of 90 must
  // come out as the text "90" with no decimal part, while the true number members bootValue and
  // mobileNumber do keep their ".0".
  w.config().selfUserDetails.avatar = "";
  w.config().location.latitude = 90;
  EXPECT_EQ(w.builder->SignUpRequest(),
            R"({"en":"SIGNUP","data":{"acessToken":"cb-chowka-token-4e7a1c9d","userId":"user-7","userName":"Asha",)"
            R"("userProfile":null,"bootValue":10.0,"minPlayer":2,"playerCount":4,"winningAmount":"90","gameId":"game-cb",)"
            R"("lobbyId":"lobby-cb","isFTUE":false,"projectType":"tolvi","token":"-","mode":false,"mobileNumber":0.0,)"
            R"("gameModeId":"mode-1","latitude":"90","longitude":"77.5946","moneyMode":"RealMoney"}})");

  // The tutorial flag goes as configured, the number texts keep their point whatever the locale.
  w.config().lobbyData.IsFTUE = true;
  // The configured number is set only to show that it does not travel: the check at the end still
  // expects 0.0.
  w.config().selfUserDetails.mobileNumber = "9876543210";
  w.config().lobbyData.winningAmount = 36.5;
  // A null second argument asks for the current locale without changing it. The answer is copied
  // into a string because a later setlocale call may overwrite the text behind the pointer.
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = before != nullptr ? before : "C";
  // German number format uses a decimal comma, so a writer that follows the locale would send
  // "36,5" for 36.5.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  const json signUp = json::parse(w.builder->SignUpRequest())["data"];
  // The locale belongs to the whole process, so it goes back before the checks and before later
  // tests run.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_TRUE(signUp.value("isFTUE", false));
  EXPECT_EQ(signUp["winningAmount"], "36.5");
  EXPECT_EQ(signUp["mobileNumber"], 0.0);
}

// Clearing isGameRunOnSDK switches the builder from the host configuration to its sample values.
TEST(ChowkaMessages, TheDeveloperSignUpUsesSampleValues) {
  NetworkWorld w;
  w.handler->isGameRunOnSDK = false;
  w.table.players = 2;
  // Only values are checked here, not their order. The null checks below rely on every member
  // being present, since operator[] on a const object adds nothing.
  const json d = json::parse(w.builder->SignUpRequest())["data"];
  EXPECT_EQ(d["acessToken"], nullptr);
  EXPECT_EQ(d["userId"], tolvi::testkit::kTestDeviceId);
  EXPECT_EQ(d["userName"], std::string(tolvi::testkit::kTestDeviceId).substr(0, 5));
  EXPECT_EQ(d["userProfile"], SocketEventManager::kSampleProfile);
  EXPECT_EQ(d["bootValue"], 1.0);
  EXPECT_EQ(d["minPlayer"], 0);
  // This follows the count set on the table above, while minPlayer stays 0.
  EXPECT_EQ(d["playerCount"], 2);
  for (const char* key : {"winningAmount", "gameId", "lobbyId", "projectType", "gameModeId", "latitude", "longitude", "moneyMode"}) {
    EXPECT_EQ(d[key], nullptr) << key;
  }
  EXPECT_FALSE(d["isFTUE"].get<bool>());
  EXPECT_FALSE(d["mode"].get<bool>());
  EXPECT_EQ(d["mobileNumber"], SocketEventManager::kSampleMobileNumber);
}

// Besides the member names, the cases pin small differences: the heartbeat uses "Data" where the
// others use "data", TURN_PASS turns the int seat 2 into the text "2", and MOVE gets its table id
// although no argument passes one.
TEST(ChowkaMessages, EveryOtherRequestIsWrittenWhole) {
  NetworkWorld w;
  struct Case {
    std::string text, expected;
  };
  const std::vector<Case> cases = {
      {w.builder->HeartbeatSendToSocket(), R"({"en":"HEART_BEAT","Data":{"SocketId":"socket-1"}})"},
      {w.builder->MovementRequestToSocket("user-7", 3, 2, 4),
       R"({"en":"MOVE","data":{"userId":"user-7","tableId":"table-1","seatIndex":3,"pawn":2,"moveNumber":4}})"},
      {w.builder->LeaveRequest("user-7", "table-1"),
       R"({"en":"LEAVE_TABLE","data":{"userId":"user-7","tableId":"table-1","playerChooseToExit":true}})"},
      {w.builder->TurnPassRequestFromFrontend(2, "table-1"), R"({"en":"TURN_PASS","data":{"seatIndex":"2","tableId":"table-1"}})"},
      {w.builder->DiceAnimationRequestToSocket("table-1"), R"({"en":"DICE_ANIMATION_STARTED","data":{"tableId":"table-1"}})"},
      {w.builder->WinConfirmationRequest("user-7", "socket-1"),
       R"({"en":"WIN_CONFIRMATION","data":{"SocketId":"socket-1","userId":"user-7"}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
  // Before the first sign-up answer the heartbeat names no socket.
  w.table.socketId.clear();
  EXPECT_EQ(w.builder->HeartbeatSendToSocket(), R"({"en":"HEART_BEAT","Data":{"SocketId":null}})");
}

// Each case feeds one message to a new world and looks at the first operation the table is asked
// for, which shows whether the message was read or dropped.
TEST(ChowkaMessages, ServerMessagesAreReadByTheirRules) {
  struct Case {
    const char* what;
    json message;
    const char* firstCall;  // nullptr: the message is dropped, the table sees nothing
  };
  const json turn = {{"currentTurn", 2}, {"totalTime", 30}, {"remainingTime", 30}, {"diseNumberArr", {0}}, {"diseRolledCount", 0}};
  // The oversized seat is 2^32 + 1, so a plain cut to 32 bits would turn it into the valid seat 1.
  // The two 64-bit members exceed an int as well, yet their messages must get through because
  // those members are not read.
  const std::vector<Case> cases = {
      {"payload under \"Data\"", {{"en", "TURN_INFO"}, {"Data", turn}}, "SetSettingButtonInteractable(true)"},
      {"payload under \"data\"", {{"en", "TURN_INFO"}, {"data", turn}}, "SetSettingButtonInteractable(true)"},
      {"members in another letter case",
       {{"en", "LEAVE_TABLE"}, {"DATA", {{"SEATINDEX", 3}}}}, "OnClickQuite(3)"},
      {"\"En\"", {{"En", "TURN_INFO"}, {"Data", turn}}, nullptr},
      {"no \"en\"", {{"Data", turn}}, nullptr},
      {"a name of no message", {{"en", "turn_info"}, {"Data", turn}}, nullptr},
      {"a text where an int belongs", {{"en", "LEAVE_TABLE"}, {"Data", {{"seatIndex", "3"}}}}, nullptr},
      {"a null where an int belongs", {{"en", "LEAVE_TABLE"}, {"Data", {{"seatIndex", nullptr}}}}, nullptr},
      {"an int past 32 bits", {{"en", "LEAVE_TABLE"}, {"Data", {{"seatIndex", 4294967297LL}}}}, nullptr},
      {"a fraction where an int belongs", {{"en", "LEAVE_TABLE"}, {"Data", {{"seatIndex", 2.5}}}}, nullptr},
      {"a list of the wrong type", {{"en", "TURN_INFO"}, {"Data", {{"currentTurn", 2}, {"diseNumberArr", "3"}}}}, nullptr},
      {"a 64-bit turnStartAt in a table message",
       {{"en", "CREATE_TABLE"}, {"Data", {{"tableId", "t"}, {"turnStartAt", 1700000000000LL}, {"maxPlayers", 4}}}},
       "CreateTableDataSetup([], , t, 4)"},
      {"a 64-bit mobileNumber in the sign-up answer",
       {{"en", "SIGNUP"}, {"Data", {{"userId", "user-7"}, {"mobileNumber", 9876543210LL}, {"playerCount", 4}}}},
       "SignupDataSetup(4, , user-7, , )"},
      {"unknown members", {{"en", "TABLE_LOCK"}, {"Data", {{"anything", {1, 2}}}}}, "SetMusicMuted(false)"},
  };
  for (const Case& c : cases) {
    NetworkWorld w;
    // The message goes straight to the receiver as text, so no server or open socket takes part.
    w.receive(c.message);
    if (c.firstCall == nullptr) {
      EXPECT_TRUE(w.table.calls.empty()) << c.what << ": " << (w.table.calls.empty() ? "" : w.table.calls.front());
      EXPECT_GE(w.log.count(tolvi::core::LogLevel::Error), 1u) << c.what << " is logged";
    } else {
      // A fatal check, because front() on an empty list is undefined. Calls after the first are
      // not compared.
      ASSERT_FALSE(w.table.calls.empty()) << c.what;
      EXPECT_EQ(w.table.calls.front(), c.firstCall) << c.what;
    }
  }
}

// The builder writes this name as a request; coming from the server it must be logged and must
// leave the table alone.
TEST(ChowkaMessages, AnInboundWinConfirmationIsNoValidResponse) {
  NetworkWorld w;
  w.receive({{"en", "WIN_CONFIRMATION"}, {"Data", json::object()}});
  EXPECT_TRUE(w.log.contains("Response is not valid"));
  EXPECT_TRUE(w.table.calls.empty());
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
