// The automatic actions on the real table, fed the server's messages: ticking and its requests,
// AUTO_TURN's availability, firing at the own turn's start (and the larger call that asks again),
// a raise clearing a ticked call, the choice from a rejoin snapshot.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "poker_world.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;
using A = AutoTurnBtnAction;

// The body in its field order.
std::string marks(bool checkFold, bool check, bool call, bool callAny) {
  // Written by hand because `nlohmann::json` sorts its keys by default, while the log is matched
  // as plain text.
  const auto b = [](bool on) { return on ? "true" : "false"; };
  return std::string(R"({"data":{"userId":")") + kUserId + R"(","tableId":"t-1","isCheckFoldMark":)" + b(checkFold) +
         R"(,"isCheckMark":)" + b(check) + R"(,"isCallMark":)" + b(call) + R"(,"isCheckCallAnyMark":)" + b(callAny) + "}}";
}

// Each test plays server messages into a table with the own player at seat 4 and another at seat
// 5, then reads the button state and the requests found in the log.
class AutoTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.loadWithTable();
    world.gs().userinfo.ID = kUserId;
    world.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t-1"}, {"maxPlayers", 6},
                                 {"seatIndex", 4}, {"seats", {player(4, kUserId), player(5, "a")}}}}});
    // The table id that the bodies built by `marks` expect.
    world.gs().gameinfo.tabelId = "t-1";
  }
  // The inner `data` is a list with one entry, the own seat's. `toCall` is the amount a ticked
  // call is later held against.
  void autoTurn(json buttons, double toCall) {
    world.receive(json{{"data", {{"en", "AUTO_TURN"}, {"data", {{{"seatIndex", 4}, {"userId", kUserId}, {"needToCallAmount", toCall},
                                                                 {"raiseStartWith", 10}, {"maxRaiseAmount", 60},
                                                                 {"playButtonActive", std::move(buttons)}}}}}}});
  }
  void ownTurn(json buttons, double toCall) {
    world.receive("USER_TURN_STARTED", {{"seatIndex", 4}, {"time", "15"}, {"needToCallAmount", toCall}, {"balance", 100},
                                        {"playButtonActive", std::move(buttons)}});
  }
  // Requests written (a body starts with "{"; the line of one not sent does not).
  std::size_t sent(const std::string& name, const std::string& body = "{") {
    // Counts run over the whole test, so a test either expects running totals or takes the count
    // before a step.
    return world.log.count("SendData || " + name + " || " + body);
  }
  Poker_AutoTurnButtons& at() { return world.real->autoTurn; }

  PokerWorld world;
};

// Covers the tick state through a series of taps: a second button replaces the first, the same
// button again unticks, and an unknown name is only logged. The list order is check or fold, call,
// check, check or call any.
TEST_F(AutoTurnTest, OneTickAtATimeEachTapReported) {
  autoTurn({{"call", true}, {"check", false}, {"fold", true}}, 5);
  EXPECT_TRUE(at().holderShown);
  EXPECT_EQ(at().callButtonText, "Call 5");
  EXPECT_EQ(sent("AUTO_CHECKMARK", marks(false, false, false, false)), 1u) << "no choice yet: all false";
  EXPECT_FALSE(at().autoTurnBtnList[2].interactable) << "no check this turn";
  // Emptied here so that the sounds compared below come from the taps alone.
  world.real->soundsPlayed.clear();
  at().OnSelectAutoTurnButton("Call");
  at().OnSelectAutoTurnButton("Check_Fold");
  // The two bodies show that the second tap reports its own mark alone, with the call mark already
  // gone.
  EXPECT_EQ(sent("AUTO_CHECKMARK", marks(false, false, true, false)), 1u);
  EXPECT_EQ(sent("AUTO_CHECKMARK", marks(true, false, false, false)), 1u);
  EXPECT_FALSE(at().autoTurnBtnList[1].tick);
  EXPECT_TRUE(at().autoTurnBtnList[0].tick);
  at().OnSelectAutoTurnButton("Check_Fold");
  EXPECT_EQ(at().autoTurnBtnAction, A::None);
  // Two in all: one sent when AUTO_TURN arrived without a choice, one for this tap that took the
  // tick away.
  EXPECT_EQ(sent("AUTO_CHECKMARK", marks(false, false, false, false)), 2u);
  // Three taps on known buttons, one sound each; the unknown name comes later and is not part of
  // this list.
  EXPECT_EQ(world.real->soundsPlayed, (std::vector<int>{1, 1, 1}));
  at().OnSelectAutoTurnButton("Raise");
  EXPECT_TRUE(world.log.contains("no automatic action named Raise"));
}

