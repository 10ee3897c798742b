// The wire without a server: the envelope and its dispatch, the filter while disconnected, the
// dispatch effects, the sign-up's member order and the request builders.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "poker_socket_event_manager.h"
#include "poker_wire.h"
#include "poker_world.h"
#include "tolvi/prefs/store.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;

class ProtocolTest : public ::testing::Test {
 protected:
  // Seats the local player at server seat 2 of six. The own seat is set first because seatOne
  // turns server seats into positions counted from it: seat 2 becomes position 0, seat 3 position
  // 1 and seat 4 position 2. The final clear drops the table calls made so far, so each test sees
  // only its own.
  void SetUp() override {
    world.load();
    world.gs().userinfo.ID = kUserId;
    world.gm().setseatindex(2);
    for (int seat = 0; seat < 6; ++seat) world.seatOne(seat, seat == 2 ? kUserId : "bot-" + std::to_string(seat));
    world.table.clear();
  }
  PokerWorld world;
};

TEST_F(ProtocolTest, MessagesReachTheirHandlersWithTheirRecord) {
  const std::string dealer = R"({"data":{"en":"CHOOSE_DEALER","data":{"dealerPlayer":2,"bigBlindPlayer":4,"smallBlindPlayer":3}}})";
  // The same message bare, in one pair of quotes and in two must give the same result, as the
  // receiver strips the outer quotes before parsing.
  for (const std::string& text : {dealer, "\"" + dealer + "\"", "\"\"" + dealer + "\"\""}) {
    world.table.clear();
    world.receiver().SocketResponse(text);
    // The whole list is compared, so the order of the calls counts and an extra call fails. Server
    // seats 2, 4 and 3 arrive as positions 0, 2 and 1.
    EXPECT_EQ(world.table.calls, (std::vector<std::string>{"ShowDealerMark(0)", "SetBigBlindSprite(2)", "SetSmallBlindSprite(1)"}))
        << text;
  }
  // AUTO_TURN's handler reads the message object with its list.
  world.receive(json{{"data", {{"en", "AUTO_TURN"}, {"data", json::array({{{"seatIndex", 3}, {"needToCallAmount", 12.5}}})}}}});
  ASSERT_EQ(world.receiver().autoTurnData.data.size(), 1u);
  EXPECT_EQ(world.receiver().autoTurnData.data[0].needToCallAmount, 12.5);
  EXPECT_TRUE(world.table.has("SetAutoTurnData()"));
  // A record whose "data" is a JSON text is read as its content.
  world.receive(json{{"data", {{"en", "SHOW_MY_CARDS"}, {"data", R"({"cards":["AS","KD"],"dealer":1})"}}}});
  ASSERT_EQ(world.receiver().showMyCardData.cards.size(), 2u);
  EXPECT_EQ(world.gs().gameState, GameState::START_DEALING_CARD);
}

TEST_F(ProtocolTest, NamesAreExactAndBadEnvelopesAreDropped) {
  struct Case {
    const char* text;
    const char* logged;
  };
  // A null logged means that the message passes without an error: CALL needs no record, while
  // CHOOSE_DEALER without one is reported. The last row reads well but names seats outside the
  // table, so it too must leave the table untouched.
  const Case cases[] = {
      {R"({"data":{"en":"CALL"}})", nullptr},
      {R"({"data":{"en":"call","data":{}}})", "not an event: call"},
      {R"({"data":{"en":"NOT_AN_EVENT","data":{}}})", "not an event: NOT_AN_EVENT"},
      {R"({"en":"CHOOSE_DEALER"})", "no JSON object with \"data\""},
      {R"({"data":{"data":{}}})", "no \"en\""},
      {"not json", "no JSON object"},
      {R"({"data":{"en":"CHOOSE_DEALER"}})", "no \"data\" record"},
      {R"({"data":{"en":"CHOOSE_DEALER","data":{"dealerPlayer":"two"}}})", "CHOOSE_DEALER || the record does not read"},
      {R"({"data":{"en":"CHOOSE_DEALER","data":{"dealerPlayer":9,"bigBlindPlayer":-1,"smallBlindPlayer":70000}}})",
       "no seat shows server seat 9"},
  };
  for (const Case& c : cases) {
    world.table.clear();
    // The capture keeps the lines of earlier rows, so errors are compared with the count before
    // this message, not with zero.
    const std::size_t errorsBefore = world.log.count(tolvi::core::LogLevel::Error);
    world.receiver().SocketResponse(c.text);
    EXPECT_TRUE(world.table.calls.empty()) << c.text;
    if (c.logged != nullptr) {
      EXPECT_GT(world.log.count(c.logged), 0u) << c.text;
    } else {
      EXPECT_EQ(world.log.count(tolvi::core::LogLevel::Error), errorsBefore) << c.text;
    }
  }
}

