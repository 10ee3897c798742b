// The result screen and the rematch: the screen's contents, the countdown, the exit timer (each
// screen replacing it) and the rematch window fed by hand, and the new battle, the cancel, the
// restart's answers and the rematch against the scripted server.

#include <gtest/gtest.h>

#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/ui_system.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;

// Builds the body of a RESULT_SCREEN message with a full set of fields: 15 of 20 seconds left on
// the countdown, 10 of 10 on the rematch window, and a rematch that is allowed but not yet
// accepted.
json result(const std::string& winner, const std::string& loser, const json& extra = json::object()) {
  json r = {{"winner", {{"name", "Name " + winner}, {"availableChips", 680.0}, {"entityId", winner}, {"avtarUrl", ""}}},
            {"losser", {{"name", "Name " + loser}, {"availableChips", 320.5}, {"entityId", loser}, {"avtarUrl", ""}}},
            {"resultReason", "The opponent left"}, {"winAmount", 1180.0}, {"tolviWallet", 2500.0}, {"buttonAmount", 100.0},
            {"timerInfo", {{"time", 15}, {"totalTime", 20}}}, {"reMatchTimer", {{"time", 10}, {"totalTime", 10}}},
            {"reMatchAllowed", true}, {"reMatchButtonText", "REMATCH"}, {"reMatchAccepted", false}};
  // update replaces whole top-level values and does not merge inside them, so an extra timerInfo
  // has to carry both time and totalTime.
  r.update(extra);
  return r;
}

class ResultTable : public ::testing::Test {
 protected:
  // The table is loaded before the snapshot is fed in. The tests rely on the seats it gives: p0 is
  // the own player in slot 0 and p1 sits in slot 1.
  void SetUp() override {
    w.load();
    w.receive("SELECT_AVAILABLE_CHIP", snapshot("p0", json::array({player("p0", 0), player("p1", 1)})));
  }
  ResultScreenViewer& screen() { return *w.table().resultScreen; }
  TCP_ResultsScreenRematch& rematch() { return *w.table().rematch; }
  // The exit is recognised by its log line. No test on this fixture clears the log, so once true
  // it stays true, and a check that the exit has not happened yet must come first.
  bool quit() { return w.log.contains("HostBridge || quit application"); }
  TableWorld w;
};

// Feeds one won and one lost result. Entry 0 of the name and amount arrays is the winner and entry
// 1 the loser, whoever the own player is; the badge is what depends on the own player.
TEST_F(ResultTable, TheScreenShowsBothSidesTheTotalsAndTheOwnBadge) {
  w.receive("RESULT_SCREEN", result("p0", "p1"));
  EXPECT_TRUE(screen().isResultScreenOpened);
  EXPECT_TRUE(w.table().isResultScreenOpened());
  EXPECT_EQ(shownText(screen().text_playerName[0]), "Name p0");
  EXPECT_EQ(shownText(screen().text_playerName[1]), "Name p1");
  EXPECT_EQ(shownText(screen().text_playerAmount[0]), "\u20B9 680.00");
  EXPECT_EQ(shownText(screen().text_playerAmount[1]), "\u20B9 320.50");
  EXPECT_EQ(shownText(screen().text_PlayerTotalWinning), "1,180.00");
  EXPECT_EQ(shownText(screen().text_TolviWallet), "\u20B9 2,500.00");
  EXPECT_EQ(shownText(screen().text_playerDisconnectReason), "The opponent left");
  EXPECT_EQ(shownText(screen().text_StartNewBattleBtn), "100.00");
  EXPECT_EQ(shownText(rematch().text_RematchAmmount), "100.00");
  EXPECT_EQ(shownText(rematch().text_RematchBtn), "REMATCH");
  // The result's chips are also written to the seats found by entityId, not only to the screen's
  // texts.
  EXPECT_DOUBLE_EQ(w.slot(0).playerChips, 680);
  EXPECT_DOUBLE_EQ(w.slot(1).playerChips, 320.5);
  EXPECT_EQ(screen().badgeShown, (std::array<bool, 2>{true, false}));
  EXPECT_TRUE(screen().button_RestartGame->interactable());
  // The fill is the part of the countdown already gone: (20 - 15) / 20 = 0.25.
  EXPECT_FLOAT_EQ(screen().fill, 0.25f) << "20 s with 15 left";
  w.run(0.5, 0.05);
  EXPECT_TRUE(screen().popup_ResultScreen->IsPopUpOpen());
  // The own loss: badge 1, the winner still in slot 0; an id without a seat is logged.
  w.receive("RESULT_SCREEN", result("p1", "ghost"));
  EXPECT_EQ(screen().badgeShown, (std::array<bool, 2>{false, true}));
  EXPECT_EQ(shownText(screen().text_playerName[0]), "Name p1");
  EXPECT_EQ(shownText(screen().text_playerName[1]), "Name ghost");
  EXPECT_TRUE(w.log.contains("ResultScreenViewer || no seat for ghost"));
}

