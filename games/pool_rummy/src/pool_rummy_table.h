#pragma once
// Everything the network side and the game manager ask of the table: the loader, panels and
// popups, the header, the seats, the table centre, the hand, the buttons, the score board, the
// score card, the split popups and the settings menu. The scene's table implements it; the
// network tests attach a recording one. `none()` does nothing.
//
// Seats are addressed by server seat index; the table finds the seat views that show it.

#include <string>
#include <vector>

#include "pool_rummy_message_records.h"

namespace PoolRummy {

// The network indicator's six looks.
enum class NetworkLook { Good, Normal1, Normal2, Low, Bad, NoInternet };

// The header's groups by variant: the points header, or the pool and deals header.
enum class HeaderKind { Points, Pool };

class PoolRummyTable {
 public:
  virtual ~PoolRummyTable() = default;
  static PoolRummyTable& none();

  // ---- loader, panels, popups of the connection ----
  virtual void SetLoader(bool) {}
  virtual void SetLoaderExtra(bool) {}  // the loader's second child
  virtual void SetLoaderText(bool) {}
  virtual void SetLoaderWords(const std::string&) {}
  virtual void ShowSocketErrorPopup(const std::string&) {}
  virtual void HideSocketErrorPopup() {}
  virtual void SetInternetGonePanel(bool) {}
  virtual void SetNetworkLook(NetworkLook) {}
  virtual bool LoadingScreenActive() { return false; }
  virtual void SetRejoinPopup(bool) {}
  virtual bool HasRejoinPopup() { return true; }
  virtual void SetSelectPlayerPanel(bool) {}
  virtual void SetWaitingAnotherPlayerPanel(bool) {}
  virtual void SetDashboardPanel(bool) {}
  virtual void SetLeavePopup(bool) {}
  virtual void SetDropPopup(bool) {}
  virtual void SetFinishPopup(bool) {}

  // ---- header ----
  virtual void SetHeader(HeaderKind) {}
  virtual void SetGameTypeText(const std::string&) {}
  virtual void SetCurrentRoundText(const std::string&) {}
  virtual void SetTableIdText(const std::string&) {}
  virtual void SetBetAmountText(const std::string&) {}
  virtual void SetWalletText(const std::string&) {}
  virtual void SetTotalBootAmountText(const std::string&) {}
  virtual void SetLeaveTableButton(bool) {}
  virtual void SetScoreCardButton(bool) {}
  virtual void SetLastDealButton(bool) {}

  // ---- seats ----
  virtual void TableSetting(int, int) {}
  virtual void ResetTableProfile(int) {}
  virtual void SetUniqueNoForResetTableProfile(int) {}
  // The seat view at a position of the seat list, and the seat showing a server seat index.
  virtual void SetUserInformation(int, const std::string&, const std::string&, int, int, const std::string&) {}
  virtual void SetSeatInformation(int, const std::string&, const std::string&, int, const std::string&) {}
  virtual void SetUserView(int) {}
  virtual void SetUserViewAt(int) {}  // by position in the seat list
  virtual void SetDeclairMassage(int, const std::string&) {}
  virtual void HideMyPlayerUserName() {}
  virtual void ResetTableBeforeLockIn(int) {}
  virtual void SetPlayerDealer(int) {}
  virtual void SetPlayerTurnStopAll() {}
  virtual void SetPlayerTurn(int, int, int, bool, bool) {}
  virtual void SetPlayerTurnStop(int) {}
  virtual void CollectBootValueFromUSer(int) {}
  virtual void ScaleOwnSeat(float, double) {}

  // ---- table centre ----
  virtual void SetPlayerScore(const std::string&) {}
  virtual void SetDropButton(bool) {}
  virtual void SetDiscardAndFinishButton() {}
  virtual void HideDiscardAndFinishButtons() {}
  virtual void SetSortButton() {}
  virtual void SetGroupButton() {}
  virtual void ShowTableCard() {}
  virtual void SetWildCardSprite(const std::vector<std::string>&) {}
  virtual void SetClosedCard() {}
  virtual void SetOpenCard(const std::vector<std::string>&) {}
  virtual void SetDeckInput(bool) {}
  virtual void ShowSwitchTableButton() {}
  virtual void Shuffle(const ReshuffleCardEventRecieved&) {}

