/*
 * Carries calls about the table to the component that does the work, finding that component afresh
 * through its single-instance accessor. Where the component is missing, an action mostly does
 * nothing and a question gets a fixed answer such as 0, false or an empty string; `SetMyCard` is
 * the exception and throws. Calls that name a seat go through `panel()`, which turns the seat
 * number into the panel showing it. The own hand lives in two places, the row's card elements and
 * the controller's `_myCardList`, and a new hand is written by `NewMyCardList`, then `SetMyCard`
 * for each index, then `RemoveExtraMyCards`.
 */
#include "callbreak_scene_table.h"

#include "callbreak_all_popup_handler.h"
#include "callbreak_assets_references.h"
#include "callbreak_bid_select_handle.h"
#include "callbreak_card_deal.h"
#include "callbreak_ftue_manager.h"
#include "callbreak_game_config.h"
#include "callbreak_game_manager.h"
#include "callbreak_hand_layout.h"
#include "callbreak_my_card.h"
#include "callbreak_player_controller.h"
#include "callbreak_request_sender.h"
#include "callbreak_scoreboard.h"
#include "callbreak_show.h"
#include "callbreak_table_sounds.h"
#include "callbreak_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

// These accessors may give null, for instance in a scene built without the component, so each
// caller checks before use.
CallBreak_UIManager* table() { return CallBreak_UIManager::Inst(); }
CallBreak_AllPopupHandler* popups() { return CallBreak_AllPopupHandler::Instance(); }
CallBreak_CardDeal* dealer() { return CallBreak_CardDeal::Inst(); }
CallBreak_Scoreboard* board() { return CallBreak_Scoreboard::Inst(); }

// Returns a vector of its own, empty without a controller, so callers can loop without a check.
// The loops use the entries unchecked, so `Panels()` must not contain null.
std::vector<CallBreak_Users*> panels() {
  auto* controller = CallBreak_PlayerController::Inst();
  return controller != nullptr ? controller->Panels() : std::vector<CallBreak_Users*>{};
}

// Gives null both when the manager is missing and when no panel has the seat; the warning covers
// both, so a call for an unknown seat leaves a trace in the log and then does nothing.
CallBreak_Users* panel(int seat) {
  auto* manager = CallBreak_GameManager::Inst();
  CallBreak_Users* found = manager != nullptr ? manager->GetPlayerSeatIndex(seat) : nullptr;
  if (found == nullptr) core::logWarning("CallBreak table || no panel shows seat " + std::to_string(seat));
  return found;
}

// The parent of the own card elements. Null covers a missing table as well as a table whose row is
// not set.
core::Object* row() {
  auto* t = table();
  return t != nullptr && t->MyCardsParent ? &t->MyCardsParent->object() : nullptr;
}

}  // namespace

// ---- game configuration and tutorial ----

bool CallBreak_SceneTable::isFTUEFinished() {
  auto* config = CallBreak_GameConfig::Inst();
  // Without a configuration the tutorial reads as finished, so its absence does not hold a player
  // in the tutorial.
  return config == nullptr || config->isFTUEFinished;
}

void CallBreak_SceneTable::setFTUEFinished(bool finished) {
  if (auto* config = CallBreak_GameConfig::Inst()) config->isFTUEFinished = finished;
}

void CallBreak_SceneTable::StartFUTE() {
  if (auto* tutorial = CallBreak_FTUEManager::instance()) {
    tutorial->StartFUTE();
    return;
  }
  // A scene without the tutorial counts it as done and connects.
  core::logWarning("CallBreak table || the scene has no tutorial; connecting instead");
  // Set before the start is asked for, so that start finds the tutorial finished. Without a
  // configuration nothing is stored, but `isFTUEFinished` answers true anyway.
  setFTUEFinished(true);
  // Put off to the next frame, as the start that led here may still be running.
  requests().StartConnectionLater();
}

// ---- table controller ----

