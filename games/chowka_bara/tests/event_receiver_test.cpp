// The event receiver against a recording table: what each message asks of the table, in order,
// what it refuses, the cowries of a shown throw and the pass when nothing can move.

#include <gtest/gtest.h>

#include "network_world.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

using nlohmann::json;
using Calls = std::vector<std::string>;

// Builds the envelope the receiver reads, with the name under "en" and the payload under "Data". A
// payload left out becomes an empty object, as for TABLE_LOCK.
json msg(const std::string& en, json data = json::object()) { return {{"en", en}, {"Data", std::move(data)}}; }

// Takes base by value, so a message shared between cases stays as it was. A key in changes
// replaces the one in base, or is added when base lacks it, as killSeatIndex is.
json with(json base, const json& changes) {
  base.update(changes);
  return base;
}

// Compares the whole list of recorded calls, so a missing, extra or swapped call fails the case.
// An empty list states that the message asks nothing of the table, as for COLLECT_BOOT and
// ERROR_POPUP.
TEST(ChowkaReceiver, EachMessageDrivesTheTableInItsOrder) {
  struct Case {
    json message;
    Calls calls;
  };
  const json seat = {{"userId", "user-7"}, {"userName", "Asha"}, {"seatIndex", 2}, {"pawnsArray", json::array()}};
  const std::vector<Case> cases = {
      {msg("SIGNUP", {{"userId", "user-7"}, {"userName", "Asha"}, {"userProfile", "p"}, {"playerCount", 4}, {"socketId", "s9"}}),
       {"SignupDataSetup(4, Asha, user-7, p, s9)"}},
      {msg("CREATE_TABLE", {{"tableId", "t1"}, {"maxPlayers", 4}, {"playersArray", {seat}}}),
       {"CreateTableDataSetup([2], , t1, 4)", "SetWinAmountText(<sprite=0> 90)"}},
      {msg("JOIN_TABLE", {{"tableId", "t1"}, {"maxPlayers", 2}, {"playersArray", {seat, seat}}}),
       {"ShowMatchMakingPanel()", "Playerdatasetup(2)", "JoinTabeleDatasetup([2,2], , t1)", "SetWinAmountText(<sprite=0> 90)"}},
      {msg("NEW_USER", {{"seatIndex", 3}, {"userName", "Kabir"}, {"userId", "bot-2"}, {"userProfile", ""}}),
       {"NewUserDataSetup(3, Kabir, bot-2, 0 pawns, )"}},
      {msg("GAME_START", {{"timer", 5}}), {"GameStartTimer(5)", "TimeForLiving()"}},
      {msg("COLLECT_BOOT", {{"bootValue", 10}}), {}},
      {msg("TURN_INFO", {{"currentTurn", 2}, {"totalTime", 30}, {"remainingTime", 12}, {"diseNumberArr", {4, 0}},
                         {"diseRolledCount", 1}, {"kill", true}, {"isExtraTurn", false}}),
       {"SetSettingButtonInteractable(true)", "SetTimingOver(true)", "TimerDisable(2, false)",
        "TurnStarted(green, 30, 12, [4,0], 2, false, true, 1, 0)"}},
      {msg("TABLE_LOCK"), {"SetMusicMuted(false)"}},
      {msg("TURN_PASS"), {"PlayTurnPassSound()"}},
      {msg("LEAVE_TABLE", {{"seatIndex", 4}, {"userId", "bot-3"}}), {"OnClickQuite(4)"}},
      {msg("DICE_ANIMATION_STARTED", {{"currentTurn", 3}, {"diseNumberArr", {4, 2}}, {"diseRolledCount", 2}, {"isExtraTurn", true},
                                      {"numberEight", true}}),
       {"AllDicesEnableDisable(3, true, true)", "SetDiceThrow(false)", "StartCowrieThrow(3, 2, [4,2], 3, 2, true, false)"}},
      {msg("ERROR_POPUP", {{"Message", "x"}}), {}},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps the calls and the remembered turn of one message out of the
    // next.
    NetworkWorld w;
    w.receive(c.message);
    EXPECT_EQ(w.table.calls, c.calls) << c.message.dump();
  }
}

