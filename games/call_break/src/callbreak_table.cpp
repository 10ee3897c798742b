#include "callbreak_table.h"

namespace MarloGamesCallBreak {

namespace {

// Every pure virtual operation of the seven interfaces needs an override here. One added to an
// interface but not to this class leaves it abstract, and the static object in none() no longer
// compiles.
class NoTable final : public CallBreak_Table {
 public:
  // The only yes-or-no question here answered with true: without a table the tutorial counts as
  // done. The setter below stores nothing, so passing false to it does not change this answer.
  bool isFTUEFinished() override { return true; }
  void setFTUEFinished(bool) override {}
  void StartFUTE() override {}
  void SetReconnectionPanel(bool) override {}
  void CloseAllUserTurnTimer() override {}
  void SetPlayingHeader(int) override {}
  void SetWalletAmountText(const std::string&) override {}
  void SetTableButtonsInteractable(bool) override {}
  void StopTurnTimer() override {}
  void Activate_Gold_Border() override {}
  void HideAllPlayerBidToolTip() override {}
  void GamePlayReset(bool) override {}
  void ResetAllCardPosition() override {}
  void CloseScoreBoardForWinner() override {}
  void SetSpeacialCase(bool) override {}
  void SetTieBreakerRound(bool) override {}
  void HighlightCurrentSuitGroup(const std::string&, int) override {}
  void CloseSideMenu() override {}
  void CloseInfo() override {}
  void CloseHelpInfo() override {}
  void Show_TableInfoData() override {}
  void ShowHelpInfoData() override {}
  void SetPlayerDataAfterAppKillRejoin() override {}
  void ReJoinGameReset() override {}
  void Vibrate() override {}
  void HideMyCardsAndDiscardedCards() override {}
  // The three hand questions agree on an empty hand: no row children, no first card and no card of
  // any suit.
  int MyCardsRowCount() override { return 0; }
  // An empty optional rather than an empty string, so that "no card" cannot be mistaken for a
  // card's code.
  std::optional<std::string> FirstMyCardCode() override { return std::nullopt; }
  bool HasMyCardOfSuit(const std::string&) override { return false; }
  void NewMyCardList() override {}
  // Nothing is remembered: after SetMyCard(0, ...) the row count is still 0, so a caller cannot
  // read back what it has set.
  void SetMyCard(int, const std::string&, int, const std::string&) override {}
  void RemoveExtraMyCards(int) override {}
  void SetAllMyCardThrowd(bool) override {}
  void SetAllMyCardsNotRaised() override {}
  void SetMyCardsLayout(bool) override {}
  void SetItsMyBidTurn(bool) override {}
  void Bid_Button_Update(int, bool) override {}
  void OpenBidPopup() override {}
  void CloseBidPopup() override {}
  void DisableBidPopupCanvas() override {}
  void RemovePlayerToPlayerList(int) override {}
  void StopTimerAndMakePlayerINWatingState(int) override {}
  void setseatindex(int) override {}
  void SitUserOnExistingTable() override {}
  void SetAndSitPlayerOnJoinTable(const CallBreak_Socketmanager::PlayarDetail&) override {}
  void ResetAllUserDetailsWhenAppBackground() override {}
  int ActivePlayerCount() override { return 0; }
  void RemoveFromActivePlayerList(int) override {}
  void StartTurnTimer(int) override {}
  void StopPlayerTurnTimer(int) override {}
  void HideAllTimerBackgrounds() override {}
  void HideAllTimerAndOverlay() override {}
  void HideTimerAndOverlay(int) override {}
  void ShowBid(int, int) override {}
  void SetHandCollect(int, int) override {}
  void ShowDealerIcon(int) override {}
  std::string PlayerName(int) override { return {}; }
  bool IsOwnPanel(int) override { return false; }
  void PlayerLeft(int) override {}
  void MakeSeatEmpty(int) override {}
  void MakeEmptyUserdata(int) override {}
  void MakeInActive(int, const std::string&) override {}
  void MakeActive(int) override {}
  void BootCollectAnimation() override {}
  void KillBootValueAnimation() override {}
  void StartCardDeal(int) override {}
  // StartCardDeal starts nothing, so this is false even straight after it, and a caller that waits
  // for the deal to end goes on at once.
  bool CardDealAnimOnGoing() override { return false; }
  void ClearCardDealAnimOnGoing() override {}
  void KillCardDealAnimation() override {}
  void UserCardThrow(const std::string&, int, bool) override {}
  void HandCollectAnim(int) override {}
  void ResetPreviousThrowsCards() override {}
  int ScoreBoardRowCount() override { return 0; }
  void SetRoundData(const std::string&, int) override {}
  void Close_Score_Board(float) override {}
  void OpenOfflineCommonPopup(const std::string&, const tolvi::json::Value&) override {}
  void CloseOfflineCommomPopup() override {}
  void HideServer_CommonPopup() override {}
  void Show_Server_Popup(const CallBreak_Socketmanager::CallBreak_Server_Popup&) override {}
  void ShowRejoinToOldGamePopup(const CallBreak_Socketmanager::RejoinResponseHandler&) override {}
  void StartRTSTimer(int, const std::string&) override {}
  void StopRtstimer() override {}
  void ResetRtsTimer() override {}
  void CloseExitPopup() override {}
  void OpenTopMsgToast(const std::string&) override {}
  void CloseTopMsgToast() override {}
  void CloseCenterMsgToast() override {}
  void OpenBigTopMsgToast(const std::string&) override {}
  void CloseBigTopMsgToast() override {}
  void PlaySFX(const std::string&) override {}
};

}  // namespace

CallBreak_Table& CallBreak_Table::none() {
  // Built on the first call, which C++ makes safe even from several threads, and kept until the
  // program ends. References to it can therefore be held for as long as the caller runs, and calls
  // made during static initialisation find it ready.
  static NoTable table;
  return table;
}

// These seven definitions need the full CallBreak_Table class, because turning it into one of its
// bases requires knowing that it derives from them; the narrow headers do not include it. The
// qualified name matters too: a plain none() inside one of these functions would call itself
// without end.
CallBreak_TableTutorial& CallBreak_TableTutorial::none() { return CallBreak_Table::none(); }
CallBreak_TableController& CallBreak_TableController::none() { return CallBreak_Table::none(); }
CallBreak_TableHand& CallBreak_TableHand::none() { return CallBreak_Table::none(); }
CallBreak_TableSeats& CallBreak_TableSeats::none() { return CallBreak_Table::none(); }
CallBreak_TableDealer& CallBreak_TableDealer::none() { return CallBreak_Table::none(); }
CallBreak_TableScoreBoard& CallBreak_TableScoreBoard::none() { return CallBreak_Table::none(); }
CallBreak_TablePopups& CallBreak_TablePopups::none() { return CallBreak_Table::none(); }

}  // namespace MarloGamesCallBreak
