// The event receiver and the answer handlers, fed straight with message texts and over the wire:
// the table calls and game-manager state of every handler, the join, the rejoin in each table
// state, the leave, the labels, the emoji preference, kept answers and hostile texts.
#include <gtest/gtest.h>

#include "server_scene.h"

namespace Solitaire::testing {
namespace {

using Calls = std::vector<std::string>;

// A scene whose network side is built but never connects, signed up as Asha at table
// "65a000000000000012345678" with the opponent "bot-meera".
struct Dispatch : ::testing::Test {
  // Order matters here: the sign-up answer stores its own tableId, which is empty in this message,
  // so the table id is written by hand after it, and the call list is cleared last so that a test
  // sees only the calls of its own messages. No join runs, which is why the opponent's id is set
  // directly too.
  void SetUp() override {
    w.load(false);
    // This makes kUserId the player's own id. The emoji, leave and join tests depend on it to tell
    // the own player from the opponent.
    w.receive("SIGNUP", {{"_id", kUserId}, {"username", "Asha"}, {"profilePic", ""}, {"tableId", ""}, {"balance", 500}});
    w.gm().tableId = "65a000000000000012345678";
    w.gm().opponentUserId = "bot-meera";
    w.table.calls.clear();
  }
  // gtest builds a new fixture object for each test, so game-manager state, log and stored values
  // start afresh per test but carry over between the messages within one test.
  SolitaireWorld w;
};

// Table-driven: each row is one message, and its recorded calls are compared as a whole list, so
// an extra, missing or reordered call fails the row. The rows run in order on one scene, so state
// written by an earlier row is still there for the later ones.
TEST_F(Dispatch, EachHandlerMakesItsCallsInOrder) {
  // The name is the event, the data its payload, and calls the exact list expected. An empty list
  // means that the handler must leave the table alone, as for THEME or an auto-play offer of
  // false.
  struct Case {
    const char* name;
    json data;
    Calls calls;
  };
  // The two EMOJI rows show how the area is picked: the sender's id is compared with the own id,
  // so "bot-meera" lights area 1 and turns area 0 off, while kUserId does the reverse.
  // COLLECT_BOOT_VALUE prints the wallet, 490.5, and accepts a text in "bv" without dropping the
  // message.
  const Case cases[] = {
      {"PROVIDED_CARDS", {{"stock", json::array({{{"cardName", "Club-2"}, {"isFaceup", false}}})}, {"tab", json::array({json::array()})}},
       {"SetupGameCard(tab 1 stock 1)"}},
      {"GAME_START_COUNT_DOWN", {{"time", 3}},
       {"SetExitPopup(false)", "SetSettingsButtonInteractable(false)", "SetServerPopup(false)",
        "MoveWaitingBanner(-1100, 0, 0)", "SetCountDownAnimation(3)", "SetReconnectionScreen(false)", "SettingPanelOff()"}},
      {"GAME_PLAYING_START_TIMER", {{"timer", 120}}, {"SetSettingsButtonInteractable(true)", "SetGamePlayTimer(120)"}},
      {"PLAYING_CARD_VALIDATION",
       {{"validCard", true}, {"from", "Column_2"}, {"to", "Spade"}, {"selectedCard", "Spade-1"}, {"Score", 25},
        {"fromArray", json::array()}, {"toArray", json::array({{{"cardName", "Spade-1"}, {"isFaceup", true}}})}},
       {"SetFakePanel(true)", "SetOwnScoreText(25)", "CardValidationResponseMoveCard(Spade-1 Column_2>Spade true)",
        "SetReconnectionScreen(false)"}},
      {"COLLECT_BOOT_VALUE", {{"updatedUserWallet", 490.5}, {"bv", "ten"}}, {"SetBootValueText(\xE2\x82\xB9 490.5)"}},
      {"FREE_SHUFFLE_MSG", {{"message", "2 free shuffles"}}, {"SetShuffleText(2 free shuffles)"}},
      {"SCORE_EVENT", {{"playerScoreData", json::array({{{"userId", kUserId}, {"Score", 5}}})}}, {"SetUserScore(1)"}},
      {"SHOW_TOAST_POPUP_CLIENT_SOCKET_EVENT", {{"message", "Opponent finished"}}, {"ShowWarningText(Opponent finished)"}},
      {"GAME_TIME_FINISHED", {{"message", "Time Up"}}, {"GameTimerFinish(Time Up)"}},
      {"SCORE_BOARD_DISPLAY", {{"scoreDetails", json::array({json::object(), json::object()})}},
       {"SetTimeUpScreen(false)", "SetWinnersDataA(2)"}},
      {"WAITING_PLAYER_TIMER", {{"timer", 30}},
       {"TimerOfWaitingForAnotherPlayer(30)", "SetServerPopup(false)", "FixingCardSizing()", "StartProfileRoulette()"}},
      {"SHOW_POPUP_SOCKET_EVENT",
       {{"title", "Waiting"}, {"message", "No opponent yet"}, {"button_text", json::array({{{"exit", "Play solo"}}})},
        {"button_methods", json::array({"Single_User"})}},
       {"SetExitPopup(false)", "SetServerPopupTexts(Waiting, No opponent yet, Play solo)", "SetServerPopup(true)",
        "SettingPanelOff()", "SetReconnectionScreen(false)"}},
      {"SHOW_AUTO_PLAY_BUTTON", {{"autoPlayButton", false}}, {}},
      {"AUTO_PLAY", json::array(), {"AllCardSetToFoundation(0)"}},
      {"ALL_CARD_SET_IN_FOUNDATION", {{"message", "done"}}, {"SetAutoPlayButton(false)", "SetStockButton(false)"}},
      {"TIME_BONUS_POPUP_START_TIMER", {{"timer", 5}}, {"TimeBonusTimerSeconds(5)"}},
      {"TIME_BONUS_POPUP_SOCKET_EVENT", {{"baseScore", 120}, {"timeBonusScore", 30}, {"finalScore", 150}, {"bonusTime", 9}},
       {"SetTimeBonusTexts(120, 30, 150)", "SetTimeBonusPopup(true)"}},
      {"UNDO_CARD", {{"selectedCard", {{"cardName", "Heart-7"}, {"isFaceup", true}}}, {"from", "Column_1"}},
       {"StopUndoWait()", "SetReconnectionScreen(false)", "SetFakePanel(false)", "UndoCards(Heart-7)"}},
      {"EMOJI", {{"userId", "bot-meera"}, {"emoji", 4}},
       {"SetEmojiPicker(false)", "SetEmojiArea(0, false)", "SetEmojiArea(1, true)", "PlayEmojiAnimation(bot-meera, 4)"}},
      {"EMOJI", {{"userId", kUserId}, {"emoji", 1}},
       {"SetEmojiPicker(false)", "SetEmojiArea(0, true)", "SetEmojiArea(1, false)", "PlayEmojiAnimation(user-asha, 1)"}},
      {"THEME", {{"userId", kUserId}, {"theme", 2}}, {}},
      {"HEART_BEATS", json::object(), {"SetNetworkIcon(Bad)"}},  // no ping was sent: a delay past every band
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing both the calls and the log per row ties each check below to this row's message.
    w.table.calls.clear();
    w.log.clear();
    w.receive(c.name, c.data);
    EXPECT_EQ(w.table.calls, c.calls);
    // A dropped message also makes no calls, so a row that expects an empty list would pass
    // without this check. The log tells a handled message from a dropped one.
    EXPECT_FALSE(w.log.contains("dropped")) << c.name;
  }
  // What they wrote and kept.
  EXPECT_EQ(w.receiver().themeResponse.data.theme, 2);
  // The 3 was kept from the GAME_START_COUNT_DOWN row near the top, so the messages handled since
  // then have left that kept answer alone.
  EXPECT_EQ(w.receiver().screenTimerResponse.data.time, 3);
  EXPECT_TRUE(w.gm().allcardSet);
  // The flag is read through the class and not through the scene's monitor, so it is one value
  // shared by the whole process rather than a part of this scene.
  EXPECT_TRUE(Solitaire_InternetHandler::isPongReceived);
}

// The messages build on each other in one scene. Before a check, the field holds the opposite of
// the expected value, either set by hand (isDragged, undoMove) or left by the message before, so
// that a pass proves the handler wrote it.
TEST_F(Dispatch, HandlersWriteTheGameManagersState) {
  SolitarireGameManager& gm = w.gm();
  w.receive("GAME_START_COUNT_DOWN", {{"time", 3}});
  EXPECT_EQ(gm.tableState, TableState::RoundStart);
  // The toast does more than show a text: it moves the table from RoundStart, set by the countdown
  // just above, to GameFinish.
  w.receive("SHOW_TOAST_POPUP_CLIENT_SOCKET_EVENT", {{"message", "m"}});
  EXPECT_EQ(gm.tableState, TableState::GameFinish);
  gm.isDragged = true;
  // An empty score list is enough to end a drag; the write does not depend on a player being in
  // the message.
  w.receive("SCORE_EVENT", {{"playerScoreData", json::array()}});
  EXPECT_FALSE(gm.isDragged);
  // The three popups alternate the flag: true after the room popup, false after the ordinary one,
  // true again after the alert. In any other order two equal values could follow each other and
  // one write would go unseen.
  w.receive("POPUP_ROOM_EVENT", {{"title", "t"}, {"message", "m"}});
  EXPECT_TRUE(gm.isExitOnPopup);
  // The message carries neither button_text nor button_methods, and the handler still has to
  // accept it.
  w.receive("SHOW_POPUP_SOCKET_EVENT", {{"title", "t"}, {"message", "m"}});
  EXPECT_FALSE(gm.isExitOnPopup);
  w.receive("ALERT_POPUP", {{"title", "t"}, {"message", "m"}, {"button_text", json::array()}});
  EXPECT_TRUE(gm.isExitOnPopup);
  // An empty button list gives an empty button label, hence nothing after the last comma.
  EXPECT_TRUE(w.table.has("SetServerPopupTexts(t, m, )"));
  gm.undoMove = true;
  // With an empty record the handler still sets allcardSet and cancels the undo, so neither write
  // needs a field of the message.
  w.receive("ALL_CARD_SET_IN_FOUNDATION", json::object());
  EXPECT_TRUE(gm.allcardSet);
  EXPECT_FALSE(gm.undoMove);

  // The auto-play offer, and 0.45 s of game time later the columns stop catching touches.
  gm.undoMove = true;
  // The calls made so far are thrown away because the next check compares the complete list, and
  // undoMove was raised again just above since the message before had lowered it.
  w.table.calls.clear();
  w.receive("SHOW_AUTO_PLAY_BUTTON", {{"autoPlayButton", true}});
  EXPECT_EQ(w.table.calls, (Calls{"SetFinishButtonInteractable(false)", "SetAutoPlayButton(true)",
                                  "SetUndoButtonInteractable(false)", "SetStockButtonInteractable(false)",
                                  "RayCastOffMain()", "SetShuffleText()"}));
  EXPECT_TRUE(gm.autoPlayBtn);
  EXPECT_FALSE(gm.undoMove);
  // The delay is pinned from both sides: at 0.44 s the columns must still catch touches, and the
  // further 0.01 s brings the total to 0.45 s, where the call must have been made.
  w.advanceGame(0.44);
  EXPECT_FALSE(w.table.has("SetColumnsCatchTouches(false)"));
  w.advanceGame(0.01);
  EXPECT_TRUE(w.table.has("SetColumnsCatchTouches(false)"));
  // autoPlayBtn was true right after the offer and is false again once the delay has run out, so
  // it marks only the time in between.
  EXPECT_FALSE(gm.autoPlayBtn);
}

// The stored preference is compared exactly and with case: only "ON" shows the button, while "on",
// "True", "OFF" and a missing value hide it.
TEST_F(Dispatch, TheSignUpAnswerShowsTheEmojiButtonOnlyForOn) {
  // nullopt stands for a key that is absent from the store, which is a different case from a
  // stored text that is not "ON".
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, false}, {"ON", true}, {"OFF", false}, {"on", false}, {"True", false}};
  for (const auto& [stored, shown] : cases) {
    SCOPED_TRACE(stored.value_or("unset"));
    if (stored) {
      w.store.setString("emoji", *stored);
    } else {
      // The key is removed, not merely left alone, so the unset row does not depend on what
      // loading or the sign-up in SetUp may have stored.
      w.store.remove("emoji");
    }
    w.table.calls.clear();
    // The sign-up in SetUp, and then each earlier row, has already been answered. Without this
    // reset the check for true further down would pass on that old value.
    w.connection().isSignupReceived = false;
    // The ids differ from those of the fixture, so the checks on myUserId and tableId show that a
    // later sign-up answer replaces both.
    w.receive("SIGNUP", {{"_id", "user-9"}, {"username", "Asha"}, {"tableId", "t-1"}, {"balance", 12.5}});
    // Only the argument of SetEmojiSwitch varies between the rows. The reconnection screen is
    // hidden twice, near the start and at the very end, and both calls belong to the expected
    // order.
    EXPECT_EQ(w.table.calls,
              (Calls{"SetSettingsButtonInteractable(true)", "SetReconnectionScreen(false)", "SetMainGamePanel(true)",
                     "SetResultScreen(false)", "SetOwnNameText(Asha)", "SetPickerUserId(user-9)",
                     "SetBootValueText(\xE2\x82\xB9 12.5)", std::string("SetEmojiSwitch(") + (shown ? "true" : "false") + ")",
                     "SetReconnectionScreen(false)"}));
    EXPECT_TRUE(w.connection().isSignupReceived);
    EXPECT_EQ(w.gm().myUserId, "user-9");
    EXPECT_EQ(w.gm().tableId, "t-1");
  }
  EXPECT_TRUE(w.log.contains("Gettexture function called"));
}