void CallBreak_SceneTable::SetReconnectionPanel(bool shown) {
  if (auto* t = table()) t->SetReconnectionPanel(shown);
}
void CallBreak_SceneTable::CloseAllUserTurnTimer() {
  if (auto* t = table()) t->CloseAllUserTurnTimer();
}
void CallBreak_SceneTable::SetPlayingHeader(int currentRound) {
  if (auto* t = table()) t->SetPlayingHeader(currentRound);
}
void CallBreak_SceneTable::SetWalletAmountText(const std::string& text) {
  // Two checks are needed: the table may be missing, and it may exist without a wallet text.
  if (auto* t = table(); t != nullptr && t->walletAmount) t->walletAmount->setText(text, true);
}
void CallBreak_SceneTable::SetTableButtonsInteractable(bool interactable) {
  if (auto* t = table()) t->SetTableButtonsInteractable(interactable);
}
void CallBreak_SceneTable::StopTurnTimer() {
  if (auto* t = table()) t->StopTurnTimer();
}
void CallBreak_SceneTable::Activate_Gold_Border() {
  if (auto* t = table()) t->Activate_Gold_Border();
}
void CallBreak_SceneTable::HideAllPlayerBidToolTip() {
  if (auto* t = table()) t->HideAllPlayerBidToolTip();
}
void CallBreak_SceneTable::GamePlayReset(bool canHideDealerIcon) {
  if (auto* t = table()) t->GamePlayReset(canHideDealerIcon);
}
void CallBreak_SceneTable::ResetAllCardPosition() {
  if (auto* t = table()) t->ResetAllCardPosition();
}
void CallBreak_SceneTable::CloseScoreBoardForWinner() {
  if (auto* t = table()) t->CloseScoreBoardForWinner();
}
void CallBreak_SceneTable::SetSpeacialCase(bool special) {
  // Stores the flag and nothing more; the table is not told to redraw.
  if (auto* t = table()) t->isSpeacialCase = special;
}
void CallBreak_SceneTable::SetTieBreakerRound(bool tieBreaker) {
  if (auto* t = table()) t->isTieBreakerRound = tieBreaker;
}
void CallBreak_SceneTable::HighlightCurrentSuitGroup(const std::string& suit, int cardPower) {
  auto* t = table();
  if (t == nullptr) return;
  // Every turn start marks from a wholly playable hand, so no card stays greyed from before.
  t->EnableAllSuit();
  // Has to come second: `EnableAllSuit` after it would undo the marks.
  t->HighlightCurrentSuitGroup(suit, cardPower);
}
void CallBreak_SceneTable::CloseSideMenu() {
  if (auto* t = table()) t->CloseSideMenu();
}
void CallBreak_SceneTable::CloseInfo() {
  if (auto* t = table()) t->CloseInfo();
}
void CallBreak_SceneTable::CloseHelpInfo() {
  if (auto* t = table()) t->CloseHelpInfo();
}
void CallBreak_SceneTable::Show_TableInfoData() {
  if (auto* t = table()) t->Show_TableInfoData();
}
void CallBreak_SceneTable::ShowHelpInfoData() {
  if (auto* t = table()) t->ShowHelpInfoData();
}
void CallBreak_SceneTable::SetPlayerDataAfterAppKillRejoin() {
  if (auto* t = table()) t->SetPlayerDataAfterAppKillRejoin();
}
void CallBreak_SceneTable::ReJoinGameReset() {
  if (auto* t = table()) t->ReJoinGameReset();
}
void CallBreak_SceneTable::Vibrate() {
  if (auto* t = table()) t->Vibrate();
}
void CallBreak_SceneTable::HideMyCardsAndDiscardedCards() {
  // Only the width scale of the two containers is changed. The cards remain children of the row,
  // so `MyCardsRowCount` still counts them while they are hidden.
  setWidthScale(row(), 0);
  if (auto* d = dealer(); d != nullptr && d->discardedCardContainer) setWidthScale(&d->discardedCardContainer->object(), 0);
}

// ---- own cards ----

int CallBreak_SceneTable::MyCardsRowCount() {
  // Counts the row's elements, not the entries of `_myCardList`; the two can differ while a hand
  // is being rewritten.
  core::Object* r = row();
  return r != nullptr ? r->childCount() : 0;
}

