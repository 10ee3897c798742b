/*
 * Turns three server messages into table state: a full snapshot, a round restart and a player's
 * inactive flag. The snapshot path either ends early at the buy-in panel or passes the same record
 * through the HUD, seats, cards and buttons in a fixed order, with OnRejoin adding what only a
 * returning player needs. The restart path resets the table first and then matches the seats
 * against the new player list by id. The shared rejoin flag steers the snapshot path and has to
 * stay set until OnRejoin has read it.
 */
#include "tcp_select_chips_slider.h"

#include <algorithm>

#include "last_hand_view_handler.h"
#include "tcp_cards_dealing.h"
#include "tcp_chip_throw_anim.h"
#include "tcp_comm_card_anim.h"
#include "tcp_ftue.h"
#include "tcp_game_play_ui.h"
#include "tcp_player_info_list.h"
#include "tcp_rejoin_manager.h"
#include "tcp_side_show.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_stack_manager.h"
#include "tcp_switch_table.h"
#include "tcp_table.h"
#include "tcp_table_info.h"
#include "tcp_user_turn_management.h"
#include "tcp_utils.h"
#include "tcp_winner_info_model.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

namespace core = tolvi::core;

void TCP_SelectChipsSlider::SetSignUpData(const PlayerGamePlay& player) {
  if (auto* seats = TCP_PlayerInfoList::instance()) seats->SetSignUpDataForPlayer(player);
}

void TCP_SelectChipsSlider::ReceiveDataFromServerEnd(std::string_view text, TCP_Table& table) {
  core::logInfo("SELECT => " + std::string(text.substr(0, 4000)));
  auto model = TCP_Utils::ConvertStringToModelClass<TCP_SelectChipsSlider_Model>(text, "TCP_SelectChipsSlider");
  if (!model) return;
  if (!model->data) {
    core::logError("TCP_SelectChipsSlider || the snapshot has no data");
    return;
  }
  const TCP_SelectChipsSliderData& data = *model->data;
  // The snapshot is kept before the buy-in branch, so getSelectChipsData holds it even when that
  // branch returns early.
  getSelectChipsData = data;
  auto* rejoin = TCP_RejoinManager::instance();
  const bool rejoining = rejoin && rejoin->isRejoin;
  // A rejoining player who must buy in has no seat state worth restoring yet, so only the fields
  // the panel needs are copied over. The flag is cleared here because this return skips the
  // clearing further down.
  if (data.playerGamePlay && data.playerGamePlay->buyInAllowed && rejoining) {
    SignupData buyIn;
    buyIn.buyInInfo = data.buyInInfo;
    buyIn.tolviWallet = data.tolviWallet;
    buyIn.availableChips = data.playerGamePlay->availableChips;
    table.SetBuyInPanelData(buyIn, false);
    table.ShowBuyInPanel();
    rejoin->isRejoin = false;
    return;
  }
  auto* hud = TCP_GamePlayUI::instance();
  auto* seats = TCP_PlayerInfoList::instance();
  // A snapshot without table data goes on with a default record, so the steps below still run, for
  // example with an empty community card list.
  const TableGamePlay tableGamePlay = data.tableGamePlay.value_or(TableGamePlay{});
  if (tableGamePlay.rakeInfo) {
    SetRakeInfo rake = *tableGamePlay.rakeInfo;
    if (auto* info = tableInfo.get()) info->SetRakeData(rake);
  }
  if (data.playerGamePlay) SetSignUpData(*data.playerGamePlay);
  core::logInfo("TCP_SelectChipsSlider || community cards " + std::string(data.communityCardVisible ? "shown" : "hidden") +
                " || " + std::to_string(data.NUMBER_OF_OPEN_CARD_CUMMINITY_CARD));
  if (auto* community = TCP_Comm_CardAnim::instance()) {
    if (data.communityCardVisible) {
      community->ShowCommunityCard(data.NUMBER_OF_OPEN_CARD_CUMMINITY_CARD);
      community->CommunityCardGridSpace();
    }
    // This does not depend on communityCardVisible: cards present in the snapshot are set even
    // when the branch above was skipped.
    if (!tableGamePlay.communityCard.empty()) community->SetCommunityCardWithOutAnimation(tableGamePlay.communityCard);
  }
  if (hud) {
    auto* chips = TCP_ChipThrow_Anim::instance();
    const double collected = tableGamePlay.collectedChips;
    // The call gets the previous stackAmount along with the new pot, so stackAmount may only be
    // overwritten after it. The callback holds the new amount by value and looks the HUD up again,
    // since it may be gone when the callback runs.
    if (chips) chips->UpdateSidePotUI(hud->stackAmount, collected, hud->mainPotRef.get(), [collected] {
      if (auto* h = TCP_GamePlayUI::instance()) h->SetStackAmount(collected);
    });
    else hud->SetStackAmount(collected);
    hud->stackAmount = collected;
  }
  if (seats) seats->SetGameTableDataDataForPlayer(tableGamePlay);
  if (hud) hud->SetHandId(tableGamePlay.handId);
  core::logInfo("Battle Started Hand ID " + tableGamePlay.handId);
  if (data.turnInfo) TCP_UserTurnChanged().TurnInfo(*data.turnInfo);
  // OnRejoin tests isRejoin itself, so the flag must be cleared after this call; clearing it
  // earlier would skip the own cards, the winners and the side show.
  OnRejoin(data);
  if (rejoin) rejoin->isRejoin = false;
  if (!TCP_FTUE::isFTUE() && hud) {
    // A running countdown takes precedence over the waiting text; the server's message is shown
    // only when no timer detail came.
    if (data.timerDetail) hud->StartTimerAnimation(*data.timerDetail);
    else hud->SetWaitingForOthers(data.message);
  }
  if (seats) seats->SetDealer(tableGamePlay.dealerId);
  if (auto* sw = TCP_SwitchTable::instance()) sw->SwitchTableBtnVisibleOrNot(data.switchTableRequired);
  if (auto* lastHand = LastHandViewHandler::instance()) lastHand->LastHandBtnVisibleOrNot(data.lastHandRequired);
  if (auto* sit = TCP_SitInOrOut::instance()) sit->ActiveOrHideReBuyButton(data.rebuyRequired);
  if (seats) seats->SetWinningCombination(data);
}

