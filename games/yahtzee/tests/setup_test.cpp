// The match's set-up, its screens and its end, driven by messages fed to the receiver of a scene
// that opens no connection; the play side is a recording one.

#include <gtest/gtest.h>

#include "recording_play.h"
#include "tolvi/http/stub_transport.h"
#include "yahtzee_world.h"

namespace Yahtzee::testing {
namespace {

using json = nlohmann::json;

// One entry of JOIN_TABLE's player list. The picture address is empty by default, so only a test
// about pictures has to deal with downloads.
json player(const std::string& id, const std::string& name, int seat, const std::string& pic = "") {
  return {{"seatIndex", seat}, {"userId", id}, {"username", name}, {"profilePic", pic}, {"score", 0}};
}

// The helpers build on each other: signUp() answers the sign-up, seat() lists the players, and
// toCountdown() runs the whole road up to the start of a match. Each feeds messages to the
// receiver as the server would, so the tests go through the real handlers and then read the
// screens, the manager's state and the recorded play calls.
class SetUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene loads with the network off and gets it back afterwards, so the set-up does not
    // depend on a connection made during loading.
    world.network(false);
    world.load(&play);
    world.network(true);
    world.run(1.1);  // the poll sees the network again (its connection finds no server)
    world.screens().SetBlocker(false);
  }
  // The rejoin flag decides the road taken: false opens a new match's search, true restores a
  // running match and sets the builder's Rejoined.
  void signUp(bool rejoin = false) {
    world.receive("SIGNUP", {{"id", kUserId}, {"username", "Anushka"}, {"profilePic", ""}, {"rejoin", rejoin}});
  }
  void seat(int players) {
    // The own player is listed first in seat 0, and the rival joins in seat 1 only when two are
    // asked for. One listed player therefore means that the search is still going on.
    json list = json::array({player(kUserId, "Anushka", 0)});
    if (players == 2) list.push_back(player("bot-1", "Robodice", 1));
    world.receive("JOIN_TABLE", {{"tableId", "t-1"}, {"userJoinData", list}});
  }
  // Sign-up, search, both seated, the clock and a countdown of `seconds`.
  void toCountdown(double seconds) {
    signUp();
    seat(1);
    world.receive("WAITING_PLAYER_TIMER", {{"timer", 30}, {"message", "wait"}});
    seat(2);
    // The match length arrives before the countdown and is only kept at this point; the clock
    // takes it up when the countdown has ended.
    world.receive("GAME_TIME", {{"game_play_time", 300}});
    world.receive("GAME_START_COUNT_DOWN", {{"tableId", "t-1"}, {"time", seconds}});
    world.frame();
  }
  // A score sheet with an empty and a filled category. The total is what the recording play side
  // notes down, and the round, sent as text, decides whether another round opens: "13" is the
  // last.
  json sheet(const std::string& total, const std::string& round) {
    return {{"ones", ""}, {"twos", "6"}, {"upperSectionTotal", "6"}, {"total", total}, {"currentRound", round}};
  }
  YahtzeeWorld world{1};
  RecordingPlay play;
};

TEST_F(SetUpTest, ANewMatchOpensTheMatchMakingPanelAndResetsTheLastOne) {
  signUp();
  world.frame();
  EXPECT_EQ(world.data().playerId, kUserId);
  // Panels are shown and hidden by their scale: 1 is fully shown, 0 is hidden. The tests below
  // read a panel's state the same way.
  EXPECT_EQ(world.scale(Yahtzee_UIManager::kMatchMakingPanel), 1.0f);
  EXPECT_EQ(world.scale(Yahtzee_UIManager::kBoardPanel), 0.0f);
  EXPECT_FALSE(world.loading().shown());
  EXPECT_TRUE(play.called("RemoveSavedHeldDice"));
  EXPECT_TRUE(play.called("ResetForNewMatch"));
  // The reset puts the label back to the full five minutes before any GAME_TIME has come.
  EXPECT_EQ(world.text(world.manager().gamePlay_Time_txt), "05:00");
  EXPECT_EQ(world.text(world.screens().Matchnotfound_txt), "  Searching for Opponent");
}

