// The event receiver and the game manager against the scripted server: the sign-up answer's seats,
// the opponent joining, the round countdown, the server popup, the dispatch to the table, and
// hostile messages fed to the whole scene.
#include <gtest/gtest.h>

#include "server_scene.h"

namespace Dominoes::testing {
namespace {

// Checks how server messages change the matchmaking screen, the popups and the calls made on the
// table. Most tests start a scripted server, load the scene, wait for the matchmaking screen, then
// send commands and step frames until the effect shows. The dispatch test has no server and hands
// messages straight to the receiver. Results are read from the scene's objects, the log, the
// device's vibrations and the recording table's list of calls, so a test that inspects those calls
// has to mind what earlier steps left there.
std::string nameOf(DominoesWorld& world, int index) {
  return world.gm().matchMakingProflies[static_cast<std::size_t>(index)].userName->text();
}

// True only with the first set shown and the second hidden. Both shown or both hidden also reads
// as not searching.
bool searching(DominoesWorld& world) {
  return world.gm().opponentPlayersSets[0]->activeSelf() && !world.gm().opponentPlayersSets[1]->activeSelf();
}

TEST(DominoesMatchMaking, TheSeatsOfTheAnswerPlaceBothPlayers) {
  struct Case {
    // Options for the scripted server. The second one, the text after "--set", doubles as the name
    // of the row in a failure.
    std::vector<std::string> args;
    bool opponentSeated;
    int ownSeat;
  };
  const Case cases[] = {{{"--set", "seat=0,opponent=seated"}, true, 0},
                        {{"--set", "seat=1,opponent=seated"}, true, 1},
                        {{"--set", "seat=0,opponent=never"}, false, 0},
                        {{"--set", "seats=one,opponent=never"}, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    // A new server and world for each row, so the vibrations and table calls checked below come
    // from this row's answer alone.
    ServerScene s(c.args);
    s.world.load();
    ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
    EXPECT_EQ(nameOf(s.world, 0), "Asha");
    EXPECT_EQ(s.world.gm().DominoesPlayer->playerInfo.ID, kUserId);
    EXPECT_EQ(s.world.gm().DominoesPlayer->playerInfo.UserIndex, c.ownSeat);
    if (c.opponentSeated) {
      EXPECT_EQ(nameOf(s.world, 1), "Kabir...");
      EXPECT_EQ(s.world.gm().OpponentPlayer->playerInfo.ID, "bot-kabir");
      // There are two seats, 0 and 1, so the opponent's is 1 minus the own one: own seat 1 leaves
      // 0.
      EXPECT_EQ(s.world.gm().OpponentPlayer->playerInfo.UserIndex, 1 - c.ownSeat);
      EXPECT_FALSE(searching(s.world));
      // The whole list is compared, so a second vibration for the same opponent would fail as well
      // as a missing one.
      EXPECT_EQ(s.world.device.vibrations().durationsMs, std::vector<int>{100});
    } else {
      EXPECT_TRUE(searching(s.world));
      EXPECT_TRUE(s.world.gm().opponentPlayerAnimation);
      EXPECT_TRUE(s.world.table.has("SetLeaveButtons(true)"));
      EXPECT_TRUE(s.world.device.vibrations().durationsMs.empty());
    }
  }
}

TEST(DominoesMatchMaking, AnOpponentJoinsAndTheRoundCountsDownInGameTime) {
  // The held start keeps the countdown back until the "start" command, so the opponent's arrival
  // can be checked by itself. The timer is in milliseconds.
  ServerScene s({"--set", "holdStart=true", "--timer", "roundStart=9500"});
  s.world.load();
  ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
  EXPECT_TRUE(searching(s.world));
  ASSERT_TRUE(s.world.waitFor([&] { return !searching(s.world); }));
  EXPECT_EQ(nameOf(s.world, 1), "Kabir...");
  EXPECT_EQ(s.world.device.vibrations().durationsMs, std::vector<int>{100});

  s.command({{"cmd", "start"}});
  tolvi::ui::Text& timer = *s.world.gm().roundTimerTxt;
  // These waits step frames of zero length, so the countdown still stands at its first value when
  // the text is read.
  ASSERT_TRUE(s.world.waitFor([&] { return timer.object().activeSelf(); }));
  EXPECT_EQ(timer.text(), "10");  // the server rounds 9.5 s up to whole seconds
  EXPECT_TRUE(s.world.table.has("SetLeaveButtons(false)"));
  EXPECT_TRUE(s.world.table.has("HideLeavePopup()"));
  // Half a second of game time is expected to take the text from 10 to 9, not a full one.
  s.world.engine.stepFrame(0.5);
  s.world.engine.stepFrame(0);
  EXPECT_EQ(timer.text(), "9");
  // Real time alone moves nothing.
  s.world.engine.setTimeScale(0);
  s.world.engine.stepFrame(0.3);
  // The scale has to be back at 1 before the closing loop, or its frames would move no game time
  // and the timer would stay on screen.
  s.world.engine.setTimeScale(1);
  EXPECT_EQ(timer.text(), "9");
  // LOCK_IN_PERIOD changes nothing.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("ReceiveData || LOCK_IN_PERIOD"); }));
  EXPECT_EQ(s.world.gm().CurrentScreen, kMatchMakingScreen);
  // At most 40 steps of 0.3 s, 12 s in all, which is more than the 9 s left. The bound lets a
  // stuck timer fail the check below instead of looping forever.
  for (int i = 0; i < 40 && timer.object().activeSelf(); ++i) s.world.engine.stepFrame(0.3);
  EXPECT_FALSE(timer.object().activeSelf());
}

TEST(DominoesMatchMaking, TheServerPopupShowsAToastOrAPopupWhoseOkRunsItsAction) {
  ServerScene s({"--set", "opponent=seated"});
  s.world.load();
  ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
  DominoesShowPopupManager& popups = s.world.popups();
  s.command({{"cmd", "popup"}, {"popupType", "toastPopup"}, {"message", "First"}});
  ASSERT_TRUE(s.world.waitFor([&] { return popups.toastPopup->activeSelf(); }));
  s.command({{"cmd", "popup"}, {"popupType", "toastPopup"}, {"message", "Second"}});
  // The toast is already up from the first message, so waiting for it to be active would return at
  // once. Only the text shows that the second one arrived.
  ASSERT_TRUE(s.world.waitFor([&] { return popups.toastMessage->text() == "Second"; }));
  EXPECT_TRUE(popups.toastPopup->activeSelf());

  s.command({{"cmd", "popup"}, {"popupType", "commonPopup"}, {"message", "Opponent left"}, {"action", "matchmaking"}});
  ASSERT_TRUE(s.world.waitFor([&] { return popups.popupObject->activeSelf(); }));
  EXPECT_EQ(popups.popupMessage->text(), "Opponent left");
  // Still seated while the popup is open: the action must wait for the button and not run when the
  // message arrives.
  EXPECT_FALSE(searching(s.world));
  popups.okayButton->onClick().invoke();
  EXPECT_FALSE(popups.popupObject->activeSelf());
  EXPECT_TRUE(searching(s.world));

  s.command({{"cmd", "popup"}, {"popupType", "somethingElse"}, {"message", "x"}});
  // An unknown type changes nothing on screen, so the log line is the sign that the message was
  // handled and the popup check below means something.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("is not shown"); }));
  EXPECT_FALSE(popups.popupObject->activeSelf());

  s.command({{"cmd", "popup"}, {"popupType", "commonPopup"}, {"message", "Bye"}, {"action", "quit"}});
  ASSERT_TRUE(s.world.waitFor([&] { return popups.popupObject->activeSelf(); }));
  popups.okayButton->onClick().invoke();
  // The test process runs on after a quit, so the quit is observed through the activity's result
  // code.
  EXPECT_EQ(s.world.scope.activity().result().code, -1);
}

TEST(DominoesReceiver, EveryTableMessageReachesItsOneHandler) {
  DominoesWorld world;
  // With the network reported as unreachable, the messages handed in below are the source of the
  // recorded calls, not a server's answers.
  world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  world.load();
  world.receive("SHOW_MY_PILES", {{"piles", {"6-6", "5-2"}}, {"userId", "u"}, {"seatIndex", 0}, {"currentRound", 1}});
  // One turn entry gives the 1 in UserTurnStart(1,false). Its two tiles are written in both
  // accepted forms, with a comma and with a dash.
  world.receive("USER_TURN_STARTED", {{"userTurnStartData", {{{"userId", "u"}, {"movePiles", {"5,2", "6-6"}}}}}});
  world.receive("USER_THROW_PILE", {{"oldPile", "6-6"}, {"newPile", "6-2"}, {"position", "left"}, {"userId", "b"}});
  world.receive("USER_PICK_PILE", {{"userId", "b"}, {"pickPileIndex", 4}});
  world.receive("WIN_OF_ROUND", {{"nextRoundStartTime", 100}});
  world.receive("USER_GET_BONUS", {{"bonusPoint", 10}, {"openPiles", {"5-5"}}});
  world.receive("WINNER_DECLARE", {{"winnerDeclareData", json::array({json::object(), json::object()})}});
  world.receive("LEAVE_TABLE", {{"seatIndex", 1}});
  world.receive("GAME_PAUSE_RESUME_TIMER", {{"isPause", true}});
  world.receive("SIGNUP", {{"data", json::object()}});
  world.receive("LOCK_IN_PERIOD", {{"msg", "locked"}});
  // Comparing the whole list checks order and number too: eleven messages make nine calls, since
  // the empty sign-up and LOCK_IN_PERIOD must not reach the table.
  EXPECT_EQ(world.table.calls, (std::vector<std::string>{
                                   "GenerateDominoes(2)", "UserTurnStart(1,false)", "ShowOpponetPilesThrow(6-2)",
                                   "receiveBoneyardData(4)", "ShowRoundEndPopup(100)", "ShowBonusScore(10)",
                                   "SetWinningData(2)", "UserLeaveTable(1)", "setRoundAnimation(pause)"}));
  // A sign-up answer with "isRejoin" goes to the rejoin; the play-again answer while the winner
  // panel shows returns to matchmaking and clears the rejoin flag.
  SIGNUPDATA rejoin;
  rejoin.data.GAME_TABLE_INFO.isRejoin = true;
  rejoin.data.GAME_TABLE_INFO.tableState = "ROUND_WINNER_DECLARED";
  world.receiver().SignUpReceiveData(rejoin);
  EXPECT_TRUE(world.table.has("ReconnectionAction(ROUND_WINNER_DECLARED)"));
  world.table.winnerPanel = true;
  // Raised by hand so that the check for false below proves the answer cleared it.
  world.rejoin().ReconnectionPilesPlace = true;
  SIGNUPDATA again;
  again.data.SIGNUP.userId = kUserId;
  again.data.GAME_TABLE_INFO.seats = {Seat{.userId = kUserId, .username = "Asha"}};
  world.receiver().SignUpReceiveData(again);
  EXPECT_TRUE(world.table.has("HideWinnerPanel()"));
  EXPECT_FALSE(world.rejoin().ReconnectionPilesPlace);
  EXPECT_EQ(world.gm().CurrentScreen, kMatchMakingScreen);
}

TEST(DominoesReceiver, HostileMessagesAreLoggedAndTheTableStays) {
  ServerScene s({"--set", "opponent=seated,holdStart=true"});
  s.world.load();
  ASSERT_TRUE(s.onScreen(kMatchMakingScreen));
  // Drops the calls made during sign-up, so the loop below judges only what the hostile messages
  // caused.
  s.world.table.calls.clear();
  // A binary attachment is left out: the client closes the transport on one by design (a drop).
  s.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  // This log line marks the end of the wait, and the checks after it rely on the other bad
  // messages having been handled by then.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("ReceiveData || ROUND_TIMER_STARTED || {\"timer\":\"soon\"}"); }));
  s.world.engine.stepFrame(0);
  // Pips run from 0 to 6, so "7-1" and "9,9" are out of range, and "a-b" has no numbers at all.
  // Each is logged with its text.
  EXPECT_TRUE(s.world.log.contains("no tile name: \"7-1\""));
  EXPECT_TRUE(s.world.log.contains("no tile name: \"a-b\""));
  EXPECT_TRUE(s.world.log.contains("no tile name: \"9,9\""));
  EXPECT_TRUE(s.world.log.contains("USER_TURN_STARTED || "));  // "data" as an object, and the shared table
  // Only records that read whole reach the table: the shared table's objects without the turn's
  // members read as a turn of no entries, which the table must take.
  for (const std::string& call : s.world.table.calls) EXPECT_EQ(call, "UserTurnStart(0,false)");
  EXPECT_EQ(s.world.gm().CurrentScreen, kMatchMakingScreen);
  // Still the one connection from the start: a bad message must not make the client drop and
  // connect again.
  EXPECT_EQ(s.count("connection"), 1u);
  // The connection still works.
  s.command({{"cmd", "push"}, {"en", "SHOW_MY_PILES"}, {"data", {{"piles", {"6-6"}}, {"currentRound", 1}}}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.has("GenerateDominoes(1)"); }));
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Dominoes::testing