std::optional<std::string> CallBreak_SceneTable::FirstMyCardCode() {
  core::Object* r = row();
  core::Object* first = r != nullptr ? r->child(0) : nullptr;
  auto* card = first != nullptr ? first->getComponent<CallBreak_MyCard>() : nullptr;
  // No answer when the row is missing or its first child is not an own card, which callers must
  // tell apart from a code.
  if (card == nullptr) return std::nullopt;
  // The sprite on show wins over the stored `cardName`, which is used only when there is no
  // picture or no sprite on it.
  if (auto* image = card->picture(); image != nullptr && image->sprite()) return image->sprite()->name();
  return card->cardName;
}

bool CallBreak_SceneTable::HasMyCardOfSuit(const std::string& suit) {
  for (CallBreak_MyCard* card : CallBreak_UIManager::MyCards()) {
    // Compared as exact text with the `type` that `SetMyCard` stored, so `suit` must be written in
    // the same form.
    if (card->type == suit) return true;
  }
  return false;
}

void CallBreak_SceneTable::NewMyCardList() {
  // Empties the list but leaves the row's elements for reuse. `SetMyCard` appends to the list, so
  // without this step a new hand would be added behind the old one.
  if (auto* controller = CallBreak_PlayerController::Inst()) controller->_myCardList = {};
}

// Rewrites an element that is already in the row; it creates none. `index` is the position in the
// row, so the row must hold enough card elements before a hand is written.
void CallBreak_SceneTable::SetMyCard(int index, const std::string& code, int cardValue, const std::string& type) {
  core::Object* r = row();
  core::Object* element = r != nullptr ? r->child(index) : nullptr;
  auto* card = element != nullptr ? element->getComponent<CallBreak_MyCard>() : nullptr;
  // A missing row, a missing child and a child without the card component all end here. It throws
  // before anything is changed, so this card is not left half written.
  if (card == nullptr) throw std::runtime_error("row child " + std::to_string(index) + " is no own card");
  if (auto* image = card->picture()) {
    // Without the assets the old picture stays, while the card's data below still changes.
    if (auto* assets = CallBreak_AssetsReferences::Inst()) image->setSprite(assets->CardSprite(code));
  }
  // The sprite, `cardName` and the element's name all come from the same code and should change
  // together, since `FirstMyCardCode` may answer from either the sprite or `cardName`.
  card->cardName = code;
  card->cardValue = cardValue;
  card->type = type;
  element->setName(code);
  // The list follows the order of the calls, and a second call for the same index adds the same
  // card again.
  if (auto* controller = CallBreak_PlayerController::Inst()) controller->_myCardList.emplace_back(card);
}

// Trims the row from its end until `keep` elements remain: with 13 children and `keep` at 10, the
// elements at 12, 11 and 10 go. A row that is already short enough is left alone.
void CallBreak_SceneTable::RemoveExtraMyCards(int keep) {
  core::Object* r = row();
  if (r == nullptr) return;
  auto* controller = CallBreak_PlayerController::Inst();
  while (r->childCount() > keep) {
    core::Object* extra = r->child(r->childCount() - 1);
    // Taken off the controller's list first, while the element still exists, so the list does not
    // keep a destroyed card.
    if (controller != nullptr) controller->RemoveMyCard(extra->getComponent<CallBreak_MyCard>());
    // Destroyed at once, because the loop reads `childCount()` again; a destruction put off to the
    // end of the frame would keep the count unchanged and the loop running.
    core::destroyImmediate(extra);
  }
}

void CallBreak_SceneTable::SetAllMyCardThrowd(bool throwd) {
  // `MyCardThrowd` is a different field from the similarly spelled `isCardThrowed` that the next
  // method clears; the two are set independently.
  for (CallBreak_MyCard* card : CallBreak_UIManager::MyCards()) card->MyCardThrowd = throwd;
}

void CallBreak_SceneTable::SetAllMyCardsNotRaised() {
  for (CallBreak_MyCard* card : CallBreak_UIManager::MyCards()) card->isCardThrowed = false;
}

void CallBreak_SceneTable::SetMyCardsLayout(bool on) {
  core::Object* r = row();
  // Switches the layout component, not the row, so the cards stay visible when it is off.
  if (auto* layout = r != nullptr ? r->getComponent<CallBreak_HandLayout>() : nullptr) layout->setEnabled(on);
}