// The kill flag is the seventh value of TurnStarted. EXTRA_TIME carries none, so the receiver
// supplies the one from the last TURN_INFO: false at first, true once a message with kill set has
// arrived. The toast needs both the own seat and a table that is not reconnecting.
TEST(ChowkaReceiver, ExtraTimeTakesTheLastKillAndToastsOnlyTheOwnSeatInView) {
  NetworkWorld w;
  w.table.seat = 2;
  const json extra = msg("EXTRA_TIME", {{"currentTurn", 2}, {"totalTime", 10}, {"remainingTime", 10}, {"diseNumberArr", {0}},
                                        {"diseRolledCount", 0}});
  // Before any TURN_INFO the kill is false.
  w.receive(extra);
  EXPECT_EQ(w.table.calls, (Calls{"TimerDisable(2, true)", "AlertMessageShow(Extra Time, false, 2)",
                                  "TurnStarted(red, 10, 10, [0], 2, true, false, 0, 0)"}));
  w.receive(msg("TURN_INFO", {{"currentTurn", 2}, {"diseNumberArr", {0}}, {"diseRolledCount", 0}, {"kill", true}}));
  // Drops the calls of the TURN_INFO from the recording; the kill flag it left in the receiver
  // stays and shows in the next comparison.
  w.table.clear();
  w.table.reconnecting = true;
  w.receive(extra);
  EXPECT_EQ(w.table.calls, (Calls{"TimerDisable(2, true)", "TurnStarted(red, 10, 10, [0], 2, true, true, 0, 0)"}));
  // Another seat's extra time shows no toast either.
  w.table.reconnecting = false;
  w.table.clear();
  // This message has no totalTime or remainingTime and is still accepted, as the turn check for
  // seat 3 below proves.
  w.receive(msg("EXTRA_TIME", {{"currentTurn", 3}, {"diseNumberArr", {0}}, {"diseRolledCount", 0}}));
  EXPECT_TRUE(w.table.named("AlertMessageShow").empty());
  // The dice button's turn check reads the last of either message.
  EXPECT_TRUE(w.receiver->isCurrentTurn(3));
  // Seat 2 still counts from the last TURN_INFO although a later EXTRA_TIME named seat 3; seat 1
  // was named by neither.
  EXPECT_TRUE(w.receiver->isCurrentTurn(2));
  EXPECT_FALSE(w.receiver->isCurrentTurn(1));
}

// The own seat is 2, so a first miss by seat 2 and one by seat 3 give different texts, while a
// timeOut of 3 gives no toast. The other calls are the same in every case.
TEST(ChowkaReceiver, AMissedTurnToastsByItsCount) {
  struct Case {
    int seat, timeOut;
    const char* toast;
  };
  for (const Case& c : std::vector<Case>{{2, 1, "You missed the turn"}, {3, 1, "Opposite player missed the turn"}, {2, 3, nullptr}}) {
    NetworkWorld w;
    w.table.seat = 2;
    w.receive(msg("TURN_MISSED", {{"seatIndex", c.seat}, {"timeOut", c.timeOut}}));
    const std::string s = std::to_string(c.seat);
    Calls expected{"TurnLifeSet(" + s + ", " + std::to_string(c.timeOut) + ")", "StopProfileRoutines(" + s + ")",
                   "ResetTurn(" + s + ", false)", "SetDiceThrow(false)"};
    // The toast belongs between SetDiceThrow and the clearing calls, so it is added here and not
    // at the end of the expected list.
    if (c.toast != nullptr) expected.push_back(std::string("AlertMessageShow(") + c.toast + ", false, " + s + ")");
    for (const char* call : {"DigitDestroyOfAllPlayer()", "AllTokensAnimationClose()", "ClearEveryProfileThrow()"}) expected.push_back(call);
    expected.push_back("RestCowries(" + s + ")");
    EXPECT_EQ(w.table.calls, expected) << c.seat << "/" << c.timeOut;
  }
}

