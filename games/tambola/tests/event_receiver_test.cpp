// The event receiver fed message by message: where each message goes, the state it moves, the
// table reset, and what it does with messages it cannot use.
#include <gtest/gtest.h>

#include "offline_scene.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

// A ticket with a fixed grid of three rows of nine, 0 standing for an empty cell; just the number
// differs, so a test can tell tickets apart by ticketNo.
json ticket(int no) {
  return {{"ticketNo", no},
          {"ticket", {{4, 0, 21, 0, 43, 0, 60, 0, 85}, {0, 12, 0, 34, 0, 55, 0, 71, 88}, {7, 0, 28, 0, 49, 0, 66, 79, 0}}},
          {"selectNumbers", json::array()}};
}

// Plays one game through a single scene. The steps depend on their order, since each starts from
// the state the one before it left.
TEST(TambolaReceiver, EachMessageReachesItsHandlerAndMovesTheState) {
  OfflineScene s;
  struct Step {
    std::string en;
    json data;
    GameState state;
    std::vector<std::string> calls;  // the play screen's calls of this message, in order
  };
  // A new table first clears the old one, so the whole reset comes before the call that hands over
  // the new data.
  std::vector<std::string> selectTable = resetCalls();
  selectTable.push_back("SelectTableReceived(T-9, tickets 2)");
  std::vector<std::string> winning = {"PauseMusic()"};
  // Both iterators must come from the same vector; that holds because resetCalls() returns a
  // reference to one static list.
  winning.insert(winning.end(), resetCalls().begin(), resetCalls().end());
  winning.insert(winning.end(), {"PlayClip(Winning)", "WinningDataReceived(2)"});
  // One-element lists carry an extra pair of braces: nlohmann::json would turn a bare list of key
  // and value pairs into an object, not an array.
  const std::vector<Step> steps = {
      {"SIGN_UP", {{"userId", "u-77"}, {"userName", "Asha"}}, GameState::FTUE, {}},
      {"JOIN_TABLE", {{"remaining_Time", 20}, {"total_Time", 30}}, GameState::WAITING, {}},
      {"SELECT_TABLE", {{"tableId", "T-9"}, {"ticket", {ticket(101), ticket(102)}}}, GameState::WAITING, selectTable},
      {"GAME_START", {{"timer", 5}}, GameState::COUNTDOWNSTART, {"PlayClip(CountDown)"}},
      {"RANDOM_BALL", {{"timer", 5}, {"ballNumber", 43}, {"color", "green"}}, GameState::RUN, {"BallGenerated(43, green, 5)"}},
      {"USERLIST", {{"userList", {{{"userName", "A"}}}}, {"isRejoin", true}}, GameState::RUN, {"SetGamePlayUserProfile(1, rejoin)"}},
      {"PATTERN", {{"pattern", {{{"type", "Top Line"}}}}, {"claims", 3}}, GameState::RUN, {"PatternResponseReceived(1, claims 3)"}},
      {"PLAYERLIST", {{"list", {{{"userName", "A"}}, {{"userName", "B"}}}}}, GameState::RUN, {"AllPlayerProfileAndDataSet(2)"}},
      {"SELECT_NUMBER", {{"selected", true}}, GameState::RUN, {"NumberDataResponseReceived(true)"}},
      {"CLAIM_COUNT", {{"pattern", {{{"type", "Corners"}, {"count", 0}}}}, {"claim", 4}}, GameState::RUN,
       {"ClaimCountResponseReceived(1, claim 4)"}},
      {"CLAIM_TOUCH", {{"ticketNumber", 1}}, GameState::RUN, {}},
      {"WINNING", {{"winner", {{{"userName", "A"}, {"won", 250}}, {{"userName", "B"}}}}}, GameState::WINNING, winning},
  };
  // No frame runs between the messages, so the 5 s countdown never ends by itself and adds no
  // calls to a later step.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.en);
    s.send(step.en, step.data);
    EXPECT_EQ(s.world.state(), step.state);
    // An empty list is a check too: SIGN_UP, JOIN_TABLE and CLAIM_TOUCH must not reach the play
    // screen.
    EXPECT_EQ(s.takeCalls(), step.calls);
  }
  // The parsed data stays readable on the manager and the receiver after the handlers have run.
  EXPECT_EQ(s.world.manager().myUserId, "u-77");
  EXPECT_EQ(s.world.receiver().selectTableResponse.data.ticket[1].ticketNo, 102);
  EXPECT_EQ(s.world.receiver().winningResponse.data.winner[0].won, 250);

  // "ERROR_TICKET" names its event in EVENT_NAME; the dispatch reads "en".
  s.receive(R"({"en":"ERROR_TICKET","EVENT_NAME":"ERROR_TICKET","data":{"invalidTicket":[{"ticketNo":2,"message":"no"}]}})");
  EXPECT_EQ(s.takeCalls(), std::vector<std::string>{"ErrorPopUpReceived(1)"});
  EXPECT_EQ(s.world.receiver().errorTicketResponse.data.invalidTicket[0].message, "no");
}

