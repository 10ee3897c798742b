#pragma once
// What the network side of Call Break asks of the table. The connection, the event receiver, the
// heartbeat monitor and the game state each hold one `CallBreak_Table*` (never null: without a
// table it is `none()`, on which every operation does nothing and every question gets the answer
// written beside it). The table implements this interface once, forwarding each operation to
// the component named in its group, and attaches itself to the four holders when the scene is
// built.
//
// Rules for the implementation:
// - Every operation runs on the main loop, inside a message handler, an acknowledgement, a
//   routine or a delayed call of the caller; the caller has written the game state the operation
//   reads before it calls.
// - Seat arguments are server seat indices, unchecked: the panel of a seat is found with the game
//   manager's `GetPlayerSeatIndex`, and a seat no panel shows is logged and skipped.
// - An operation may throw; the message handlers that the receiver guards log it and stop there.
// - The background reset (`ResetAllUserDetailsWhenAppBackground`) leaves the game state alone:
//   the connection resets the store itself right after it.

#include <optional>
#include <string>

#include "callbreak_message_records.h"
#include "tolvi/json/value.h"

namespace MarloGamesCallBreak {

class CallBreak_Table {
 public:
  virtual ~CallBreak_Table() = default;

  // The table that does nothing.
  static CallBreak_Table& none();

  // ---- game configuration (CallBreak_GameConfig) and tutorial (CallBreak_FTUEManager) ----
  // `isFTUEFinished` (none: true) and its write; the tutorial's start.
  virtual bool isFTUEFinished() = 0;
  virtual void setFTUEFinished(bool finished) = 0;
  virtual void StartFUTE() = 0;

  // ---- table controller (CallBreak_UIManager) ----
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

  // ---- own cards: the row `MyCardsParent` and the player controller's `_myCardList` ----
  // Children of the row (none: 0).
  virtual int MyCardsRowCount() = 0;
  // The code of the row's first card (none: no card).
  virtual std::optional<std::string> FirstMyCardCode() = 0;
  // Whether `_myCardList` holds a card of the suit (none: false).
  virtual bool HasMyCardOfSuit(const std::string& suit) = 0;
  // `_myCardList` becomes a new empty list.
  virtual void NewMyCardList() = 0;
  // Row child `index` becomes an own card: its picture is the first card picture named `code`,
  // `cardName` = code, `cardValue`, `type`, object name = code; it joins `_myCardList`.
  virtual void SetMyCard(int index, const std::string& code, int cardValue, const std::string& type) = 0;
  // Row children from index `keep` on leave `_myCardList` and are destroyed.
  virtual void RemoveExtraMyCards(int keep) = 0;
  // `MyCardThrowd` of every card of `_myCardList`.
  virtual void SetAllMyCardThrowd(bool throwd) = 0;
  // `isCardThrowed` = false on every own card.
  virtual void SetAllMyCardsNotRaised() = 0;
  // The row's horizontal layout on or off.
  virtual void SetMyCardsLayout(bool on) = 0;

  // ---- bid panel (CallBreak_BidSelectHandle) and the bid popup ----
  virtual void SetItsMyBidTurn(bool myBidTurn) = 0;
  virtual void Bid_Button_Update(int count, bool disabled) = 0;
  // The popup shown and its content scaled to full size over 1.2 s.
  virtual void OpenBidPopup() = 0;
  // Its content shrunk to zero over 0.5 s, then the popup disabled.
  virtual void CloseBidPopup() = 0;
  // The popup's canvas off at once.
  virtual void DisableBidPopupCanvas() = 0;