// The text alone chooses between popup and toast, since seat and throw flag are the same in every
// case. The match is case-sensitive: with a small "y" the skipped-limit text becomes a plain
// toast. Only the exact skipped-limit text also sets the missed-turn flag.
TEST(ChowkaReceiver, AlertsByTheirText) {
  struct Case {
    const char* text;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"You have reached turn skipped limit.",
       {"SetTurnMissed(true)", "AlertPopupOnOFF(Alert, You have reached turn skipped limit.)"}},
      {"The last game that you played doesn't exist anymore.",
       {"AlertPopupOnOFF(Alert, The last game that you played doesn't exist anymore.)"}},
      {"Your opponent is thinking", {"AlertMessageShow(Your opponent is thinking, true, 3)"}},
      {"you have reached turn skipped limit.", {"AlertMessageShow(you have reached turn skipped limit., true, 3)"}},
  };
  for (const Case& c : cases) {
    NetworkWorld w;
    w.receive(msg("ALERT", {{"seatIndex", 3}, {"Message", c.text}, {"throw", true}}));
    EXPECT_EQ(w.table.calls, c.calls) << c.text;
  }
}

TEST(ChowkaReceiver, OutsideNumbersDropTheirMessage) {
  // A move the table can take. Each MOVE case below changes only the keys that make it
  // unacceptable, so the refusal can be put down to them.
  const json move = {{"seatIndex", 2}, {"pawn", 1}, {"moveNumber", 3}, {"pawnPositionNew", 4}, {"isKill", false}, {"kill", false}};
  struct Case {
    const char* what;
    json message;
  };
  // A count of 0 is refused for a throw, which needs at least one number to show, but is allowed
  // in TURN_INFO and EXTRA_TIME, where nothing may have been thrown yet.
  const std::vector<Case> cases = {
      {"a seat nobody shows", msg("MOVE", with(move, {{"seatIndex", 9}}))},
      {"a token the seat lacks", msg("MOVE", with(move, {{"pawn", 7}}))},
      {"a finished token", msg("MOVE", with(move, {{"pawn", 4}}))},
      {"position 0", msg("MOVE", with(move, {{"pawnPositionNew", 0}}))},
      {"position 30", msg("MOVE", with(move, {{"pawnPositionNew", 30}}))},
      {"an unknown victim", msg("MOVE", with(move, {{"isKill", true}, {"killSeatIndex", 3}, {"killPawnNumber", 9}}))},
      {"a count past the list", msg("DICE_ANIMATION_STARTED", {{"currentTurn", 2}, {"diseNumberArr", {3}}, {"diseRolledCount", 2}})},
      {"a count of 0", msg("DICE_ANIMATION_STARTED", {{"currentTurn", 2}, {"diseNumberArr", {3}}, {"diseRolledCount", 0}})},
      {"a thrower nobody shows", msg("DICE_ANIMATION_STARTED", {{"currentTurn", 7}, {"diseNumberArr", {3}}, {"diseRolledCount", 1}})},
      {"a turn count past the list", msg("TURN_INFO", {{"currentTurn", 2}, {"diseNumberArr", {0}}, {"diseRolledCount", 2}})},
      {"a negative turn count", msg("EXTRA_TIME", {{"currentTurn", 2}, {"diseNumberArr", {0}}, {"diseRolledCount", -1}})},
      {"a turn nobody shows", msg("TURN_INFO", {{"currentTurn", 5}, {"diseNumberArr", {0}}, {"diseRolledCount", 0}})},
      {"a missed turn nobody shows", msg("TURN_MISSED", {{"seatIndex", 0}, {"timeOut", 1}})},
  };
  for (const Case& c : cases) {
    NetworkWorld w;
    // Seat 2 has four pawns with the fourth finished, and seat 3 has one. Seat 9, pawn 7 and
    // victim pawn 9 of seat 3 are therefore unknown, while pawn 4 exists and is refused only for
    // being finished.
    w.table.tokens = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 1}};
    w.table.finished = {{2, 4}};
    w.receive(c.message);
    // A refused message must leave no partial effect: no call reaches the table, and exactly one
    // error is logged.
    EXPECT_TRUE(w.table.calls.empty()) << c.what;
    EXPECT_EQ(w.log.count(tolvi::core::LogLevel::Error), 1u) << c.what;
  }
  // The counterpart to the unknown victim: the same kill with a pawn that seat 3 does have goes
  // through, so the refusal above was about the victim and not about kills.
  NetworkWorld w;
  w.table.tokens = {{2, 1}, {3, 1}};
  w.receive(msg("MOVE", with(move, {{"isKill", true}, {"killSeatIndex", 3}, {"killPawnNumber", 1}})));
  EXPECT_EQ(w.table.calls, (Calls{"StartMove(seat 2 pawn 1)"}));
}