TEST_F(ProtocolTest, WhileDisconnectedOnlyHeartbeatAndRejoinPass) {
  world.gs().isDisconnected = true;
  world.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"tableId", "t-dropped"}, {"isRejoin", false}}}});
  world.receive("USER_TURN_STARTED", {{"seatIndex", 2}, {"time", "15"}});
  EXPECT_TRUE(world.log.contains("RETURN >>> Disconnected || GAME_TABLE_INFO"));
  EXPECT_TRUE(world.log.contains("RETURN >>> Disconnected || USER_TURN_STARTED"));
  // The dropped table message carried an id; the store still being empty shows that the filter
  // acts before the handler has any effect.
  EXPECT_EQ(world.store.getString("TableId", ""), "");
  EXPECT_TRUE(world.table.calls.empty());
  // isDisconnected is still true here. REJOIN carries its fields beside "en" rather than in an
  // inner "data" record, and it restores the state, the mode and the stored table id.
  world.receive(json{{"data", {{"en", "REJOIN"}, {"isRejoin", true}, {"tableId", "t-back"}, {"seatIndex", 2},
                               {"tableState", "ROUND_STARTED"}, {"mode", "omahaFive"}, {"limitType", "potLimit"}}}});
  EXPECT_TRUE(world.gs().isRejoin);
  EXPECT_EQ(world.gs().gameState, GameState::ROUND_STARTED);
  EXPECT_EQ(world.gm().gamePlayMode, Mode::omahaFive);
  EXPECT_EQ(world.store.getString("TableId", ""), "t-back");
  world.receive(json{{"data", {{"en", "HEART_BEAT"}}}});
  EXPECT_EQ(world.connection().socketState, SocketState::Running);
}

// The steps build on each other in one world: the game count goes from 1 to 2 with the repeated
// timer message, and each later message moves the state on from the one before.
TEST_F(ProtocolTest, DispatchEffectsOnTheGameState) {
  world.receive("ROUND_TIMER_STARTED", {{"timer", "5"}});
  EXPECT_EQ(world.gs().gameState, GameState::ROUND_TIMER_STARTED);
  EXPECT_TRUE(world.table.has("SetVersionText( GameCount:1)"));
  world.receive("ROUND_TIMER_STARTED", {{"timer", "5"}});
  EXPECT_TRUE(world.table.has("SetVersionText( GameCount:2)"));
  world.receive("LOCK_IN_PERIOD", {{"msg", "locked"}});
  EXPECT_EQ(world.gs().gameState, GameState::LOCK_IN_PERIOD);
  // Set by hand to show that the start of a turn ends a rejoin as well as moving the state to
  // ROUND_STARTED.
  world.gs().isRejoin = true;
  world.receive("USER_TURN_STARTED", {{"seatIndex", 3}, {"time", "15"}});
  EXPECT_EQ(world.gs().gameState, GameState::ROUND_STARTED);
  EXPECT_FALSE(world.gs().isRejoin);
  // An empty record is enough to move the state, as every field of it may be absent.
  world.receive("WINNER_DECLARE", json::object());
  EXPECT_EQ(world.gs().gameState, GameState::WINNER_DECLARED);
  world.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t1"}}}});
  EXPECT_EQ(world.gs().gameState, GameState::None);
}

