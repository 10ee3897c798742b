/*
 * Turns the table's operations into plain text so that a test can compare them as strings. Each
 * operation formats its arguments and passes one line to a single private writer, which appends it
 * to a public list; the search helpers read that list back. Questions about the table leave no
 * line, so asking one never disturbs the recorded order. A few show and hide operations also
 * update the flag behind the matching question, while other answers change only when the test
 * changes them.
 */
#pragma once
// A table that records every operation the network side asks of it, in order, as
// "Name(arguments)" lines, and answers the questions from fields a test sets. `onSit` and
// `onJoin` let a test seat players as the real seat placement would.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "poker_table.h"
#include "tolvi/core/format.h"

namespace Merge_Poker::testing {

// The text of each line is a contract with the tests: arguments keep their order and are joined by
// ", " without escaping, so a message that itself contains ", " reads like further arguments.
// Because the operations are marked override, one whose signature no longer matches PokerTable
// fails to compile here instead of quietly dropping out of the log.
class RecordingTable final : public PokerTable {
 public:
  std::vector<std::string> calls;
  // Both hooks are optional and run synchronously inside the operation that triggers them, so
  // whatever they change is in place before the caller continues.
  std::function<void()> onSit;
  std::function<void(const PlayarDetail&)> onJoin;
  // This flag and the next two follow the operations that show or hide their element, and a test
  // may also preset them.
  bool preloaderShowing = false;
  bool aifPanelShowing = false;
  bool commonPopupShowing = false;
  // From here to raisePopupOpen the flags are set by the test alone. CloseExitPanel,
  // HideLastAction and CloseRaisePopup are logged but leave them as they are, so a test that needs
  // the element gone afterwards must reset the flag itself.
  bool exitPanelShowing = false;
  bool lastActionShowing = false;
  bool raisePopupOpen = false;
  // Keyed by the position passed to the seat questions. Operations such as SetPlayerStatus,
  // UpdateMyBalance and MakeSeatEmpty do not write to these two maps.
  std::map<int, std::string> status;
  std::map<int, float> chips;