  // ---- game manager, player controller and the panel of a seat ----
  virtual void RemovePlayerToPlayerList(int maxPlayer) = 0;
  virtual void StopTimerAndMakePlayerINWatingState(int maxPlayer) = 0;
  virtual void setseatindex(int seat) = 0;
  virtual void SitUserOnExistingTable() = 0;
  virtual void SetAndSitPlayerOnJoinTable(const CallBreak_Socketmanager::PlayarDetail& player) = 0;
  virtual void ResetAllUserDetailsWhenAppBackground() = 0;
  // Panels in the game manager's `ActivePlayerList` (none: 0), and the seat's panel leaving it.
  virtual int ActivePlayerCount() = 0;
  virtual void RemoveFromActivePlayerList(int seat) = 0;
  virtual void StartTurnTimer(int seat) = 0;
  // The panel's own `StopTurnTimer()`.
  virtual void StopPlayerTurnTimer(int seat) = 0;
  // Every panel's timer background hidden / every panel's timer background and dark overlay.
  virtual void HideAllTimerBackgrounds() = 0;
  virtual void HideAllTimerAndOverlay() = 0;
  virtual void HideTimerAndOverlay(int seat) = 0;
  // The bid badge "<color=#FEEDA8>Bid</color>" + line break + bid, `MyBidSelected` = true,
  // `MyBidValue` = bid and the bid-and-hands text "0/" + bid.
  virtual void ShowBid(int seat, int bid) = 0;
  // `MyHandCollect` = handCount and the bid-and-hands text handCount + "/" + `MyBidValue`.
  virtual void SetHandCollect(int seat, int handCount) = 0;
  // Every dealer mark hidden at once and the seat's shown.
  virtual void ShowDealerIcon(int seat) = 0;
  // The shown name of the seat's panel (none: "").
  virtual std::string PlayerName(int seat) = 0;
  // Whether the seat's panel is the own one, "Player1" (none: false).
  virtual bool IsOwnPanel(int seat) = 0;
  virtual void PlayerLeft(int seat) = 0;
  virtual void MakeSeatEmpty(int seat) = 0;
  virtual void MakeEmptyUserdata(int seat) = 0;
  virtual void MakeInActive(int seat, const std::string& msg) = 0;
  virtual void MakeActive(int seat) = 0;

  // ---- dealer (CallBreak_CardDeal) ----
  virtual void BootCollectAnimation() = 0;
  virtual void KillBootValueAnimation() = 0;
  // Makes the deal routine for the dealer seat, keeps it in `DealAnimEnumeator` and starts it.
  virtual void StartCardDeal(int dealerSeat) = 0;
  // `CardDealAnimOnGoing` (none: false) and its clearing.
  virtual bool CardDealAnimOnGoing() = 0;
  virtual void ClearCardDealAnimOnGoing() = 0;
  virtual void KillCardDealAnimation() = 0;
  virtual void UserCardThrow(const std::string& card, int seat, bool isRejoinThrow) = 0;
  // The trick flies to the seat's panel.
  virtual void HandCollectAnim(int seat) = 0;
  virtual void ResetPreviousThrowsCards() = 0;

  // ---- score board (CallBreak_Scoreboard) ----
  // Round rows on the board (none: 0).
  virtual int ScoreBoardRowCount() = 0;
  virtual void SetRoundData(const std::string& reason, int timer) = 0;
  virtual void Close_Score_Board(float closeTime) = 0;

  // ---- popup manager (CallBreak_AllPopupHandler) ----
  // `message` is the message object the popup reads its texts from; absent when there is none.
  virtual void OpenOfflineCommonPopup(const std::string& kind, const tolvi::json::Value& message) = 0;
  virtual void CloseOfflineCommomPopup() = 0;
  virtual void HideServer_CommonPopup() = 0;
  virtual void Show_Server_Popup(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup) = 0;
  virtual void ShowRejoinToOldGamePopup(const CallBreak_Socketmanager::RejoinResponseHandler& popup) = 0;
  virtual void StartRTSTimer(int seconds, const std::string& caption) = 0;
  virtual void StopRtstimer() = 0;
  // The round countdown's `rtsTimer` = 0.
  virtual void ResetRtsTimer() = 0;
  virtual void CloseExitPopup() = 0;
  virtual void OpenTopMsgToast(const std::string& message) = 0;
  virtual void CloseTopMsgToast() = 0;
  virtual void CloseCenterMsgToast() = 0;
  virtual void OpenBigTopMsgToast(const std::string& message) = 0;
  virtual void CloseBigTopMsgToast() = 0;

  // ---- sound manager ----
  virtual void PlaySFX(const std::string& clip) = 0;
};

}  // namespace MarloGamesCallBreak