TEST_F(SetUpTest, OneListedPlayerLeavesTheMatchUnstartedAndTwoSetBothUp) {
  signUp();
  seat(1);
  world.run(0.2);
  EXPECT_FALSE(world.data().gamestart);
  // No blank follows the version here, while the label set by a rejoin ends with one; the two
  // texts are compared separately on purpose of their exact form.
  EXPECT_EQ(world.text(world.screens().tableidtext), "Table_id :- t-1 Build-ver = 1.26");
  // The profile label gets the shortened name and the other label the whole one. The rival's two
  // labels below follow the same rule.
  EXPECT_EQ(world.text(world.screens().Profile_PlayerName), "Anush...");
  EXPECT_EQ(world.text(world.screens().PlayerName), "Anushka");
  seat(2);
  world.run(0.2);
  EXPECT_TRUE(world.data().gamestart);
  EXPECT_FALSE(world.data().is_Waiting_for_Player);
  EXPECT_EQ(world.text(world.screens().OpponentName), "Robodice");
  EXPECT_EQ(world.text(world.screens().Profile_OpponentName), "Robod...");
  EXPECT_EQ(world.manager().Opp_Profile.UserId, "bot-1");
  EXPECT_EQ(world.manager().My_Profile.PlayerName, "Anushka");
  // Once both players are seated the search can no longer be cancelled.
  EXPECT_FALSE(world.screens().Cancel_Btn->interactable());
}

TEST_F(SetUpTest, TheSearchTimerShowsItsWholeSecondsAndCountsDown) {
  signUp();
  seat(1);
  world.receive("WAITING_PLAYER_TIMER", {{"timer", 75}, {"message", ""}});
  // Half a second off 75 leaves 74.5, shown as "74"; ten more seconds leave 64.5, shown as "64".
  // The half keeps both checks away from the edge between two seconds.
  world.frame(0.5);
  EXPECT_EQ(world.text(world.screens().Waiting_Player_Time), "74");
  world.run(10);
  EXPECT_EQ(world.text(world.screens().Waiting_Player_Time), "64");
}

TEST_F(SetUpTest, TheCountdownBeginsTheMatchWithTheClockOfGameTime) {
  toCountdown(3);
  // 0.3 seconds into a countdown of three, the board is already shown but the match clock still
  // stands at 0.
  world.run(0.3);
  EXPECT_EQ(world.scale(Yahtzee_UIManager::kBoardPanel), 1.0f);
  EXPECT_TRUE(world.data().Is_GameCountDown_Start);
  EXPECT_EQ(world.manager().playerTimeSeconds, 0);
  // Now 3.3 seconds have passed, so the countdown is over and the clock has run for only about 0.3
  // seconds from 300.
  world.run(3);
  EXPECT_FALSE(world.data().Is_GameCountDown_Start);
  EXPECT_FALSE(world.screens().Game_Start_Timer_Panel->activeSelf());
  EXPECT_TRUE(world.audio().musicPlaying());
  EXPECT_GT(world.manager().playerTimeSeconds, 299);
  world.run(1);
  // After one more second the clock is near 298.7. Only "04:5" is compared, so the exact frame in
  // which the countdown ended does not matter.
  EXPECT_EQ(world.text(world.manager().gamePlay_Time_txt).substr(0, 4), "04:5");
}

TEST_F(SetUpTest, ACountdownOfZeroBeginsTheMatchAtOnce) {
  toCountdown(0);
  world.run(0.2);
  EXPECT_FALSE(world.data().Is_GameCountDown_Start);
  EXPECT_GT(world.manager().playerTimeSeconds, 299);
}

