/*
 * Stands in for the table and turns what the game logic does to it into text that a test can
 * compare. Operations that return nothing go through add(), which appends a line to calls and then
 * runs onCall; questions are answered without leaving a line. The answers come from public fields
 * that a test sets beforehand, and apart from setFTUEFinished() no operation changes them. After
 * the step under test, count(), has() and named() search the lines, or the test compares calls
 * directly for the order.
 */
#pragma once
// A table that records every operation the network side asks of it, in order, as
// "Name(arguments)" lines, and answers the questions from fields a test sets.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "callbreak_table.h"
#include "tolvi/core/format.h"

namespace MarloGamesCallBreak::testing {

// No operation has an effect of its own, so game logic that relies on the table's reaction needs
// the test to supply it, through the fields or from onCall.
class RecordingTable final : public CallBreak_Table {
 public:
  // Grows for the table's whole life. A test that cares about one step clears it just before that
  // step.
  std::vector<std::string> calls;
  // Runs at every recorded operation (a test reads the game state there).
  std::function<void(const std::string& call)> onCall;

  // The one answer that an operation also changes, through setFTUEFinished().
  bool ftueFinished = true;
  // Stays as set, whatever NewMyCardList() or RemoveExtraMyCards() record.
  int rowCount = 13;
  // Empty means that the hand has no first card.
  std::optional<std::string> firstCard;
  // Not filled by SetMyCard(): a test that wants a suit in the hand must put it here itself.
  std::set<std::string> handSuits;
  int activePlayers = 0;
  // With -1 no seat from 0 up counts as the own panel.
  int ownPanelSeat = -1;
  // ClearCardDealAnimOnGoing() only leaves a line, so a test that needs the deal to end must set
  // this to false itself.
  bool dealRunning = false;
  int scoreRows = 0;