// The number of players in the join decides the path: one shows the waiting banner and slides it
// in over 0.5 s, two move it away at once and fill both profiles. Both paths begin with the same
// reset and end with the table label.
TEST_F(Dispatch, AJoinOfOneWaitsAndAJoinOfTwoFillsBothSlots) {
  w.receive("JOIN_TABLE", {{"tableId", "65a000000000000087654321"},
                           {"userJoinData", json::array({{{"userId", kUserId}, {"username", "Asha"}, {"profilePic", "a.png"},
                                                          {"seatIndex", 0}, {"score", 0}}})}});
  // With one player the own score is the fixed text "00", although the message says 0; with two
  // players the number from the message is shown.
  EXPECT_EQ(w.table.calls,
            (Calls{"ResetGame()", "ResetScreens()", "SetMainGamePanel(true)", "FixingCardSizing()", "SetOwnScoreText(00)",
                   "SetWaitingBanner(true)", "SetSettingsButtonInteractable(true)", "SetProfileSlot(0, Asha, a.png)",
                   "MoveWaitingBanner(0, 0, 0.5)", "SetTableIdText(#87654321)"}));
  EXPECT_EQ(w.gm().tableId, "65a000000000000087654321");
  w.table.calls.clear();
  // The own player now sits at seat 1 and the opponent at seat 0, the reverse of the list order.
  // This separates seats from profile slots.
  w.receive("JOIN_TABLE", {{"tableId", "65a000000000000087654321"},
                           {"userJoinData", json::array({{{"userId", kUserId}, {"username", "Asha"}, {"profilePic", "a.png"},
                                                          {"seatIndex", 1}, {"score", 15}},
                                                         {{"userId", "bot-ravi"}, {"username", "Ravi"}, {"profilePic", "r.png"},
                                                          {"seatIndex", 0}, {"score", 20}}})}});
  // Slot 0 still goes to Asha and slot 1 to Ravi: slots follow whose id it is, not the seat index.
  // Asha at seat 1 with score 15 therefore fills slot 0 and the own score.
  EXPECT_EQ(w.table.calls,
            (Calls{"ResetGame()", "ResetScreens()", "SetMainGamePanel(true)", "FixingCardSizing()",
                   "MoveWaitingBanner(-1100, 0, 0)", "SetWaitingBanner(false)", "SetFakePanel(false)",
                   "SetSettingsButtonInteractable(true)", "SetOwnScoreText(15)", "SetProfileSlot(0, Asha, a.png)",
                   "SetOpponentScoreText(20)", "SetProfileSlot(1, Ravi, r.png)", "SetTableIdText(#87654321)"}));
  EXPECT_EQ(w.gm().mySeatIndex, 1);
  EXPECT_EQ(w.gm().opponentSeatIndex, 0);
  EXPECT_EQ(w.gm().opponentUserId, "bot-ravi");
  // The join's players stay readable after the reset the join ran.
  EXPECT_EQ(w.receiver().joinTableReciver.data.userJoinData.size(), 2u);
}