TEST_F(SetUpTest, TheClockRunsOnlyOnTheShownBoardAndWarnsOnceFromTenSeconds) {
  toCountdown(0);
  world.run(0.2);
  // Starting from 12, the clock reaches 10.5 after 1.5 seconds (no warning yet), then 9.5 (the
  // warning plays), then 7.5, where the warning must still have been started only once.
  world.manager().playerTimeSeconds = 12;
  world.run(1.5);
  EXPECT_FALSE(world.audio().warningPlaying());
  world.run(1);
  EXPECT_TRUE(world.audio().warningPlaying());
  world.run(2);
  EXPECT_EQ(world.audio().warningStarts(), 1);
  // Hidden board: the clock holds.
  view::scaleNow(world.screens().panel(Yahtzee_UIManager::kBoardPanel), 0.5f);
  const double held = world.manager().playerTimeSeconds;
  world.run(1);
  EXPECT_EQ(world.manager().playerTimeSeconds, held);
  view::scaleNow(world.screens().panel(Yahtzee_UIManager::kBoardPanel), 1);
  // The board is back at full size, so only the game-over flag can hold the clock now. It must
  // also stop the warning that was still playing.
  world.manager().isGameover = true;
  world.run(1);
  EXPECT_EQ(world.manager().playerTimeSeconds, held);
  EXPECT_FALSE(world.audio().warningPlaying());
}

TEST_F(SetUpTest, PicturesThatFailOrNeverAnswerLetTheSetUpAndTheResultGoOn) {
  // The two pictures fail in different ways: this one never answers, while missing.png has no
  // route set up in this test and so brings no picture.
  world.scope.stub->route("http://127.0.0.1/hangs.png", tolvi::http::Route::hanging());
  signUp();
  json list = json::array({player(kUserId, "Anushka", 0, "http://127.0.0.1/missing.png"),
                           player("bot-1", "Robodice", 1, "http://127.0.0.1/hangs.png")});
  world.receive("JOIN_TABLE", {{"tableId", "t-1"}, {"userJoinData", list}});
  world.run(1);
  EXPECT_FALSE(world.data().gamestart);  // the second picture is still on its way
  // 21.5 seconds after the message the hanging download has been given up, and the set-up ends
  // with the names in place although neither picture came.
  world.run(20.5, 0.25);
  EXPECT_TRUE(world.data().gamestart);
  EXPECT_EQ(world.text(world.screens().OpponentName), "Robodice");
}

// One result as the server may send it, with the texts and sounds expected for it. ownFirst swaps
// the order of the two entries, which must make no difference to what is shown. crown is an index
// into Winner_Crown: 0 is the own side, 1 the rival's.
struct ResultCase {
  std::string name, message;
  bool ownFirst;
  std::string ownMessage;
  // Also picks the amounts: the side it favours gets 18.5 and the other -10. The tie sets it to
  // true, yet both entries are then sent with isWinner false, so the own side shows 18.5 without a
  // crown.
  bool ownWins;
  std::string title, congrats;
  int crown;  // -1: none
  std::vector<std::string> clips;
};

