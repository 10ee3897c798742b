#pragma once
// What the network side of Poker asks of the table: the seats, the deal, the footer, the chips,
// the winners, the fixed furniture (preloader, countdown, panels, popups, indicator) and the
// sounds. Every holder keeps one `PokerTable*`, never null: without a table it is `none()`, on
// which every operation does nothing and every question gets the answer written beside it.
//
// Rules for the implementation:
// - Every operation runs on the main loop inside a handler, an acknowledgement, a routine or a
//   delayed call; the caller has written the game state and the stored records it reads.
// - Seats are positions in the seat list (0 the local player, up to 5); the caller found them
//   through the game manager's lookups, so they are in range.
// - Texts from the server are shown as plain text, never as markup.
// - An operation may throw; the receiver's guard logs it and the handler stops there.

#include <string>
#include <vector>

#include "poker_enums.h"
#include "poker_message_records.h"
#include "tolvi/gamenet/server_popup.h"

namespace Merge_Poker {

class PokerTable {
 public:
  virtual ~PokerTable() = default;

  static PokerTable& none();

  // ---- furniture: preloader, texts, countdown, best hand, tooltip ----
  virtual void SetPreloader(bool shown, const std::string& text) = 0;
  virtual bool PreloaderShowing() = 0;  // none: false
  virtual void SetTableIdText(const std::string& text) = 0;
  virtual void SetVersionText(const std::string& text) = 0;
  virtual void SetRoundStartObject(bool shown, const std::string& text) = 0;
  virtual void SetCountDownText(const std::string& text) = 0;
  virtual void SetCountDownRing(bool spinning) = 0;
  virtual void SetBestCombination(const std::vector<std::string>& cards, const std::string& type) = 0;
  virtual void ClearBestCombination() = 0;
  virtual void SetBackButtonInteractable(bool interactable) = 0;
  virtual void SetFooterTooltip(bool on) = 0;
  virtual void SetUserNamePanel(bool shown, const std::string& hint) = 0;
  virtual void SetSwitchTableButton(bool shown) = 0;
  virtual void SetSwitchTableInteractable(bool interactable) = 0;
  virtual void SetHistoryPanel(bool shown) = 0;
  virtual void ShowHistory(const PREVIOUS_GAME_HISTORY& history) = 0;
  virtual void SetAIFPanel(bool shown) = 0;
  virtual void SetAIFLogo(bool shown) = 0;
  virtual void SetTableModeInfoText(const std::string& text) = 0;
  virtual bool AIFPanelShowing() = 0;  // none: false
  virtual void SetDefaultSpriteToProfile(int startPosition) = 0;

  // ---- the indicator and the no-internet mark ----
  // colorText: an HTML colour of a graded link; empty: the no-network picture in white.
  virtual void SetNetworkIndicator(const std::string& colorText) = 0;
  virtual void SetNoInternetMark(bool shown) = 0;

  // ---- popups ----
  virtual void ShowTopToast(const std::string& message, bool autoHide) = 0;
  virtual void HideTopToast() = 0;
  virtual void ShowCenterToast(const std::string& message, bool autoHide) = 0;
  virtual void HideCenterToast() = 0;
  virtual void ShowCommonPopup(const std::string& title, const std::string& message,
                               const tolvi::gamenet::PopupButtonPlan& buttons) = 0;
  virtual void HideCommonPopup() = 0;
  virtual bool CommonPopupShowing() = 0;  // none: false
  virtual void SetPopupFirstButtonInteractable(bool interactable) = 0;

  // ---- side panels ----
  virtual void PanelsCloseAfterNewRound() = 0;
  virtual bool ExitPanelShowing() = 0;  // none: false
  virtual void CloseExitPanel() = 0;
  virtual void HideEmojiPanel() = 0;

  // ---- seats ----
  virtual void SitUserOnExistingTable() = 0;
  virtual void SetAndSitPlayerOnJoinTable(const PlayarDetail& player) = 0;
  virtual std::string SeatStatusText(int position) = 0;  // none: ""
  virtual float SeatChips(int position) = 0;             // none: 0
  virtual void HideActionStatusMarks() = 0;
  virtual void ShowDealerMark(int position) = 0;
  virtual void SetBigBlindSprite(int position) = 0;
  virtual void SetSmallBlindSprite(int position) = 0;
  virtual void ChipsCollectAnimation(int position, double amount, Poker_TurnAction action, bool isBlindAction,
                                     double totalAmount) = 0;
  virtual void UpdateMyBalance(int position, double balance) = 0;
  virtual void StartTurnTimer(int position, float left, float full) = 0;
  virtual void EndTurnRing(int position) = 0;
  virtual void ClearSeatMarksAndCards(int position) = 0;
  virtual void SetPlayerStatus(int position, const std::string& status) = 0;
  virtual bool LastActionShowing(int position) = 0;  // none: false
  virtual void HideLastAction(int position) = 0;
  virtual void SetEmojiButtonInteractable(int position, bool interactable) = 0;
  virtual void MakeSeatEmpty(int position) = 0;
  virtual void DisplayMessage(int position, const SEND_MESSAGE_TABLE& message) = 0;

  // ---- play ----
  virtual void PlayerCardLoader() = 0;
  virtual void CurrentPlayerTurnOver() = 0;
  virtual void GetCurrentPlayerTurnData(const USER_TURN_STARTED& turn) = 0;
  virtual void AllButtonShowHide(bool shown) = 0;
  virtual void ShowAutoButtons() = 0;
  virtual void HideAutoButtons() = 0;
  virtual bool RaisePopupOpen() = 0;  // none: false
  virtual void CloseRaisePopup() = 0;
  virtual void DeskCardLoader(bool animate) = 0;
  virtual void AllPastActionReset() = 0;
  virtual void SetAutoTurnData() = 0;
  virtual void MainPotAmountSet(double amount) = 0;
  virtual void HideMainPotHolder() = 0;
  virtual void CollectAddPotAmountFromUsers() = 0;
  // Every side-pot marker destroyed.
  virtual void ClearSidePots() = 0;
  virtual void WinningAnimationReset() = 0;
  virtual void OnReceiveWinner() = 0;
  // The rejoin snapshot's hole-card count and seats.
  virtual void Rejoin() = 0;
  // The automatic-action ticks and choice of the rejoin snapshot.
  virtual void RestoreAutoActions() = 0;
  // The running hand rebuilt from the stored rejoin snapshot (board, markers, pots, players'
  // cards and actions, the turn, the showdown); the preloader hidden unless a winner shows.
  virtual void ReconnectionDataSet() = 0;

  // ---- sound ----
  virtual void PlaySound(int index) = 0;
};

}  // namespace Merge_Poker
