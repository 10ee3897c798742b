/*
 * Lets tests see what the network code does to the table without building a scene. Operations that
 * change the table are turned into text, appended to one shared list and then announced to an
 * optional callback, while questions are answered from public fields and leave no trace in the
 * list. RejoinSeat does both. A test sets the fields first, feeds a message or moves time, and
 * then compares the recorded texts, so the wording and argument order here are part of what the
 * tests expect.
 */
#pragma once
// A table that records every operation the network side asks of it, in order, as
// "Name(arguments)", and answers its questions from plain fields a test sets.

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chowka_table.h"
#include "tolvi/core/format.h"

namespace Quelvar::Chowka_Bara::testing {

// Recorded operations never change the answer fields. After SetTableID(t) is recorded, tableID()
// still returns "table-1" until the test itself assigns tableId.
class RecordingTable final : public Table {
 public:
  std::vector<std::string> calls;
  // Runs inside the recorded operation, before it returns to the network code, so a test can react
  // at that exact point. Left empty, it is skipped.
  std::function<void(const std::string&)> onCall;

  // The request tests expect these very values in the written messages, so changing a default here
  // breaks their texts.
  std::string userId = "user-7", tableId = "table-1", socketId = "socket-1";
  int seat = 1, players = 4, cowries = 4;
  bool keepInBackground = false, reconnecting = false, returnBlocked = false;
  // Seats that have a profile. The set decides the answers of HasProfile, RejoinSeat and
  // CowrieCount together; taking a seat out makes all three treat it as absent.
  std::set<int> profiles{1, 2, 3, 4};
  // Pairs of seat and token number. Both sets start empty and are independent, so a token listed
  // as finished exists for HasToken only if it is in tokens too.
  std::set<std::pair<int, int>> tokens, finished;
  std::vector<int> positions;

  // The calls named `name`, in order.
  std::vector<std::string> named(const std::string& name) const {
    // Searching backwards from position 0 can match only at the start of the text. The added
    // parenthesis makes the name match whole: asking for "SetTable" finds neither SetTableID nor
    // SetTableText.
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      if (c.rfind(name + "(", 0) == 0) out.push_back(c);
    }
    return out;
  }
  // Forgets the record only; the answer fields and the callback stay as set.
  void clear() { calls.clear(); }