TEST_F(SetUpTest, TheResultShowsEachSidesOwnAmountAndTheCrownOnTheWinnersSide) {
  const ResultCase cases[] = {
      {"win listed first", "Game over", true, "Winner", true, "YOU WON",
       "Congratulations!              You won the game!", 0, {"WinSound"}},
      {"win listed second", "Game over", false, "Winner", true, "YOU WON",
       "Congratulations!              You won the game!", 0, {"WinSound"}},
      {"loss listed first", "Game over", true, "Looser", false, "YOU LOSE",
       "Oops!                               You lost the game!", 1, {"Loosersound"}},
      {"loss listed second", "Game over", false, "Looser", false, "YOU LOSE",
       "Oops!                               You lost the game!", 1, {"Loosersound"}},
      {"tie", "Game tie", true, "Tie", true, "GAME TIE", "The Game Was Tie!", -1, {"WinSound", "WinSound"}},
  };
  for (const ResultCase& c : cases) {
    // All cases run in the same world, one match after the other, so each has to start the match
    // anew and be reset at the end of the loop.
    SCOPED_TRACE(c.name);
    toCountdown(0);
    world.run(0.2);
    // The list of played clips keeps growing over the cases; only what is added from this position
    // on belongs to the current one.
    const std::size_t clipsBefore = world.audio().played().size();
    const json own = {{"message", c.ownMessage}, {"userId", kUserId}, {"final_score", 150}, {"isWinner", c.ownWins && c.message != "Game tie"},
                      {"user_Name", "Anushka"}, {"user_profile_pic", ""}, {"amount", c.ownWins ? 18.5 : -10}};
    const json rival = {{"message", c.message == "Game tie" ? "Tie" : (c.ownWins ? "Looser" : "Winner")},
                        {"userId", "bot-1"}, {"final_score", 90}, {"isWinner", !c.ownWins},
                        {"user_Name", "Robodice"}, {"user_profile_pic", ""}, {"amount", c.ownWins ? -10 : 18.5}};
    world.receive("WINNER", {{"message", c.message},
                             {"playerDetails", c.ownFirst ? json::array({own, rival}) : json::array({rival, own})}});
    world.run(0.5);
    auto& s = world.screens();
    EXPECT_EQ(world.text(s.GameResult_txt), c.title);
    EXPECT_EQ(world.text(s.Congrats_txt), c.congrats);
    // The three bytes are the rupee sign in UTF-8. Despite their names, the Winner_ fields belong
    // to the own side and the Looser_ fields to the rival's, whoever won: after a loss
    // Winner_Credited_Coins shows -10 and Winner_Name is still the own name.
    EXPECT_EQ(world.text(s.Winner_Credited_Coins), c.ownWins ? "\xE2\x82\xB9 18.5" : "\xE2\x82\xB9 -10");
    EXPECT_EQ(world.text(s.Looser_Deducted_Coins), c.ownWins ? "\xE2\x82\xB9 -10" : "\xE2\x82\xB9 18.5");
    EXPECT_EQ(world.text(s.Winner_Name), "Anushka");
    EXPECT_EQ(world.text(s.Looser_Score), "90");
    EXPECT_EQ(s.Winner_Crown[0]->activeSelf(), c.crown == 0);
    EXPECT_EQ(s.Winner_Crown[1]->activeSelf(), c.crown == 1);
    EXPECT_TRUE(world.manager().isGameover);
    EXPECT_EQ(world.scale(Yahtzee_UIManager::kResultPanel), 1.0f);
    EXPECT_FALSE(world.audio().musicPlaying());
    std::vector<std::string> clips(world.audio().played().begin() + static_cast<long>(clipsBefore),
                                   world.audio().played().end());
    // A tie plays the win clip once per entry.
    EXPECT_EQ(clips, c.clips);
    // The play-again button reacts once the ring is empty.
    EXPECT_FALSE(s.Playagain_Btn->interactable());
    // The ring takes up to five seconds to empty; until then a tap on the button would have no
    // effect.
    world.run(5);
    EXPECT_TRUE(s.Playagain_Btn->interactable());
    EXPECT_EQ(s.Play_Again_Timer->fillAmount(), 0.0f);
    // Clears the finished match, so that the next case does not begin with this one's result and
    // game-over state.
    world.manager().Reset_PreviousGamePlay_Data();
  }
}

TEST_F(SetUpTest, ALeaverIsMarkedOnItsOwnSideOnly) {
  toCountdown(0);
  world.receive("DISCONNECTED_PLAYER", {{"tableId", "t-1"}, {"userId", "bot-1"}, {"message", "gone"}});
  // Index 1 is the rival's side and index 0 the own one, as with the crowns. The leaver's avatar
  // is darkened, which shows in its red part falling below 0.5, while the own avatar keeps full
  // colour.
  EXPECT_EQ(world.text(world.screens().Userleft_Text[1]), "Left");
  EXPECT_EQ(world.text(world.screens().Userleft_Text[0]), "");
  EXPECT_LT(world.screens().Looser_Avatar->color().r, 0.5f);
  EXPECT_EQ(world.screens().Winner_Avatar->color().r, 1.0f);
}

TEST_F(SetUpTest, AFailedSearchOffersTryAgainWhichSignsUpOnTheSameConnection) {
  signUp();
  seat(1);
  world.receive("MATCH_NOT_FOUND", {{"alert", "Nobody is around"}});
  world.run(0.2);
  auto& s = world.screens();
  EXPECT_EQ(world.text(s.UserNotFound_Text), "User Not Found");
  // The server's alert replaces the searching text, and Try Again has to put that text back.
  EXPECT_EQ(world.text(s.Matchnotfound_txt), "Nobody is around");
  EXPECT_TRUE(s.isMatchnotFound);
  EXPECT_TRUE(world.manager().isGameover);
  // The two buttons are switched in different ways: Cancel is made inactive, while Try Again is
  // shown by its scale.
  EXPECT_FALSE(s.Cancel_Btn->object().activeSelf());
  EXPECT_EQ(view::scaleOf(&s.tryAgain_Btn->object()), 1.0f);
  // The log is emptied before the tap, so the SIGNUP found at the end can only be the one that the
  // button sent.
  world.log.clear();
  ASSERT_TRUE(world.tap("Yahtzee/MatchMaking/TryAgain"));
  world.run(0.2);
  EXPECT_FALSE(s.isMatchnotFound);
  EXPECT_FALSE(world.manager().isGameover);
  EXPECT_EQ(world.text(s.Matchnotfound_txt), "  Searching for Opponent");
  EXPECT_EQ(view::scaleOf(&s.tryAgain_Btn->object()), 0.0f);
  EXPECT_TRUE(world.log.contains(R"("EVENT":"SIGNUP")"));
}