// An id of eight characters or fewer is shown whole. "abc" gives "#abc" and an empty id gives just
// "#", so taking the tail must not run past the start of a short text.
TEST_F(Dispatch, TheTableLabelIsTheLastEightCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"65a000000000000012345678", "#12345678"}, {"12345678", "#12345678"}, {"abc", "#abc"}, {"", "#"}};
  for (const auto& [id, label] : cases) EXPECT_EQ(SolitaireSocketEventManager::TableIdLabel(id), label);
}

// Builds a rejoin message with the own player first at seat 0 and Meera second at seat 1, and
// wraps it in "rejoinData". Tests that change a player rely on that order.
json snapshot(const std::string& tableState, json overrides = json::object()) {
  // Here the id, name and picture sit inside "profile", whereas the join message has them directly
  // in the player's record.
  json players = json::array(
      {{{"profile", {{"userId", kUserId}, {"username", "Asha"}, {"profilePic", "a.png"}}}, {"seatIndex", 0}, {"score", 35},
        {"userStatus", "PLAYING"}},
       {{"profile", {{"userId", "bot-meera"}, {"username", "Meera"}, {"profilePic", "m.png"}}}, {"seatIndex", 1},
        {"score", 20}, {"userStatus", "PLAYING"}}});
  json data = {{"tableId", "65a0000000000000aabbccdd"}, {"remainingTimer", 47}, {"tableState", tableState},
               {"playersDetail", players}, {"stock", json::array()}, {"waste", json::array()},
               {"tab", json::array({json::array(), json::array()})}, {"message", "1 free shuffle"}, {"undoCard", true},
               {"autoPlayButton", false}, {"reconnect", true}, {"timeBonusPopUp", false}};
  // update replaces whole top-level values and does not merge nested ones, so an override of
  // playersDetail would have to bring the complete list.
  data.update(overrides);
  return {{"rejoinData", data}};
}

