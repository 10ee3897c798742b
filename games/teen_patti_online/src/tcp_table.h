#pragma once
// What the network side and the HUD ask of the rest of the table (seats, turns, cards, chips,
// buy-in, side show, winners, result screen, tutorial), named after the operations the table's
// components offer. The table implements it; the network tests attach a recording one, and
// `none()` (the default) does nothing.
//
// Messages are handed over as their unchanged text: each table part reads its own record.

#include <string>
#include <string_view>

#include "tcp_message_records.h"

namespace TeenPatti {

class TCP_Table {
 public:
  virtual ~TCP_Table() = default;
  static TCP_Table& none();

  // Snapshot and round (select-chips handler).
  virtual void SelectChipsSlider(std::string_view /*text*/) {}
  virtual void GetInActiveOrNotData(std::string_view) {}
  virtual void OnRestartRounEvent(std::string_view) {}
  // Cards and dealing.
  virtual void SetPlayerBootAmount(std::string_view) {}
  virtual void GetOneCardEventResponse(std::string_view) {}
  virtual void SetCommunityCard(std::string_view) {}
  virtual void highlightCommunityAndPlayerBestHandCards(std::string_view) {}
  // Seats.
  virtual void SetDealerFromServer(std::string_view) {}
  virtual void SetJoinTableDataForPlayer(const PlayerList& /*player*/, bool /*isBootCollected*/) {}
  virtual void ResetDataAfterWinner() {}
  virtual void OnPlayerLeft(std::string_view) {}
  virtual void StopFreeSlotLoaders() {}
  // Turns and actions.
  virtual void UserTurnChanged(std::string_view) {}
  virtual void ClearMineTurn() {}
  virtual void SeeCardResponse(std::string_view) {}
  virtual void UpdateCurrentActionButton(std::string_view) {}
  // `action`: "MATCH", "PACK", "ALLIN" or "RAISE".
  virtual void ShowActionButtonMSG(std::string_view /*text*/, std::string_view /*action*/) {}
  // Sit in and out.
  virtual void SitIn(std::string_view) {}
  virtual void SitOut(std::string_view) {}
  // Winners and side pots.
  virtual void WinnerInfo(std::string_view /*text*/, bool /*canShowWinnerAnimation*/) {}
  virtual void OnWinnerHideButton() {}
  virtual void CheckCanWeOpenSitoutOrLeaveBTN() {}
  virtual void ResetAfterWinner() {}
  virtual void Sidepot(std::string_view) {}
  // Side show.
  virtual void SideShow(std::string_view) {}
  virtual void SideShow_Timer(std::string_view) {}
  virtual void SideShow_Confirmation(std::string_view) {}
  virtual void SideShowRejected(std::string_view) {}
  virtual void SideShowAnimOver(std::string_view) {}
  // Buy-in and rebuy.
  virtual void SetPlayerAmountAfterSmallBuyChips(std::string_view) {}
  virtual void SetReBuyUiButtonFromServer(std::string_view) {}
  virtual void ShowSmallBuyInPanel() {}
  virtual void SetBuyInPanelData(const SignupData& /*data*/, bool /*isReBuyInfo*/) {}
  virtual void ShowBuyInPanel() {}
  virtual void HideBuyPanels() {}
  virtual void SetBuyInInteractable(bool) {}
  virtual void FadeOutBuyInPanel() {}
  // Last hand, result screen, rematch.
  virtual void LastHandDataFromServer(std::string_view) {}
  virtual void ResultScreen(std::string_view) {}
  virtual void RematchAccepted(std::string_view) {}
  virtual void Ack_RestartGame(std::string_view) {}
  virtual void SetResultScreen(bool) {}
  virtual bool isResultScreenOpened() const { return false; }
  // Tutorial.
  virtual void StartFTUE(std::string_view /*signUpText*/) {}
  virtual void HideAllCanvasOrderComponent() {}
};

}  // namespace TeenPatti