// The shown throw is the one at the rolled count less one: with 2 rolled from {4, 8} it is 8,
// which leaves all four cowries closed. Throws of 4 and 6 both open four, and 9 opens none. With
// nothing rolled only the pictures are switched on and no face is set.
TEST(ChowkaReceiver, CowriesShowTheLastThrow) {
  struct Case {
    int rolled;
    std::vector<int> throws;
    std::size_t open;
    bool picturesOnOnly;
  };
  const std::vector<Case> cases = {{1, {2}, 2, false}, {2, {4, 8}, 0, false}, {0, {0}, 0, true},
                                   {1, {6}, 4, false}, {1, {9}, 0, false}, {1, {4}, 4, false}};
  for (const Case& c : cases) {
    NetworkWorld w;
    w.receiver->DiceSpriteSetting(2, c.rolled, c.throws);
    if (c.picturesOnOnly) {
      EXPECT_EQ(w.table.calls, (Calls{"SetCowriePicturesOn(2)"}));
      continue;
    }
    // The checks below index the first five calls, so a shorter list has to end the test here.
    ASSERT_GE(w.table.calls.size(), 5u);
    EXPECT_EQ(w.table.calls.front(), "Trues(2)");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.table.calls[static_cast<std::size_t>(i) + 1], "SetCowrieFace(2, " + std::to_string(i) + ", false)");
    // Which cowries open is left free; only their number is fixed. The set size together with the
    // exact call count rules out opening the same cowrie twice.
    std::set<std::string> opened;
    for (std::size_t i = 5; i < w.table.calls.size(); ++i) opened.insert(w.table.calls[i]);
    EXPECT_EQ(opened.size(), c.open) << "distinct open cowries for " << c.throws.back();
    EXPECT_EQ(w.table.calls.size(), 5 + c.open);
  }
  NetworkWorld w;
  w.receiver->DiceSpriteSetting(9, 1, {2});
  EXPECT_TRUE(w.table.calls.empty()) << "a seat without a profile shows nothing";
}

// A throw fits while position plus throw is at most 24. With {4, 8}, a token on 21 would reach at
// least 25, so the pass goes out; one on 16 reaches 24 with the 8, so it does not. No pass goes
// out either when nothing was rolled, when the list has a place beyond the rolled count as in {8,
// 0} with 1, or when the two seat arguments differ.
TEST(ChowkaReceiver, TurnPassGoesOnlyWhenNoMadeThrowMovesAnyToken) {
  struct Case {
    std::vector<int> throws;
    int rolled;
    std::vector<int> positions;
    int profileSeat;
    bool passes;
  };
  const std::vector<Case> cases = {
      {{4, 8}, 2, {21, 22, 23, 24}, 1, true},
      {{4, 8}, 2, {16, 22, 23, 24}, 1, false},
      {{3}, 1, {24, 24, 24, 24}, 1, true},
      {{1}, 1, {23, 24, 24, 24}, 1, false},
      {{}, 0, {24, 24, 24, 24}, 1, false},
      {{8, 0}, 1, {21, 22, 23, 24}, 1, false},
      {{4, 8}, 2, {21, 22, 23, 24}, 2, false},
  };
  for (const Case& c : cases) {
    NetworkWorld w;
    w.receiver->TurnPassEvent(c.throws, c.rolled, c.positions, c.profileSeat, 1);
    // The pass is a message to the server, so it is looked for in the log and not among the
    // table's calls. The text must match exactly, with the seat written as the string "1".
    EXPECT_EQ(w.log.contains(R"(DataSendToSocket || {"en":"TURN_PASS","data":{"seatIndex":"1","tableId":"table-1"}})"), c.passes)
        << c.throws.size() << " throws, rolled " << c.rolled;
  }
}

