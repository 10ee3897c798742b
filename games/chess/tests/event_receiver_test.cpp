// The event receiver fed message texts directly, with the recording table: what each message
// writes into the game manager, in which order, and what it asks of the table.
#include <gtest/gtest.h>

#include "chess_messages.h"
#include "chess_world.h"

namespace Quick_Classic::testing {
namespace {

// Every test gets a fresh fixture from the test framework, so mode, ids and stored settings
// changed in one test don't reach another. Each starts signed in as kUserId in quick mode; tests
// that need classic mode set selectedMode directly instead of signing up again.
class Receiver : public ::testing::Test {
 protected:
  // The sign-up records table calls of its own, so the record is emptied after it; a test's first
  // expected list would otherwise begin with the sign-up's panel calls.
  void SetUp() override {
    w.load(false);
    w.receive(signUp(kUserId, "quick", "t-1"));
    w.table.calls.clear();
  }
  // Hands over what was recorded since the last call and empties the record, so each expectation
  // covers just the messages received in between. A moved-from vector has no guaranteed content,
  // which is why it is cleared explicitly.
  std::vector<std::string> calls() {
    std::vector<std::string> out = std::move(w.table.calls);
    w.table.calls.clear();
    return out;
  }
  ChessWorld w;
};

// "blitz" stands for a mode name other than the two known ones: it gets the classic display, while
// selectedMode still keeps the name as sent.
TEST_F(Receiver, SignUpWritesTheManagerInItsOrderAndChoosesTheModeDisplay) {
  for (const auto& [mode, display] : {std::pair{"quick", "QuickModeObjectOnAndOff()"},
                                      std::pair{"classic", "ClassicModeObjectOnAndOff()"},
                                      std::pair{"blitz", "ClassicModeObjectOnAndOff()"}}) {
    SCOPED_TRACE(mode);
    // The fixture's sign-up has already been through the receiver, so both ids are emptied; old
    // values in the early lines would hide when the new ones are written.
    w.gm().selfUserId.clear();
    w.gm().tableId.clear();
    std::vector<std::string> seen;
    // Each recorded call is joined with the two ids as they stand at that moment, which turns the
    // order of field writes into text that can be compared. The lambda refers to the local list
    // seen, so it is removed after the message, before that list goes out of scope.
    w.table.onCall = [&](const std::string& call) {
      seen.push_back(call + " id=" + w.gm().selfUserId + " table=" + w.gm().tableId);
    };
    // Lowered first so that the check below proves this message raised it, not an earlier sign-up.
    w.connection().isSignupReceived = false;
    w.receive(signUp("u-9", mode, "t-9"));
    w.table.onCall = nullptr;
    EXPECT_TRUE(w.connection().isSignupReceived);
    // The ids show the order of writes: two panels are hidden before either id is set, the user id
    // is in place from SetPreloaderPanel on, and the table id arrives just before the mode display
    // is chosen. Moving a write across one of these calls fails the test.
    EXPECT_EQ(seen, (std::vector<std::string>{"SetAlertPanel(false) id= table=", "SetGamePanel(false) id= table=",
                                              "SetPreloaderPanel(false) id=u-9 table=", "SetRetryPanel(false) id=u-9 table=",
                                              std::string(display) + " id=u-9 table=t-9"}));
    EXPECT_EQ(w.gm().selfUserNameText, "Asha");
    EXPECT_EQ(w.gm().selectedMode, mode);
    EXPECT_EQ(w.receiver().imageUrl, "http://127.0.0.1/asha.png");
  }
}

// The length of the player list decides the outcome: one entry leaves the panel on "Searching..."
// with its timer, two entries show both players and go on to the board.
TEST_F(Receiver, ASelectTableOfOneSearchesAndOfTwoMatches) {
  w.receive(selectTable(json::array({player(kUserId, "Asha", "WHITE", 0, "a.png")}), "64f0000000000000000abcde"));
  // The 24-character table id is shown as '#' and its last eight characters, 000abcde. WHITE gives
  // colour 0 for the pieces that catch taps, and that call follows the one that stops all pieces.
  // SetUpChessBoard comes before the pieces are placed.
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "SetMatchMakingEntryFeeText(10)", "SetGamePanel(false)",
                         "SetMatchMakingMessage(The game will start once the opponent is ready)",
                         "SetMatchMakingRetryButton(false)", "SetMatchMakingCloseButton(true)",
                         "SetMatchMakingTimerObject(true)", "RematchReset()", "SetWinningPanelClassic(false)",
                         "SetWinningPanelQuick(false)", "SetDrawPanel(false)", "SetTableIdText(#000abcde)",
                         "MatchMakingFillImage()", "StopAllPiecesCatchingTaps()", "ColourPiecesCatchTaps(0)",
                         "KillListFun()", "SetMatchMakingPanel(true)", "SetMatchMakingName(0, Asha)",
                         "SetMatchMakingPicture(0, a.png)", "SetMatchMakingName(1, Searching...)", "SetGamePanel(false)",
                         "MatchMakingTimerSeconds(30)", "SetUpChessBoard(true)", "PlaceSelectTableBoard(board of 32)"}));
  EXPECT_EQ(w.gm().tableId, "64f0000000000000000abcde");
  EXPECT_EQ(w.receiver().selfUserColorString, "WHITE");

  // Switching the mode on the manager sends the second message down the classic path, which adds
  // ClassicModeObjectOnAndOff and UpdateTimeText(300).
  w.gm().selectedMode = "classic";
  w.receive(selectTable(json::array({player("bot", "Kabir", "WHITE", 0, "k.png"), player(kUserId, "Asha", "BLACK", 1, "a.png")}),
                        "t-short"));
  const std::vector<std::string> matched = calls();
  // The first ten calls, up to SetDrawPanel, are left out of the comparison, so the tail begins at
  // SetTableIdText. A call added to or removed from that opening part shifts the tail, and the
  // offset has to change with it.
  const std::vector<std::string> tail(matched.begin() + 10, matched.end());
  // Sides follow the user id, not the list order or the seat: the bot is listed first with seat 0
  // yet goes to side 1, and the own player goes to side 0. Being BLACK adds RotateBoard and makes
  // colour 1 catch taps. An id under eight characters, such as t-short, is shown whole.
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "SetTableIdText(#t-short)", "MatchMakingFillImage()", "StopAllPiecesCatchingTaps()",
                      "SetMatchMakingPanel(true)", "SetMatchMakingName(1, Kabir)", "SetMatchMakingPicture(1, k.png)",
                      "RotateBoard()", "ColourPiecesCatchTaps(1)", "KillListFun()", "SetMatchMakingPanel(true)",
                      "SetMatchMakingName(0, Asha)", "SetGamePanel(false)", "SetMatchMakingPanel(true)",
                      "SetMatchMakingPicture(0, a.png)", "PlayClip(Matchmaking)", "SetPreloaderPanel(false)",
                      "MatchMakingFillImage()", "SetMatchMakingCountdownText(0)", "ClassicModeObjectOnAndOff()",
                      "UpdateTimeText(300)", "SetUpChessBoard(true)", "PlaceSelectTableBoard(board of 32)"}));
  // Colour and seat come from the list entry whose user id is the own one, here the second entry
  // with seat 1.
  EXPECT_EQ(w.gm().selfUserColor, kBlack);
  EXPECT_EQ(w.gm().selfSeatIndex, 1);
  EXPECT_EQ(w.gm().movesCount, 20);
  EXPECT_EQ(w.receiver().selfUserColorString, "BLACK");
}