void TCP_SelectChipsSlider::OnRejoin(const TCP_SelectChipsSliderData& data) {
  auto* rejoin = TCP_RejoinManager::instance();
  if (!rejoin || !rejoin->isRejoin) return;
  auto* seats = TCP_PlayerInfoList::instance();
  // Own cards need both the card list and a known own seat. Without either they are skipped, while
  // the winner and side show parts below still run.
  if (data.playerGamePlay && !data.playerGamePlay->card.empty() && seats && seats->own()) {
    if (auto* cards = TCP_CardsDealing::instance()) cards->SetPlayerOwnCardWithOutAnimation(data.playerGamePlay->card, *seats->own(), true);
  }
  if (data.winnerDetail) {
    if (auto* winner = TCP_WinnerInfo_Model::instance()) winner->SetWinnerData(*data.winnerDetail, false);
  }
  if (data.sideShow) {
    if (auto* side = TCP_SideShow::instance()) side->SetSideShowOnRejoin(*data.sideShow);
  }
}

void TCP_SelectChipsSlider::OnRestartRounEvent(std::string_view text, TCP_Table& table) {
  auto round = TCP_Utils::ConvertStringToModelClass<TableGamePlay>(text, "TCP_SelectChipsSlider || RESTART_ROUND");
  if (!round) return;
  // The reset comes before any new data is written, as it would otherwise wipe what the loop below
  // fills in. Only then is isNewRound lowered.
  TCP_StackManager::FireReset(true);
  if (auto* stack = TCP_StackManager::instance()) stack->isNewRound = false;
  table.HideBuyPanels();
  auto* seats = TCP_PlayerInfoList::instance();
  if (!seats) return;
  // ArrangePlayers works from this list, so the list is stored first. The loop below relies on the
  // result, because it visits only seats that already have a player id.
  seats->playerDataListsFromServer = round->playerList;
  seats->ArrangePlayers();
  if (auto* hud = TCP_GamePlayUI::instance()) hud->SetHandId(round->handId);
  if (auto* community = TCP_Comm_CardAnim::instance()) community->ResetCommunityCardBackImagePos();
  for (int k = 0; k < TCP_PlayerInfoList::kSeats; ++k) {
    TCP_PlayerProfileData* seat = seats->slot(k);
    if (!seat || seat->playerId.empty()) continue;
    auto it = std::find_if(round->playerList.begin(), round->playerList.end(),
                           [&](const PlayerList& e) { return e.entityId == seat->playerId; });
    // A seated player missing from the message keeps the seat's present state; the restart neither
    // clears nor updates it.
    if (it == round->playerList.end()) continue;
    // The reference points into the local record, not into the copy given to the seats, so it
    // stays valid while the seat calls below change their own data.
    const PlayerList& e = *it;
    if (seats->IsOwnPlayerID(e.entityId)) {
      if (auto* lastHand = LastHandViewHandler::instance()) lastHand->LastHandBtnInteractableOrNot(e.isEnableLastHand);
    }
    // A player sitting out gets only the status and perhaps the buying label. The name, chips,
    // blind and fold flags and the place in the deal are refreshed for the others.
    if (e.isSitOut) {
      seat->SetPlayerSitOut(true, e.reBuyAllowed);
      if (e.buyInAllowed) {
        if (auto* msg = seat->playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(Enum_ActionText::PLAYERSTATUS, "Buying");
      }
    } else {
      seat->SetProfileUI(1, 0, 0, 0, 0);
      seat->isPlayerActive = true;
      seat->SetPlayerSitOut(false, e.reBuyAllowed);
      seat->SetPlayerSitIn(e.isSitIn, e.availableChips);
      seat->seatIndex = e.seatIndex;
      seat->playerName = e.userName;
      if (auto* t = seat->text_PlayerName.get()) t->setText(e.userName);
      seats->SetPlayerAvailableChips(e.availableChips, *seat);
      seat->SetProfileUI(1, -1, -1, -1, -1);
      seat->OnPlayerJoinedOrLeaveProfileUI(true);
      seat->isBlind = e.isBlind;
      seat->isFold = e.isFold;
      if (e.buyInAllowed) {
        if (auto* msg = seat->playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(Enum_ActionText::PLAYERSTATUS, "Buying");
      }
      // The check keeps a player who is already in the deal from being entered a second time.
      if (!seats->inDeal(*seat)) seats->addToDeal(*seat);
    }
    seat->SetActiveOrNot(e.inactive);
  }
}

void TCP_SelectChipsSlider::GetInActiveOrNotData(std::string_view text) {
  auto m = TCP_Utils::ConvertStringToModelClass<InActive>(text, "TCP_SelectChipsSlider || INACTIVE");
  if (!m) return;
  auto* seats = TCP_PlayerInfoList::instance();
  // An empty id never reaches the lookup, and an id without a seat leaves the table unchanged.
  if (TCP_PlayerProfileData* seat = seats && !m->playerId.empty() ? seats->GetPlayerData(m->playerId) : nullptr) {
    seat->SetActiveOrNot(m->isInactive);
  }
}

}  // namespace TeenPatti