// Reads the keys of the "data" object straight from the text, because a parsed json object sorts
// its keys and keeps one of a repeated pair. It expects compact text, with no spaces between
// members.
json signUpMembers(const std::string& text) {
  // The members in the order written, repeated keys kept.
  json out = json::array();
  // Parsed only to make sure that the text is valid; with exceptions off, bad text gives a
  // discarded value, which is no object.
  const json parsed = json::parse(text, nullptr, false);
  EXPECT_TRUE(parsed.is_object());
  // Searching from 1 skips the outer brace and finds the one that opens "data". In
  // {"data":{"a":"2","b":1}} that brace is at 8, so the first key's quote is at 9.
  std::size_t at = text.find('{', 1) + 1;
  while (at < text.size() && text[at] != '}') {
    const std::size_t keyEnd = text.find('"', at + 1);
    out.push_back(text.substr(at + 1, keyEnd - at - 1));
    int depth = 0;
    bool inString = false;
    // Steps over the key's closing quote and the colon to the first character of the value; a
    // space after the colon would not break the scan.
    std::size_t i = keyEnd + 2;
    for (; i < text.size(); ++i) {
      const char ch = text[i];
      if (inString) {
        // Skips the escaped character, so a quote inside a string does not end it. Commas and
        // braces within strings are ignored in the same way.
        if (ch == '\\') ++i;
        else if (ch == '"') inString = false;
      } else if (ch == '"') {
        inString = true;
      } else if (ch == '{' || ch == '[') {
        ++depth;
      } else if (ch == '}' || ch == ']') {
        // A closing brace at depth 0 belongs to "data" itself and ends the last member; deeper
        // ones only close a nested value.
        if (depth == 0) break;
        --depth;
      } else if (ch == ',' && depth == 0) {
        break;
      }
    }
    // After a comma the scan goes on at the next key's quote; otherwise it stays on the closing
    // brace, which ends the outer loop.
    at = text[i] == ',' ? i + 1 : i;
  }
  return out;
}

TEST_F(ProtocolTest, TheHostSignUpKeepsItsOrderAndTypes) {
  const std::string plo = Poker_SocketEventManager::HostSignUp();
  const json expected = {"acessToken", "isUseBot", "lobbyId", "gameId", "minPlayer", "profilePicture", "noOfPlayer",
                         "userName", "userId", "isFTUE", "fromBack", "inPlay", "enterAmount", "stakesAmount",
                         "maxEntryFee", "projectType", "gameModeId", "latitude", "longitude", "variant", "balance",
                         "mode", "limitType", "deviceId"};
  EXPECT_EQ(signUpMembers(plo), expected);
  const json d = json::parse(plo)["data"];
  // The player counts travel as text although the configuration holds numbers, while balance and
  // enterAmount stay numbers; json comparison tells "2" from 2.
  EXPECT_EQ(d["minPlayer"], "2");
  EXPECT_EQ(d["noOfPlayer"], "6");
  EXPECT_EQ(d["latitude"], 0);
  EXPECT_EQ(d["longitude"], 0);
  EXPECT_EQ(d["projectType"], "TOLVI1");
  EXPECT_EQ(d["balance"], 100);
  EXPECT_EQ(d["mode"], "omaha");
  EXPECT_EQ(d["limitType"], "potLimit");
  EXPECT_EQ(d["variant"], "Normal");
  EXPECT_EQ(d["enterAmount"], 20.5);

  world.config().lobbyData.gameModeName = "AIFPLO";
  const std::string aif = Poker_SocketEventManager::HostSignUp();
  json withSecond = expected;
  // Position 22 lies between "mode" and "limitType", so an AIF table writes "variant" a second
  // time there and keeps the first at position 19.
  withSecond.insert(withSecond.begin() + 22, "variant");
  EXPECT_EQ(signUpMembers(aif), withSecond);
  // Checked on the raw text, since parsing would keep only one of the two "variant" members.
  EXPECT_NE(aif.find(R"("variant":"Normal","balance":100,"mode":"omaha","variant":"AIF","limitType":"potLimit")"),
            std::string::npos);
}

