#pragma once
// The table controller (CallBreak_UIManager) and the sound manager, as the network sees them:
// the header, the table's buttons and panels, and the table-wide resets.
// One of the table's narrow interfaces; their common rules are in callbreak_table.h.

#include <string>

namespace MarloGamesCallBreak {

class CallBreak_TableController {
 public:
  virtual ~CallBreak_TableController() = default;
  // The part of the table that does nothing (of `CallBreak_Table::none()`).
  static CallBreak_TableController& none();

  // `ReconnectionPanel` shown or hidden.
  virtual void SetReconnectionPanel(bool shown) = 0;
  virtual void CloseAllUserTurnTimer() = 0;
  virtual void SetPlayingHeader(int currentRound) = 0;
  // The header's wallet text (`walletAmount`), written as it is given.
  virtual void SetWalletAmountText(const std::string& text) = 0;
  // On: the side-menu button gets its enabled sprite and it and the leave-table button take
  // presses. Off: the disabled sprite and neither takes presses.
  virtual void SetTableButtonsInteractable(bool interactable) = 0;
  virtual void StopTurnTimer() = 0;
  virtual void Activate_Gold_Border() = 0;
  virtual void HideAllPlayerBidToolTip() = 0;
  virtual void GamePlayReset(bool canHideDealerIcon) = 0;
  virtual void ResetAllCardPosition() = 0;
  virtual void CloseScoreBoardForWinner() = 0;
  // `isSpeacialCase` and `isTieBreakerRound`.
  virtual void SetSpeacialCase(bool special) = 0;
  virtual void SetTieBreakerRound(bool tieBreaker) = 0;
  virtual void HighlightCurrentSuitGroup(const std::string& suit, int cardPower) = 0;
  virtual void CloseSideMenu() = 0;
  virtual void CloseInfo() = 0;
  virtual void CloseHelpInfo() = 0;
  virtual void Show_TableInfoData() = 0;
  virtual void ShowHelpInfoData() = 0;
  virtual void SetPlayerDataAfterAppKillRejoin() = 0;
  virtual void ReJoinGameReset() = 0;
  // One vibration, on a phone with vibration switched on (`vibrateActive`).
  virtual void Vibrate() = 0;
  // The own-cards row and the discarded-cards container scaled to zero width at once.
  virtual void HideMyCardsAndDiscardedCards() = 0;
  // The sound manager's effect.
  virtual void PlaySFX(const std::string& clip) = 0;
};

}  // namespace MarloGamesCallBreak