// The table state chooses what is rebuilt: a started round gets its cards and the play timer, a
// round still counting down gets the countdown, and the two popup states get no cards. One scene
// takes the snapshots in turn, so each must also rebuild over the remains of the one before.
TEST_F(Dispatch, TheRejoinRebuildsByTheTableState) {
  // Calls are looked up by presence and absence, not by position; only the first two and the last
  // call have a fixed place, checked in the loop.
  struct Case {
    std::string tableState;
    json overrides;
    std::vector<std::string> present, absent;
    TableState state;
  };
  // remainingTimer feeds one of two clocks. In ROUND_STARTED 47 goes to SetGamePlayTimer and must
  // not reach the countdown; in ROUND_TIMER_STARTED it goes to the countdown and must not reach
  // the play timer. After the finish it goes to neither.
  const Case cases[] = {
      {"ROUND_STARTED", json::object(),
       {"SetupRejoinGameCard(ROUND_STARTED)", "SetGamePlayTimer(47)", "SetShuffleText(1 free shuffle)", "ScaleInTable()",
        "BgAudioPlay()", "SetOwnScoreText(35)", "SetOpponentScoreText(20)", "SetProfileSlot(1, Meera, m.png)",
        "SetUndoButtonInteractable(true)", "SetTableIdText(#aabbccdd)"},
       {"SetCountDownAnimation(47)", "SetAutoPlayButton(true)"}, TableState::RoundStart},
      {"ROUND_TIMER_STARTED", json::object(), {"SetCountDownAnimation(3)", "SetSettingsButtonInteractable(false)"},
       {"SetGamePlayTimer(3)"}, TableState::RoundStart},
      {"ROUND_STARTED", {{"autoPlayButton", true}, {"undoCard", false}},
       {"RayCastOffMain()", "SetAutoPlayButton(true)", "SetFinishButtonInteractable(false)", "SetUndoButtonInteractable(false)"},
       {}, TableState::RoundStart},
      {"SAVE_USER_POPUP_OPEN", json::object(), {"SetOwnNameText(Asha)", "SetOpponentNameText(Meera)", "SetTableIdText(#aabbccdd)"},
       {"SetupRejoinGameCard(SAVE_USER_POPUP_OPEN)", "SetGamePlayTimer(47)", "ScaleInTable()"}, TableState::RoundStart},
      {"SINGLE_USER_POPUP_OPEN", json::object(), {"SetReconnectionScreen(true)"},
       {"SetupRejoinGameCard(SINGLE_USER_POPUP_OPEN)", "ScaleInTable()"}, TableState::RoundStart},
      {"ROUND_GameFinish", {{"timeBonusPopUp", true}, {"baseScore", 100}, {"timeBonusScore", 12}, {"finalScore", 112}},
       {"SetupRejoinGameCard(ROUND_GameFinish)", "SetTimeBonusTexts(100, 12, 112)", "SetTimeBonusPopup(true)"},
       {"SetGamePlayTimer(47)", "SetCountDownAnimation(47)"}, TableState::GameFinish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tableState);
    w.table.calls.clear();
    json overrides = c.overrides;
    // The countdown row swaps the default 47 for 3, which is why its list names
    // SetCountDownAnimation(3). The change is made on a copy because the rows are const.
    if (c.tableState == "ROUND_TIMER_STARTED") overrides["remainingTimer"] = 3;
    w.receive("USER_GAME_REJOINED", snapshot(c.tableState, overrides));
    // ASSERT ends the test here, because reading the first or last element of an empty vector is
    // undefined.
    ASSERT_FALSE(w.table.calls.empty());
    // The overlay must be up before the table is reset, so these two calls are checked by
    // position.
    EXPECT_EQ(w.table.calls[0], "SetReconnectionScreen(true)");
    EXPECT_EQ(w.table.calls[1], "ResetGame()");
    for (const std::string& call : c.present) EXPECT_TRUE(w.table.has(call)) << call;
    for (const std::string& call : c.absent) EXPECT_FALSE(w.table.has(call)) << call;
    EXPECT_EQ(w.table.calls.back(), "SettingPanelOff()");
    EXPECT_EQ(w.gm().tableState, c.state);
    EXPECT_EQ(w.gm().tableId, "65a0000000000000aabbccdd");
    EXPECT_EQ(w.gm().opponentUserId, "bot-meera");
    EXPECT_EQ(w.gm().opponentSeatIndex, 1);
    // The snapshot's default undoCard is true and the only row that overrides it sets false, so
    // the mere presence of the key stands for false. A row that overrode it with true would need a
    // different check here.
    EXPECT_EQ(w.gm().undoMove, !c.overrides.contains("undoCard"));
  }
  // The last row's snapshot carries autoPlayButton false, although an earlier row had it true. The
  // wire test further down ends on a true one and expects the opposite.
  EXPECT_FALSE(w.gm().isAutoPlay);
}