// A result without timerInfo must be dropped before it opens the screen or starts a timer, which
// can only be seen while no good result has come yet. The restart answers are then tried over an
// open screen, where a bad one must keep both seats and the screen.
TEST_F(ResultTable, BadResultAndRestartTextsLeaveTheTable) {
  w.receive("RESULT_SCREEN", "{}");
  EXPECT_TRUE(w.log.contains("RESULT_SCREEN has no timerInfo: dropped"));
  EXPECT_FALSE(screen().isResultScreenOpened);
  EXPECT_FALSE(screen().exitTimerRunning());
  w.receive("RESULT_SCREEN", result("p0", "p1"));
  for (const char* name : {"RESTART_GAME", "REMATCH_DATA"}) {
    // Four ways to be wrong: an object without the expected fields, an array in place of an
    // object, text that does not parse, and a data field of the wrong type.
    for (const char* bad : {"{}", "[1,2]", "{not json", R"({"data":"text"})"}) {
      SCOPED_TRACE(std::string(name) + " " + bad);
      // Switched off before each bad answer, so finding it on afterwards shows that this very
      // answer gave it back.
      screen().button_RestartGame->setInteractable(false);
      w.receive(name, bad);
      EXPECT_EQ(w.slot(0).playerId, "p0");
      EXPECT_EQ(w.slot(1).playerId, "p1");
      EXPECT_TRUE(screen().isResultScreenOpened);
      EXPECT_TRUE(screen().button_RestartGame->interactable());
    }
  }
}

// With time 0 the countdown has nothing left to run, so it must neither offer the cancel nor ask
// for a restart. The exit timer does not depend on the time left, but on totalTime plus ten
// seconds.
TEST_F(ResultTable, ACountdownOverOnArrivalSendsNothingAndTheExitTimerLeavesAfterTheFullLength) {
  w.receive("RESULT_SCREEN", result("p0", "p1", {{"timerInfo", {{"time", 0}, {"totalTime", 20}}}}));
  EXPECT_FALSE(screen().cancelShown);
  // The whole length is gone: (20 - 0) / 20 = 1.
  EXPECT_FLOAT_EQ(screen().fill, 1);
  w.run(1.0, 0.05);
  EXPECT_FALSE(screen().countdownRunning());
  EXPECT_FALSE(w.hud().loadingShown) << "no restart";
  EXPECT_TRUE(screen().exitTimerRunning());
  // 20 + 10 s of real time from the arrival.
  w.run(28.8, 0.05);
  // 1.0 + 28.8 = 29.8 s since the arrival, just short of 30; the next 0.3 s bring it to 30.1.
  EXPECT_FALSE(quit());
  w.run(0.3, 0.05);
  EXPECT_TRUE(quit());
}

// The second screen comes 10 s after the first, so the two exit timers would end 10 s apart if
// both were running.
TEST_F(ResultTable, EachScreenReplacesTheExitTimer) {
  w.receive("RESULT_SCREEN", result("p0", "p1", {{"timerInfo", {{"time", 0}, {"totalTime", 20}}}}));
  w.run(10, 0.05);
  w.receive("RESULT_SCREEN", result("p0", "p1", {{"timerInfo", {{"time", 0}, {"totalTime", 20}}}}));
  // Now 39.8 s after the first screen, whose timer would have ended at 30, but only 29.8 s after
  // the second. The further 0.4 s pass the second one's end.
  w.run(29.8, 0.05);
  EXPECT_FALSE(quit()) << "the first screen's timer no longer runs";
  w.run(0.4, 0.05);
  EXPECT_TRUE(quit());
}