  std::string userID() override { return userId; }
  std::string tableID() override { return tableId; }
  std::string mySocketId() override { return socketId; }
  int mySeatIndex() override { return seat; }
  int playerCount() override { return players; }
  bool KeepsConnectionInBackground() override { return keepInBackground; }
  void ShowTutorialPanel() override { add("ShowTutorialPanel()"); }
  void SetReconnectingPanel(bool shown) override { add("SetReconnectingPanel(" + flag(shown) + ")"); }
  // Answers from the field alone, so a recorded SetReconnectingPanel(true) does not make this
  // true.
  bool ReconnectingPanelShown() override { return reconnecting; }
  void NoInternetPanelMakeOnOff(bool shown) override { add("NoInternetPanelMakeOnOff(" + flag(shown) + ")"); }
  void SetNetworkIconSprite(int missCount) override { add("SetNetworkIconSprite(" + std::to_string(missCount) + ")"); }
  // The enumerator is written as its number, so reordering the enumeration changes the recorded
  // text.
  void ErrorMsgAlertPopupOpen(AlertMessageType type) override { add("ErrorMsgAlertPopupOpen(" + std::to_string(static_cast<int>(type)) + ")"); }
  void AlertPopupOnOFF(const std::string& title, const std::string& message) override { add("AlertPopupOnOFF(" + title + ", " + message + ")"); }
  void SetTurnMissed(bool missed) override { add("SetTurnMissed(" + flag(missed) + ")"); }
  void BtnEventsSubscribe() override { add("BtnEventsSubscribe()"); }
  void SetSettingButtonInteractable(bool interactable) override { add("SetSettingButtonInteractable(" + flag(interactable) + ")"); }
  void ShowMatchMakingPanel() override { add("ShowMatchMakingPanel()"); }
  void HideMatchMakingPanel() override { add("HideMatchMakingPanel()"); }
  void ShowGamePanel() override { add("ShowGamePanel()"); }
  void HideGamePanel() override { add("HideGamePanel()"); }
  void HideSplashScreen() override { add("HideSplashScreen()"); }
  void ShowResultPanels() override { add("ShowResultPanels()"); }
  bool ReturnReconnectBlocked() override { return returnBlocked; }
  void SetMusicMuted(bool muted) override { add("SetMusicMuted(" + flag(muted) + ")"); }
  void PlayTurnPassSound() override { add("PlayTurnPassSound()"); }
  void ResetAllGame(bool isWin) override { add("ResetAllGame(" + flag(isWin) + ")"); }
  // Only the number of rows is kept, for example "WinningDataSet(2 rows)"; their contents have to
  // be checked elsewhere.
  void WinningDataSet(const WinnerResponseData& winner) override { add("WinningDataSet(" + std::to_string(winner.WinningArray.size()) + " rows" + ")"); }
  // Empty texts are written as nothing between the separators: four players and only the id known
  // gives "SignupDataSetup(4, , user-7, , )".
  void SignupDataSetup(int playerCount, const std::string& name, const std::string& id, const std::string& profile, const std::string& socketId) override { add("SignupDataSetup(" + std::to_string(playerCount) + ", " + name + ", " + id + ", " + profile + ", " + socketId + ")"); }
  // Players shrink to their seat indexes and the sign-up answer to its user id. With no players
  // and no id yet, table "t" for four reads "CreateTableDataSetup([], , t, 4)".
  void CreateTableDataSetup(const std::vector<PlayersArrays>& players, const SignupResponse& signup, const std::string& tableId, int playerCount) override { add("CreateTableDataSetup(" + seats(players) + ", " + signup.Data.userId.str() + ", " + tableId + ", " + std::to_string(playerCount) + ")"); }
  void Playerdatasetup(int playerCount) override { add("Playerdatasetup(" + std::to_string(playerCount) + ")"); }
  void JoinTabeleDatasetup(const std::vector<PlayersArrays>& players, const SignupResponse& signup, const std::string& tableId) override { add("JoinTabeleDatasetup(" + seats(players) + ", " + signup.Data.userId.str() + ", " + tableId + ")"); }
  // Pawns are recorded by count, not by position.
  void NewUserDataSetup(int seat, const std::string& name, const std::string& id, const std::vector<PawnsArray>& pawns, const std::string& profile) override { add("NewUserDataSetup(" + std::to_string(seat) + ", " + name + ", " + id + ", " + std::to_string(pawns.size()) + " pawns" + ", " + profile + ")"); }
  void SetWinAmountText(const std::string& text) override { add("SetWinAmountText(" + text + ")"); }
  void SetTableID(const std::string& tableId) override { add("SetTableID(" + tableId + ")"); }
  void SetTableText(const std::string& text) override { add("SetTableText(" + text + ")"); }
  void SetPlayingStatePlaying() override { add("SetPlayingStatePlaying()"); }
  void SetLivingTime(int seconds) override { add("SetLivingTime(" + std::to_string(seconds) + ")"); }
  void AnimationStart() override { add("AnimationStart()"); }
  void ResetMatchMaking() override { add("ResetMatchMaking()"); }
  void NewUserJoined(const std::string& name, const std::string& profile, int seat) override { add("NewUserJoined(" + name + ", " + profile + ", " + std::to_string(seat) + ")"); }
  void OnClickQuite(int seat) override { add("OnClickQuite(" + std::to_string(seat) + ")"); }
  void GameStartTimer(const GameTimerResponse& record) override { add("GameStartTimer(" + std::to_string(record.Data.timer) + ")"); }
  void TimeForLiving() override { add("TimeForLiving()"); }
  void SetTimingOver(bool over) override { add("SetTimingOver(" + flag(over) + ")"); }
  void SetDiceThrow(bool running) override { add("SetDiceThrow(" + flag(running) + ")"); }
  void TimerDisable(int seat, bool isExtraTurn) override { add("TimerDisable(" + std::to_string(seat) + ", " + flag(isExtraTurn) + ")"); }
  // Arguments are written in parameter order, with the colour as a word and the throws in
  // brackets, so a text starts like "TurnStarted(red, 30, 30, [0], 2, ".
  void TurnStarted(tolvi::core::Color colour, int totalTime, int remainingTime, const std::vector<int>& throws, int currentTurn, bool isExtraTurn, bool kill, int rolled, int oppPlayerSeatIndex) override { add("TurnStarted(" + colourName(colour) + ", " + std::to_string(totalTime) + ", " + std::to_string(remainingTime) + ", " + list(throws) + ", " + std::to_string(currentTurn) + ", " + flag(isExtraTurn) + ", " + flag(kill) + ", " + std::to_string(rolled) + ", " + std::to_string(oppPlayerSeatIndex) + ")"); }
  void AlertMessageShow(const std::string& message, bool isThrow, int seat) override { add("AlertMessageShow(" + message + ", " + flag(isThrow) + ", " + std::to_string(seat) + ")"); }
  void DigitDestroyOfAllPlayer() override { add("DigitDestroyOfAllPlayer()"); }
  void AllTokensAnimationClose() override { add("AllTokensAnimationClose()"); }
  void SetToken() override { add("SetToken()"); }
  bool HasProfile(int seat) override { return profiles.count(seat) > 0; }
  bool HasToken(int seat, int tokenNumber) override { return tokens.count({seat, tokenNumber}) > 0; }
  bool TokenFinished(int seat, int tokenNumber) override { return finished.count({seat, tokenNumber}) > 0; }
  // The seat is ignored: every seat gets the same positions.
  std::vector<int> TokenPositions(int) override { return positions; }
  void TurnLifeSet(int seat, int turnsMissed) override { add("TurnLifeSet(" + std::to_string(seat) + ", " + std::to_string(turnsMissed) + ")"); }
  void StopProfileRoutines(int seat) override { add("StopProfileRoutines(" + std::to_string(seat) + ")"); }
  void ResetTurn(int seat, bool isExtraTurn) override { add("ResetTurn(" + std::to_string(seat) + ", " + flag(isExtraTurn) + ")"); }
  void ClearEveryProfileThrow() override { add("ClearEveryProfileThrow()"); }
  void RestCowries(int seat) override { add("RestCowries(" + std::to_string(seat) + ")"); }
  void AllDicesEnableDisable(int seat, bool isEnable, bool isExtraTurn) override { add("AllDicesEnableDisable(" + std::to_string(seat) + ", " + flag(isEnable) + ", " + flag(isExtraTurn) + ")"); }
  // The two closing flags are eight first, then four; swapping them would still compile but would
  // alter the expected texts.
  void StartCowrieThrow(int seat, int diceCount, const std::vector<int>& throws, int currentTurn, int rolled, bool eight, bool four) override { add("StartCowrieThrow(" + std::to_string(seat) + ", " + std::to_string(diceCount) + ", " + list(throws) + ", " + std::to_string(currentTurn) + ", " + std::to_string(rolled) + ", " + flag(eight) + ", " + flag(four) + ")"); }
  void PlayerLeave(int seat, const std::string& userId) override { add("PlayerLeave(" + std::to_string(seat) + ", " + userId + ")"); }
  // The request is recorded before the seat is looked up, so a seat answered with false appears in
  // the list as well.
  bool RejoinSeat(const PlayersArrays& seat, int seatCount) override {
    add("RejoinSeat(seat " + std::to_string(seat.seatIndex) + ", " + std::to_string(seatCount) + ")");
    return profiles.count(seat.seatIndex) > 0;
  }
  void CloseEveryCowrie() override { add("CloseEveryCowrie()"); }
  // -1 marks a seat without a profile, which differs from a seat with 0 cowries. Seats with a
  // profile share the one count.
  int CowrieCount(int seat) override { return profiles.count(seat) > 0 ? cowries : -1; }
  void SetCowriePicturesOn(int seat) override { add("SetCowriePicturesOn(" + std::to_string(seat) + ")"); }
  void Trues(int seat) override { add("Trues(" + std::to_string(seat) + ")"); }
  void SetCowrieFace(int seat, int cowrie, bool open) override { add("SetCowrieFace(" + std::to_string(seat) + ", " + std::to_string(cowrie) + ", " + flag(open) + ")"); }
  // Keeps just the seat and the pawn; the other members of the move do not show in the text.
  void StartMove(const MoveResponseData& move) override { add("StartMove(seat " + std::to_string(move.seatIndex) + " pawn " + std::to_string(move.pawn) + ")"); }

 private:
  // Written as words because std::to_string would give 1 or 0.
  static std::string flag(bool b) { return b ? "true" : "false"; }
  // Items are joined by a comma without a space, unlike arguments: 3 and 4 give "[3,4]", and an
  // empty list gives "[]".
  static std::string list(const std::vector<int>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s + "]";
  }
  // Looks at red and green only, by exact comparison. Full red with no green is "red" whatever the
  // blue, and yellow, with both at 1, is "other".
  static std::string colourName(tolvi::core::Color c) { return c.r == 1 && c.g == 0 ? "red" : c.g == 1 && c.r == 0 ? "green" : "other"; }
  // Seat indexes keep the order of the vector, so a test sees the order in which the players were
  // passed.
  static std::string seats(const std::vector<PlayersArrays>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i].seatIndex);
    return s + "]";
  }
  // Every recorded operation ends here, which keeps the list in the order of the calls.
  void add(std::string call) {
    calls.push_back(call);
    // The call is already in the list when the callback runs. The callback gets a reference into
    // that list, so it must copy the text before it clears the list or triggers another recorded
    // operation.
    if (onCall) onCall(calls.back());
  }
};

}  // namespace Quelvar::Chowka_Bara::testing