// The failed search may come in the set-up's first frames, before the sign-up's own button
// reset has ended: the buttons still end shown.
TEST_F(SetUpTest, AFailedSearchRightAfterTheSignUpStillShowsItsButtons) {
  // No frame at all, about one frame, and half a second between the search and its failure. The
  // passes share one world, so each sign-up must also undo the failed search of the pass before
  // it.
  for (const double gap : {0.0, 0.02, 0.5}) {
    signUp();
    seat(1);
    world.receive("WAITING_PLAYER_TIMER", {{"timer", 30}, {"message", "wait"}});
    if (gap > 0) world.run(gap);
    world.receive("MATCH_NOT_FOUND", {{"alert", "none"}});
    // Long enough for both sets of button changes to end, so the final scales are checked and not
    // a state in between.
    world.run(1.5);
    auto& s = world.screens();
    EXPECT_EQ(view::scaleOf(s.Timer), 0.0f) << gap;
    EXPECT_EQ(view::scaleOf(&s.Backtolobby_Btn->object()), 1.0f) << gap;
    EXPECT_EQ(view::scaleOf(&s.tryAgain_Btn->object()), 1.0f) << gap;
    EXPECT_EQ(world.scale(Yahtzee_UIManager::kMatchMakingPanel), 1.0f) << gap;
  }
}

TEST_F(SetUpTest, BackToLobbyQuitsToTheHostAndSendsNothing) {
  signUp();
  world.receive("MATCH_NOT_FOUND", {{"alert", "none"}});
  world.run(0.2);
  world.log.clear();
  ASSERT_TRUE(world.tap("Yahtzee/MatchMaking/BackToLobby"));
  world.frame();
  EXPECT_TRUE(world.ended());
  // Unlike Cancel, which sends LEAVE_TABLE, this button leaves without any request: the log was
  // emptied before the tap and must hold no sent event.
  EXPECT_FALSE(world.log.contains("Send Event"));
}

TEST_F(SetUpTest, CancelEndsTheRunOnTheOwnLeaveAnswerOrTwoSecondsLater) {
  signUp();
  seat(1);
  ASSERT_TRUE(world.tap("Yahtzee/MatchMaking/Cancel"));
  world.frame();
  EXPECT_TRUE(world.log.contains(R"("EVENT":"LEAVE_TABLE")"));
  EXPECT_FALSE(world.ended());
  // An answer that names another player must not end the run. The next one carries the own id and
  // ends it at once, without a frame in between.
  world.receive("LEAVE_TABLE_RESPONSE", {{"tableId", "t-1"}, {"userId", "bot-1"}, {"message", ""}});
  EXPECT_FALSE(world.ended());
  world.receive("LEAVE_TABLE_RESPONSE", {{"tableId", "t-1"}, {"userId", kUserId}, {"message", ""}});
  EXPECT_TRUE(world.ended());
}

TEST_F(SetUpTest, CancelWithoutAnAnswerEndsTheRunAfterTwoSeconds) {
  signUp();
  ASSERT_TRUE(world.tap("Yahtzee/MatchMaking/Cancel"));
  // 1.9 seconds lie just before the limit of two and 2.1 just after it, so the pair of checks
  // fixes the waiting time from both sides.
  world.run(1.9);
  EXPECT_FALSE(world.ended());
  world.run(0.2);
  EXPECT_TRUE(world.ended());
}