// Takes the rematch part through four screens: a window already over, a request already made, a
// rematch not allowed, and an accepted one.
TEST_F(ResultTable, TheRematchWindowTheRequestedStateAndAHiddenButton) {
  w.receive("RESULT_SCREEN", result("p0", "p1", {{"reMatchTimer", {{"time", 0}, {"totalTime", 10}}}}));
  // A window that arrives with time 0 needs only a couple of frames to show its end.
  w.run(0.1, 0.05);
  EXPECT_EQ(rematch().callout, "OPPONENT UNAVAILABLE");
  EXPECT_FALSE(rematch().infoShown);
  EXPECT_FALSE(rematch().button_Rematch->interactable());
  // A reset stands between the cases so that the next screen's checks do not start from the state
  // the last one left.
  TCP_StackManager::FireReset(false);
  w.receive("RESULT_SCREEN", result("p0", "p1", {{"reMatchAccepted", true}}));
  EXPECT_EQ(rematch().callout, "REQUESTED");
  EXPECT_TRUE(rematch().spinning());
  EXPECT_TRUE(rematch().clickedLook);
  EXPECT_FALSE(rematch().infoShown);
  EXPECT_TRUE(rematch().windowRunning());
  // 9.9 s is still inside the 10 s window; the 0.2 s after it lead to 10.1 s, where the request
  // gives way to the unavailable text.
  w.run(9.9, 0.05);
  EXPECT_EQ(rematch().callout, "REQUESTED");
  w.run(0.2, 0.05);
  EXPECT_EQ(rematch().callout, "OPPONENT UNAVAILABLE");
  EXPECT_FALSE(rematch().spinning());
  TCP_StackManager::FireReset(false);
  w.receive("RESULT_SCREEN", result("p0", "p1", {{"reMatchAllowed", false}}));
  EXPECT_FALSE(rematch().button_Rematch->object().activeSelf());
  // REMATCH_ACCEPTED: "ACCEPTED", the window and the timers ended, the screen closed.
  w.receive("RESULT_SCREEN", result("p0", "p1"));
  // Puts the rematch into its clicked state by hand, as this fixture has no server to answer a
  // press. The acceptance then has something to end.
  rematch().RematchClickedThingsToDo();
  w.receive("REMATCH_ACCEPTED", "{}");
  EXPECT_EQ(rematch().callout, "ACCEPTED");
  EXPECT_FALSE(rematch().infoShown);
  EXPECT_FALSE(rematch().windowRunning());
  EXPECT_FALSE(rematch().spinning());
  EXPECT_FALSE(screen().isResultScreenOpened);
  EXPECT_FALSE(screen().exitTimerRunning());
  EXPECT_FALSE(screen().countdownRunning());
  EXPECT_FALSE(screen().button_RestartGame->interactable());
}

// ---- against the server ----

class ResultServer {
 public:
  // The world needs the port of a running server, so server is initialised before it. The
  // arguments are moved through withPace, and the table is loaded only once all members exist.
  explicit ResultServer(std::vector<std::string> args = {})
      : server("teen_patti_online/server.js", withPace(std::move(args))), world(server.port()) {
    world.load();
  }
  // Counts over all request lines since the server started. Each comparison adds 0 or 1, and a
  // line without a name matches nothing unless the name asked for is empty.
  std::size_t requests(const std::string& name) const {
    std::size_t n = 0;
    for (const json& line : server.lines("request")) n += line.value("name", "") == name;
    return n;
  }
  // The count is a running total, so waiting for a second request of the same name takes n = 2,
  // not another call with 1.
  bool requested(const std::string& name, std::size_t n = 1) {
    return world.waitFor([&] { return requests(name) >= n; });
  }
  // An answer without an ok field counts as a failure. The check is an EXPECT, so the test goes on
  // and the failing command is printed.
  void command(const json& cmd) { EXPECT_TRUE(server.command(cmd).value("ok", false)) << cmd.dump(); }
  // Waits for both sides, the own seat having an id and slot 1 being active, since a result needs
  // two players.
  bool seated() {
    return world.waitFor([&] { return !world.seats().own()->playerId.empty() && world.slot(1).isPlayerActive; });
  }
  // RESULT_SCREEN from the server, waited for with time standing still.
  bool resultShown(const json& options) {
    // Counted before the command goes out, so that the log line of an earlier screen cannot end
    // the wait for this one.
    const std::size_t before = world.log.count("EventNameEnum =>RESULT_SCREEN");
    json cmd = options;
    cmd["cmd"] = "result";
    command(cmd);
    return world.waitFor([&] { return world.log.count("EventNameEnum =>RESULT_SCREEN") > before; });
  }
  ResultScreenViewer& screen() { return *world.table().resultScreen; }
  TCP_ResultsScreenRematch& rematch() { return *world.table().rematch; }
  // A tap through the screen's input on one of the result screen's buttons.
  bool tap(const std::string& button) { return driver.tap("Trivella/Popups/ResultScreenPopup/" + button); }

