/*
 * Supplies the table that stands in when no real one is attached, and the accessor that hands it
 * out. Callers such as the event receiver start with a pointer to this object and call through it
 * without a null check, so a message handled before a table exists still runs its handler to the
 * end. The object holds no data, which lets unrelated callers share one instance.
 */
#include "poker_table.h"

namespace Merge_Poker {

namespace {

// PokerTable's operations are pure virtual, so an operation added there needs an override here
// too; without it this class stays abstract and none() no longer compiles. Parameter names are
// commented out because no body reads them.
class NoTable final : public PokerTable {
 public:
  void SetPreloader(bool /*shown*/, const std::string& /*text*/) override {}
  // The questions answer as if nothing were on screen, so a caller that closes or waits for
  // something open takes its nothing-to-do branch.
  bool PreloaderShowing() override { return false; }
  void SetTableIdText(const std::string& /*text*/) override {}
  void SetVersionText(const std::string& /*text*/) override {}
  void SetRoundStartObject(bool /*shown*/, const std::string& /*text*/) override {}
  void SetCountDownText(const std::string& /*text*/) override {}
  void SetCountDownRing(bool /*spinning*/) override {}
  void SetBestCombination(const std::vector<std::string>& /*cards*/, const std::string& /*type*/) override {}
  void ClearBestCombination() override {}
  void SetBackButtonInteractable(bool /*interactable*/) override {}
  void SetFooterTooltip(bool /*on*/) override {}
  void SetUserNamePanel(bool /*shown*/, const std::string& /*hint*/) override {}
  void SetSwitchTableButton(bool /*shown*/) override {}
  void SetSwitchTableInteractable(bool /*interactable*/) override {}
  void SetHistoryPanel(bool /*shown*/) override {}
  void ShowHistory(const PREVIOUS_GAME_HISTORY& /*history*/) override {}
  void SetAIFPanel(bool /*shown*/) override {}
  void SetAIFLogo(bool /*shown*/) override {}
  void SetTableModeInfoText(const std::string& /*text*/) override {}
  bool AIFPanelShowing() override { return false; }
  void SetDefaultSpriteToProfile(int /*startPosition*/) override {}
  void SetNetworkIndicator(const std::string& /*colorText*/) override {}
  void SetNoInternetMark(bool /*shown*/) override {}
  void ShowTopToast(const std::string& /*message*/, bool /*autoHide*/) override {}
  void HideTopToast() override {}
  void ShowCenterToast(const std::string& /*message*/, bool /*autoHide*/) override {}
  void HideCenterToast() override {}
  void ShowCommonPopup(const std::string& /*title*/, const std::string& /*message*/, const tolvi::gamenet::PopupButtonPlan& /*buttons*/) override {}
  void HideCommonPopup() override {}
  bool CommonPopupShowing() override { return false; }
  void SetPopupFirstButtonInteractable(bool /*interactable*/) override {}
  void PanelsCloseAfterNewRound() override {}
  bool ExitPanelShowing() override { return false; }
  void CloseExitPanel() override {}
  void HideEmojiPanel() override {}
  void SitUserOnExistingTable() override {}
  void SetAndSitPlayerOnJoinTable(const PlayarDetail& /*player*/) override {}
  // An empty text is also what Poker_TableState keeps for a seated player who is playing, so this
  // answer alone does not tell a caller that the table is absent.
  std::string SeatStatusText(int /*position*/) override { return {}; }
  // Zero matches what Poker_TableState answers for a position outside its seats.
  float SeatChips(int /*position*/) override { return 0; }
  void HideActionStatusMarks() override {}
  void ShowDealerMark(int /*position*/) override {}
  void SetBigBlindSprite(int /*position*/) override {}
  void SetSmallBlindSprite(int /*position*/) override {}
  void ChipsCollectAnimation(int /*position*/, double /*amount*/, Poker_TurnAction /*action*/, bool /*isBlindAction*/, double /*totalAmount*/) override {}
  void UpdateMyBalance(int /*position*/, double /*balance*/) override {}
  void StartTurnTimer(int /*position*/, float /*left*/, float /*full*/) override {}
  void EndTurnRing(int /*position*/) override {}
  void ClearSeatMarksAndCards(int /*position*/) override {}
  void SetPlayerStatus(int /*position*/, const std::string& /*status*/) override {}
  bool LastActionShowing(int /*position*/) override { return false; }
  void HideLastAction(int /*position*/) override {}
  void SetEmojiButtonInteractable(int /*position*/, bool /*interactable*/) override {}
  void MakeSeatEmpty(int /*position*/) override {}
  void DisplayMessage(int /*position*/, const SEND_MESSAGE_TABLE& /*message*/) override {}
  void PlayerCardLoader() override {}
  void CurrentPlayerTurnOver() override {}
  void GetCurrentPlayerTurnData(const USER_TURN_STARTED& /*turn*/) override {}
  void AllButtonShowHide(bool /*shown*/) override {}
  void ShowAutoButtons() override {}
  void HideAutoButtons() override {}
  bool RaisePopupOpen() override { return false; }
  void CloseRaisePopup() override {}
  void DeskCardLoader(bool /*animate*/) override {}
  void AllPastActionReset() override {}
  void SetAutoTurnData() override {}
  void MainPotAmountSet(double /*amount*/) override {}
  void HideMainPotHolder() override {}
  void CollectAddPotAmountFromUsers() override {}
  void ClearSidePots() override {}
  void WinningAnimationReset() override {}
  void OnReceiveWinner() override {}
  void Rejoin() override {}
  void RestoreAutoActions() override {}
  void ReconnectionDataSet() override {}
  void PlaySound(int /*index*/) override {}
};

}  // namespace

// Returns the same object on each call, so a holder can compare its pointer with the address of
// none() to learn whether a real table is attached.
PokerTable& PokerTable::none() {
  // Built on the first call, not at program start, so a member initialiser that takes its address
  // gets a finished object whatever the order of static construction. It has static lifetime:
  // holders borrow it and must not delete it.
  static NoTable table;
  return table;
}

}  // namespace Merge_Poker
