// The wire protocol: the requests as sent (key order, JSON types, misspelt keys) and the records
// read from the server's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "call_break_world.h"
#include "callbreak_custom_error.h"
#include "callbreak_decimal_text.h"
#include "callbreak_message_records.h"
#include "callbreak_socket_event_manager.h"
#include "tolvi/socketio/args.h"

namespace MarloGamesCallBreak::testing {
namespace {

using namespace CallBreak_Socketmanager;
namespace tjson = tolvi::json;

// Each row keeps its builder in a lambda, so the request is built inside the loop, after the world
// has been set up. The comparison takes the whole text: swapping two keys, or sending "minPlayer"
// as 4 instead of "4", fails the row.
TEST(CallBreakRequests, EveryBuilderWritesItsFieldsInOrderWithTheirJsonTypes) {
  CallBreakWorld world;
  world.load(false);
  // These two values reach builders that take no such argument: ThrowCard writes seat 3 from here
  // and the score board and leave requests write "table-9", while USER_BID writes the seat 2 it is
  // given.
  world.gs().userinfo.Player_Seat = 3;
  world.receiver().signUpResponseHandler.tableId = "table-9";
  using M = CallBreak_SocketEventManager;
  struct Case {
    const char* name;
    std::function<std::string()> build;
    const char* text;
  };
  const Case cases[] = {
      {"SIGNUP", [] { return M::SignUp_New(); },
       R"({"data":{"isAlredyPlaying":false,"acessToken":"cb-handshake-token-5f1e2d9a","minPlayer":"4","noOfPlayer":"4",)"
       R"("lobbyId":"lobby-cb","isUseBot":true,"entryFee":"10","moneyMode":"cash","totalRound":5,"winningAmount":"36.5",)"
       R"("userName":"Asha","userId":"user-7","profilePic":"http://127.0.0.1/asha.png","gameId":"game-cb","isFTUE":false,)"
       R"("fromBack":false,"deviceId":"0123456789abcdef0123456789abcdef","isPlay":false,"latitude":"12.9716",)"
       R"("longitude":"77.5946","gameModeId":"mode-1"}})"},
      {"HEART_BEAT", [] { return M::HEART_BEAT(); }, R"({"data":{}})"},
      {"USER_BID", [] { return M::USER_BID(2, 5); }, R"({"data":{"seatIndex":2,"bid":5}})"},
      {"USER_THROW_CARD", [] { return M::ThrowCard("H-1"); }, R"({"data":{"seatIndex":3,"card":"H-1"}})"},
      {"SHOW_SCORE_BOARD", [] { return M::SHOW_SCORE_BOARD(); }, R"({"data":{"tableId":"table-9"}})"},
      {"LEAVE_TABLE", [] { return M::LEAVE_TABLE(true); },
       R"({"data":{"tableId":"table-9","isLeaveFromScoreBoard":true,"flag":""}})"},
      {"BACK_IN_GAME_PLAYING", [] { return M::BACK_IN_GAME_PLAYING(); }, R"({"data":{}})"},
      {"GTI_INFO", [] { return M::TABLE_INFO(); }, R"({"data":{"userId":"user-7"}})"},
      {"HELP", [] { return M::HELP(); }, R"({"data":{"userId":"user-7"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.build(), c.text);
  }
  // The sign-up is built afresh from the shared configuration and the game state.
  world.config().lobbyData.entryFee = 0.25;
  // Both flags were false in the SIGNUP row above, so seeing them true below proves that the
  // builder reads the state at each call and keeps no earlier text.
  world.gs().fromBack = true;
  world.gs().isAlredyPlaying = true;
  // Parsed this time, because only three fields matter here and the key order is already pinned by
  // the table.
  auto sent = tjson::Value::parse(M::SignUp_New());
  ASSERT_TRUE(sent);
  // dump() keeps the quotes, so a fee sent as the number 0.25 would fail where the text "0.25"
  // passes.
  EXPECT_EQ((*sent)["data"]["entryFee"].dump(), R"("0.25")");
  EXPECT_TRUE((*sent)["data"]["fromBack"].toBool());
  EXPECT_TRUE((*sent)["data"]["isAlredyPlaying"].toBool());
}

// Covers both directions: a double written as text for a request, and a text read back into a
// number, where unusable input gives 0 and a log line.
TEST(CallBreakRequests, DecimalTextIsPlainAndInvariant) {
  struct Case {
    double value;
    const char* text;
  };
  // The very small and very large rows would show an exponent in ordinary formatting: 1e-7 has to
  // come out with its seven decimals and 1e21 as a 1 with 21 zeros. Negative zero loses its sign,
  // and a value that is not a number becomes "0".
  const Case cases[] = {{10, "10"},          {10.5, "10.5"},   {0.1, "0.1"},
                        {1e-7, "0.0000001"}, {-0.0, "0"},      {123456.789, "123456.789"},
                        {-3.25, "-3.25"},    {1e21, "1000000000000000000000"},
                        {std::numeric_limits<double>::quiet_NaN(), "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(plainDecimalText(c.value), c.text);
  }
  // The capture has to exist before the reads below, since the last three checks count the lines
  // those reads log.
  tolvi::testkit::LogCapture log;
  EXPECT_DOUBLE_EQ(decimalField("36.50", true, "amount"), 36.5);
  // A comma does not count as a decimal point, and the digits before it are not kept either:
  // "10,5" gives 0, not 10.
  EXPECT_DOUBLE_EQ(decimalField("10,5", true, "amount"), 0);
  // The empty text passed with false is logged as missing, not as malformed, though both give 0.
  EXPECT_DOUBLE_EQ(decimalField("", false, "amount"), 0);
  EXPECT_EQ(integerField("4", true, "seats"), 4);
  // A fraction is refused and not cut down to 4, so the result is 0.
  EXPECT_EQ(integerField("4.5", true, "seats"), 0);
  // The counts are exact, so a fallback that logged its line twice would fail as well as one that
  // stayed silent.
  EXPECT_EQ(log.count("amount is not a decimal number: 10,5 || 0 is used"), 1u);
  EXPECT_EQ(log.count("amount is missing"), 1u);
  EXPECT_EQ(log.count("seats is not a whole number: 4.5"), 1u);
}

// The server's message can come as escaped JSON text or as a nested object, and both must leave
// the same string in data.text. The "Data" row shows that the read options match keys without
// regard to letter case.
TEST(CallBreakMessages, TheArgumentCarriesTheMessageAsTextOrAsTheObject) {
  struct Case {
    const char* argument;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {R"({"data":"{\"en\":\"JOIN_TABLE\",\"data\":{\"totalPlayers\":2}}"})", R"({"en":"JOIN_TABLE","data":{"totalPlayers":2}})"},
      {R"({"data":{"en":"JOIN_TABLE","data":{"totalPlayers":2}}})", R"({"en":"JOIN_TABLE","data":{"totalPlayers":2}})"},
      {R"({"Data":{"en":"DONE"}})", R"({"en":"DONE"})"},
      {R"({"data":null})", std::nullopt},
      {R"({"other":1})", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    auto read = tjson::read<CallBreakResponseData>(c.argument, kMessageReadOptions);
    // Reading succeeds even for a null or a lacking "data"; the caller learns of it only from the
    // absent text, so a successful read alone does not mean there is a message.
    ASSERT_TRUE(read);
    if (c.message) {
      EXPECT_EQ(read->data.text, *c.message);
    } else {
      EXPECT_TRUE(read->data.text.absent());
    }
  }
}

// Every row brings its own check because each message is read into a different record type. A
// failed ASSERT inside a check returns from that lambda only, so the rows after it still run.
TEST(CallBreakMessages, RecordsReadTheServersKeysAsTheyStand) {
  struct Case {
    const char* name;
    const char* message;
    std::function<void(const char*)> check;
  };
  const Case cases[] = {
      {"sign-up answer",
       R"({"en":"SIGNUP","data":{"SIGNUP":{"_id":"u1","userId":"user-7","username":"Asha","balance":500.25},)"
       R"("GAME_TABLE_INFO":{"isRejoin":false,"bootValue":10,"potValue":36.5,"userTurnTimer":30,"winningScores":[-13,13],)"
       R"("roundTableId":"r1","tableId":"t1","totalPlayers":1,"totalRound":5,"currentRound":1,"winnningAmonut":"36.5",)"
       R"("noOfPlayer":"4","seats":[{"_id":"s","userId":"user-7","username":"Asha","profilePicture":"p","seatIndex":2}],"SeatIndex":2}},)"
       R"("userId":"user-7","tableId":"t1"})",
       [](const char* m) {
         auto r = tjson::read<SignUpResponseHandler>(m, kMessageReadOptions);
         ASSERT_TRUE(r);
         EXPECT_DOUBLE_EQ(r->data.SIGNUP.balance, 500.25);
         const auto& info = r->data.GAME_TABLE_INFO;
         EXPECT_EQ(info.bootValue, "10");  // a number read into a text keeps its digits
         // The same message mixes number and text amounts: potValue is read as a double, while
         // winnningAmonut stays the text it came as.
         EXPECT_DOUBLE_EQ(info.potValue, 36.5);
         EXPECT_EQ(info.winnningAmonut, "36.5");
         EXPECT_EQ(info.noOfPlayer, "4");
         EXPECT_EQ(info.winningScores, (std::vector<int>{-13, 13}));
         // The size is asserted, not just expected, because the next line indexes the first seat.
         ASSERT_EQ(info.seats.size(), 1u);
         EXPECT_EQ(info.seats[0].seatIndex, 2);
         EXPECT_EQ(info.seatIndex, 2);  // "SeatIndex": letter case aside
         // The message holds tableId twice, inside GAME_TABLE_INFO and at the outer level; this is
         // the outer one.
         EXPECT_EQ(r->tableId, "t1");
       }},
      {"rejoin snapshot",
       R"({"en":"REJOIN","statusFlag":false,"massage":"Locked","remaningRoundTimer":4,"tableState":"ROUND_STARTED",)"
       R"("userBalance":"480.5","turnCurrentCards":["U-0","H-3"],"playarDetail":[{"userId":"b","seatIndex":1,)"
       R"("currentCards":["S-1"],"bid":3,"bidTurn":true,"hands":1,"point":2.1,"isAuto":true,"isLeft":false}],"noOfPlayer":4})",
       [](const char* m) {
         // Unlike the other messages here, the snapshot has its fields beside "en", with no "data"
         // object around them.
         auto r = tjson::read<REJOIN>(m, kMessageReadOptions);
         ASSERT_TRUE(r);
         EXPECT_EQ(r->massage, "Locked");
         EXPECT_EQ(r->remaningRoundTimer, 4);
         EXPECT_EQ(r->userBalance, "480.5");
         EXPECT_EQ(r->turnCurrentCards, (std::vector<std::string>{"U-0", "H-3"}));
         ASSERT_EQ(r->playarDetail.size(), 1u);
         EXPECT_DOUBLE_EQ(r->playarDetail[0].point, 2.1);
         EXPECT_TRUE(r->playarDetail[0].isAuto);
         EXPECT_EQ(r->noOfPlayer, 4);
       }},
      {"table information",
       R"({"en":"GTI_INFO","data":{"success":true,"error":null,"data":{"entryFee":"10","rake":"10%","nmberOfRounds":5,)"
       R"("numberOfPlayer":"4","numberOfCard":52}},"userId":"user-7","tableId":"t1"})",
       [](const char* m) {
         // Two levels are called "data": the outer one carries success and error, the inner one
         // the table's own values.
         auto r = tjson::read<TABLE_INFO>(m, kMessageReadOptions);
         ASSERT_TRUE(r);
         EXPECT_TRUE(r->data.success);
         EXPECT_EQ(r->data.data.nmberOfRounds, 5);
         EXPECT_EQ(r->data.data.numberOfCard, 52);
         // The rake stays a text, percent sign included, so it cannot be used as a number without
         // further parsing.
         EXPECT_EQ(r->data.data.rake, "10%");
       }},
      {"join with the seat's detail",
       R"({"en":"JOIN_TABLE","data":{"totalPlayers":3,"playarDetail":{"seatIndex":1,"userId":"bot-1","username":"Bot"}}})",
       [](const char* m) {
         // Here playarDetail is a single object, whereas the rejoin snapshot sends an array under
         // the same key.
         auto r = tjson::read<JOIN_TABLE>(m, kMessageReadOptions);
         ASSERT_TRUE(r);
         EXPECT_EQ(r->data.totalPlayers, 3);
         EXPECT_EQ(r->data.playarDetail.userId, "bot-1");
       }},
      {"a wrong type keeps its default and the rest is read",
       R"({"en":"SHOW_MY_CARDS","data":{"cards":["S-1","H-13"],"dealer":"three","currentRound":2}})",
       [](const char* m) {
         // "three" cannot be read into the integer dealer. The read still succeeds, dealer stays
         // 0, and currentRound, which follows it in the message, is still filled.
         auto r = tjson::read<SHOW_MY_CARDS>(m, kMessageReadOptions);
         ASSERT_TRUE(r);
         EXPECT_EQ(r->data.dealer, 0);
         EXPECT_EQ(r->data.currentRound, 2);
         EXPECT_EQ(r->data.cards.size(), 2u);
         // The one bad field leaves one warning, which is how a caller can tell this 0 from a
         // dealer 0 that was really sent.
         EXPECT_EQ(r.warnings().size(), 1u);
       }},
      {"server popup without colours",
       R"({"en":"SHOW_POPUP","data":{"popupType":"commonPopup","buttonCounts":2,"button_text":["Exit","Reconnect"],)"
       R"("button_methods":["ExitBtnClick","Reconnect"]},"reason":"r"})",
       [](const char* m) {
         auto r = tjson::read<CallBreak_Server_Popup>(m, kMessageReadOptions);
         ASSERT_TRUE(r);
         // The colours are optional, so a popup that sends none differs from one that sends an
         // empty list.
         EXPECT_FALSE(r->data.button_color.has_value());
         EXPECT_EQ(r->data.button_methods.size(), 2u);
         EXPECT_EQ(r->reason, "r");
       }},
      {"rejoin popup",
       R"({"en":"REJOIN_POPUP","data":{"title":"Old game","rejoinUserData":{"acessToken":"t","totalRound":3,"isFTUE":true}}})",
       [](const char* m) {
         auto r = tjson::read<RejoinResponseHandler>(m, kMessageReadOptions);
         ASSERT_TRUE(r);
         EXPECT_EQ(r->data.rejoinUserData.acessToken, "t");
         EXPECT_EQ(r->data.rejoinUserData.totalRound, 3);
         EXPECT_TRUE(r->data.rejoinUserData.isFTUE);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(c.message);
  }
}

// Code and content come from the error's data when it is an object. Null or a plain string leaves
// both blank, but the message itself is kept and nothing is thrown.
TEST(CallBreakMessages, SocketErrorsReadTheMiddlewaresData) {
  struct Case {
    nlohmann::json data;
    const char* text;
  };
  // The JSON library turns a braced list of key and value pairs into an object, and nullptr into
  // JSON null.
  const Case cases[] = {
      {{{"code", 401}, {"content", "refused"}}, "[CustomError not authorized, 401, refused]"},
      {nullptr, "[CustomError not authorized, , ]"},
      {"just text", "[CustomError not authorized, , ]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto error = CallBreakCustomError::from(tolvi::socketio::ConnectError{"not authorized", c.data});
    EXPECT_EQ(error.ToString(), c.text);
  }
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