TEST(PokerTableKind, ByGameModeName) {
  struct Case {
    const char* name;
    TableKind kind;
  };
  // Names match exactly: "plo" in lower case and the empty name both give the default kind, not
  // that of "PLO".
  const Case cases[] = {
      {"NLH4", {Mode::omaha, LimitType::noLimit, GameVariant::Normal}},
      {"PLO", {Mode::omaha, LimitType::potLimit, GameVariant::Normal}},
      {"NLH5", {Mode::omahaFive, LimitType::noLimit, GameVariant::Normal}},
      {"PLO5", {Mode::omahaFive, LimitType::potLimit, GameVariant::Normal}},
      {"AIFHoldem", {Mode::texas, LimitType::noLimit, GameVariant::AIF}},
      {"AIFPLO", {Mode::omaha, LimitType::potLimit, GameVariant::AIF}},
      {"plo", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(tableKindOf(c.name), c.kind) << c.name;
  EXPECT_EQ(holeCardCount(Mode::texas), 2);
  EXPECT_EQ(holeCardCount(Mode::omaha), 4);
  EXPECT_EQ(holeCardCount(Mode::omahaFive), 5);
}

TEST_F(ProtocolTest, RequestBuilders) {
  EXPECT_EQ(Poker_SocketEventManager::HEART_BEAT(), R"({"data":{}})");
  EXPECT_EQ(Poker_SocketEventManager::CALL(12.5f), R"({"data":{"amount":12.5}})");
  // Amounts are cut to two decimals at most, so 33.3333 is sent as 33.33 while 12.5 above keeps
  // its single decimal.
  EXPECT_EQ(Poker_SocketEventManager::RAISE(33.3333f), R"({"data":{"amount":33.33}})");
  EXPECT_EQ(Poker_SocketEventManager::ALLIN(), R"({"data":{"amount":0}})");
  EXPECT_EQ(Poker_SocketEventManager::CHECK(), R"({"data":{}})");
  world.store.setString("TableId", "t-42");
  EXPECT_EQ(Poker_SocketEventManager::LEAVE_TABLE(), R"({"data":{"tableId":"t-42"}})");
  EXPECT_EQ(Poker_SocketEventManager::PREVIOUS_GAME_HISTORY(), R"({"data":{"tableId":"t-42"}})");
  AutoCheckMarkData marks;
  marks.userId = "u";
  marks.tableId = "t";
  marks.isCallMark = true;
  // Compared as text, so the member order is fixed too, and marks left unset are still sent as
  // false.
  EXPECT_EQ(Poker_SocketEventManager::AUTO_CHECKMARK(marks),
            R"({"data":{"userId":"u","tableId":"t","isCheckFoldMark":false,"isCheckMark":false,"isCallMark":true,"isCheckCallAnyMark":false}})");
  EXPECT_EQ(Poker_SocketEventManager::EmojiSend(3, "Nice hand", false, 0, 0, ""),
            R"({"data":{"emojiNumber":3,"message":"Nice hand","isSticker":false,"receiverSeatIndex":0,"stickerNumber":0,"receiverUserID":""}})");
}

TEST(PokerWire, MemberTextAndQuotes) {
  EXPECT_EQ(trimQuotes("\"\"x\"\""), "x");
  // An object member comes back as its JSON text, whereas a string member comes back as its
  // content with quotes and escapes resolved.
  EXPECT_EQ(memberText(R"({"a":1,"b":{"c":[1,2]},"d":"t"})", "b"), std::optional<std::string>(R"({"c":[1,2]})"));
  EXPECT_EQ(memberText(R"({"d":"t\"q"})", "d"), std::optional<std::string>("t\"q"));
  // Of a repeated key the last value counts. A null member, a key in another case, an unclosed
  // text and an array at the root all give no value.
  EXPECT_EQ(memberText(R"({"a":1,"a":2})", "a"), std::optional<std::string>("2"));
  EXPECT_FALSE(memberText(R"({"a":null})", "a"));
  EXPECT_FALSE(memberText(R"({"a":1})", "A"));
  EXPECT_FALSE(memberText(R"({"a":1)", "a"));
  EXPECT_FALSE(memberText(R"([{"a":1}])", "a"));
  // 3000 nested arrays must come back as no value, so deep nesting from the wire may not exhaust
  // the stack.
  EXPECT_FALSE(memberText(std::string(3000, '[') + std::string(3000, ']'), "a"));
}

}  // namespace
}  // namespace Merge_Poker::testing
