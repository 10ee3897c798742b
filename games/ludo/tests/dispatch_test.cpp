// The event receiver on a recording table: one handler per name, the records and turn values it
// keeps, the dice start, the names it drops, the tie-breaker chain, and hostile texts.

#include <gtest/gtest.h>

#include "ludo_world.h"
#include "recording_table.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;

// Hands the receiver a recording table in place of the real one, so a test reads what was called
// as texts. Messages go straight into ReciveData, with no server and no socket. The table is
// destroyed before the world, as it is declared after it, so TearDown takes the pointer back
// first.
struct Dispatch : ::testing::Test {
  void SetUp() override {
    w.load();
    w.receiver().table = &table;
  }
  void TearDown() override { w.receiver().table = nullptr; }
  void receive(const json& inner) { w.receiver().ReciveData(inner.dump()); }

  LudoWorld w;
  RecordingTable table;
};

TEST_F(Dispatch, EachNameReachesItsOneHandler) {
  struct Case {
    json inner;
    std::string call;
  };
  // Each message must give exactly one call, as the whole list is compared. The main timer is
  // recorded in tenths: 90.5 becomes 905.
  const Case cases[] = {
      {{{"en", "MAIN_GAME_TIMER_START"}, {"data", {{"waitingTimer", 90.5}}}}, "MainTimer 905"},
      {{{"en", "GAME_TIMER_START"}, {"data", {{"waitingTimer", 5}}}}, "GameTimerStart"},
      {{{"en", "MOVE_TOKEN"}, {"data", {{"tokenMove", 2}}}}, "TokenMove"},
      {{{"en", "SCORE_CHECK"}, {"data", {{"score", 3}}}}, "ScoreCheck"},
      {{{"en", "LEAVE_TABLE"}, {"data", {{"playerSeatIndex", 1}}}}, "LeaveTable 1"},
      {{{"en", "USER_EXTRA_TIME_START"}, {"data", {}}}, "ExtraTimer"},
      {{{"en", "ALERT_POPUP"}, {"data", {{"message", "m"}}}}, "Alert"},
      {{{"en", "TURN_MISSED"}, {"data", {{"playerSeatIndex", 3}}}}, "TurnMiss 3"},
      {{{"en", "SHOW_POPUP"}, {"data", {{"popupType", "commonPopup"}}}}, "ShowPopUp commonPopup"},
      {{{"en", "EMOJI"}, {"Data", {{"emoji", 4}}}}, "EmojiSet 4"},
      {{{"en", "EMOJI"}, {"data", {{"emoji", 4}}}}, "EmojiSet 0"},  // the body belongs under "Data"
      {{{"en", "BATTLE_FINISH"}, {"data", {{"payload", {{"players", json::array()}}}}}}, "Battle"},
      {{{"en", "JOIN_TABLE"}, {"data", {{"maxPlayerCount", 4}, {"tableId", "t-4"}, {"playerMoves", {1, 2, 3}}}}}, "JoinTable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inner.dump());
    table.calls.clear();
    receive(c.inner);
    EXPECT_EQ(table.calls, std::vector<std::string>{c.call});
  }
  EXPECT_EQ(w.receiver().maxPlayer, 4);
  EXPECT_EQ(w.answers().tableId, "t-4");
  // Not sent as a number: it is the length of playerMoves, {1, 2, 3}.
  EXPECT_EQ(w.answers().moveLeftTotalMove, 3);
  EXPECT_EQ(w.receiver().alertMessage.data.message, "m");

  // Dropped silently: the four unread names, unknown names and a name in another letter case.
  table.calls.clear();
  // The count before the dropped names; equal afterwards, it proves that no line was logged for
  // them.
  const std::size_t lines = w.log.count("SocketNumberEvnetReceiver");
  for (const char* name : {"EXTRA_TIMER_STOPPED", "FLASH_TURN", "SCORE_BREAKDOWN", "FRAUD_DATA", "NOT_LUDO", "move_token"}) {
    receive({{"en", name}, {"data", {}}});
  }
  EXPECT_TRUE(table.calls.empty());
  EXPECT_EQ(w.log.count("SocketNumberEvnetReceiver"), lines);
}

TEST_F(Dispatch, TurnValuesChangeOnlyAfterTheTurnStart) {
  receive({{"en", "USER_TURN_START"}, {"data", {{"startTurnSeatIndex", 1}, {"diceValue", 4}, {"movesLeft", 20}, {"isExtraTurn", true}, {"userTurnCount", 3}}}});
  auto& r = w.receiver();
  std::vector<int> during;
  // Runs while the table handles the turn start and reads the receiver at that moment: seat, dice,
  // moves and extra turn are still those of the first message (1, 4, 20, true), but the turn count
  // is already 4. The table can thus still see the previous turn there.
  table.duringTurnStart = [&] { during = {r.userStartIndex, r.diceValue, r.moveNumberAlltime, r.isExtraTurn ? 1 : 0, r.userTurnCount}; };
  receive({{"en", "USER_TURN_START"}, {"data", {{"startTurnSeatIndex", 2}, {"diceValue", 6}, {"movesLeft", 19}, {"isExtraTurn", false}, {"userTurnCount", 4}}}});
  EXPECT_EQ(during, (std::vector<int>{1, 4, 20, 1, 4}));
  EXPECT_EQ((std::vector<int>{r.userStartIndex, r.diceValue, r.moveNumberAlltime, r.isExtraTurn ? 1 : 0}), (std::vector<int>{2, 6, 19, 0}));
}

TEST_F(Dispatch, TheDiceStartRollsTheTurnSeatsDice) {
  // The position is the view and the value its seat: seat 0 stands third, so its dice is rolled on
  // view 2.
  table.seats = {2, 3, 0, 1};
  const json roll = {{"en", "DICE_ANIMATION_STARTED"}, {"data", {{"startTurnSeatIndex", 0}, {"diceValue", 5}, {"isSix", false}, {"sixCount", 0}}}};
  for (const char* mode : {"CLASSIC", "DICE", "NUMBER"}) {
    SCOPED_TRACE(mode);
    w.config().lobbyData.gameModeName = mode;
    table.calls.clear();
    receive(roll);
    const bool number = std::string(mode) == "NUMBER";
    // Touches are stopped on all four views, whoever rolls; NUMBER mode leaves them.
    EXPECT_EQ(table.with("StopTouches").size(), number ? 0u : 4u);
    EXPECT_EQ(table.with("Dice"), std::vector<std::string>{"Dice view 2 value 5 seat 0"});
  }
  receive({{"en", "DICE_ANIMATION_STARTED"}, {"data", {{"startTurnSeatIndex", 1}, {"diceValue", 6}, {"isSix", true}, {"sixCount", 2}}}});
  EXPECT_TRUE(w.receiver().isSix);
  EXPECT_EQ(w.receiver().sixCount, 2);
  // A seat no view shows rolls nothing.
  table.calls.clear();
  receive({{"en", "DICE_ANIMATION_STARTED"}, {"data", {{"startTurnSeatIndex", 9}, {"diceValue", 6}}}});
  EXPECT_TRUE(table.with("Dice").empty());
}

TEST_F(Dispatch, TieBreakerChains) {
  auto tie = [](int winner, bool cancel, json users) {
    return json{{"en", "TIE_BREAKER"}, {"data", {{"winnerIndex", winner}, {"isCancelToken", cancel}, {"userData", users}}}};
  };
  auto entry = [](int seat, int furthest, int token) { return json{{"seatIndex", seat}, {"furthestToken", furthest}, {"tokenIndex", token}}; };
  struct Case {
    const char* name;
    int maxPlayer;
    json message;
    std::vector<std::string> lines;  // the lines, blink and winner, in order
  };
  // With two seats the first two entries are compared: the further token wins, a tie goes to the
  // second, and winnerIndex is not used (1 is sent where entry 0 wins with 12 against 11). With
  // four seats winnerIndex decides, even though 49 is further than 36. An end of -1 draws no line.
  // The side follows the ranges tested further down: 12 lies in 9 to 13 and is right for view 0.
  const Case cases[] = {
      {"two level at 40: entry 2 wins", 2, tie(0, false, {entry(0, 40, 1), entry(1, 40, 2)}),
       {"Line view 0 to 40 token 1 left", "Line view 1 to 40 token 2 left", "Blink 1", "Winner View1"}},
      {"the further end point wins", 2, tie(1, true, {entry(0, 12, 0), entry(1, 11, 3)}),
       {"Line view 0 to 12 token 0 right", "Line view 1 to 11 token 3 left", "Blink 0", "Winner View0"}},
      {"three on four seats announce winnerIndex", 4, tie(2, false, {entry(0, 30, 0), entry(1, 49, 1), entry(2, 36, 2)}),
       {"Line view 0 to 30 token 0 left", "Line view 1 to 49 token 1 right", "Line view 2 to 36 token 2 right", "Blink 2", "Winner View2"}},
      {"the same three on two seats draw two", 2, tie(2, false, {entry(0, 30, 0), entry(1, 49, 1), entry(2, 36, 2)}),
       {"Line view 0 to 30 token 0 left", "Line view 1 to 49 token 1 right", "Blink 1", "Winner View1"}},
      {"no token: no line", 2, tie(0, false, {entry(0, -1, 0), entry(1, 52, 1)}), {"Line view 1 to 52 token 1 left", "Blink 1", "Winner View1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.receiver().maxPlayer = c.maxPlayer;
    table.calls.clear();
    receive(c.message);
    std::vector<std::string> chain;
    for (const auto& call : table.calls) {
      // Keeps the calls whose order is the point; rfind with position 0 is a test for the prefix.
      if (call.rfind("Line", 0) == 0 || call.rfind("Blink", 0) == 0 || call.rfind("Winner", 0) == 0) chain.push_back(call);
    }
    EXPECT_EQ(chain, c.lines);
    EXPECT_EQ(table.calls.front(), "TieBreakerBg");
    EXPECT_EQ(table.with("Clear").size(), 4u);
    // The banner needs both the cancel flag and a table for two; one row alone has both.
    EXPECT_EQ(table.with("TokenHomeBanner").size(), c.message["data"]["isCancelToken"].get<bool>() && c.maxPlayer == 2 ? 1u : 0u);
  }

  // The lines follow one another: the second waits for the first.
  table.holdLines = true;
  table.calls.clear();
  w.receiver().maxPlayer = 2;
  receive(tie(0, false, {entry(0, 20, 0), entry(1, 10, 1)}));
  // Held back, a line's completion is kept in table.held until the test calls it. The second line
  // starts from the first one's completion and the winner from the last one's, so nothing further
  // happens by itself.
  EXPECT_EQ(table.with("Line").size(), 1u);
  table.held.front()();
  EXPECT_EQ(table.with("Line").size(), 2u);
  EXPECT_TRUE(table.with("Winner").empty());
  table.held.back()();
  EXPECT_EQ(table.with("Winner"), std::vector<std::string>{"Winner View0"});
  table.holdLines = false;

  // Fewer than two entries, or a seat no view shows: logged and ignored.
  for (const json& bad : {tie(0, false, {entry(0, 20, 0)}), tie(0, false, {entry(7, 20, 0), entry(1, 10, 1)}), tie(0, false, json::array())}) {
    table.calls.clear();
    receive(bad);
    // No call at all, not even the background: the entries are checked before anything is drawn.
    EXPECT_TRUE(table.calls.empty()) << bad.dump();
  }
  EXPECT_GE(w.log.count("TIE_BREAKER"), 3u);
}

// The ends are inclusive, and running through 0 to 56 also proves the other squares left: for home
// 1, 9 and 13 are right, 8 and 14 are not.
TEST_F(Dispatch, SideFlagsOfTheHomes) {
  struct Case {
    const char* home;
    int from, to;
  };
  for (const Case& c : {Case{"1", 9, 13}, Case{"2", 48, 51}, Case{"3", 35, 39}, Case{"4", 22, 26}}) {
    SCOPED_TRACE(c.home);
    for (int end = 0; end <= 56; ++end) {
      EXPECT_EQ(SocketNumberEvnetReceiver::lineOnTheRight(c.home, end), end >= c.from && end <= c.to) << end;
    }
  }
}

TEST_F(Dispatch, HostileTextsAreDroppedWithALine) {
  // The first six have no usable name, and at least five of them must leave a line in the log. The
  // other four carry a known name with values of the wrong type, which must not change the
  // receiver's defaults.
  const std::string texts[] = {"", "{not json", "[1,2]", "7", R"({"data":{}})", R"({"en":5,"data":{}})",
                               R"({"en":"USER_TURN_START","data":{"startTurnSeatIndex":"zero","diceValue":[6]}})",
                               R"({"en":"JOIN_TABLE","data":{"playerInfo":"nobody","maxPlayerCount":"two"}})",
                               R"({"en":"MOVE_TOKEN","data":"text"})", R"({"en":"TIE_BREAKER","data":{"userData":{}}})"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // Passed as raw text, since receive() dumps a json value and so could not send a broken one.
    w.receiver().ReciveData(text);
  }
  // Wrong types keep their defaults: the handlers still run with them.
  EXPECT_EQ(w.receiver().userTurnStart.data.startTurnSeatIndex, 0);
  EXPECT_EQ(w.receiver().maxPlayer, 0);
  EXPECT_GE(w.log.count("a message without \"en\""), 5u);
}

}  // namespace
}  // namespace LudoClassic::testing