// Pins the order of the reset by noting, at every call to the play screen, which other parts are
// still uncleared.
TEST(TambolaReceiver, TheTableResetClearsEveryPartInItsOrder) {
  OfflineScene s;
  s.send("JOIN_TABLE", {{"remaining_Time", 20}, {"total_Time", 30}});
  // A position other than the one the reset leaves behind, so the moment it changes can be seen.
  s.world.manager().ticketNumber = 3;
  // The two panels are opened directly, so that the reset has something to close.
  s.world.popups().NoPlayerPopDataReceived({});
  s.world.popups().SetWinOrLossData({});
  ASSERT_TRUE(s.world.shown(path::kWaiting));
  ASSERT_TRUE(s.world.shown(path::kNoPlayer));
  ASSERT_TRUE(s.world.shown(path::kWinOrLoss));
  s.takeCalls();

  // Each step is seen from the play screen's calls: the popups, the win-or-loss panel, the ticket
  // position and the screens change between them.
  std::vector<std::string> seen;
  // Each recorded call gets a suffix for every part not yet cleared. A suffix that is missing from
  // the next entry shows that its part was cleared between those two calls.
  s.table.onCall = [&](const std::string& call) {
    seen.push_back(call + (s.world.shown(path::kNoPlayer) ? " popups" : "") + (s.world.shown(path::kWinOrLoss) ? " winorloss" : "") +
                   (s.world.manager().ticketNumber == 3 ? " ticket3" : "") + (s.world.shown(path::kWaiting) ? " screens" : ""));
  };
  TambolaResHendler::instance()->ResetAllData();
  // Read downwards: the popups close before the claim panel, the win-or-loss panel before the ball
  // strip is emptied, the ticket position changes before the balls go, and the screens close
  // before the claim buttons are reset.
  EXPECT_EQ(seen, (std::vector<std::string>{"HideTicketPager() popups winorloss ticket3 screens",
                                            "CloseClaimPanelAndParkArrow() winorloss ticket3 screens",
                                            "EmptyBallStrip() ticket3 screens",
                                            "DestroyAllBalls() screens",
                                            "DestroyAllTickets() screens",
                                            "ResetAllDigitSelectedFrame() screens",
                                            "ResetClaimButtons()",
                                            "ResetAllPlayersPanel()",
                                            "ShowFirstCenterBallPicture()"}));
}

TEST(TambolaReceiver, HeartbeatRepliesAreNeitherLoggedNorRead) {
  OfflineScene s;
  // The flag is static and outlives a scene, so a true left by an earlier test would let this one
  // pass for nothing.
  HeartBeat::isPongReceived = false;
  s.world.log.clear();
  // Neither field has its usual type: data is a string and message a number. Reading them like
  // another event's would end in an error line.
  s.receive(R"({"en":"HB","data":"whatever it carries","message":7})");
  EXPECT_TRUE(HeartBeat::isPongReceived);
  EXPECT_FALSE(s.world.log.contains("HB"));
  // Every other message has its one line, with the local time.
  s.send("CLAIM_TOUCH");
  EXPECT_EQ(s.world.log.count("SocketResponseData || CLAIM_TOUCH || "), 1u);
}

// An unusable message must leave no trace but one error line: no change of state, no call, no
// closed screen.
TEST(TambolaReceiver, MessagesThatCannotBeUsedAreLoggedAndDropped) {
  OfflineScene s;
  // Puts the scene in WAITING with its screen up, so a message that is partly acted on would show.
  s.send("JOIN_TABLE", {{"remaining_Time", 20}, {"total_Time", 30}});
  s.takeCalls();
  // The texts fail at different depths: no JSON, no usable event name, an unknown event, fields of
  // the wrong type, and a root that is an array. The timer of GAME_START takes whole numbers, so
  // 2.5 is refused, although the gameStartTimer of a rejoin accepts 5.4.
  const char* texts[] = {
      "not json at all",
      R"({"data":{"ballNumber":7}})",                                     // no "en"
      R"({"en":"BINGO","data":{}})",                                      // no such event
      R"({"en":7,"data":{}})",                                            // an "en" that is no name
      R"({"en":"RANDOM_BALL","data":{"ballNumber":"seven","timer":1}})",  // wrong JSON types
      R"({"en":"SELECT_TABLE","data":{"ticket":{"ticketNo":1}}})",
      R"({"en":"GAME_START","data":{"timer":2.5}})",
      R"({"en":"RE_JOIN","data":[1,2]})",
      R"([{"en":"RANDOM_BALL"}])",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Cleared for each text, so the single error counted below belongs to this one.
    s.world.log.clear();
    s.receive(text);
    EXPECT_EQ(s.world.state(), GameState::WAITING);
    EXPECT_TRUE(s.table.calls.empty());
    EXPECT_EQ(s.world.log.count(tolvi::core::LogLevel::Error), 1u);
  }
  // SELECT_TABLE and RE_JOIN normally reset the table and close this screen, so it also shows that
  // neither got that far before its data was refused.
  EXPECT_TRUE(s.world.shown(path::kWaiting));
}