TEST_F(SetUpTest, TheServerPopupShowsItsTitleAndTextWhateverItsButtons) {
  // The buttons described in the message are not looked at; what counts is that three of them do
  // not keep the popup, its title and its text from being shown.
  world.receive("POPUP_CLIENT", {{"isPopup", true}, {"title", "Low balance"}, {"message", "Add money"}, {"buttonCounts", 3},
                                 {"button_text", {"a", "b", "c"}}, {"button_methods", {"Exit", "x", "y"}}});
  EXPECT_TRUE(world.screens().LowBalance_Popup->activeSelf());
  EXPECT_EQ(world.text(world.screens().Popup_Header), "Low balance");
  EXPECT_EQ(world.text(world.screens().Popup_msg), "Add money");
}

TEST_F(SetUpTest, PlayAgainResetsTheMatchAndSignsUpAfterThePanelIsShown) {
  toCountdown(0);
  world.run(1.2);  // the seating's panel changes are done
  // An empty player list is enough to bring up the result and its play-again button; no names or
  // amounts are needed here.
  world.receive("WINNER", {{"message", "Game over"}, {"playerDetails", json::array()}});
  // A little more than the ring's five seconds, since the button does not react before the ring is
  // empty.
  world.run(5.2);
  play.calls.clear();
  world.log.clear();
  ASSERT_TRUE(world.screens().Playagain_Btn->interactable());
  ASSERT_TRUE(world.tap("Yahtzee/Result/PlayAgain"));
  world.frame();
  EXPECT_TRUE(play.called("ResetForNewMatch"));
  EXPECT_EQ(world.scale(Yahtzee_UIManager::kMatchMakingPanel), 1.0f);
  EXPECT_EQ(world.text(world.manager().gamePlay_Time_txt), "05:00");
  EXPECT_FALSE(world.manager().isGameover);
  // The kept result must be gone too, or the new match would still hold the old one's player list.
  EXPECT_FALSE(world.data().winnerData.playerDetails.has_value());
  EXPECT_TRUE(world.log.contains(R"("EVENT":"SIGNUP")"));
}

TEST_F(SetUpTest, ARejoinAnswerDuringACountdownChangesNoPanel) {
  toCountdown(5);
  world.run(0.5);
  // The scale is read just before the answer and compared right after it, with no frame between,
  // so any difference would come from the rejoin handler itself. The rejoin flag is still set,
  // only the panels are left alone.
  const float board = world.scale(Yahtzee_UIManager::kBoardPanel);
  signUp(true);
  EXPECT_EQ(world.scale(Yahtzee_UIManager::kBoardPanel), board);
  EXPECT_TRUE(world.builder().Rejoined);
}

TEST_F(SetUpTest, ARejoinRestoresThePlayersAndTheClockWithTheTrailingBlank) {
  // The second pass rejoins on top of an already restored match and must give the same state as
  // the first.
  for (int pass = 0; pass < 2; ++pass) {
    signUp(true);
    EXPECT_EQ(world.scale(Yahtzee_UIManager::kBoardPanel), 1.0f);
    EXPECT_EQ(world.scale(Yahtzee_UIManager::kMatchMakingPanel), 0.0f);
    // Here the id, name and picture sit in a nested "profile", while JOIN_TABLE lists them beside
    // the seat.
    const json detail = {{"profile", {{"userId", "bot-1"}, {"username", "Robodice"}, {"profilePic", ""}}},
                         {"seatIndex", 1}, {"score", 40}, {"userStatus", "playing"}};
    const json mine = {{"profile", {{"userId", kUserId}, {"username", "Anushka"}, {"profilePic", ""}}},
                       {"seatIndex", 0}, {"score", 20}, {"userStatus", "playing"}};
    world.receive("USER_GAME_REJOINED", {{"rejoinData", {{"tableId", "t-7"}, {"remainingTimer", 123.5},
                                                         {"playersDetail", {mine, detail}}}}});
    EXPECT_EQ(world.text(world.screens().tableidtext), "Table_id :- t-7 Build-ver = 1.26 ");
    // No frame runs after the message, so the clock must equal the sent 123.5 exactly, fraction
    // included.
    EXPECT_EQ(world.manager().playerTimeSeconds, 123.5);
    EXPECT_EQ(world.text(world.screens().OpponentName), "Robodice");
    EXPECT_EQ(world.manager().My_Profile.Score, 20);
    EXPECT_EQ(world.data().tableId, "t-7");
  }
}