  // Compares the whole line, arguments included: "setseatindex(0)" does not count
  // "setseatindex(1)". Each comparison adds 0 or 1.
  std::size_t count(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  // Needs the full line too. The bare name "StopTurnTimer" finds nothing, because the line is
  // "StopTurnTimer()".
  bool has(const std::string& call) const { return count(call) > 0; }
  // The calls whose text starts with `prefix`.
  std::vector<std::string> named(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      // Searching backwards from position 0 can only match at the start. Give the prefix its
      // opening parenthesis: "SetMyCard(" finds just that operation, while "SetMyCard" would also
      // take in "SetMyCardsLayout(true)".
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }

  bool isFTUEFinished() override { return ftueFinished; }
  void setFTUEFinished(bool finished) override {
    // Recorded before the field changes, so an onCall that asks isFTUEFinished() here still gets
    // the old answer.
    add("setFTUEFinished(" + std::string(finished ? "true" : "false") + ")");
    ftueFinished = finished;
  }
  void StartFUTE() override { add("StartFUTE()"); }
  void SetReconnectionPanel(bool shown) override { add("SetReconnectionPanel(" + std::string(shown ? "true" : "false") + ")"); }
  void CloseAllUserTurnTimer() override { add("CloseAllUserTurnTimer()"); }
  void SetPlayingHeader(int currentRound) override { add("SetPlayingHeader(" + std::to_string(currentRound) + ")"); }
  void SetWalletAmountText(const std::string& text) override { add("SetWalletAmountText(" + text + ")"); }
  void SetTableButtonsInteractable(bool interactable) override { add("SetTableButtonsInteractable(" + std::string(interactable ? "true" : "false") + ")"); }
  void StopTurnTimer() override { add("StopTurnTimer()"); }
  void Activate_Gold_Border() override { add("Activate_Gold_Border()"); }
  void HideAllPlayerBidToolTip() override { add("HideAllPlayerBidToolTip()"); }
  void GamePlayReset(bool canHideDealerIcon) override { add("GamePlayReset(" + std::string(canHideDealerIcon ? "true" : "false") + ")"); }
  void ResetAllCardPosition() override { add("ResetAllCardPosition()"); }
  void CloseScoreBoardForWinner() override { add("CloseScoreBoardForWinner()"); }
  void SetSpeacialCase(bool special) override { add("SetSpeacialCase(" + std::string(special ? "true" : "false") + ")"); }
  void SetTieBreakerRound(bool tieBreaker) override { add("SetTieBreakerRound(" + std::string(tieBreaker ? "true" : "false") + ")"); }
  void HighlightCurrentSuitGroup(const std::string& suit, int cardPower) override { add("HighlightCurrentSuitGroup(" + suit + ", " + std::to_string(cardPower) + ")"); }
  void CloseSideMenu() override { add("CloseSideMenu()"); }
  void CloseInfo() override { add("CloseInfo()"); }
  void CloseHelpInfo() override { add("CloseHelpInfo()"); }
  void Show_TableInfoData() override { add("Show_TableInfoData()"); }
  void ShowHelpInfoData() override { add("ShowHelpInfoData()"); }
  void SetPlayerDataAfterAppKillRejoin() override { add("SetPlayerDataAfterAppKillRejoin()"); }
  void ReJoinGameReset() override { add("ReJoinGameReset()"); }
  void Vibrate() override { add("Vibrate()"); }
  void HideMyCardsAndDiscardedCards() override { add("HideMyCardsAndDiscardedCards()"); }
  int MyCardsRowCount() override { return rowCount; }
  std::optional<std::string> FirstMyCardCode() override { return firstCard; }
  // Looks in handSuits and not at the recorded cards, and the suit must be spelled exactly as the
  // test put it there.
  bool HasMyCardOfSuit(const std::string& suit) override { return handSuits.count(suit) > 0; }
  void NewMyCardList() override { add("NewMyCardList()"); }
  // Index, code, value and type in that order, for example "SetMyCard(0, S-1, 1, S)".
  void SetMyCard(int index, const std::string& code, int cardValue, const std::string& type) override { add("SetMyCard(" + std::to_string(index) + ", " + code + ", " + std::to_string(cardValue) + ", " + type + ")"); }
  void RemoveExtraMyCards(int keep) override { add("RemoveExtraMyCards(" + std::to_string(keep) + ")"); }
  void SetAllMyCardThrowd(bool throwd) override { add("SetAllMyCardThrowd(" + std::string(throwd ? "true" : "false") + ")"); }
  void SetAllMyCardsNotRaised() override { add("SetAllMyCardsNotRaised()"); }
  void SetMyCardsLayout(bool on) override { add("SetMyCardsLayout(" + std::string(on ? "true" : "false") + ")"); }
  void SetItsMyBidTurn(bool myBidTurn) override { add("SetItsMyBidTurn(" + std::string(myBidTurn ? "true" : "false") + ")"); }
  void Bid_Button_Update(int count, bool disabled) override { add("Bid_Button_Update(" + std::to_string(count) + ", " + std::string(disabled ? "true" : "false") + ")"); }
  void OpenBidPopup() override { add("OpenBidPopup()"); }
  void CloseBidPopup() override { add("CloseBidPopup()"); }
  void DisableBidPopupCanvas() override { add("DisableBidPopupCanvas()"); }
  void RemovePlayerToPlayerList(int maxPlayer) override { add("RemovePlayerToPlayerList(" + std::to_string(maxPlayer) + ")"); }
  void StopTimerAndMakePlayerINWatingState(int maxPlayer) override { add("StopTimerAndMakePlayerINWatingState(" + std::to_string(maxPlayer) + ")"); }
  void setseatindex(int seat) override { add("setseatindex(" + std::to_string(seat) + ")"); }
  void SitUserOnExistingTable() override { add("SitUserOnExistingTable()"); }
  // Seat and user id are parted by a space and not by a comma: seat 2 with the id u1 gives
  // "SetAndSitPlayerOnJoinTable(seat 2 u1)". The player's other details are not in the line.
  void SetAndSitPlayerOnJoinTable(const CallBreak_Socketmanager::PlayarDetail& player) override { add("SetAndSitPlayerOnJoinTable(" + std::string("seat ") + std::to_string(player.seatIndex) + " " + player.userId.str() + ")"); }
  void ResetAllUserDetailsWhenAppBackground() override { add("ResetAllUserDetailsWhenAppBackground()"); }
  int ActivePlayerCount() override { return activePlayers; }
  void RemoveFromActivePlayerList(int seat) override { add("RemoveFromActivePlayerList(" + std::to_string(seat) + ")"); }
  void StartTurnTimer(int seat) override { add("StartTurnTimer(" + std::to_string(seat) + ")"); }
  void StopPlayerTurnTimer(int seat) override { add("StopPlayerTurnTimer(" + std::to_string(seat) + ")"); }
  void HideAllTimerBackgrounds() override { add("HideAllTimerBackgrounds()"); }
  void HideAllTimerAndOverlay() override { add("HideAllTimerAndOverlay()"); }
  void HideTimerAndOverlay(int seat) override { add("HideTimerAndOverlay(" + std::to_string(seat) + ")"); }
  void ShowBid(int seat, int bid) override { add("ShowBid(" + std::to_string(seat) + ", " + std::to_string(bid) + ")"); }
  void SetHandCollect(int seat, int handCount) override { add("SetHandCollect(" + std::to_string(seat) + ", " + std::to_string(handCount) + ")"); }
  void ShowDealerIcon(int seat) override { add("ShowDealerIcon(" + std::to_string(seat) + ")"); }
  // Made from the seat number, so a message that names a player shows which seat was asked for.
  std::string PlayerName(int seat) override { return "Player of seat " + std::to_string(seat); }
  bool IsOwnPanel(int seat) override { return seat == ownPanelSeat; }
  void PlayerLeft(int seat) override { add("PlayerLeft(" + std::to_string(seat) + ")"); }
  void MakeSeatEmpty(int seat) override { add("MakeSeatEmpty(" + std::to_string(seat) + ")"); }
  void MakeEmptyUserdata(int seat) override { add("MakeEmptyUserdata(" + std::to_string(seat) + ")"); }
  void MakeInActive(int seat, const std::string& msg) override { add("MakeInActive(" + std::to_string(seat) + ", " + msg + ")"); }
  void MakeActive(int seat) override { add("MakeActive(" + std::to_string(seat) + ")"); }
  void BootCollectAnimation() override { add("BootCollectAnimation()"); }
  void KillBootValueAnimation() override { add("KillBootValueAnimation()"); }
  void StartCardDeal(int dealerSeat) override { add("StartCardDeal(" + std::to_string(dealerSeat) + ")"); }
  bool CardDealAnimOnGoing() override { return dealRunning; }
  void ClearCardDealAnimOnGoing() override { add("ClearCardDealAnimOnGoing()"); }
  void KillCardDealAnimation() override { add("KillCardDealAnimation()"); }
  void UserCardThrow(const std::string& card, int seat, bool isRejoinThrow) override { add("UserCardThrow(" + card + ", " + std::to_string(seat) + ", " + std::string(isRejoinThrow ? "true" : "false") + ")"); }
  void HandCollectAnim(int seat) override { add("HandCollectAnim(" + std::to_string(seat) + ")"); }
  void ResetPreviousThrowsCards() override { add("ResetPreviousThrowsCards()"); }
  int ScoreBoardRowCount() override { return scoreRows; }
  void SetRoundData(const std::string& reason, int timer) override { add("SetRoundData(" + reason + ", " + std::to_string(timer) + ")"); }
  // Written in the short form, so zero is "Close_Score_Board(0)"; std::to_string would give
  // "0.000000".
  void Close_Score_Board(float closeTime) override { add("Close_Score_Board(" + tolvi::core::formatGeneral(closeTime) + ")"); }
  // A message that does not exist becomes the word none, as in "OpenOfflineCommonPopup(Retry,
  // none)". Otherwise the line holds the message's JSON.
  void OpenOfflineCommonPopup(const std::string& kind, const tolvi::json::Value& message) override { add("OpenOfflineCommonPopup(" + kind + ", " + (message.exists() ? message.dump() : std::string("none")) + ")"); }
  void CloseOfflineCommomPopup() override { add("CloseOfflineCommomPopup()"); }
  void HideServer_CommonPopup() override { add("HideServer_CommonPopup()"); }
  // Only the popup's type is kept. A test that cares about its texts or buttons must look at the
  // received data instead.
  void Show_Server_Popup(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup) override { add("Show_Server_Popup(" + popup.data.popupType.str() + ")"); }
  // Only the title is kept; the user data that came with the popup is left out of the line.
  void ShowRejoinToOldGamePopup(const CallBreak_Socketmanager::RejoinResponseHandler& popup) override { add("ShowRejoinToOldGamePopup(" + popup.data.title.str() + ")"); }
  void StartRTSTimer(int seconds, const std::string& caption) override { add("StartRTSTimer(" + std::to_string(seconds) + ", " + caption + ")"); }
  void StopRtstimer() override { add("StopRtstimer()"); }
  void ResetRtsTimer() override { add("ResetRtsTimer()"); }
  void CloseExitPopup() override { add("CloseExitPopup()"); }
  void OpenTopMsgToast(const std::string& message) override { add("OpenTopMsgToast(" + message + ")"); }
  void CloseTopMsgToast() override { add("CloseTopMsgToast()"); }
  void CloseCenterMsgToast() override { add("CloseCenterMsgToast()"); }
  void OpenBigTopMsgToast(const std::string& message) override { add("OpenBigTopMsgToast(" + message + ")"); }
  void CloseBigTopMsgToast() override { add("CloseBigTopMsgToast()"); }
  void PlaySFX(const std::string& clip) override { add("PlaySFX(" + clip + ")"); }

 private:
  void add(std::string call) {
    // Stored before onCall runs, so a callback that uses count() or has() already finds this
    // operation.
    calls.push_back(call);
    // The check is needed because calling an empty std::function throws. The callback gets a
    // reference into calls, so it must not go on using it after it clears the list or causes
    // another operation, which may move the stored lines.
    if (onCall) onCall(calls.back());
  }
};

}  // namespace MarloGamesCallBreak::testing