TEST_F(Receiver, GameStartSeatsBothPlayersAndStartsTheCountdown) {
  // No SELECT_TABLE is received in this test, so the moves count is set by hand; it comes back
  // below as SetSelfMovesCountText(20).
  w.gm().movesCount = 20;
  w.receive(message("GAME_START", {{"playerList", json::array({player("bot", "Kabir", "WHITE", 0), player(kUserId, "Asha", "BLACK", 1)})},
                                   {"timer", 3}}));
  // SetPlayerInfo follows the order of the list, so the bot's side 1 comes first, while the
  // miss-turn ids are written side 0 first. The message's timer of 3 reaches the countdown as the
  // last call, after the start panel is shown.
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "SetGamePanel(true)", "SetSelfMovesCountText(20)", "SetPlayerInfo(1, bot, true)",
                         "SetPlayerInfo(0, user-asha, true)", "SetMissTurnUserId(0, user-asha)", "SetMissTurnUserId(1, bot)",
                         "SetSenderId(user-asha)", "SetRetryPanel(false)", "SetWinningPanelQuick(false)",
                         "SetWinningPanelClassic(false)", "SetMatchMakingPanel(false)", "SetStartPanel(true)",
                         "GameStartCountDown(3)"}));
}

TEST_F(Receiver, TurnInfoRunsTheCommonPartThenTheModeTimerOfTheSideToMove) {
  // The tail holds what a mode adds after the calls that both modes share.
  struct Case {
    const char* mode;
    const char* userId;
    std::vector<std::string> tail;
  };
  const std::vector<std::string> common = {"HidePromotionPanel()",         "ShowOldAndNewPosition(" + std::string(kUserId) + ")",
                                           "RemoveSelectionOnClick()",     "KingInCheck(" + std::string(kUserId) + ")",
                                           "HideOutlinesAndGreenImages()", "CloseAllObjectRelatedToClassicTimer()"};
  // Quick mode writes both moves texts and passes its fill the remaining and the total seconds, 15
  // and 15. Classic mode writes no moves texts and passes the turn's 15 seconds together with 280
  // for the text timer.
  const Case cases[] = {
      {"quick", kUserId,
       {"CancelLastAudioClip()", "SetSelfMovesCountText(18)", "SetOppoMovesLeftText(19)", "SetTurnFillFull(0)",
        "GreenImageTimerQuickMode(0, 15, 15)"}},
      {"classic", kUserId,
       {"CancelLastAudioClip()", "ClassicModeObjectOnAndOff()", "SetTurnFillFull(0)", "UserTurnTimerClassic(0, 15, 280)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    w.gm().selectedMode = c.mode;
    w.receive(turnInfo(c.userId, "BLACK"));
    std::vector<std::string> want = common;
    // Quick mode also has one call ahead of the common part, so it is inserted at the front of
    // this case's own copy of the list.
    if (std::string(c.mode) == "quick") want.insert(want.begin(), "ShowScoreHolders()");
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(calls(), want);
    EXPECT_EQ(w.gm().rejoinCurrentTurn, kUserId);
    EXPECT_EQ(w.gm().turnInfoId, kUserId);
    EXPECT_EQ(w.gm().currentTeamColor, kBlack);
  }
  // The opponent's quick turn swaps the moves texts and runs the other fill; a promotion swaps
  // the piece on both sides.
  w.gm().selectedMode = "quick";
  // The piece arguments are colour 1, type 4, id 1 and square 6,0. The expected sprite change
  // names the square first, then colour, type and id, hence (6, 0, 1, 4, 1).
  w.receive(turnInfo("bot", "WHITE", {{"isExchange", true}, {"exchangePostion", piece(1, 4, 1, 6, 0)}}));
  const std::vector<std::string> opponent = calls();
  // This checks only that the sprite change happened, not where it falls among the other calls.
  EXPECT_TRUE(std::find(opponent.begin(), opponent.end(), "ChangeSpriteOnExchangeEvent(6, 0, 1, 4, 1)") != opponent.end());
  const std::vector<std::string> tail(opponent.end() - 4, opponent.end());
  // The count of 18 belongs to the side to move: it was the own text in the cases above and is the
  // opponent's here, with 19 now on the own side.
  EXPECT_EQ(tail, (std::vector<std::string>{"SetSelfMovesCountText(19)", "SetOppoMovesLeftText(18)", "SetTurnFillFull(1)",
                                            "GreenImageTimerQuickMode(1, 15, 15)"}));
  EXPECT_EQ(w.gm().currentTeamColor, kWhite);
}

TEST_F(Receiver, TheOwnTurnVibratesOnlyWhenVibrateIsOn) {
  struct Case {
    std::optional<std::string> stored;
    const char* userId;
    int pulses;
  };
  // Only the exact text "ON" together with the own user id gives a pulse. "True" and an absent
  // setting both count as off, and the opponent's turn stays still even with "ON".
  const Case cases[] = {{"ON", kUserId, 1}, {"ON", "bot", 0}, {std::nullopt, kUserId, 0}, {"True", kUserId, 0}, {"OFF", kUserId, 0}};
  for (const char* mode : {"quick", "classic"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(mode) + " " + c.stored.value_or("absent") + " " + c.userId);
      w.gm().selectedMode = mode;
      if (c.stored) {
        w.store.setString("Vibrate", *c.stored);
      } else {
        // The cases share one store, so the setting is really removed here; otherwise the "ON" of
        // the case before would still be in force.
        w.store.remove("Vibrate");
      }
      // The pulse counter runs on across all cases, so each one is judged by the difference.
      const int before = w.device.vibrations().pulses;
      w.receive(turnInfo(c.userId, "WHITE"));
      EXPECT_EQ(w.device.vibrations().pulses - before, c.pulses);
    }
  }
}

TEST_F(Receiver, CheckMoveUpdatesTheMoversTextsInQuickModeThenMovesCastlesAndCaptures) {
  // Colour 1, type 0, id 4 moving to 4,4 is recorded as 1/0/4 to 4,4. For the opponent the score
  // text is written before the moves text; for the own move below it is the other way round.
  w.receive(checkMove("bot", 1, 0, 4, 4, 4));
  EXPECT_EQ(calls(), (std::vector<std::string>{"SetOpponentUserTotalScoreText(5)", "SetOppoMovesLeftText(17)",
                                               "MovePiece(1/0/4 to 4,4)", "UpdateKillCount(P0 R0 N0 B0 Q0, P0 R0 N0 B0 Q0)",
                                               "ShowKillPlayerHighLight(1/0/4 to 4,4)"}));
  // One message carries both a castle and a capture, which fixes their order: move, castle,
  // capture, clip, reset, counts. Kinds left out of WhiteKillCount read as zero, so two pawns and
  // a queen give P2 R0 N0 B0 Q1.
  w.receive(checkMove(kUserId, 0, 5, 0, 6, 0,
                      {{"isCastle", true}, {"isKill", true}, {"WhiteKillCount", {{"Pawn", 2}, {"Queen", 1}}}}));
  EXPECT_EQ(calls(), (std::vector<std::string>{"SetSelfMovesCountText(17)", "SetSelfUserTotalScoreText(5)",
                                               "MovePiece(0/5/0 to 6,0)", "CastlingMove(0/5/0 to 6,0)",
                                               "KillPlayer(0/5/0 to 6,0)", "PlayClip(Kill)", "ResetKillParent()",
                                               "UpdateKillCount(P2 R0 N0 B0 Q1, P0 R0 N0 B0 Q0)",
                                               "ShowKillPlayerHighLight(0/5/0 to 6,0)"}));
  // Classic mode writes no score texts.
  w.gm().selectedMode = "classic";
  // Unlike the earlier messages this one also has isCheckMoves false, and no MovePiece is
  // recorded; the kill counts and the highlight are still written.
  w.receive(checkMove(kUserId, 0, 0, 3, 3, 3, {{"isCheckMoves", false}}));
  EXPECT_EQ(calls(), (std::vector<std::string>{"UpdateKillCount(P0 R0 N0 B0 Q0, P0 R0 N0 B0 Q0)",
                                               "ShowKillPlayerHighLight(0/0/3 to 3,3)"}));
}

TEST_F(Receiver, WinningAnswersWithWinresAndFillsThePanelOfTheModeOrTheDraw) {
  struct Case {
    const char* mode;
    bool draw;
    std::vector<std::string> tail;
  };
  // A draw has its own panel in classic mode only. In quick mode the flag changes nothing: a drawn
  // game fills the same panel as a won one.
  const Case cases[] = {
      {"quick", false, {"ArmPlayAgain(Quick)", "WinningUpdateQuick(user-asha)"}},
      {"quick", true, {"ArmPlayAgain(Quick)", "WinningUpdateQuick(user-asha)"}},
      {"classic", false, {"ArmPlayAgain(Classic)", "WinningUpdateClassic(user-asha)"}},
      {"classic", true, {"ArmPlayAgain(Draw)", "DrawClassic()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.draw ? " draw" : ""));
    w.gm().selectedMode = c.mode;
    // Emptied for each case, so that the WINRES line found below was sent for this result and not
    // for the one before.
    w.log.clear();
    w.receive(winning(kUserId, "bot", c.draw));
    // Sounds, panels, animation and timers of the running game are stopped first, the same way for
    // each mode; arming the play-again button and filling the panel come after, since
    // CloseAllPanel and CancelAllInvoke precede them.
    std::vector<std::string> want = {"StopResultSounds()", "CancelLastAudioClip()", "SetWinningPanelQuick(false)",
                                     "SetWinningPanelClassic(false)", "SetDrawPanel(false)", "SetMatchFinishedPanel(false)",
                                     "CancelMyAnimation()", "CloseAllPanel()", "CancelAllInvoke()"};
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(calls(), want);
    EXPECT_TRUE(w.log.contains("SendToSocket || WINRES || {\"en\":\"WINRES\",\"data\":{\"playerId\":\"\"}}"));
  }
}

TEST_F(Receiver, TheSmallerMessagesReachTheirPanels) {
  struct Case {
    std::string text;
    std::vector<std::string> calls;
  };
  // The cases run in order on one world, so state left by one is seen by the next. The two EMOJI
  // cases show the choice: number 4 with no text plays an animation, -1 with a text shows a chat
  // line, its tags passed on unchanged. In UPDATE_PROFILE only the own player's entry sets the
  // sender id.
  const Case cases[] = {
      {message("COLLECT_ENTRYFEE", {{"entryFee", 10}}), {"CloseAllPanel()"}},
      {message("EXCHANGE", {{"last_position", piece(0, 0, 6, 6, 6)}, {"new_position", json::array({piece(0, 4, 1, 6, 7)})}, {"isExchange", true}}),
       {"ExchangeMove(1 choices)"}},
      {message("POPUP", {{"Message", "x"}}), {"AlertUpdate()"}},
      {message("NOTENOUGHCHIPS", {{"message", "x"}}), {"NoChipsUpdate()"}},
      {message("MISS_TURN", {{"userId", "bot"}, {"missTurn", 3}}), {"MissTurnPopUpHandler(bot, 3)"}},
      {message("REASON", {{"reason", "Opponent left"}}), {"MatchFinishedUpdate(Opponent left)", "PlayClip(MatchFinished)"}},
      {message("EMOJI", {{"sentId", kUserId}, {"emoji", 4}, {"message", ""}}), {"SetChatAndEmojiPopUp(false)", "EmojiAnimation(4, user-asha)"}},
      {message("EMOJI", {{"sentId", "bot"}, {"emoji", -1}, {"message", "<b>Good game</b>"}}),
       {"SetChatAndEmojiPopUp(false)", "ChatAnimation(bot, <b>Good game</b>)"}},
      {message("UPDATE_PROFILE", {{"playerList", json::array({player(kUserId, "Asha B", "WHITE", 2), player("bot", "Kabir", "BLACK", 1)})}}),
       {"SetGamePanelUserName(0, Asha B)", "SetPlayerInfo(0, user-asha, false)", "SetMissTurnUserId(0, user-asha)",
        "SetSenderId(user-asha)", "SetGamePanelUserName(1, Kabir)", "SetPlayerInfo(1, bot, false)", "SetMissTurnUserId(1, bot)"}},
      {message("NO_PLAYER", {{"tableId", "t-2"}}),
       {"SetGamePanelTableId(t-2)", "SetMatchMakingCloseButton(true)", "SetMatchMakingTimerObject(false)",
        "SetMatchMakingRetryButton(true)", "SetMatchMakingMessage(Time is running Out...)"}},
      {message("RE_JOIN", {{"tablegamePlay", {{"_id", "t-3"}}}}),
       {"SetGamePanel(true)", "SetPreloaderPanel(true)", "SetMatchMakingPanel(false)", "ResetGame()", "Rejoin(t-3)"}},
      {message("LEAVE_TABLE", {{"userId", "bot"}, {"userName", "Kabir"}}), {"SetExitButtonInteractable(false)"}},
      {message("SHOW_POPUP", {{"title", "Hello"}, {"buttonCounts", 1}}), {"ShowServer_CommonPopup(Hello)"}},
  };
  for (const Case& c : cases) {
    // The whole message text is the trace, so a failure names the message that caused it.
    SCOPED_TRACE(c.text);
    w.receive(c.text);
    EXPECT_EQ(calls(), c.calls);
  }
  // Seat 2 comes from the own entry of UPDATE_PROFILE, and the four messages after it leave it
  // alone.
  EXPECT_EQ(w.gm().selfSeatIndex, 2);
  // LEAVE_TABLE was among the cases, but for the bot: an opponent leaving only touches the exit
  // button and does not end the run.
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
}

TEST_F(Receiver, ActionAndTheQuietNamesChangeNothingVisible) {
  // The bot's turn gives rejoinCurrentTurn a known value that ACTION must leave unchanged; the
  // calls it records are thrown away.
  w.receive(turnInfo("bot", "BLACK"));
  calls();
  w.receive(message("ACTION", {{"userId", kUserId}, {"colorType", "WHITE"}}));
  // ACTION replaces the user id in the receiver's kept turn message, while the manager still names
  // the bot as the player on turn.
  EXPECT_EQ(w.receiver().turnInfoResponse.data.userId, kUserId);
  EXPECT_EQ(w.gm().rejoinCurrentTurn, "bot");
  w.log.clear();
  for (const char* quiet : {"PLAYER_INFO", "WINRES", "GAME_SETTING_MENU_HELP", "RETRY"}) w.receive(message(quiet, json::object()));
  // Nothing has emptied the record since before ACTION, so this covers ACTION as well as the four
  // quiet names. The error count covers only those four, because the log was cleared after ACTION.
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(w.log.count(tolvi::core::LogLevel::Error), 0u);
}

// The counterpart of the bot's LEAVE_TABLE above: the same message with the own user id finishes
// the activity.
TEST_F(Receiver, TheOwnLeaveEndsTheRun) {
  w.receive(message("LEAVE_TABLE", {{"userId", kUserId}}));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
}

}  // namespace
}  // namespace Quick_Classic::testing
