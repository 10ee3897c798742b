/*
 * Forwards each call that arrives through the TCP_Table interface to the scene component that
 * handles it, so the network side needs no knowledge of how the table is put together. Each
 * forward reads its ref first and does nothing when that ref is empty, so a message for an absent
 * component is dropped without an error. A few methods do work of their own before or instead of
 * forwarding: they parse a leave message, turn an action word into an enum, stop seat loaders or
 * decide whether a popup follows. The per-frame update works the other way round, polling the back
 * key and passing it to the seats.
 */
#include "trivella_table.h"

#include "tcp_utils.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/ui_system.h"

namespace TeenPatti {

void TrivellaTable::SetPlayerBootAmount(std::string_view text) {
  if (auto* c = cards.get()) c->SetPlayerBootAmount(text);
}

// Community cards belong to a different component from the players' own cards, so this goes to
// communityCards while the boot amount and one-card calls go to cards.
void TrivellaTable::SetCommunityCard(std::string_view text) {
  if (auto* c = communityCards.get()) c->SetCommunityCard(text);
}

void TrivellaTable::highlightCommunityAndPlayerBestHandCards(std::string_view text) {
  if (auto* c = communityCards.get()) c->highlightCommunityAndPlayerBestHandCards(text);
}

void TrivellaTable::GetOneCardEventResponse(std::string_view text) {
  if (auto* c = cards.get()) c->GetOneCardEventResponse(text);
}

void TrivellaTable::SetDealerFromServer(std::string_view text) {
  if (auto* s = seats.get()) s->SetDealerFromServer(text);
}

void TrivellaTable::SetJoinTableDataForPlayer(const PlayerList& player, bool isBootCollected) {
  if (auto* s = seats.get()) s->SetJoinTableDataForPlayer(player, isBootCollected);
}

void TrivellaTable::ResetDataAfterWinner() {
  if (auto* s = seats.get()) s->ResetDataAfterWinner();
}

void TrivellaTable::OnPlayerLeft(std::string_view text) {
  // The text is parsed here because the seats take a typed model, not raw text. If the conversion
  // yields nothing, the method returns and no seat changes.
  auto m = TCP_Utils::ConvertStringToModelClass<TCP_OnPlayerLeft_Model>(text, "TrivellaTable || LEAVED");
  if (!m) return;
  if (auto* s = seats.get()) s->OnPlayerLeft(*m);
}

void TrivellaTable::StopFreeSlotLoaders() {
  if (auto* s = seats.get()) {
    for (auto& seat : s->playerProfileDatas) {
      // The seat list can hold empty entries, hence the null test. A seat with occupiedLook set
      // keeps its loader turning; the others are stopped.
      if (seat && !seat->occupiedLook) seat->loaderTurning = false;
    }
  }
}

void TrivellaTable::ClearMineTurn() {
  // Clears just the flag. Buttons and turn rings are not touched here, so a caller that wants them
  // gone must see to that separately.
  if (auto* t = turns.get()) t->isMineTurn = false;
}

void TrivellaTable::SeeCardResponse(std::string_view text) {
  if (auto* b = buttons.get()) b->SeeCardResponse(text);
}

void TrivellaTable::UpdateCurrentActionButton(std::string_view text) {
  if (auto* b = buttons.get()) b->UpdateCurrentActionButton(text);
}

void TrivellaTable::ShowActionButtonMSG(std::string_view text, std::string_view action) {
  // Stays NONE for a word that matches none of the four. The comparison is exact, so "RAISE" gives
  // RAISE but "raise" gives NONE, and the message is still forwarded with that kind.
  Enum_ActionText kind = Enum_ActionText::NONE;
  if (action == "MATCH") kind = Enum_ActionText::MATCH;
  else if (action == "RAISE") kind = Enum_ActionText::RAISE;
  else if (action == "ALLIN") kind = Enum_ActionText::ALLIN;
  else if (action == "PACK") kind = Enum_ActionText::PACK;
  if (auto* b = buttons.get()) b->ShowActionButtonMSG(text, kind);
}

void TrivellaTable::WinnerInfo(std::string_view text, bool animate) {
  if (auto* w = winners.get()) w->ReceiveDataFromServerEnd(text, animate);
}

void TrivellaTable::OnWinnerHideButton() {
  if (auto* w = winners.get()) w->OnWinnerHideButton();
}

void TrivellaTable::CheckCanWeOpenSitoutOrLeaveBTN() {
  if (auto* w = winners.get()) w->CheckCanWeOpenSitoutOrLeaveBTN();
}

void TrivellaTable::ResetAfterWinner() {
  if (auto* w = winners.get()) w->ResetAfterWinner();
}

void TrivellaTable::Sidepot(std::string_view text) {
  if (auto* s = sidePots.get()) s->ReceiveDataFromServerEnd(text);
}

void TrivellaTable::SideShow(std::string_view text) {
  if (auto* s = sideShow.get()) s->SideShow(text);
}

void TrivellaTable::SideShow_Timer(std::string_view text) {
  if (auto* s = sideShow.get()) s->SideShow_Timer(text);
}

void TrivellaTable::SideShow_Confirmation(std::string_view text) {
  if (auto* s = sideShow.get()) s->SideShow_Confirmation(text);
}

void TrivellaTable::SideShowRejected(std::string_view text) {
  if (auto* s = sideShow.get()) s->SideShowRejected(text);
}

void TrivellaTable::SideShowAnimOver(std::string_view text) {
  if (auto* s = sideShow.get()) s->SideShowAnimOver(text);
}

// buildTrivellaTable does not itself assign lastHand, resultScreen, rematch or ftue, so calls
// routed to them have no effect until something else sets those refs.
void TrivellaTable::LastHandDataFromServer(std::string_view text) {
  if (auto* l = lastHand.get()) l->LastHandDataFromServer(text);
}

void TrivellaTable::ResultScreen(std::string_view text) {
  if (auto* r = resultScreen.get()) r->ReceiveDataFromServerEnd(text);
}

void TrivellaTable::RematchAccepted(std::string_view text) {
  if (auto* r = rematch.get()) r->ReceiveDataFromServerEnd(text);
}

// Goes to the result screen, whereas RematchAccepted goes to the separate rematch component,
// although both concern starting again.
void TrivellaTable::Ack_RestartGame(std::string_view text) {
  if (auto* r = resultScreen.get()) r->Ack_RestartGame(text);
}

void TrivellaTable::SetResultScreen(bool value) {
  if (auto* r = resultScreen.get()) r->SetResultScreen(value);
}

bool TrivellaTable::isResultScreenOpened() const {
  const auto* r = resultScreen.get();
  // Answers false both when the screen is closed and when there is no viewer, so a caller cannot
  // tell the two apart.
  return r && r->IsResultScreenOpened();
}

void TrivellaTable::SitIn(std::string_view text) {
  if (auto* s = sitInOrOut.get()) s->SitIn(text);
}

void TrivellaTable::SitOut(std::string_view text) {
  if (auto* s = sitInOrOut.get()) s->SitOut(text);
}

void TrivellaTable::SetPlayerAmountAfterSmallBuyChips(std::string_view text) {
  if (auto* b = buyIn.get()) b->SetPlayerAmountAfterSmallBuyChips(text);
}

void TrivellaTable::SetReBuyUiButtonFromServer(std::string_view text) {
  if (auto* b = buyIn.get()) b->SetReBuyUiButtonFromServer(text);
}

void TrivellaTable::ShowSmallBuyInPanel() {
  if (auto* b = buyIn.get()) b->ShowSmallBuyInPanel();
}

void TrivellaTable::SetBuyInPanelData(const SignupData& data, bool isReBuyInfo) {
  auto* b = buyIn.get();
  if (!b) return;
  // The panel data is filled in on both paths and before any popup opens. A first buy-in info
  // (isReBuyInfo false) opens no exit popup even when its isLowBalanceAlertExitTime is set.
  b->SetBuyInPanelData(data.buyInInfo, data.tolviWallet, data.availableChips);
  if (isReBuyInfo && data.isLowBalanceAlertExitTime) b->ShowLowBalanceAlertExitPopup();
}

void TrivellaTable::ShowBuyInPanel() {
  if (auto* b = buyIn.get()) b->ShowBuyInPanel("2");
}

void TrivellaTable::HideBuyPanels() {
  if (auto* b = buyIn.get()) b->HideBuyPanels();
}

void TrivellaTable::SetBuyInInteractable(bool on) {
  if (auto* b = buyIn.get()) b->BuyInButtonInteractable(on);
}

void TrivellaTable::FadeOutBuyInPanel() {
  if (auto* b = buyIn.get()) b->FadeOutBuyInPanel();
}

// The sign-up text is part of the interface but is not used, so the parameter has no name and the
// tutorial starts the same way whatever the text holds.
void TrivellaTable::StartFTUE(std::string_view) {
  if (auto* f = ftue.get()) f->StartFTUE();
}

void TrivellaTable::HideAllCanvasOrderComponent() {
  if (auto* f = ftue.get()) f->HideAllCanvasOrderComponent();
}

void TrivellaTable::onUpdate(const tolvi::core::FrameTime&) {
  // There may be no current UI system, so the pointer is tested before its input is read.
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui != nullptr && ui->input().backPressed()) {
    if (auto* s = seats.get()) s->OnBackKey();
  }
}

}  // namespace TeenPatti