// Each case ticks a choice while every action is allowed, then starts the own turn with the case's
// own buttons and amount. What fires therefore depends on the turn and not on what was allowed at
// ticking.
TEST_F(AutoTurnTest, TheChoiceFiresAtTheOwnTurnWhenTheTurnAllowsIt) {
  struct Case {
    const char* what;
    A choice;
    json buttons;
    double ticked, toCall;
    const char* request;  // nullptr: nothing fires and the bar slides in
  };
  const json checkFold = {{"check", true}, {"fold", true}};
  const json callFold = {{"call", true}, {"fold", true}};
  // The pair of amounts separates the two calling choices: ticked at 5, a plain call does not fire
  // at 20, while check or call any pays 40. Check or fold prefers the check and folds only when
  // checking is not allowed.
  const Case cases[] = {
      {"check or fold checks", A::Check_Fold, checkFold, 0, 0, "CHECK"},
      {"check or fold folds", A::Check_Fold, callFold, 5, 5, "FOLD"},
      {"call the amount ticked", A::Call, callFold, 5, 5, "CALL"},
      {"a larger call asks again", A::Call, callFold, 5, 20, nullptr},
      {"call not allowed", A::Call, checkFold, 5, 0, nullptr},
      {"check not allowed", A::Check, callFold, 5, 5, nullptr},
      {"check or call any calls any amount", A::Check_CallAny, callFold, 5, 40, "CALL"},
      {"check or call any checks", A::Check_CallAny, checkFold, 0, 0, "CHECK"},
      {"no choice", A::None, checkFold, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    autoTurn({{"call", true}, {"check", true}, {"fold", true}}, c.ticked);
    // The list has no entry for `None`, so a choice's index is its enum value less one, and `None`
    // itself taps nothing.
    if (c.choice != A::None) at().OnSelectAutoTurnButton(at().autoTurnBtnList[static_cast<std::size_t>(c.choice) - 1].name);
    // Several cases send the same request, so only the growth since this point tells whether this
    // one fired.
    const std::size_t before = c.request ? sent(c.request) : 0;
    const int slides = world.real->deskSlides;
    ownTurn(c.buttons, c.toCall);
    if (c.request) {
      EXPECT_EQ(sent(c.request), before + 1);
      EXPECT_EQ(world.real->deskSlides, slides) << "the bar stays out of view";
    } else {
      EXPECT_EQ(world.real->deskSlides, slides + 1) << "the player acts by hand";
      EXPECT_FALSE(at().holderShown);
    }
    EXPECT_EQ(at().autoTurnBtnAction, A::None) << "cleared after the turn start";
    // Passes the turn to seat 5, so the next case begins with the own turn over.
    world.receive("USER_TURN_STARTED", {{"seatIndex", 5}, {"time", "15"}});
  }
  // The request carries the amount of the turn, 40, and not the 5 that was shown when the choice
  // was ticked.
  EXPECT_TRUE(world.log.contains(R"(SendData || CALL || {"data":{"amount":40}})"));
}

// Walks one table through the events that drop a choice and those that must leave it, each step
// starting from the state the last one left.
TEST_F(AutoTurnTest, AutoTurnAvailabilityAndWhatClearsAChoice) {
  // Check or call any is lost when neither is allowed; a disabled call keeps its choice.
  autoTurn({{"call", true}, {"check", true}, {"fold", true}}, 5);
  at().OnSelectAutoTurnButton("Check_CallAny");
  autoTurn({{"fold", true}, {"allIn", true}}, 0);
  EXPECT_EQ(at().autoTurnBtnAction, A::None);
  EXPECT_FALSE(at().autoTurnBtnList[3].tick);
  // With nothing to call the button shows the bare word; 12.3456 below is rounded to two decimals.
  EXPECT_EQ(at().callButtonText, "Call");
  autoTurn({{"call", true}, {"fold", true}}, 12.3456);
  EXPECT_EQ(at().callButtonText, "Call 12.35");
  at().OnSelectAutoTurnButton("Call");
  // A raise shown at a seat clears a ticked call.
  world.receive("SHOW_MY_PLAY_ACTION", {{"playAction", "RAISE"}, {"seatIndex", 5}, {"callAmount", 30}, {"totalCallAmount", 30},
                                         {"remainingBalance", 970}, {"tempCollectedAmount", 40}});
  // The choice is not expected to be gone as soon as the message is received, so the world is
  // played on until it is.
  world.playUntil([&] { return at().autoTurnBtnAction == A::None; });
  EXPECT_EQ(at().autoTurnBtnAction, A::None);
  EXPECT_FALSE(at().autoTurnBtnList[1].tick);
  // A folded own seat: the holder hides and nothing is sent.
  world.real->playerList[0].statusText = "FOLD";
  // Earlier steps have already sent marks, so the check is that the count of requests with any
  // body stays the same.
  const std::size_t before = sent("AUTO_CHECKMARK");
  autoTurn({{"call", true}, {"fold", true}}, 5);
  EXPECT_FALSE(at().holderShown);
  EXPECT_EQ(sent("AUTO_CHECKMARK"), before);
  // While minimised nothing is cleared.
  at().Restore({.isCheckMark = true}, 0);
  // `Restore` has just set a check; the clearing call that follows must leave it while this flag
  // is on.
  world.gs().isMinimize = true;
  at().CheckMarkSetFalse();
  EXPECT_EQ(at().autoTurnBtnAction, A::Check);
}

// Ticks and choice are separate here: every mark in the snapshot is ticked, but only one becomes
// the action.
TEST_F(AutoTurnTest, ARejoinSnapshotTicksItsMarksAndChoosesByPriority) {
  struct Case {
    AutoActionData marks;
    A choice;
  };
  // The pairs give the order call, check, check or fold, then check or call any. In the first case
  // both call and check are ticked while the choice is call.
  const Case cases[] = {
      {{.isCheckMark = true, .isCallMark = true}, A::Call},
      {{.isCheckFoldMark = true, .isCheckMark = true}, A::Check},
      {{.isCheckFoldMark = true, .isCheckCallAnyMark = true}, A::Check_Fold},
      {{.isCheckCallAnyMark = true}, A::Check_CallAny},
      {{}, A::None},
  };
  for (const Case& c : cases) {
    // The same buttons are restored again and again, so each case also shows that the previous
    // marks are gone; the empty one ends with no choice.
    at().Restore(c.marks, 8);
    EXPECT_EQ(at().autoTurnBtnAction, c.choice);
    EXPECT_EQ(at().autoTurnBtnList[1].tick, c.marks.isCallMark);
    EXPECT_EQ(at().autoTurnBtnList[2].tick, c.marks.isCheckMark);
  }
}

}  // namespace
}  // namespace Merge_Poker::testing