TEST(TambolaReceiver, KeysAreReadRegardlessOfLetterCaseAndAbsentListsAreEmpty) {
  OfflineScene s;
  // The ticket list is left out as well; it arrives as an empty list, hence "tickets 0".
  s.receive(R"({"EN":"SELECT_TABLE","Data":{"TableId":"T-1","TOTALTICKETS":3}})");
  EXPECT_EQ(s.world.receiver().selectTableResponse.data.totalTickets, 3);
  EXPECT_TRUE(s.table.has("SelectTableReceived(T-1, tickets 0)"));
  s.receive(R"({"en":"RE_JOIN","data":{"state":"PLAY"}})");
  EXPECT_TRUE(s.table.has("RestoreRejoinTable(PLAY, balls 0)"));
  EXPECT_EQ(s.world.state(), GameState::RUN);
}

// Each case plays its messages in a new scene and checks the state at the end.
TEST(TambolaReceiver, TheStateOnlyMovesForward) {
  struct Case {
    std::vector<std::pair<std::string, json>> messages;
    GameState state;
  };
  const json ball = {{"timer", 5}, {"ballNumber", 9}, {"color", "red"}};
  // Empty braces become null data, which is accepted and still moves the state. A rejoin with
  // state WIN leaves a running game in RUN, a name the receiver does not know leaves FTUE, and
  // SELECT_TABLE after WINNING does not lead back.
  const Case cases[] = {
      {{{"JOIN_TABLE", {}}, {"RANDOM_BALL", ball}}, GameState::RUN},
      {{{"GAME_START", {{"timer", 3}}}, {"RANDOM_BALL", ball}}, GameState::RUN},
      {{{"RANDOM_BALL", ball}, {"RE_JOIN", {{"state", "WIN"}}}}, GameState::RUN},
      {{{"RE_JOIN", {{"state", "WAITING_FOR_PLAYER"}}}}, GameState::WAITING},
      {{{"RE_JOIN", {{"state", "GAME_START_TIMER"}, {"gameStartTimer", 3}}}}, GameState::COUNTDOWNSTART},
      {{{"RE_JOIN", {{"state", "SOMETHING"}}}}, GameState::FTUE},
      {{{"WINNING", {}}, {"SELECT_TABLE", {}}}, GameState::WINNING},
  };
  for (const Case& c : cases) {
    OfflineScene s;
    for (const auto& [en, data] : c.messages) s.send(en, data);
    // Prints the last event of the case, since the loop has no other label for a failure.
    EXPECT_EQ(s.world.state(), c.state) << c.messages.back().first;
  }
}

// The old table is cleared first, then the countdown starts, and the play screen gets the snapshot
// last. Restoring before the reset would wipe what was just restored.
TEST(TambolaReceiver, ARejoinSnapshotRebuildsInItsOrder) {
  OfflineScene s;
  s.send("RE_JOIN", {{"state", "GAME_START_TIMER"},
                     {"gameStartTimer", 5.4},
                     {"waitingTable", {{"remaining_Time", 0}, {"total_Time", 60}, {"total_Player", 4}}},
                     {"randomNumbers", {{{"timer", 3}, {"ballNumber", 5}, {"color", "red"}}}}});
  std::vector<std::string> expected = resetCalls();
  expected.insert(expected.end(), {"PlayClip(CountDown)", "RestoreRejoinTable(GAME_START_TIMER, balls 1)"});
  EXPECT_EQ(s.takeCalls(), expected);
  EXPECT_EQ(s.world.state(), GameState::COUNTDOWNSTART);
  EXPECT_TRUE(s.world.shown(path::kCountDown));
  EXPECT_FALSE(s.world.shown(path::kWaiting));  // only its data is refreshed
  // The figure comes from waitingTable's total_Player, written although its screen stays hidden.
  EXPECT_EQ(s.world.text("Tambola/Screens/Waiting/Figures/TotalPlayers/Value"), "4");
}

}  // namespace
}  // namespace Tambola::testing