// A player with the status QUIT is passed over: no name, no score and no opponent id are taken
// from that entry, while the own entry is still used.
TEST_F(Dispatch, APlayerWhoQuitFillsNoLabel) {
  json quit = snapshot("ROUND_STARTED");
  quit["rejoinData"]["playersDetail"][1]["userStatus"] = "QUIT";
  // SetUp had put "bot-meera" here, the same id the snapshot carries. Only from an empty start can
  // the last check show that the rejoin did not write it.
  w.gm().opponentUserId.clear();
  w.receive("USER_GAME_REJOINED", quit);
  EXPECT_TRUE(w.table.has("SetOwnNameText(Asha)"));
  EXPECT_TRUE(w.table.named("SetOpponentNameText").empty());
  EXPECT_TRUE(w.table.named("SetOpponentScoreText").empty());
  EXPECT_TRUE(w.gm().opponentUserId.empty());
}

// Four ids are tried in turn: a stranger's, an empty one, the opponent's and the own. Only the own
// id may end the activity, so it comes last.
TEST_F(Dispatch, TheLeaveAnswerQuitsForTheOwnIdOnly) {
  // These three calls are made whoever has left; what follows them depends on the id.
  const Calls head = {"SettingPanelOff()", "SetFakePanel(true)", "SetScoreBoard(false)"};
  w.receive("LEAVE_TABLE_RESPONSE", {{"userId", "someone-else"}});
  EXPECT_EQ(w.table.calls, head);
  w.table.calls.clear();
  // An empty id must not be taken for the own player or for the opponent, so it ends the same way
  // as a stranger's.
  w.receive("LEAVE_TABLE_RESPONSE", {{"userId", ""}});
  EXPECT_EQ(w.table.calls, head);
  w.table.calls.clear();
  w.receive("LEAVE_TABLE_RESPONSE", {{"userId", "bot-meera"}});
  Calls opponent = head;
  opponent.push_back("SetOpponentNameText(Waiting...)");
  EXPECT_EQ(w.table.calls, opponent);
  // Checked before the own id is sent, so this covers the three earlier answers together.
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
  w.receive("LEAVE_TABLE_RESPONSE", {{"userId", kUserId}});
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(w.activity.result().code, -1);
}