  // Compares whole lines, arguments included: "SetAIFLogo(true)" does not count
  // "SetAIFLogo(false)". Each comparison adds 0 or 1.
  std::size_t count(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  bool has(const std::string& call) const { return count(call) > 0; }
  // Returns copies in recorded order, so they outlive a later clear(). A bare name can match too
  // much: "SetSwitchTable" finds both SetSwitchTableButton and SetSwitchTableInteractable, so end
  // the prefix with "(" to pin one operation. An empty prefix returns the whole log.
  std::vector<std::string> named(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      // Starting rfind at 0 lets it match only at the beginning of the line, so the text appearing
      // among the arguments does not count.
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }
  // Empties the log only; flags, maps and hooks keep their values, so a test can set the scene,
  // clear, and then check just the step that follows.
  void clear() { calls.clear(); }

  void SetPreloader(bool shown, const std::string& text) override { add(std::string("SetPreloader(") + yes(shown) + ", " + text + ")"); preloaderShowing = shown; }
  bool PreloaderShowing() override { return preloaderShowing; }
  void SetTableIdText(const std::string& text) override { add(std::string("SetTableIdText(") + text + ")"); }
  void SetVersionText(const std::string& text) override { add(std::string("SetVersionText(") + text + ")"); }
  void SetRoundStartObject(bool shown, const std::string& text) override { add(std::string("SetRoundStartObject(") + yes(shown) + ", " + text + ")"); }
  void SetCountDownText(const std::string& text) override { add(std::string("SetCountDownText(") + text + ")"); }
  void SetCountDownRing(bool spinning) override { add(std::string("SetCountDownRing(") + yes(spinning) + ")"); }
  // Each card is followed by a space, then comes "| " and the type: cards A and K with type Pair
  // give "SetBestCombination(A K | Pair)", and no cards give "SetBestCombination(| Pair)".
  void SetBestCombination(const std::vector<std::string>& cards, const std::string& type) override { std::string c; for (const auto& x : cards) c += x + " "; add(std::string("SetBestCombination(") + c + "| " + type + ")"); }
  void ClearBestCombination() override { add("ClearBestCombination()"); }
  void SetBackButtonInteractable(bool interactable) override { add(std::string("SetBackButtonInteractable(") + yes(interactable) + ")"); }
  void SetFooterTooltip(bool on) override { add(std::string("SetFooterTooltip(") + yes(on) + ")"); }
  void SetUserNamePanel(bool shown, const std::string& hint) override { add(std::string("SetUserNamePanel(") + yes(shown) + ", " + hint + ")"); }
  void SetSwitchTableButton(bool shown) override { add(std::string("SetSwitchTableButton(") + yes(shown) + ")"); }
  void SetSwitchTableInteractable(bool interactable) override { add(std::string("SetSwitchTableInteractable(") + yes(interactable) + ")"); }
  void SetHistoryPanel(bool shown) override { add(std::string("SetHistoryPanel(") + yes(shown) + ")"); }
  // Records just the number of entries, so two histories of equal length give the same line.
  void ShowHistory(const PREVIOUS_GAME_HISTORY& history) override { add(std::string("ShowHistory(") + std::to_string(history.data.size()) + ")"); }
  void SetAIFPanel(bool shown) override { add(std::string("SetAIFPanel(") + yes(shown) + ")"); aifPanelShowing = shown; }
  void SetAIFLogo(bool shown) override { add(std::string("SetAIFLogo(") + yes(shown) + ")"); }
  void SetTableModeInfoText(const std::string& text) override { add("SetTableModeInfoText(" + text + ")"); }
  bool AIFPanelShowing() override { return aifPanelShowing; }
  void SetDefaultSpriteToProfile(int startPosition) override { add(std::string("SetDefaultSpriteToProfile(") + std::to_string(startPosition) + ")"); }
  void SetNetworkIndicator(const std::string& colorText) override { add(std::string("SetNetworkIndicator(") + colorText + ")"); }
  void SetNoInternetMark(bool shown) override { add(std::string("SetNoInternetMark(") + yes(shown) + ")"); }
  void ShowTopToast(const std::string& message, bool autoHide) override { add(std::string("ShowTopToast(") + message + ", " + yes(autoHide) + ")"); }
  void HideTopToast() override { add("HideTopToast()"); }
  void ShowCenterToast(const std::string& message, bool autoHide) override { add(std::string("ShowCenterToast(") + message + ", " + yes(autoHide) + ")"); }
  void HideCenterToast() override { add("HideCenterToast()"); }
  // Each button becomes "[text|look|method]", written back to back with no separator; a popup
  // without buttons ends in ", )".
  void ShowCommonPopup(const std::string& title, const std::string& message, const tolvi::gamenet::PopupButtonPlan& buttons) override { std::string b; for (const auto& x : buttons.buttons) b += "[" + x.text + "|" + x.look + "|" + x.method + "]"; add(std::string("ShowCommonPopup(") + title + ", " + message + ", " + b + ")"); commonPopupShowing = true; }
  void HideCommonPopup() override { add("HideCommonPopup()"); commonPopupShowing = false; }
  bool CommonPopupShowing() override { return commonPopupShowing; }
  void SetPopupFirstButtonInteractable(bool interactable) override { add(std::string("SetPopupFirstButtonInteractable(") + yes(interactable) + ")"); }
  void PanelsCloseAfterNewRound() override { add("PanelsCloseAfterNewRound()"); }
  bool ExitPanelShowing() override { return exitPanelShowing; }
  void CloseExitPanel() override { add("CloseExitPanel()"); }
  void HideEmojiPanel() override { add("HideEmojiPanel()"); }
  // The line is added before the hook runs, so operations the hook causes appear after it. The
  // check matters because calling an empty std::function throws.
  void SitUserOnExistingTable() override { add("SitUserOnExistingTable()"); if (onSit) onSit(); }
  // The line holds only the seat index and user id, but the hook receives the whole player detail.
  void SetAndSitPlayerOnJoinTable(const PlayarDetail& player) override { add(std::string("SetAndSitPlayerOnJoinTable(") + std::to_string(player.seatIndex) + ", " + player.userId.str() + ")"); if (onJoin) onJoin(player); }
  // Uses find because operator[] would insert an entry for each position asked about. An unknown
  // position reads as an empty text.
  std::string SeatStatusText(int position) override { auto it = status.find(position); return it == status.end() ? std::string() : it->second; }
  // A position missing from the map has 100 chips, not none; a test for a seat that is out of
  // chips must store 0 explicitly.
  float SeatChips(int position) override { auto it = chips.find(position); return it == chips.end() ? 100.0f : it->second; }
  void HideActionStatusMarks() override { add("HideActionStatusMarks()"); }
  void ShowDealerMark(int position) override { add(std::string("ShowDealerMark(") + std::to_string(position) + ")"); }
  void SetBigBlindSprite(int position) override { add(std::string("SetBigBlindSprite(") + std::to_string(position) + ")"); }
  void SetSmallBlindSprite(int position) override { add(std::string("SetSmallBlindSprite(") + std::to_string(position) + ")"); }
  void ChipsCollectAnimation(int position, double amount, Poker_TurnAction action, bool isBlindAction, double totalAmount) override { add(std::string("ChipsCollectAnimation(") + std::to_string(position) + ", " + num(amount) + ", " + std::string(nameOf(action)) + ", " + yes(isBlindAction) + ", " + num(totalAmount) + ")"); }
  void UpdateMyBalance(int position, double balance) override { add(std::string("UpdateMyBalance(") + std::to_string(position) + ", " + num(balance) + ")"); }
  // The floats widen to double before formatting, so values exact in binary, such as 7.5, give the
  // most predictable text.
  void StartTurnTimer(int position, float left, float full) override { add(std::string("StartTurnTimer(") + std::to_string(position) + ", " + num(left) + ", " + num(full) + ")"); }
  void EndTurnRing(int position) override { add(std::string("EndTurnRing(") + std::to_string(position) + ")"); }
  void ClearSeatMarksAndCards(int position) override { add(std::string("ClearSeatMarksAndCards(") + std::to_string(position) + ")"); }
  // The parameter hides the member map of the same name, and SeatStatusText keeps answering from
  // the map.
  void SetPlayerStatus(int position, const std::string& status) override { add(std::string("SetPlayerStatus(") + std::to_string(position) + ", " + status + ")"); }
  // One flag answers for every seat, so the position is ignored.
  bool LastActionShowing(int /*position*/) override { return lastActionShowing; }
  void HideLastAction(int position) override { add(std::string("HideLastAction(") + std::to_string(position) + ")"); }
  void SetEmojiButtonInteractable(int position, bool interactable) override { add(std::string("SetEmojiButtonInteractable(") + std::to_string(position) + ", " + yes(interactable) + ")"); }
  void MakeSeatEmpty(int position) override { add(std::string("MakeSeatEmpty(") + std::to_string(position) + ")"); }
  void DisplayMessage(int position, const SEND_MESSAGE_TABLE& message) override { add(std::string("DisplayMessage(") + std::to_string(position) + ", " + message.message.str() + ")"); }
  void PlayerCardLoader() override { add("PlayerCardLoader()"); }
  void CurrentPlayerTurnOver() override { add("CurrentPlayerTurnOver()"); }
  void GetCurrentPlayerTurnData(const USER_TURN_STARTED& turn) override { add(std::string("GetCurrentPlayerTurnData(") + std::to_string(turn.seatIndex) + ")"); }
  void AllButtonShowHide(bool shown) override { add(std::string("AllButtonShowHide(") + yes(shown) + ")"); }
  void ShowAutoButtons() override { add("ShowAutoButtons()"); }
  void HideAutoButtons() override { add("HideAutoButtons()"); }
  bool RaisePopupOpen() override { return raisePopupOpen; }
  void CloseRaisePopup() override { add("CloseRaisePopup()"); }
  void DeskCardLoader(bool animate) override { add(std::string("DeskCardLoader(") + yes(animate) + ")"); }
  void AllPastActionReset() override { add("AllPastActionReset()"); }
  void SetAutoTurnData() override { add("SetAutoTurnData()"); }
  void MainPotAmountSet(double amount) override { add(std::string("MainPotAmountSet(") + num(amount) + ")"); }
  void HideMainPotHolder() override { add("HideMainPotHolder()"); }
  void CollectAddPotAmountFromUsers() override { add("CollectAddPotAmountFromUsers()"); }
  void ClearSidePots() override { add("ClearSidePots()"); }
  void WinningAnimationReset() override { add("WinningAnimationReset()"); }
  void OnReceiveWinner() override { add("OnReceiveWinner()"); }
  void Rejoin() override { add("Rejoin()"); }
  void RestoreAutoActions() override { add("RestoreAutoActions()"); }
  void ReconnectionDataSet() override { add("ReconnectionDataSet()"); }
  void PlaySound(int index) override { add(std::string("PlaySound(") + std::to_string(index) + ")"); }

 private:
  static std::string yes(bool b) { return b ? "true" : "false"; }
  // Shared by all amounts and times, so a change in formatGeneral's output changes the expected
  // lines of every test that checks them. std::to_string would write 10 as "10.000000".
  static std::string num(double v) { return tolvi::core::formatGeneral(v); }
  void add(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace Merge_Poker::testing
