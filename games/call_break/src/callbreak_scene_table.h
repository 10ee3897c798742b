#pragma once
// The table of the scene: the one implementation of `CallBreak_Table` (all seven of its narrow
// interfaces), forwarding each operation to the component that owns it (table controller, player
// controller and panels, game manager, dealer, bid panel, score board, popup manager, sound
// manager, game configuration, tutorial). The network holds it, and so do the table's parts that
// reach a part above their own (the popup manager the score board, the tutorial's bid row the bid
// popup). A component the scene lacks makes its operations do nothing and its questions answer
// as the empty table does; a seat no panel shows is logged and skipped.

#include "callbreak_table.h"

namespace MarloGamesCallBreak {

class CallBreak_SceneTable final : public CallBreak_Table {
 public:
  bool isFTUEFinished() override;
  void setFTUEFinished(bool finished) override;
  void StartFUTE() override;

  void SetReconnectionPanel(bool shown) override;
  void CloseAllUserTurnTimer() override;
  void SetPlayingHeader(int currentRound) override;
  void SetWalletAmountText(const std::string& text) override;
  void SetTableButtonsInteractable(bool interactable) override;
  void StopTurnTimer() override;
  void Activate_Gold_Border() override;
  void HideAllPlayerBidToolTip() override;
  void GamePlayReset(bool canHideDealerIcon) override;
  void ResetAllCardPosition() override;
  void CloseScoreBoardForWinner() override;
  void SetSpeacialCase(bool special) override;
  void SetTieBreakerRound(bool tieBreaker) override;
  void HighlightCurrentSuitGroup(const std::string& suit, int cardPower) override;
  void CloseSideMenu() override;
  void CloseInfo() override;
  void CloseHelpInfo() override;
  void Show_TableInfoData() override;
  void ShowHelpInfoData() override;
  void SetPlayerDataAfterAppKillRejoin() override;
  void ReJoinGameReset() override;
  void Vibrate() override;
  void HideMyCardsAndDiscardedCards() override;

  int MyCardsRowCount() override;
  std::optional<std::string> FirstMyCardCode() override;
  bool HasMyCardOfSuit(const std::string& suit) override;
  void NewMyCardList() override;
  void SetMyCard(int index, const std::string& code, int cardValue, const std::string& type) override;
  void RemoveExtraMyCards(int keep) override;
  void SetAllMyCardThrowd(bool throwd) override;
  void SetAllMyCardsNotRaised() override;
  void SetMyCardsLayout(bool on) override;

  void SetItsMyBidTurn(bool myBidTurn) override;
  void Bid_Button_Update(int count, bool disabled) override;
  void OpenBidPopup() override;
  void CloseBidPopup() override;
  void DisableBidPopupCanvas() override;

  void RemovePlayerToPlayerList(int maxPlayer) override;
  void StopTimerAndMakePlayerINWatingState(int maxPlayer) override;
  void setseatindex(int seat) override;
  void SitUserOnExistingTable() override;
  void SetAndSitPlayerOnJoinTable(const CallBreak_Socketmanager::PlayarDetail& player) override;
  void ResetAllUserDetailsWhenAppBackground() override;
  int ActivePlayerCount() override;
  void RemoveFromActivePlayerList(int seat) override;
  void StartTurnTimer(int seat) override;
  void StopPlayerTurnTimer(int seat) override;
  void HideAllTimerBackgrounds() override;
  void HideAllTimerAndOverlay() override;
  void HideTimerAndOverlay(int seat) override;
  void ShowBid(int seat, int bid) override;
  void SetHandCollect(int seat, int handCount) override;
  void ShowDealerIcon(int seat) override;
  std::string PlayerName(int seat) override;
  bool IsOwnPanel(int seat) override;
  void PlayerLeft(int seat) override;
  void MakeSeatEmpty(int seat) override;
  void MakeEmptyUserdata(int seat) override;
  void MakeInActive(int seat, const std::string& msg) override;
  void MakeActive(int seat) override;

  void BootCollectAnimation() override;
  void KillBootValueAnimation() override;
  void StartCardDeal(int dealerSeat) override;
  bool CardDealAnimOnGoing() override;
  void ClearCardDealAnimOnGoing() override;
  void KillCardDealAnimation() override;
  void UserCardThrow(const std::string& card, int seat, bool isRejoinThrow) override;
  void HandCollectAnim(int seat) override;
  void ResetPreviousThrowsCards() override;

  int ScoreBoardRowCount() override;
  void SetRoundData(const std::string& reason, int timer) override;
  void Close_Score_Board(float closeTime) override;

  void OpenOfflineCommonPopup(const std::string& kind, const tolvi::json::Value& message) override;
  void CloseOfflineCommomPopup() override;
  void HideServer_CommonPopup() override;
  void Show_Server_Popup(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup) override;
  void ShowRejoinToOldGamePopup(const CallBreak_Socketmanager::RejoinResponseHandler& popup) override;
  void StartRTSTimer(int seconds, const std::string& caption) override;
  void StopRtstimer() override;
  void ResetRtsTimer() override;
  void CloseExitPopup() override;
  void OpenTopMsgToast(const std::string& message) override;
  void CloseTopMsgToast() override;
  void CloseCenterMsgToast() override;
  void OpenBigTopMsgToast(const std::string& message) override;
  void CloseBigTopMsgToast() override;

  void PlaySFX(const std::string& clip) override;
};

}  // namespace MarloGamesCallBreak