  // The order of the members matters: world takes its port from server, ui refers to world's
  // engine and driver to ui. They are destroyed in reverse, so none outlives what it refers to.
  tolvi::testkit::ScriptedGameServer server;
  TableWorld world;
  tolvi::ui::UiSystem ui{world.engine, tolvi::ui::Orientation::Portrait};
  tolvi::ui::Driver driver{ui};
};

// A short countdown of 2 s is left to end by itself; nobody presses anything, and the restart must
// come from the countdown alone.
TEST(TrivellaResultScreen, TheCountdownsEndRestartsTheBattleAndStopsTheExitTimer) {
  ResultServer s;
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(s.resultShown({{"time", 2}, {"totalTime", 2}}));
  // Stops 0.1 s before the end, to show that the request is not sent early.
  s.world.run(1.9, 0.05);
  EXPECT_EQ(s.requests("RESTART_GAME"), 0u);
  // Frame by frame to the countdown's end: the restart's answer comes frames later.
  for (int frame = 0; frame < 10 && s.screen().countdownRunning(); ++frame) s.world.run(0.05, 0.05);
  // The loop adds at most ten frames, 0.5 s, so the countdown has to be over by 2.4 s. Stopping at
  // the very frame it ends keeps the loading state below visible before the answer clears it.
  ASSERT_FALSE(s.screen().countdownRunning());
  EXPECT_FALSE(s.screen().exitTimerRunning());
  EXPECT_TRUE(s.world.hud().loadingShown);
  EXPECT_FALSE(s.screen().button_RestartGame->interactable());
  ASSERT_TRUE(s.requested("RESTART_GAME"));
  // The answer is a fresh snapshot: the screen closes and the table fills again.
  ASSERT_TRUE(s.world.waitFor([&] { return !s.screen().isResultScreenOpened && !s.world.hud().loadingShown; }));
  ASSERT_TRUE(s.seated());
  EXPECT_FALSE(s.world.scene.network.stack->isNewRound);
  EXPECT_EQ(s.requests("CANCEL_BATTLE"), 0u);
}

// The server is told to fail restarts, so one run covers both the cancel and the new battle button
// after it.
TEST(TrivellaResultScreen, TheCancelKeepsTheExitTimerAndAFailedRestartGivesTheButtonBack) {
  ResultServer s({"--set", "restartFails=true"});
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(s.resultShown({{"time", 20}, {"totalTime", 20}}));
  ASSERT_TRUE(s.tap("CancelButton"));
  EXPECT_FALSE(s.screen().cancelShown);
  EXPECT_FALSE(s.screen().countdownRunning());
  EXPECT_FLOAT_EQ(s.screen().fill, 1);
  ASSERT_TRUE(s.requested("CANCEL_BATTLE"));
  EXPECT_TRUE(s.screen().exitTimerRunning());
  s.world.run(1.0, 0.05);
  EXPECT_EQ(s.requests("RESTART_GAME"), 0u) << "cancelled";
  ASSERT_TRUE(s.tap("NewBattleButton"));
  ASSERT_TRUE(s.requested("RESTART_GAME"));
  // The failed answer is recognised by the button becoming usable again; the screen stays open so
  // that the player can press once more.
  ASSERT_TRUE(s.world.waitFor([&] { return s.screen().button_RestartGame->interactable(); }));
  EXPECT_FALSE(s.world.hud().loadingShown);
  EXPECT_TRUE(s.screen().isResultScreenOpened);
  EXPECT_TRUE(s.screen().exitTimerRunning()) << "the button leaves the exit timer running";
}