// Three kept answers are filled first: the score board, the countdown and the join. The module
// reset must empty them, unlike the reset inside a join, after which the joined players stay
// readable.
TEST_F(Dispatch, TheModuleResetEmptiesTheKeptLists) {
  w.receive("SCORE_BOARD_DISPLAY", {{"scoreDetails", json::array({json::object()})}});
  w.receive("GAME_START_COUNT_DOWN", {{"time", 3}});
  w.receive("JOIN_TABLE", {{"tableId", "t"}, {"userJoinData", json::array({{{"userId", kUserId}}})}});
  // Shows that the list really held a player just before the reset, so finding it empty afterwards
  // means something.
  EXPECT_EQ(w.receiver().joinTableReciver.data.userJoinData.size(), 1u);
  w.network.reset->ResetAllGame();
  EXPECT_TRUE(w.receiver().joinTableReciver.data.userJoinData.empty());
  EXPECT_TRUE(w.receiver().scoreResponse.data.scoreDetails.empty());
  EXPECT_EQ(w.receiver().screenTimerResponse.data.time, 0);
  EXPECT_TRUE(w.log.contains(" Solitaire Reset || All Reser Funtion "));
}

TEST_F(Dispatch, HostileTextsAreDroppedWithALineAndChangeNothing) {
  // The texts go from outside to inside: no valid JSON, JSON that is no record, an event name that
  // is missing, unknown, in the wrong case or not a text, and finally known events whose fields
  // have the wrong type. "signup" in small letters counts as unknown.
  const std::string texts[] = {
      "{not json",
      "",
      "[1,2,3]",
      R"("SIGNUP")",
      R"({"data":{"timer":5}})",
      R"({"EVENT":"NOT_AN_EVENT","data":{}})",
      R"({"EVENT":"signup","data":{}})",
      R"({"EVENT":7,"data":{}})",
      R"({"EVENT":null,"data":{}})",
      R"({"EVENT":"GAME_PLAYING_START_TIMER","data":{"timer":"sixty"}})",
      R"({"EVENT":"GAME_PLAYING_START_TIMER","data":"text where a record belongs"})",
      R"({"EVENT":"JOIN_TABLE","data":{"userJoinData":{"userId":"x"}}})",
      R"({"EVENT":"PROVIDED_CARDS","data":{"tab":[[{"cardName":5}]]}})",
      R"({"EVENT":"AUTO_PLAY","data":{"selectedCard":"Spade-1"}})",
      R"({"EVENT":"USER_GAME_REJOINED","data":{"rejoinData":{"playersDetail":[{"score":"many"}]}}})",
      R"({"EVENT":"LEAVE_TABLE_RESPONSE","data":{"userId":["user-asha"]}})",
      R"({"EVENT":"SIGNUP","data":{"_id":{"nested":true}}})",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    w.table.calls.clear();
    w.log.clear();
    // This form of receive passes the text on as it stands, so broken JSON can reach the receiver;
    // the form with a name and data cannot express that.
    w.receive(text);
    EXPECT_TRUE(w.table.calls.empty());
    // At least one line is asked for, not exactly one, so a text may be reported in more than one
    // step.
    EXPECT_GE(w.log.count(tolvi::core::LogLevel::Error), 1u);
  }
  // The list holds a SIGNUP with a record as its id and a rejoin with a text as a score. The id
  // and table state are still those from SetUp, so a message that fails to parse must not leave a
  // part of itself behind.
  EXPECT_EQ(w.gm().myUserId, kUserId);
  EXPECT_EQ(w.gm().tableState, TableState::Wait);
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
  // The request-only names are dropped without a line.
  w.log.clear();
  for (const char* name : {"PLAYING_CARD", "AUTO_MOVE_CARD", "LEAVE_TABLE", "AUTO_PLAY_BUTTON", "SUBMIT_SCORE_POPUP",
                           "SAVE_USER_POPUP", "SINGLE_USER_POPUP"}) {
    // These are valid names with valid data, so the silence is specific to them; an unknown name
    // in the list above had to log an error.
    w.receive(name, json::object());
  }
  EXPECT_EQ(w.log.count(tolvi::core::LogLevel::Error), 0u);
  // The calls were last cleared before the final text of the loop above, so this holds for the
  // whole run of request names.
  EXPECT_TRUE(w.table.calls.empty());
}