// ---- bid panel ----

void CallBreak_SceneTable::SetItsMyBidTurn(bool myBidTurn) {
  if (auto* bids = CallBreak_BidSelectHandle::Inst()) bids->itsMyBidTurn = myBidTurn;
}
void CallBreak_SceneTable::Bid_Button_Update(int count, bool disabled) {
  if (auto* bids = CallBreak_BidSelectHandle::Inst()) bids->Bid_Button_Update(count, disabled);
}
void CallBreak_SceneTable::OpenBidPopup() {
  auto* t = table();
  if (t == nullptr) return;
  // The canvas is enabled before the content grows, otherwise the growth would run unseen.
  if (t->BidSelectPopup) t->BidSelectPopup->setEnabled(true);
  if (core::Object* content = t->BidSelectPopupContent.get()) {
    // Ends what still runs on the content, such as the shrink of a recent `CloseBidPopup`, so two
    // tweens do not pull the scale in opposite directions.
    tween::killTarget(*content);
    tween::scale(content->transform(), 1.0f, 1.2);
  }
}
void CallBreak_SceneTable::CloseBidPopup() {
  auto* t = table();
  if (t == nullptr) return;
  core::Object* content = t->BidSelectPopupContent.get();
  // Without content there is nothing to shrink and the canvas stays as it is;
  // `DisableBidPopupCanvas` is the way to hide it directly.
  if (content == nullptr) return;
  // The canvas is disabled only when the shrink ends, so the animation is seen. The handler holds
  // the canvas reference instead of the table and checks it, as the canvas may be gone by then.
  shrinkAway(*content, 0.5).onComplete([canvas = t->BidSelectPopup] {
    if (canvas) canvas->setEnabled(false);
  });
}
void CallBreak_SceneTable::DisableBidPopupCanvas() {
  // Hides the popup at once and does not touch the content's scale or a tween running on it.
  if (auto* t = table(); t != nullptr && t->BidSelectPopup) t->BidSelectPopup->setEnabled(false);
}

// ---- game manager, player controller and panels ----