TEST(ChowkaReceiver, TheRejoinRebuildsWhatTheSnapshotHolds) {
  const json left = {{"userId", "bot-1"}, {"userName", "Aarav"}, {"seatIndex", 2}, {"isLeave", true}};
  const json own = {{"userId", "user-7"}, {"userName", "Asha"}, {"seatIndex", 1}, {"isLeave", false}};
  {
    // A gathering table of one seat: the slots stay as the seating left them.
    NetworkWorld w;
    w.receive(msg("REJOIN_TABLE", {{"tableId", "t"}, {"maxPlayers", 4}, {"playersArray", {own}}, {"isGameStart", false}}));
    EXPECT_TRUE(w.table.named("NewUserJoined").empty());
    EXPECT_EQ(w.table.named("AnimationStart").size(), 1u);
    EXPECT_EQ(w.table.calls.back(), "SetReconnectingPanel(false)");
  }
  {
    NetworkWorld w;
    w.receive(msg("REJOIN_TABLE", {{"tableId", "t"}, {"maxPlayers", 4}, {"playersArray", {own, left}}, {"isGameStart", false}}));
    // With two seats listed the slots are filled, but only for the player still there; the seat
    // with isLeave set gets no NewUserJoined.
    EXPECT_EQ(w.table.named("NewUserJoined"), (Calls{"NewUserJoined(Asha, , 1)"}));
  }
  {
    // A running game: every seat placed or greyed, the board laid out, the cowries of the turn.
    NetworkWorld w;
    w.receive(msg("REJOIN_TABLE", {{"tableId", "t"}, {"maxPlayers", 4}, {"playersArray", {own, left}}, {"isGameStart", true},
                                   {"currentTurn", 1}, {"diseNumberArr", {2}}, {"diseRolledCount", 1}}));
    const Calls& c = w.table.calls;
    // Gives the position of the first matching call. A call that was not made gives the list's
    // length, so it cannot count as coming before another.
    auto at = [&c](const std::string& call) { return std::find(c.begin(), c.end(), call) - c.begin(); };
    EXPECT_LT(at("CloseEveryCowrie()"), at("RejoinSeat(seat 1, 2)"));
    EXPECT_LT(at("RejoinSeat(seat 1, 2)"), at("PlayerLeave(2, bot-1)"));
    EXPECT_LT(at("PlayerLeave(2, bot-1)"), at("SetToken()"));
    EXPECT_EQ(w.table.named("ShowGamePanel").size(), 3u);
    EXPECT_EQ(w.table.named("SetCowrieFace").size(), 6u) << "four closed, then two open";
    EXPECT_TRUE(w.table.named("SetReconnectingPanel") == Calls{"SetReconnectingPanel(true)"}) << "the turn hides it";
  }
  {
    // A result already decided rebuilds only the seating; the snapshot's bad count only skips the cowries.
    NetworkWorld w;
    w.receive(msg("REJOIN_TABLE", {{"tableId", "t"}, {"maxPlayers", 4}, {"playersArray", {own}}, {"isGameStart", true},
                                   {"isWinning", true}, {"diseNumberArr", {2}}, {"diseRolledCount", 5}}));
    EXPECT_TRUE(w.table.named("RejoinSeat").empty());
    EXPECT_TRUE(w.table.named("Trues").empty());
    // The last call hides the reconnecting panel here, whereas the running game above leaves it on
    // for the turn.
    EXPECT_EQ(w.table.calls.back(), "SetReconnectingPanel(false)");
    EXPECT_TRUE(w.log.contains("diseRolledCount 5 is outside its list"));
  }
}

TEST(ChowkaReceiver, TheResultIsConfirmedBeforeTheScreenFills) {
  NetworkWorld w;
  bool confirmedFirst = false;
  // The hook looks at the log at the moment HideGamePanel is recorded. Log and calls are separate
  // recordings, so comparing them afterwards could not show which came first. Requiring a count of
  // exactly 1 also catches a confirmation sent twice by then, and the flag stays false if the
  // panel is not hidden at all.
  w.table.onCall = [&](const std::string& call) {
    if (call == "HideGamePanel()") {
      confirmedFirst = w.log.count(R"(DataSendToSocket || {"en":"WIN_CONFIRMATION","data":{"SocketId":"socket-1","userId":"user-7"}})") == 1;
    }
  };
  w.receive(msg("WINNER_DECLARE", {{"winAmount", "81"}, {"WinningArray", {{{"seatIndex", 1}, {"isWinner", true}}}}}));
  EXPECT_TRUE(confirmedFirst);
  EXPECT_EQ(w.table.calls, (Calls{"HideGamePanel()", "SetTimingOver(false)", "ShowResultPanels()", "HideMatchMakingPanel()",
                                  "WinningDataSet(1 rows)"}));
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