  // ---- hand ----
  virtual void SetHandInput(bool) {}
  virtual void SetCardsInGroup(const std::vector<Card>&) {}
  virtual void ShowDroppedHand() {}
  virtual void SetTossCardAnimation(const TossCardEventRecievedData&) {}
  virtual void CardSpradeAnimation(const ProvidedCardRecievedData&) {}
  virtual void SetButtonBar(bool) {}

  // ---- answers to the own moves ----
  virtual void GetResponsePickCardFromclosedDesk(const PickCardFromClosedDeskEventRecievedData&) {}
  virtual void GetResponsePickCardFromOpenDesk(const PickCardFromOpenDeskEventRecievedData&) {}
  virtual void GetResponseDiscardButtonclick(const DiscardButtonClickEventRecievedData&) {}
  virtual void GetResponseSortButtonClick(const SortButtonEventRecievedData&) {}
  virtual void GetResponseGroupButtonClick(const GroupbuttonClickEventRecievedData&) {}
  virtual void GetResponseEndDragEvent(const EndDragEventRecievedData&) {}
  virtual void GetResponeShowOpenDeskCardEvent(const ShowOpenDeskCardEventRecieved&) {}
  virtual void GetResponseFinishbuttonClick(const FinishButtonClickEventRecievedData&) {}
  virtual void GetResponseDecliarButtonClick(const DeclareResponse&) {}
  virtual void ResetButtons() {}

  // ---- popups and toasts ----
  virtual void ShowServerPopup(const ServerPopupDataResponse&) {}
  virtual void StartRTSTimer(int, const std::string&) {}
  virtual void OpenBigTopMsgToast(const std::string&) {}
  virtual void CloseBigTopMsgToast() {}
  virtual void CloseCenterMsgToast() {}
  virtual void OpenRejoinGameAgainPopUp(const RejoinGameAgainEventDataRecieved&) {}
  virtual void OpenOffline_MiddleToastPopup(const std::string&, bool, float) {}

  // ---- score board, score card, split popups, settings ----
  virtual void CloseAndResetScoreBoard() {}
  virtual void OpenAndSetScoreBoard(const ScoreBoardEventRecievedData&) {}
  virtual void SetUserDataDeclareInScoreBoard(const DeclareInScoreBoardResponse&) {}
  virtual void CloseAndResetScoreCard() {}
  virtual void GetResponseScoreCard(const ScoreCardDataRecieved&) {}
  virtual void OpenSplitButtonOnScoreBoard(const ScoreBoardSplitTimerResponse&) {}
  virtual void OpenAndSetSplitPopupData(const SplitPopupResponseHandler&) {}
  virtual void OpenSplitResultPopup(const SplitPopupResponseHandler&) {}
  virtual void ResetSplitPopups() {}
  virtual void GetResponseTableInformation(const GetTableInfoRecieved&) {}
  virtual void CloseSettingsMenu() {}

  // ---- rejoin ----
  virtual void OpenServer_CenterToastPopup(const std::string&) {}
  virtual void OpenServer_DownToastPopup(const std::string&) {}
  // The score board of a snapshot (its split button and split popup included).
  virtual void OpenRejoinScoreBoard(const RejoinEventRecivedData&) {}
  virtual void SetRejoinHand(const std::vector<Card>&) {}
  virtual void SetRejoinPlayerCards(const std::string&) {}
  virtual void SetFinishCard(const std::vector<std::string>&) {}
  virtual void SetDeclairingMode(int, int) {}  // timer, seat index
  virtual void SetDeclareButton(bool) {}
  virtual void SetSwitchTableInteractable(bool) {}

  // ---- tutorial ----
  virtual void FTUEStart() {}
};

}  // namespace PoolRummy