// Makes two requests on the same screen: the first is refused by the server's setting, the second
// goes through after the setting is changed.
TEST(TrivellaResultScreen, TheRematchIsRequestedThenAcceptedAndItsDataStartsTheNewBattle) {
  ResultServer s({"--set", "rematchFails=true"});
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(s.resultShown({{"time", 20}, {"totalTime", 20}, {"rematchTime", 15}, {"rematchTotal", 15}}));
  // A failed answer only gives the normal picture back.
  ASSERT_TRUE(s.tap("RematchButton"));
  EXPECT_EQ(s.rematch().callout, "REQUESTED");
  EXPECT_TRUE(s.rematch().clickedLook);
  ASSERT_TRUE(s.requested("REMATCH"));
  // The clicked look is what the failed answer takes back. The callout and the spinning stay, so
  // they cannot serve as the sign that the answer has come.
  ASSERT_TRUE(s.world.waitFor([&] { return !s.rematch().clickedLook; }));
  EXPECT_EQ(s.rematch().callout, "REQUESTED");
  EXPECT_TRUE(s.rematch().spinning());
  // Accepted: "ACCEPTED", the screen closed; REMATCH_DATA seats the new battle.
  s.command({{"cmd", "set"}, {"rematchFails", false}});
  // Calls the button's handler directly instead of tapping. The refused request is still in the
  // count, so this one is the second.
  s.rematch().OnClick_RematchBtn();
  ASSERT_TRUE(s.requested("REMATCH", 2));
  // REMATCH_DATA may follow in the same frame and reset the callout, so the log line is waited for.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("TCP_ResultsScreenRematch || REMATCH_ACCEPTED"); }));
  EXPECT_FALSE(s.screen().isResultScreenOpened);
  EXPECT_FALSE(s.screen().exitTimerRunning());
  EXPECT_FALSE(s.rematch().spinning());
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("EventNameEnum =>REMATCH_DATA"); }));
  ASSERT_TRUE(s.seated());
  // The new battle came from the rematch's own data, without a restart request.
  EXPECT_EQ(s.requests("RESTART_GAME"), 0u);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

// The screen's exit leaves the table at once, the countdown still running: LEAVE_LOBBY, and its
// answer quits.
TEST(TrivellaResultScreen, TheExitButtonLeavesTheTableAndItsAnswerQuits) {
  ResultServer s;
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(s.resultShown({{"time", 20}, {"totalTime", 20}}));
  s.world.run(0.5, 0.05);
  ASSERT_TRUE(s.tap("ExitButton"));
  ASSERT_TRUE(s.requested("LEAVE_LOBBY"));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("HostBridge || quit application"); }));
  // Checked after the quit, when the leaving is complete: one request to leave, and neither a
  // restart nor a cancel from the countdown that was still running.
  EXPECT_EQ(s.requests("LEAVE_LOBBY"), 1u);
  EXPECT_EQ(s.requests("RESTART_GAME"), 0u);
  EXPECT_EQ(s.requests("CANCEL_BATTLE"), 0u);
}

// A second screen, from a hostile table whose ids name nobody seated: the names and amounts are
// written, no seat's chips or the screen's pictures change, the own player is not the winner, and
// the screen goes on with the later countdown.
TEST(TrivellaResultScreen, ASecondScreenOfSeatlessIdsLeavesTheSeatsAsTheyWere) {
  ResultServer s;
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(s.resultShown({{"time", 20}, {"totalTime", 20}}));
  EXPECT_EQ(s.screen().badgeShown, (std::array<bool, 2>{true, false}));
  // Read after the first screen, which has already written its own amounts to the seats, so any
  // later change would be the second screen's doing.
  const double ownChips = s.world.slot(0).playerChips;
  const double botChips = s.world.slot(1).playerChips;
  // Plain addresses kept only to compare which picture is set; they are never followed.
  std::array<const void*, 2> pictures{};
  for (int i = 0; i < 2; ++i) pictures[i] = s.screen().player_ProfileImage[i]->sprite().get();
  // A wallet value of its own lets the text below prove that the second screen was written and not
  // just ignored.
  s.command({{"cmd", "set"}, {"wallet", 777}});
  ASSERT_TRUE(s.resultShown({{"time", 5}, {"totalTime", 5}, {"seatless", true}}));
  EXPECT_TRUE(s.world.log.contains("ResultScreenViewer || no seat for nobody-"));
  // One line for the winner and one for the loser. The log was not cleared, so this also shows
  // that the first screen found both its seats.
  EXPECT_EQ(s.world.log.count("ResultScreenViewer || no seat for nobody-"), 2u);
  EXPECT_EQ(s.screen().badgeShown, (std::array<bool, 2>{false, true}));
  EXPECT_EQ(shownText(s.screen().text_TolviWallet), "\u20B9 777.00");
  EXPECT_FALSE(shownText(s.screen().text_playerName[0]).empty());
  EXPECT_DOUBLE_EQ(s.world.slot(0).playerChips, ownChips);
  EXPECT_DOUBLE_EQ(s.world.slot(1).playerChips, botChips);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(s.screen().player_ProfileImage[i]->sprite().get(), pictures[i]) << i;
  EXPECT_TRUE(s.screen().countdownRunning());
  EXPECT_TRUE(s.screen().exitTimerRunning());
  EXPECT_TRUE(s.screen().isResultScreenOpened);
}

}  // namespace
}  // namespace TeenPatti::testing