void CallBreak_SceneTable::RemovePlayerToPlayerList(int maxPlayer) {
  if (auto* manager = CallBreak_GameManager::Inst()) manager->RemovePlayerToPlayerList(maxPlayer);
}
void CallBreak_SceneTable::StopTimerAndMakePlayerINWatingState(int maxPlayer) {
  if (auto* manager = CallBreak_GameManager::Inst()) manager->StopTimerAndMakePlayerINWatingState(maxPlayer);
}
void CallBreak_SceneTable::setseatindex(int seat) {
  if (auto* manager = CallBreak_GameManager::Inst()) manager->setseatindex(seat);
}
void CallBreak_SceneTable::SitUserOnExistingTable() {
  if (auto* controller = CallBreak_PlayerController::Inst()) controller->SitUserOnExistingTable();
}
void CallBreak_SceneTable::SetAndSitPlayerOnJoinTable(const CallBreak_Socketmanager::PlayarDetail& player) {
  if (auto* controller = CallBreak_PlayerController::Inst()) controller->SetAndSitPlayerOnJoinTable(player);
}
void CallBreak_SceneTable::ResetAllUserDetailsWhenAppBackground() {
  if (auto* controller = CallBreak_PlayerController::Inst()) controller->ResetAllUserDetailsWhenAppBackground();
}
int CallBreak_SceneTable::ActivePlayerCount() {
  auto* manager = CallBreak_GameManager::Inst();
  return manager != nullptr ? static_cast<int>(manager->ActivePlayerList.size()) : 0;
}
void CallBreak_SceneTable::RemoveFromActivePlayerList(int seat) {
  auto* manager = CallBreak_GameManager::Inst();
  // The panel is looked up even without a manager, so an unknown seat is still logged.
  if (CallBreak_Users* p = panel(seat); p != nullptr && manager != nullptr) manager->RemoveActivePlayer(p);
}
void CallBreak_SceneTable::StartTurnTimer(int seat) {
  if (CallBreak_Users* p = panel(seat)) p->StartTurnTimer(seat);
}
void CallBreak_SceneTable::StopPlayerTurnTimer(int seat) {
  if (CallBreak_Users* p = panel(seat)) p->StopTurnTimer();
}
void CallBreak_SceneTable::HideAllTimerBackgrounds() {
  // Touches only the timer backgrounds, while `HideAllTimerAndOverlay` leaves the whole job to
  // each panel.
  for (CallBreak_Users* p : panels()) setScaled(p->TimerBG, false);
}
void CallBreak_SceneTable::HideAllTimerAndOverlay() {
  for (CallBreak_Users* p : panels()) p->HideTimerAndOverlay();
}
void CallBreak_SceneTable::HideTimerAndOverlay(int seat) {
  if (CallBreak_Users* p = panel(seat)) p->HideTimerAndOverlay();
}
void CallBreak_SceneTable::ShowBid(int seat, int bid) {
  CallBreak_Users* p = panel(seat);
  if (p == nullptr) return;
  p->ShowBidBadge(bid);
  p->MyBidSelected = true;
  p->MyBidValue = bid;
  // The text starts again from zero hands: a bid of 4 shows "0/4", whatever `MyHandCollect` holds.
  // When hands are already won, call `SetHandCollect` after this one.
  if (p->BidAndHandValue) p->BidAndHandValue->setText("0/" + std::to_string(bid));
}
void CallBreak_SceneTable::SetHandCollect(int seat, int handCount) {
  CallBreak_Users* p = panel(seat);
  if (p == nullptr) return;
  // Stored before the refresh, which takes no argument and so has to draw from the panel's own
  // fields.
  p->MyHandCollect = handCount;
  p->ShowHandsAndBid();
}
void CallBreak_SceneTable::ShowDealerIcon(int seat) {
  // Cleared on the whole table first, so at most one panel shows the icon. If no panel has the
  // seat, none shows it.
  for (CallBreak_Users* p : panels()) p->SetDealerIcon(false);
  if (CallBreak_Users* p = panel(seat)) p->SetDealerIcon(true);
}
std::string CallBreak_SceneTable::PlayerName(int seat) {
  CallBreak_Users* p = panel(seat);
  // An empty string can mean that no panel has the seat, so it does not prove that a player has no
  // name.
  return p != nullptr ? p->ShownName() : std::string();
}
bool CallBreak_SceneTable::IsOwnPanel(int seat) {
  CallBreak_Users* p = panel(seat);
  // The own panel is recognised by its object name, not by the seat, so renaming "Player1" in the
  // scene would make this answer false for everyone.
  return p != nullptr && p->object().name() == "Player1";
}
void CallBreak_SceneTable::PlayerLeft(int seat) {
  if (CallBreak_Users* p = panel(seat)) p->PlayerLeft();
}
void CallBreak_SceneTable::MakeSeatEmpty(int seat) {
  if (CallBreak_Users* p = panel(seat)) p->MakeSeatEmpty(seat);
}
void CallBreak_SceneTable::MakeEmptyUserdata(int seat) {
  if (CallBreak_Users* p = panel(seat)) p->MakeEmptyUserdata();
}
void CallBreak_SceneTable::MakeInActive(int seat, const std::string& msg) {
  if (CallBreak_Users* p = panel(seat)) p->MakeInActive(msg);
}
void CallBreak_SceneTable::MakeActive(int seat) {
  if (CallBreak_Users* p = panel(seat)) p->MakeActive();
}

// ---- dealer ----