// The rejoin flag is cleared by exactly two messages.
TEST_F(SetUpTest, TheRejoinEndsOnPossibilitiesOrOnAnOpponentSheetAtARoundsStart) {
  // A message to feed and the value the builder's Rejoined must have once it has been handled.
  struct Step {
    std::string name;
    json data;
    bool rejoinedAfter;
  };
  const json board = json::array({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"});
  // Both roads send the same sheets, so the roll makes the difference. With one turn left and dice
  // on the table, the rival's sheet leaves the flag set and the possibilities clear it. With no
  // dice and three turns left no possibilities are due, so the rival's sheet ends the rejoin
  // itself.
  const std::vector<std::pair<std::string, std::vector<Step>>> roads = {
      {"rolled twice",
       {{"ROLL_DIE", {{"DICES", {1, 2, 3}}, {"user_selected", {4, 4}}, {"remainingTurn", 1}}, true},
        {"CHECK_SCORE", {{"score", sheet("20", "3")}}, true},
        {"OPPONENT_SCORE", {{"opponent_Score", sheet("30", "4")}}, true},
        {"POSSIBILITIES_EVENT", {{"ScoreBoard", board}}, false}}},
      {"a round's start",
       {{"ROLL_DIE", {{"DICES", json::array()}, {"user_selected", json::array()}, {"remainingTurn", 3}}, true},
        {"CHECK_SCORE", {{"score", sheet("20", "3")}}, true},
        {"OPPONENT_SCORE", {{"opponent_Score", sheet("30", "4")}}, false}}},
  };
  for (const auto& [road, steps] : roads) {
    SCOPED_TRACE(road);
    play.calls.clear();
    signUp(true);
    // The blocker is put up by hand, so that its absence after the last step shows that the end of
    // the rejoin took it away.
    world.screens().SetBlocker(true);
    for (const Step& step : steps) {
      world.receive(step.name, step.data);
      EXPECT_EQ(world.builder().Rejoined, step.rejoinedAfter) << step.name;
    }
    EXPECT_FALSE(world.screens().blockerShown());
    EXPECT_TRUE(world.audio().musicPlaying());
    // During a rejoin the own sheet is restored through Assign_Score_Rejoin; the operation for a
    // freshly scored turn must not run as well.
    EXPECT_TRUE(play.called("Assign_Score_Rejoin 20"));
    EXPECT_FALSE(play.called("Self_Score_Initialize 20"));
  }
}

TEST_F(SetUpTest, InTheMatchEachMessageRunsItsPlayOperations) {
  toCountdown(0);
  play.calls.clear();
  world.receive("ROLL_DIE", {{"DICES", {1, 2, 3, 4, 5}}, {"user_selected", json::array()}, {"remainingTurn", 2}});
  world.receive("POSSIBILITIES_EVENT", {{"ScoreBoard", json::array({"1"})}});
  // The list is only kept (and a roll awaiting it told), never shown from here.
  EXPECT_EQ(play.calls, (std::vector<std::string>{"Dice_Value_Initialize 5 2", "PossibilitiesReceived"}));
  world.receive("CHECK_SCORE", {{"score", sheet("26", "1")}});
  // The whole list is compared, which fixes the order as well: the score is entered and the
  // possibilities are reset before the roll button comes back for the next round.
  EXPECT_EQ(play.calls, (std::vector<std::string>{"Dice_Value_Initialize 5 2", "PossibilitiesReceived", "Self_Score_Initialize 26",
                                                  "Reset_Posibilities", "ScaleUp_Roll_Btn", "ScaleDown_Play_Btn",
                                                  "Roll_Btn_On", "ClearYatzhy"}));
  // The total's label is read only after a short while, as the test does not ask for it in the
  // same frame as the message.
  world.run(0.4);
  EXPECT_EQ(world.text(world.screens().MyPlayer_Score), "26");
  play.calls.clear();
  // The thirteenth round opens no new round.
  world.receive("CHECK_SCORE", {{"score", sheet("180", "13")}});
  EXPECT_FALSE(play.called("Roll_Btn_On"));
  EXPECT_TRUE(world.log.contains("13 Round has been Completed"));
  // Sheets without their member change nothing.
  play.calls.clear();
  // Each message has a known name but lacks the member its handler reads ("score",
  // "opponent_Score", "ScoreBoard"), so no play operation may run.
  world.receive("CHECK_SCORE", {{"other", 1}});
  world.receive("OPPONENT_SCORE", {{"score", 1}});
  world.receive("POSSIBILITIES_EVENT", {{"x", 1}});
  EXPECT_TRUE(play.calls.empty());
  world.receive("NO_TURN", {{"Msg", "none"}});
  EXPECT_TRUE(play.called("Roll_btn_Off"));
}

TEST_F(SetUpTest, TheOneMinuteBannerShowsTheClientsTextForTwoSeconds) {
  toCountdown(0);
  world.receive("ONE_MINUTE_ALERT", {{"warn_msg", "whatever the server says"}});
  // At 0.6 seconds the banner is fully visible. At 2.2 seconds its time is over and the roll
  // button is given back, and by 2.4 seconds it has faded out.
  world.run(0.6);
  EXPECT_EQ(world.text(world.screens().Popup_txt), "Hurry up ! Only 1 Minute Left..");
  EXPECT_EQ(world.screens().Not_Rolldice->alpha(), 1.0f);
  EXPECT_FALSE(play.called("RollButtonBack"));
  world.run(1.6);
  EXPECT_TRUE(play.called("RollButtonBack"));
  world.run(0.2);
  EXPECT_EQ(world.screens().Not_Rolldice->alpha(), 0.0f);
}

TEST_F(SetUpTest, FocusLostMidMatchClosesAndSavesTheHoldsAndTheReturnReconnects) {
  toCountdown(0);
  world.run(0.2);
  world.engine.focus(false);
  world.frame();
  // The holds are saved and a last-round score is asked for as the connection closes. The
  // recording play side answers false to the latter, so no such score is being collected here.
  EXPECT_TRUE(play.called("SaveHeldDice"));
  EXPECT_TRUE(play.called("SendLastRoundScoreNow"));
  EXPECT_FALSE(world.connection().connectionOpen());
  EXPECT_TRUE(world.manager().isPause);
  world.engine.focus(true);
  world.frame();
  // One frame after the return the connection is open again, and the pause flag set on leaving is
  // cleared.
  EXPECT_TRUE(world.connection().connectionOpen());
  EXPECT_FALSE(world.screens().Game_Start_Timer_Panel->activeSelf());
  EXPECT_FALSE(world.manager().isPause);
}

TEST_F(SetUpTest, FocusLostWhileSearchingKeepsTheConnectionAndTakesTheTimeAway) {
  signUp();
  seat(1);
  world.receive("WAITING_PLAYER_TIMER", {{"timer", 60}, {"message", ""}});
  world.frame();
  world.engine.focus(false);
  world.frame();
  EXPECT_TRUE(world.connection().connectionOpen());
  world.run(7);  // the search timer is paused by nothing here: only the real time away counts
  // Read after the seven seconds away and just before the return, so the drop measured below
  // happens within the returning frame: the time away is taken off in one go. The tolerance leaves
  // room for that frame's own time.
  const double before = world.screens().WaitingTimer;
  world.engine.focus(true);
  world.frame();
  EXPECT_NEAR(before - world.screens().WaitingTimer, 7, 0.6);
  EXPECT_TRUE(world.connection().connectionOpen());
}

TEST_F(SetUpTest, FocusLostAfterTheResultClosesNothingAndRebuildsNothing) {
  toCountdown(0);
  world.receive("WINNER", {{"message", "Game over"}, {"playerDetails", json::array()}});
  world.run(0.3);
  // Only the object's address is kept. Finding the same one after losing and regaining focus shows
  // that no new manager was made.
  const auto* manager = world.connection().socketManager.manager().get();
  world.engine.focus(false);
  world.frame();
  world.engine.focus(true);
  world.frame();
  EXPECT_EQ(world.connection().socketManager.manager().get(), manager);
}

}  // namespace
}  // namespace Yahtzee::testing
