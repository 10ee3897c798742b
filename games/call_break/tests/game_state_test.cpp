// The game state store, its reset rule, the card locks, and the real-time delayed action.
#include <gtest/gtest.h>

#include "call_break_world.h"
#include "callbreak_event_manager.h"
#include "callbreak_wait_extension.h"

namespace MarloGamesCallBreak::testing {
namespace {

// Checks the game state store: its starting values, what ResetAllAfterNewGame clears and what it
// keeps, and which calls reach the recorded table. The first three tests each load a
// CallBreakWorld of their own, so nothing set in one carries into the next; the last needs only an
// engine and a bare component. The reset is driven both directly and through the static ResetAll
// event, and delays are checked by advancing the engine's clocks by hand.
TEST(CallBreakGameState, StartsWithItsDefaultsAndResetsAllButWhatTheNextSignUpSends) {
  CallBreakWorld world;
  world.load(false);
  CallBreak_GS& gs = world.gs();
  EXPECT_EQ(CallBreak_GS::Inst(), &gs);
  EXPECT_FALSE(world.device.frameSettings().multiTouch);
  EXPECT_EQ(gs.userinfo.ID, "-1");
  EXPECT_EQ(gs.userinfo.Player_Seat, -1);
  EXPECT_EQ(gs.userinfo.UserSeatIndex, -1);
  EXPECT_TRUE(gs.canDisplayPreloader);
  EXPECT_EQ(gs.CurrentTableState, CurrentTableState::none);  // the receiver's wake

  gs.userinfo = {"user-7", 2, 2, "t1"};
  gs.gameinfo = {"t1", 36, 90};
  gs.bootData.bootValue = 10;
  gs.roundTableId = "r1";
  gs.userTurnTimer = gs.RoundNo = gs.MaxPlayer = gs.ActivePlayer = gs.CurrentRound = 4;
  gs.isMyTurn = gs.NotAnyCardWithSuit = gs.collectBootAnimation = gs.canDisplayRoundTimerinScoreBoard = true;
  gs.isRejoinOrNot = gs.StopBidTurnTimer = gs.isWinnerDeclared = gs.isSelfUserInactive = true;
  gs.FinalPointsAmountNegetive = -13;
  gs.FinalPointsAmountPositive = 13;
  // Set to false because this flag is cleared to true, unlike the flags above, which go back to
  // false.
  gs.canDisplayPreloader = false;
  // Kept by the reset:
  gs.fromBack = gs.isAlredyPlaying = gs.isSocketClosed = gs.isBootCollected = gs.isGameEnded = true;
  gs.userWalletBalance = 480.5;
  gs.MaxRound = 5;
  gs.CurrentTableState = CurrentTableState::GameStarted;
  gs.HandCollectCountFTUE = 2;
  // Drops the calls recorded so far, so the list compared at the end holds those of the reset
  // alone.
  world.table.calls.clear();

  gs.ResetAllAfterNewGame();
  EXPECT_EQ(gs.userinfo.ID, "-1");
  EXPECT_EQ(gs.userinfo.Player_Seat, -1);
  EXPECT_EQ(gs.userinfo.UserSeatIndex, -1);
  EXPECT_EQ(gs.gameinfo.tabelId, "");
  EXPECT_DOUBLE_EQ(gs.gameinfo.WinAmount, 0);
  EXPECT_DOUBLE_EQ(gs.bootData.bootValue, 0);
  EXPECT_EQ(gs.roundTableId, "");
  // Each counter was set to 4, so a single one missed by the reset would leave the sum at 4.
  EXPECT_EQ(gs.userTurnTimer + gs.RoundNo + gs.MaxPlayer + gs.ActivePlayer + gs.CurrentRound, 0);
  EXPECT_FALSE(gs.isMyTurn || gs.NotAnyCardWithSuit || gs.collectBootAnimation || gs.canDisplayRoundTimerinScoreBoard);
  EXPECT_FALSE(gs.isRejoinOrNot || gs.StopBidTurnTimer || gs.isWinnerDeclared || gs.isSelfUserInactive);
  EXPECT_EQ(gs.FinalPointsAmountNegetive + gs.FinalPointsAmountPositive, 0);
  EXPECT_TRUE(gs.canDisplayPreloader);
  EXPECT_TRUE(gs.fromBack && gs.isAlredyPlaying && gs.isSocketClosed && gs.isBootCollected && gs.isGameEnded);
  EXPECT_DOUBLE_EQ(gs.userWalletBalance, 480.5);
  EXPECT_EQ(gs.MaxRound, 5);
  EXPECT_EQ(gs.CurrentTableState, CurrentTableState::GameStarted);
  EXPECT_EQ(gs.HandCollectCountFTUE, 2);
  // Compares the whole list, so a second table call made by the reset would fail here too.
  EXPECT_EQ(world.table.calls, (std::vector<std::string>{"ResetRtsTimer()"}));
}

TEST(CallBreakGameState, CardsUnlockOnlyDuringTheOwnTurn) {
  CallBreakWorld world;
  world.load(false);
  CallBreak_GS& gs = world.gs();
  // isMyTurn has not been set yet, so the unlock is refused and nothing reaches the table.
  gs.EnableAllMyCardTrigger();
  EXPECT_TRUE(world.table.named("SetAllMyCardThrowd").empty());
  // The lock is not bound to the turn: it goes through before isMyTurn is set and is the "true"
  // entry below.
  gs.DisableAllMyCardTrigger();
  gs.isMyTurn = true;
  // The unlock is called by name after 0.7 s of game time. At 0.69 s the lock is still the one
  // call recorded; the last 0.01 s brings the unlock, which passes because isMyTurn is set by
  // then.
  ASSERT_TRUE(gs.callLater("EnableAllMyCardTrigger", 0.7));
  world.advanceGame(0.69);
  EXPECT_EQ(world.table.named("SetAllMyCardThrowd"), (std::vector<std::string>{"SetAllMyCardThrowd(true)"}));
  world.advanceGame(0.01);
  EXPECT_EQ(world.table.named("SetAllMyCardThrowd"),
            (std::vector<std::string>{"SetAllMyCardThrowd(true)", "SetAllMyCardThrowd(false)"}));
}

TEST(CallBreakGameState, JoinsTheResetHubWhileEnabled) {
  CallBreakWorld world;
  world.load(false);
  CallBreak_GS& gs = world.gs();
  gs.MaxPlayer = 4;
  CallBreak_EventManager::ResetAll.call();
  EXPECT_EQ(gs.MaxPlayer, 0);
  gs.MaxPlayer = 4;
  // Disabling takes the store out of the static event, so the second ResetAll leaves the 4 in
  // place.
  gs.setEnabled(false);
  CallBreak_EventManager::ResetAll.call();
  EXPECT_EQ(gs.MaxPlayer, 4);
}

TEST(CallBreakWaitExtension, WaitsRealTimeAndEndsWithItsComponent) {
  struct Case {
    const char* name;
    double real;
    double game;
    bool disable;
    bool destroy;
    bool acts;
  };
  // The wait is 0.5 s of real time, so 0.49 s is too short even with 5 s of game time beside it.
  // Disabling the component does not stop the wait, but destroying its object does.
  const Case cases[] = {
      {"real time passed", 0.5, 0, false, false, true},
      {"only game time passed", 0.49, 5, false, false, false},
      {"disabled component", 0.5, 0, true, false, true},
      {"destroyed component", 0.5, 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tolvi::core::Engine engine;
    auto* owner = tolvi::core::Object::create("Popup")->addComponent<CallBreak_GS>();
    bool acted = false;
    CallBreak_WaitExtension::WaitforTime(*owner, 0.5f, [&] { acted = true; });
    if (c.disable) owner->setEnabled(false);
    if (c.destroy) tolvi::core::destroyImmediate(&owner->object());
    engine.advanceGame(c.game);
    engine.advanceReal(c.real);
    // A frame of zero length adds no time of its own, so the two advances above decide alone
    // whether the action is due.
    engine.stepFrame(0);
    EXPECT_EQ(acted, c.acts);
  }
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