void CallBreak_SceneTable::BootCollectAnimation() {
  if (auto* d = dealer()) d->BootCollectAnimation();
}
void CallBreak_SceneTable::KillBootValueAnimation() {
  if (auto* d = dealer()) d->KillBootValueAnimation();
}
void CallBreak_SceneTable::StartCardDeal(int dealerSeat) {
  if (auto* d = dealer()) d->StartDeal(dealerSeat);
}
bool CallBreak_SceneTable::CardDealAnimOnGoing() {
  auto* d = dealer();
  // Without a dealer this is false, so nothing waits for a deal that cannot run.
  return d != nullptr && d->CardDealAnimOnGoing;
}
void CallBreak_SceneTable::ClearCardDealAnimOnGoing() {
  // Clears the flag without stopping the animation; `KillCardDealAnimation` is the call for that.
  if (auto* d = dealer()) d->CardDealAnimOnGoing = false;
}
void CallBreak_SceneTable::KillCardDealAnimation() {
  if (auto* d = dealer()) d->KillCardDealAnimation();
}
void CallBreak_SceneTable::UserCardThrow(const std::string& card, int seat, bool isRejoinThrow) {
  if (auto* d = dealer()) d->UserCardThrow(card, seat, isRejoinThrow);
}
void CallBreak_SceneTable::HandCollectAnim(int seat) {
  auto* d = dealer();
  CallBreak_Users* p = panel(seat);
  // Needs both the dealer and the winner's panel. The dealer gets the panel as well as the seat,
  // so it does not have to search again.
  if (d != nullptr && p != nullptr) d->HandCollectAnim(p, seat);
}
void CallBreak_SceneTable::ResetPreviousThrowsCards() {
  if (auto* d = dealer()) d->ResetPreviousThrowsCards();
}

// ---- score board ----

int CallBreak_SceneTable::ScoreBoardRowCount() {
  auto* b = board();
  // Zero stands for both an empty board and a missing one.
  return b != nullptr ? b->RowCount() : 0;
}
void CallBreak_SceneTable::SetRoundData(const std::string& reason, int timer) {
  if (auto* b = board()) b->SetRoundData(reason, timer);
}
void CallBreak_SceneTable::Close_Score_Board(float closeTime) {
  if (auto* b = board()) b->Close_Score_Board(closeTime);
}

// ---- popup manager ----

void CallBreak_SceneTable::OpenOfflineCommonPopup(const std::string& kind, const tolvi::json::Value& message) {
  if (auto* p = popups()) p->OpenOfflineCommonPopup(kind, message);
}
void CallBreak_SceneTable::CloseOfflineCommomPopup() {
  if (auto* p = popups()) p->CloseOfflineCommomPopup();
}
void CallBreak_SceneTable::HideServer_CommonPopup() {
  if (auto* p = popups()) p->HideServer_CommonPopup();
}
void CallBreak_SceneTable::Show_Server_Popup(const CallBreak_Socketmanager::CallBreak_Server_Popup& popup) {
  if (auto* p = popups()) p->Show_Server_Popup(popup);
}
void CallBreak_SceneTable::ShowRejoinToOldGamePopup(const CallBreak_Socketmanager::RejoinResponseHandler& popup) {
  if (auto* p = popups()) p->ShowRejoinToOldGamePopup(popup);
}
void CallBreak_SceneTable::StartRTSTimer(int seconds, const std::string& caption) {
  if (auto* p = popups()) p->StartRTSTimer(seconds, caption);
}
void CallBreak_SceneTable::StopRtstimer() {
  if (auto* p = popups()) p->StopRtstimer();
}
void CallBreak_SceneTable::ResetRtsTimer() {
  // Sets the counter to zero directly and does not go through `StopRtstimer`, so use that one to
  // stop the timer.
  if (auto* p = popups()) p->rtsTimer = 0;
}
void CallBreak_SceneTable::CloseExitPopup() {
  if (auto* p = popups()) p->CloseExitPopup();
}
void CallBreak_SceneTable::OpenTopMsgToast(const std::string& message) {
  if (auto* p = popups()) p->OpenTopMsgToast(message);
}
void CallBreak_SceneTable::CloseTopMsgToast() {
  if (auto* p = popups()) p->CloseTopMsgToast();
}
void CallBreak_SceneTable::CloseCenterMsgToast() {
  if (auto* p = popups()) p->CloseCenterMsgToast();
}
void CallBreak_SceneTable::OpenBigTopMsgToast(const std::string& message) {
  if (auto* p = popups()) p->OpenBigTopMsgToast(message);
}
void CallBreak_SceneTable::CloseBigTopMsgToast() {
  if (auto* p = popups()) p->CloseBigTopMsgToast();
}

// ---- sound manager ----

void CallBreak_SceneTable::PlaySFX(const std::string& clip) { PlayTableSound(clip); }

}  // namespace MarloGamesCallBreak