// The wrong messages now come through a real connection. The message pushed after them serves as a
// marker: once its text reaches the table, the client has outlasted them and still handles what
// arrives.
TEST(SolitaireDispatchOverTheWire, TheHostileTableLeavesTheLinkUpAndTheTableAnswering) {
  ServerScene s({"--set", "holdOpponent=true"});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // A binary packet ends the transport by design (the client supports none): that is a drop, not a
  // message, and the drop tests cover it.
  s.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  // Waits until the server has recorded at least 20 messages sent, so the marker is not pushed
  // early.
  ASSERT_TRUE(s.world.waitFor([&] { return s.count("hostile") >= 20; }));
  s.command({{"cmd", "push"}, {"message", {{"EVENT", "FREE_SHUFFLE_MSG"}, {"data", {{"message", "still here"}}}}}});
  ASSERT_TRUE(s.waitForCall("SetShuffleText(still here)"));
  // Checking the state alone is not enough, since a client that dropped and reconnected would also
  // be Running. One connection and no disconnect rule that out.
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(s.count("disconnect"), 0u);
  EXPECT_EQ(s.world.connection().socketState, SocketState::Running);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Solitaire::testing

namespace Solitaire::testing {
namespace {

// The same rebuild as in the fixture test, but with snapshots made by the server, each asked for
// by a command.
TEST(SolitaireRejoinOverTheWire, TheServersSnapshotsRebuildByTheirState) {
  ServerScene s({"--set", "holdClock=true"});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // The round's own timer call has to arrive before the loop clears the list; coming later, it
  // would break the rows that forbid SetGamePlayTimer.
  ASSERT_TRUE(s.waitForCall("SetGamePlayTimer(120)"));
  // present and absent are beginnings of calls. "SetCountDownAnimation" without an argument
  // forbids it with whatever number, and "SetTableIdText(#" matches without knowing the server's
  // table id.
  struct Case {
    json command;
    std::string present, absent;
    TableState state;
  };
  // A command without a tableState yields a ROUND_STARTED snapshot. The finish is named
  // "GameFinish" here and "ROUND_GameFinish" in the fixture test, and both must lead to the same
  // state.
  const Case cases[] = {
      {{{"cmd", "rejoin"}}, "SetupRejoinGameCard(ROUND_STARTED)", "SetCountDownAnimation", TableState::RoundStart},
      {{{"cmd", "rejoin"}, {"tableState", "ROUND_TIMER_STARTED"}, {"remainingTimer", 2}}, "SetCountDownAnimation(2)",
       "SetGamePlayTimer", TableState::RoundStart},
      {{{"cmd", "rejoin"}, {"tableState", "SAVE_USER_POPUP_OPEN"}}, "SetTableIdText(#", "SetupRejoinGameCard",
       TableState::RoundStart},
      {{{"cmd", "rejoin"}, {"tableState", "GameFinish"}, {"timeBonusPopUp", true}, {"finalScore", 60}},
       "SetTimeBonusPopup(true)", "SetGamePlayTimer", TableState::GameFinish},
      {{{"cmd", "rejoin"}, {"opponentQuit", true}, {"autoPlayButton", true}}, "SetAutoPlayButton(true)",
       "SetOpponentNameText", TableState::RoundStart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.dump());
    s.world.table.calls.clear();
    // The log is not cleared between rows, so the count is taken before the command and only a
    // line beyond it belongs to this row.
    const std::size_t before = s.world.log.count("USER_GAME_REJOINED || reconnectionScreen || TRUE");
    s.command(c.command);
    // Two conditions are needed: the new log line shows that another rejoin has arrived, and
    // SettingPanelOff, the last call of a rebuild, shows that the list is complete enough to
    // examine.
    ASSERT_TRUE(s.world.waitFor([&] {
      return s.world.log.count("USER_GAME_REJOINED || reconnectionScreen || TRUE") > before &&
             s.world.table.has("SettingPanelOff()");
    }));
    // The start values differ because one match is enough to make present true, while one match is
    // enough to make absent false. rfind with position 0 looks only at the start of the call.
    bool present = false, absent = true;
    for (const std::string& call : s.world.table.calls) {
      present = present || call.rfind(c.present, 0) == 0;
      absent = absent && call.rfind(c.absent, 0) != 0;
    }
    EXPECT_TRUE(present) << c.present;
    EXPECT_TRUE(absent) << c.absent;
    EXPECT_EQ(s.world.gm().tableState, c.state);
  }
  // The last row sent autoPlayButton true, so the flag must be up when the loop ends.
  EXPECT_TRUE(s.world.gm().isAutoPlay);
}

}  // namespace
}  // namespace Solitaire::testing

namespace Solitaire::testing {
namespace {

// Two levels of checking are told apart. A message with the right types goes on to the table even
// if it names a card that does not exist, such as "Ghost-3"; a message with a wrong type stops at
// the receiver.
TEST(SolitaireDispatchOverTheWire, BoardMessagesThatNameNothingReachTheTableAndWrongTypesAreDropped) {
  ServerScene s({"--set", "holdOpponent=true"});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // The wait below counts error lines, so lines from loading and sign-up must not be in the log.
  s.world.log.clear();
  s.command({{"cmd", "hostileBoard"}});
  ASSERT_TRUE(s.waitForCall("SetWinnersDataA(4)"));
  // Four is the number of dropped messages looked up at the end of the test. The wait is for at
  // least that many, as further error lines do no harm.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.count(tolvi::core::LogLevel::Error) >= 4; }));
  // The board's own checks take these (they log and skip what names nothing).
  for (const char* call : {"CardValidationResponseMoveCard(Ghost-3 1>Spade true)", "SetupGameCard(tab 8 stock 0)",
                           "SetCountDownAnimation(99)", "UndoCards(Ghost-3)", "AllCardSetToFoundation(1)"}) {
    EXPECT_TRUE(s.world.table.has(call)) << call;
  }
  // The log line starts with the event name, so each drop can be tied to its own message instead
  // of being inferred from the count.
  for (const char* dropped : {"PROVIDED_CARDS || the message is dropped", "SCORE_EVENT || the message is dropped",
                              "GAME_PLAYING_START_TIMER || the message is dropped",
                              "USER_GAME_REJOINED || the message is dropped"}) {
    EXPECT_TRUE(s.world.log.contains(dropped)) << dropped;
  }
  // Still the first connection: neither kind of message made the client reconnect.
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(s.world.connection().socketState, SocketState::Running);
}

}  // namespace
}  // namespace Solitaire::testing
