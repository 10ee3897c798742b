/*
 * Keeps the table's seats in step with the server's records. Table data fills the own seat, then
 * ArrangePlayers gives the other slots their entries from playerDataListsFromServer; a join
 * refreshes a seated player or appends an entry and arranges again. A blank playerId marks a free
 * slot, so clearing the id is what lets it be filled anew. Packs, reveals, wins and departures
 * then change single seats, while playerProfileDatasForCardDeal holds those in the deal. Resets
 * read isNewRound from the stack manager: when it is set, identities survive, otherwise everything
 * is emptied.
 */
#include "tcp_player_info_list.h"

#include <algorithm>

#include "last_hand_view_handler.h"
#include "tcp_cards_dealing.h"
#include "tcp_comm_card_anim.h"
#include "tcp_game_play_ui.h"
#include "tcp_generic_strings.h"
#include "tcp_hand_strength_meter.h"
#include "tcp_on_player_left.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_stack_manager.h"
#include "tcp_switch_table.h"
#include "tcp_user_turn_management.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

namespace core = tolvi::core;

namespace {

// An empty string counts as blank, since all_of is true over no characters. The unsigned char
// parameter matters: isspace is undefined for negative char values.
bool blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Sitting out, sitting in and folded each rule a player out of the deal list and the Blind/Seen
// marks.
bool playing(const PlayerList& e) { return !e.isSitOut && !e.isSitIn && !e.isFold; }

void nameText(TCP_PlayerProfileData& seat, const std::string& name) {
  seat.playerName = name;
  if (auto* t = seat.text_PlayerName.get()) t->setText(name);
}

}  // namespace

void TCP_PlayerInfoList::onWake() { ResetIdentity(); }

void TCP_PlayerInfoList::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }

// ResetIdentity keeps the identity if isNewRound is set at this point; the event is left in either
// case.
void TCP_PlayerInfoList::onDestroy() {
  ResetIdentity();
  TCP_StackManager::action_OnReset().leave(this);
}

// The empty id is refused up front because free seats hold an empty playerId and would match it.
// The pointer belongs to the seat list, and null means nobody with that id is seated.
TCP_PlayerProfileData* TCP_PlayerInfoList::GetPlayerData(std::string_view playerId) const {
  if (playerId.empty()) return nullptr;
  for (const auto& seat : playerProfileDatas) {
    if (seat && seat->playerId == playerId) return seat.get();
  }
  return nullptr;
}

// Goes through the seat's action message, so setting a status also restarts the 2 s hide of its
// bubbles.
void TCP_PlayerInfoList::status(TCP_PlayerProfileData& seat, const std::string& text) {
  if (auto* msg = seat.playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(Enum_ActionText::PLAYERSTATUS, text);
}

void TCP_PlayerInfoList::hideStatus(TCP_PlayerProfileData& seat) { seat.SetProfileUI(-1, -1, 0, -1, -1); }

// Compares addresses, not ids, so a seat is still recognised after its playerId was cleared.
bool TCP_PlayerInfoList::inDeal(const TCP_PlayerProfileData& seat) const {
  return std::any_of(playerProfileDatasForCardDeal.begin(), playerProfileDatasForCardDeal.end(),
                     [&](const core::Ref<TCP_PlayerProfileData>& s) { return s.get() == &seat; });
}

void TCP_PlayerInfoList::addToDeal(TCP_PlayerProfileData& seat) { playerProfileDatasForCardDeal.emplace_back(&seat); }

// Also sweeps out references that have become null, whichever seat is being removed.
void TCP_PlayerInfoList::removeFromDeal(const TCP_PlayerProfileData& seat) {
  std::erase_if(playerProfileDatasForCardDeal, [&](const core::Ref<TCP_PlayerProfileData>& s) { return !s || s.get() == &seat; });
}

// moneyText is expected to start with the money sign; as many characters as the sign has are cut
// off before SetTextWithRupeeSign gets the amount. A text shorter than the sign would make substr
// throw.
void TCP_PlayerInfoList::SetPlayerAvailableChips(double chips, TCP_PlayerProfileData& seat) {
  seat.playerChips = chips;
  if (auto* t = seat.playerChipsRef.get()) t->SetTextWithRupeeSign(moneyText(chips).substr(TCP_GenericStrings::InOrUsMoneySign.size()));
}

void TCP_PlayerInfoList::SetPlayerLastBetAmount(double chips, TCP_PlayerProfileData& seat) {
  seat.playerLastBetAmount = chips;
  if (auto* t = seat.lastBetAmountRef.get()) t->SetTextWithRupeeSign(moneyText(chips).substr(TCP_GenericStrings::InOrUsMoneySign.size()));
}

// The fields every placement copies, after the identity: ring, picture, chips, last bet, blind.
void TCP_PlayerInfoList::placeCommon(TCP_PlayerProfileData& seat, const PlayerList& e) {
  seat.OnPlayerJoinedOrLeaveProfileUI(true);
  seat.SetPlayerProfile(e.profilePicture);
  SetPlayerAvailableChips(e.availableChips, seat);
  SetPlayerLastBetAmount(e.lastCallAmount, seat);
  seat.isBlind = e.isBlind;
  seat.SetProfileUI(1, -1, -1, -1, -1);
  // The second mark belongs to the last bet and is only switched on here. Callers that need it off
  // for a zero amount clear it beforehand, as SetPlayerData does.
  if (e.lastCallAmount > 0) seat.SetProfileUI(-1, 1, -1, -1, -1);
}

// Expects a player for whom playing() holds. "Seen" is shown at once, but "Blind" waits until the
// boot is collected, so isBootCollected must be current before this runs. The inDeal test keeps a
// seat from being listed twice.
void TCP_PlayerInfoList::playingMarks(TCP_PlayerProfileData& seat, const PlayerList& e) {
  if (!inDeal(seat)) addToDeal(seat);
  if (e.isBlind) {
    seat.isBlind = true;
    if (isBootCollected) status(seat, "Blind");
  } else {
    seat.isBlind = false;
    status(seat, "Seen");
  }
}

// Runs last in each placement, so "Buying" replaces a "Blind", "Seen" or "PACK" status written
// earlier for the same entry.
void TCP_PlayerInfoList::tailMarks(TCP_PlayerProfileData& seat, const PlayerList& e) {
  if (e.buyInAllowed) status(seat, "Buying");
  if (e.sidePotDetail) {
    seat.SetProfileUI(-1, -1, -1, 1, -1);
    if (auto* mark = seat.sidePotUiRef.get()) mark->OnReconnectionUpdateSidePotText(*e.sidePotDetail);
  }
  seat.SetActiveOrNot(e.inactive);
}

// Turns server seats into slots counted from the own player, so slot 0 is left out. If kSeats were
// 5 and the own seat 3, slots 1 to 4 would take seats 4, 0, 1 and 2. Without a valid own seat
// there is nothing to count from, and no slot is filled.
void TCP_PlayerInfoList::ArrangePlayers() {
  const int s = playerOwnDataList.seatIndex;
  if (s < 0 || s >= kSeats) return;
  for (int k = 1; k < kSeats; ++k) SetPlayerData((s + k) % kSeats, k);
}

void TCP_PlayerInfoList::SetPlayerData(int seatIndex, int slotIndex) {
  TCP_PlayerProfileData* seat = slot(slotIndex);
  // An occupied slot is left as it is, which makes repeated ArrangePlayers calls harmless to
  // players already seated.
  if (!seat || !blank(seat->playerId)) return;
  // Stops once more players are counted than the server listed: with 3 entries a count of 3 still
  // passes, a count of 4 doesn't.
  if (playerDataListsFromServer.empty() || playerActiveCounter > static_cast<int>(playerDataListsFromServer.size())) return;
  auto it = std::find_if(playerDataListsFromServer.begin(), playerDataListsFromServer.end(),
                         [&](const PlayerList& e) { return e.seatIndex == seatIndex; });
  if (it == playerDataListsFromServer.end()) return;
  const PlayerList e = *it;
  hideStatus(*seat);
  seat->isPlayerActive = true;
  ++playerActiveCounter;
  seat->playerId = e.entityId;
  seat->seatIndex = e.seatIndex;
  seat->OnPlayerJoinedOrLeaveProfileUI(true);
  // The marks are zeroed before placeCommon, playingMarks and tailMarks switch some on again;
  // clearing later would wipe the last bet and the status.
  seat->SetProfileUI(1, 0, 0, 0, 0);
  nameText(*seat, e.userName);
  placeCommon(*seat, e);
  if (!e.isSitOut && !e.isSitIn && e.cardDealed) seat->TogglePlayerDefaultCards(true);
  // Packing comes after placeCommon because it sets isBlind to false, overriding the value copied
  // from the entry.
  if (e.isSitOut) PackPlayerCard(*seat, false, false);
  if (e.isFold) PackPlayerCard(*seat, false, false);
  seat->SetPlayerSitOut(e.isSitOut, false);
  seat->SetPlayerSitIn(e.isSitIn, e.availableChips);
  if (playing(e)) playingMarks(*seat, e);
  tailMarks(*seat, e);
}

// Needs playerOwnDataList.playerId to be set, as that id picks the own entry. If no entry matches
// or there is no own seat, the own part is skipped, but the list, the boot flag and the other
// seats are still updated.
void TCP_PlayerInfoList::SetGameTableDataDataForPlayer(const TableGamePlay& table) {
  playerDataListsFromServer = table.playerList;
  TCP_PlayerProfileData* seat = own();
  for (std::size_t i = 0; seat && i < table.playerList.size(); ++i) {
    const PlayerList& e = table.playerList[i];
    if (e.entityId != playerOwnDataList.playerId) continue;
    hideStatus(*seat);
    // An index into this message's playerList, which SetWinningCombination later uses to find the
    // own entry again.
    mainPlayerFromTableGamePlayIndex = static_cast<int>(i);
    ++playerActiveCounter;
    seat->isPlayerActive = true;
    playerOwnDataList.playerId = e.entityId;
    playerOwnDataList.seatIndex = e.seatIndex;
    seat->playerId = e.entityId;
    seat->seatIndex = e.seatIndex;
    nameText(*seat, e.userName);
    auto* sit = TCP_SitInOrOut::instance();
    if (sit) sit->ActiveOrDeSitOutButton(true);
    if (auto* lastHand = LastHandViewHandler::instance()) lastHand->LastHandBtnInteractableOrNot(e.isEnableLastHand);
    placeCommon(*seat, e);
    // With all chips committed the player can't sit out, leave or switch table. This has to follow
    // the earlier call that enables the sit-out button.
    if (e.raiseAllIn || e.allIn) {
      if (sit) sit->ActiveOrDeSitOutButton(false);
      if (auto* leave = TCP_OnPlayerLeft::instance()) leave->ActiveOrHideExitBTN(false, false);
      if (auto* sw = TCP_SwitchTable::instance()) sw->SwitchTableInteractableBtn(false);
    }
    if (!e.isSitOut && !e.isSitIn && e.cardDealed) seat->TogglePlayerOrignalCards(true);
    if (e.isSitOut) PackPlayerCard(*seat, false, false);
    // The last argument keeps the own default cards showing after a fold; the other seats pass
    // false and show none.
    if (e.isFold) PackPlayerCard(*seat, false, true);
    seat->SetPlayerSitOut(e.isSitOut, e.reBuyAllowed);
    seat->SetPlayerSitIn(e.isSitIn, e.availableChips);
    if (playing(e)) {
      seat->OnPlayerJoinedOrLeaveProfileUI(true);
      if (sit) sit->HideSitHereUI();
      if (!inDeal(*seat)) addToDeal(*seat);
      // The see button needs three things at once: boot collected, player still blind, cards
      // dealt. The flag is read from the message because the member is updated only after this
      // loop.
      if (auto* stack = TCP_StackManager::instance()) stack->ActiveSeeButton(table.isBootCollected && e.isBlind && e.cardDealed);
      if (!e.isBlind) {
        seat->isBlind = false;
        status(*seat, "Seen");
      }
    }
    tailMarks(*seat, e);
    if (sit) sit->SetEnum_GameState(e.card.empty() ? Enum_GameState::GAMEOVER : Enum_GameState::GAMESTART);
    if (auto* meter = TCP_HandStrengthMeter::instance()) meter->TurnOnMeterLight(e.handStrength, false);
    break;
  }
  // Set before ArrangePlayers, since playingMarks reads it to decide on "Blind" for the other
  // seats.
  isBootCollected = table.isBootCollected;
  ArrangePlayers();
}

// A seated id is refreshed in place, without touching playerActiveCounter or the server list. Any
// other entry, including one with an empty id, is appended and seated by ArrangePlayers, which
// needs a valid own seat index.
void TCP_PlayerInfoList::SetJoinTableDataForPlayer(const PlayerList& e, bool bootCollected) {
  isBootCollected = bootCollected;
  if (TCP_PlayerProfileData* seat = e.entityId.empty() ? nullptr : GetPlayerData(e.entityId)) {
    hideStatus(*seat);
    seat->isPlayerActive = true;
    seat->playerId = e.entityId;
    seat->seatIndex = e.seatIndex;
    nameText(*seat, e.userName);
    placeCommon(*seat, e);
    if (!e.isSitOut && !e.isSitIn && e.cardDealed) seat->TogglePlayerDefaultCards(true);
    if (e.isFold) PackPlayerCard(*seat, false, false);
    if (e.isSitOut) PackPlayerCard(*seat, false, false);
    seat->SetPlayerSitOut(e.isSitOut, false);
    seat->SetPlayerSitIn(e.isSitIn, e.availableChips);
    if (playing(e)) {
      playingMarks(*seat, e);
      seat->SetItToDefaultColor();
    }
    tailMarks(*seat, e);
    return;
  }
  // Only the fields below are carried over; the rest, such as cardDealed, lastCallAmount and
  // sidePotDetail, keep their defaults when the newcomer is placed.
  PlayerList fresh;
  fresh.userName = e.userName;
  fresh.icon = e.icon;
  fresh.profilePicture = e.profilePicture;
  fresh.availableChips = e.availableChips;
  fresh.entityId = e.entityId;
  fresh.seatIndex = e.seatIndex;
  fresh.allIn = e.allIn;
  fresh.isFold = e.isFold;
  fresh.isBlind = e.isBlind;
  fresh.isSitOut = e.isSitOut;
  fresh.isSitIn = e.isSitIn;
  fresh.buyInAllowed = e.buyInAllowed;
  // Appended before arranging, because SetPlayerData both searches this list and compares the
  // active count with its size.
  playerDataListsFromServer.push_back(std::move(fresh));
  ArrangePlayers();
}

void TCP_PlayerInfoList::SetDealerFromServer(std::string_view text) {
  auto dealer = TCP_Utils::ConvertStringToModelClass<DealerData>(text, "TCP_PlayerInfoList || DEALER");
  if (!dealer) return;
  if (auto* hud = TCP_GamePlayUI::instance()) {
    hud->StopNextRoundTimer();
    hud->SetHandId(dealer->handId);
  }
  SetDealer(dealer->dealerId);
}

// All icons go off first, so at most one seat shows the dealer. With an empty or unknown id none
// does, and dealerSeatIndex keeps its previous value.
void TCP_PlayerInfoList::SetDealer(const std::string& dealerId) {
  for (auto& seat : playerProfileDatas) {
    if (seat) seat->SetDealerIcon(false);
  }
  if (dealerId.empty()) return;
  if (TCP_PlayerProfileData* seat = GetPlayerData(dealerId)) {
    seat->SetDealerIcon(true);
    dealerSeatIndex = seat->seatIndex;
  }
}

// For the own player this either does nothing (dontExit) or ends the application through OnExit;
// no seat is cleared. For another player the list entry, deal membership, count and seat are all
// released, and an id that isn't seated changes nothing.
void TCP_PlayerInfoList::OnPlayerLeft(const TCP_OnPlayerLeft_Model& m) {
  if (IsOwnPlayerID(m.playerId)) {
    if (m.dontExit) return;
    if (auto* leave = TCP_OnPlayerLeft::instance()) leave->OnExit();
    return;
  }
  TCP_PlayerProfileData* seat = GetPlayerData(m.playerId);
  if (!seat || m.playerId.empty()) return;
  if (m.removeTimer) {
    if (auto* hud = TCP_GamePlayUI::instance()) hud->SetWaitingForOthers(m.message);
  }
  if (auto* ring = seat->playerTurnRing.get()) ring->ResetPlayerTurnTimer();
  seat->SetItToDefaultColor();
  auto it = std::find_if(playerDataListsFromServer.begin(), playerDataListsFromServer.end(),
                         [&](const PlayerList& e) { return e.entityId == m.playerId; });
  // The entry must go along with the seat: once the slot is free, the next ArrangePlayers would
  // otherwise seat the departed player again.
  if (it != playerDataListsFromServer.end()) playerDataListsFromServer.erase(it);
  removeFromDeal(*seat);
  --playerActiveCounter;
  seat->isBlind = false;
  seat->SetDealerIcon(false);
  // The order matters: ClearPlayerData leaves the first profile mark at 1, and
  // ClearPlayerDataOnLeave then sets it to 0. ClearDataOnReJoin between them empties the id and so
  // frees the slot.
  ClearPlayerData(*seat);
  ClearDataOnReJoin(*seat);
  ClearPlayerDataOnLeave(*seat);
}

// Marks a seat as folded; the callers here also use it for players sitting out. The first part
// applies to any seat, the rest only to the own one, where it ends the hand for the controls.
// isPack decides whether the default cards stay visible, and isSideShow leaves the own card faces
// as they are.
void TCP_PlayerInfoList::PackPlayerCard(TCP_PlayerProfileData& seat, bool isSideShow, bool isPack) {
  seat.isBlind = false;
  seat.isFold = true;
  if (auto* msg = seat.playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(Enum_ActionText::PACK, "");
  seat.HideBlindIconAndDummyCard();
  seat.TogglePlayerOrignalCards(false);
  seat.TogglePlayerDefaultCards(isPack);
  if (&seat != own()) return;
  if (auto* meter = TCP_HandStrengthMeter::instance()) meter->ResetDataOnRound();
  if (auto* sit = TCP_SitInOrOut::instance()) {
    sit->SetEnum_GameState(Enum_GameState::GAMEOVER);
    sit->ActiveOrDeSitOutButton(true);
  }
  // Running card animations are stopped before the backs are set below.
  for (auto& card : seat.image_Cards) {
    if (card) card->KillAnim();
  }
  if (auto* stack = TCP_StackManager::instance()) stack->ActiveSeeButton(false);
  if (auto* sw = TCP_SwitchTable::instance()) sw->SwitchTableInteractableBtn(true);
  seat.SetProfileUI(-1, 0, -1, -1, -1);
  if (!isSideShow) {
    std::shared_ptr<tolvi::ui::Sprite> back;
    if (auto* cards = TCP_CardsDealing::instance()) back = cards->sprite_cardBack;
    for (auto& card : seat.image_Cards) {
      if (!card) continue;
      card->ShowBack(back);
      card->SetHighlight(false, 1);
      card->SetDim(false);
    }
  }
  auto* turns = TCP_UserTurnManagement::instance();
  // The turn reset is raised only while the own turn is running; a fold outside it leaves the
  // current turn alone.
  if (turns && turns->isMineTurn) {
    if (auto* stack = TCP_StackManager::instance()) stack->action_ResetPlayerTurn.call();
  }
  seat.HandRankPriorityMsg("");
  if (auto* community = TCP_Comm_CardAnim::instance()) {
    community->StopBestHandCoroutine();
    community->DisableCommunityCardThingsOnPack();
  }
}

// Unknown and empty ids are skipped, and the other entries are still shown. Without a
// TCP_CardsDealing instance the seats still switch to their original cards, but no faces are set.
void TCP_PlayerInfoList::ShowAllPlayerCards(const std::vector<PlayersCard>& list) {
  auto* cards = TCP_CardsDealing::instance();
  for (const PlayersCard& entry : list) {
    TCP_PlayerProfileData* seat = GetPlayerData(entry.playerId);
    if (!seat || entry.playerId.empty()) continue;
    seat->TogglePlayerDefaultCards(false);
    seat->TogglePlayerOrignalCards(true);
    hideStatus(*seat);
    if (entry.cards.size() > seat->image_Cards.size()) {
      core::logError("TCP_PlayerInfoList || " + std::to_string(entry.cards.size()) + " cards for three places: the rest ignored");
    }
    // Bounded by both sizes: with three places, five cards show indexes 0 to 2 and two cards leave
    // the third place unchanged.
    for (std::size_t i = 0; i < entry.cards.size() && i < seat->image_Cards.size(); ++i) {
      if (cards && seat->image_Cards[i]) cards->CardShowFunction(entry.cards[i], *seat->image_Cards[i]);
    }
  }
}

// Dims and shrinks all of the seat's cards, then restores those named in `codes`; with three cards
// and one matching code, two stay dim. An empty list changes only the winner tag. Codes not held
// by this seat match nothing.
void TCP_PlayerInfoList::PlayersWinnerCardHighlight(const std::vector<std::string>& codes, TCP_PlayerProfileData& seat,
                                                    bool showWinnerTag) {
  seat.SetProfileUI(-1, -1, -1, -1, showWinnerTag ? 1 : 0);
  if (codes.empty()) return;
  for (std::size_t i = 0; i < seat.image_Cards.size(); ++i) {
    if (!seat.image_Cards[i]) continue;
    seat.image_Cards[i]->SetDim(true);
    seat.SetHighlightCardToScaleDown(i);
  }
  for (const std::string& code : codes) {
    for (std::size_t i = 0; i < seat.image_Cards.size(); ++i) {
      auto* card = seat.image_Cards[i].get();
      if (card && card->cardName == code) {
        card->SetDim(false);
        seat.SetHighlightCardToScaleUp(i);
        // One code lights one card, the first with that name; a repeated code lights the same card
        // again.
        break;
      }
    }
  }
}

// Restores the own best-hand highlight from table data, and only when no winner detail is present.
// The index comes from SetGameTableDataDataForPlayer and is -1 after a clear, so that method must
// have run first; the size test covers a shorter list. The community cards take the highlight if
// their component exists, otherwise the own seat does.
void TCP_PlayerInfoList::SetWinningCombination(const TCP_SelectChipsSliderData& data) {
  if (data.winnerDetail || !data.tableGamePlay || mainPlayerFromTableGamePlayIndex < 0) return;
  const auto& list = data.tableGamePlay->playerList;
  if (static_cast<std::size_t>(mainPlayerFromTableGamePlayIndex) >= list.size()) return;
  const PlayerList& me = list[mainPlayerFromTableGamePlayIndex];
  if (!me.winningCombination) return;
  if (auto* community = TCP_Comm_CardAnim::instance()) community->ShowHighLightCommunityCardsOnReconnection(*me.winningCombination);
  else if (TCP_PlayerProfileData* seat = own()) seat->highlightPlayerBestHandCards(me.winningCombination->highLightPlayerCard);
}

// Clears the finished hand from active seats but keeps ids, names and chips, so the players stay
// seated. The deal list is emptied and has to be filled again for the next hand.
void TCP_PlayerInfoList::ResetDataAfterWinner() {
  if (auto* stack = TCP_StackManager::instance()) stack->action_ResetPlayerTurn.call();
  for (auto& ref : playerProfileDatas) {
    TCP_PlayerProfileData* seat = ref.get();
    if (!seat || !seat->isPlayerActive) continue;
    seat->TogglePlayerOrignalCards(false);
    seat->TogglePlayerDefaultCards(false);
    seat->SetProfileUI(-1, -1, -1, -1, 0);
    SetPlayerLastBetAmount(0, *seat);
    // Blanks the label after SetPlayerLastBetAmount has written a zero amount into it; the other
    // way round the zero would stay visible.
    if (auto* t = seat->lastBetAmountRef.get()) t->SetText("");
    seat->HandRankPriorityMsg("");
    if (auto* mark = seat->sidePotUiRef.get()) mark->ResetDataOnRound();
    if (!seat->isSitOut && !seat->isSitIn) {
      seat->OnPlayerJoinedOrLeaveProfileUI(true);
      seat->SetProfileUI(1, 0, 0, 0, 0);
    } else {
      // Passes -1 where the branch above passes 0, so the status of a player sitting out or in
      // isn't cleared with the rest.
      seat->SetProfileUI(1, 0, -1, 0, 0);
    }
  }
  if (TCP_PlayerProfileData* seat = own()) seat->OnPlayerJoinedOrLeaveProfileUI(true);
  if (auto* cards = TCP_CardsDealing::instance()) cards->ResetDataOnRound();
  if (auto* community = TCP_Comm_CardAnim::instance()) community->ResetDataOnRound();
  if (auto* hud = TCP_GamePlayUI::instance()) hud->ResetDataOnRound();
  if (auto* stack = TCP_StackManager::instance()) stack->ResetDataOnRound();
  playerProfileDatasForCardDeal.clear();
}

void TCP_PlayerInfoList::ResetSideShowHandRankOnUser() {
  for (int k = 1; k < kSeats; ++k) {
    if (auto* seat = slot(k)) seat->HandRankPriorityMsg("");
  }
}

// Wipes what one hand left on a seat: cards, bet, side pot, status and highlights. Identity, name
// and chips stay; ClearDataOnReJoin removes those.
void TCP_PlayerInfoList::ClearPlayerData(TCP_PlayerProfileData& seat) {
  seat.TogglePlayerOrignalCards(false);
  seat.TogglePlayerDefaultCards(false);
  seat.SetProfileUI(-1, -1, -1, -1, 0);
  seat.SetActiveOrNot(false);
  seat.playerLastBetAmount = 0;
  if (auto* t = seat.lastBetAmountRef.get()) t->SetText("");
  if (auto* mark = seat.sidePotUiRef.get()) mark->ResetDataOnRound();
  if (auto* msg = seat.playerActionPerformMSG.get()) msg->CardStatusMSG("");
  seat.SetProfileUI(1, 0, 0, 0, 0);
  std::shared_ptr<tolvi::ui::Sprite> back;
  if (auto* cards = TCP_CardsDealing::instance()) back = cards->sprite_cardBack;
  for (auto& card : seat.image_Cards) {
    if (!card) continue;
    card->ShowBack(back);
    card->SetHighlight(false, 1);
    card->SetDim(false);
  }
}

// Emptying playerId makes the slot count as free for SetPlayerData and hides it from
// GetPlayerData.
void TCP_PlayerInfoList::ClearDataOnReJoin(TCP_PlayerProfileData& seat) {
  seat.isPlayerActive = false;
  seat.playerId.clear();
  seat.seatIndex = -1;
  nameText(seat, "");
  seat.playerChips = 0;
  if (auto* t = seat.playerChipsRef.get()) t->SetText("");
  seat.TogglePlayerProfile(true);
}

void TCP_PlayerInfoList::ClearPlayerDataOnLeave(TCP_PlayerProfileData& seat) {
  seat.SetProfileUI(0, 0, 0, 0, 0);
  seat.OnPlayerJoinedOrLeaveProfileUI(false);
  seat.loaderTurning = false;
}

// On a new round only active seats lose their hand data, and the server list stays. Otherwise each
// seat is emptied with its identity and the list goes too; a missing stack manager counts as this
// full clear.
void TCP_PlayerInfoList::ClearAllPlayersData() {
  const auto* stack = TCP_StackManager::instance();
  const bool newRound = stack && stack->isNewRound;
  for (auto& ref : playerProfileDatas) {
    TCP_PlayerProfileData* seat = ref.get();
    if (!seat) continue;
    if (newRound) {
      if (seat->isPlayerActive) ClearPlayerData(*seat);
      continue;
    }
    ClearPlayerData(*seat);
    ClearDataOnReJoin(*seat);
    seat->SetProfileUI(0, 0, 0, 0, 0);
  }
  if (auto* hud = TCP_GamePlayUI::instance()) hud->ResetSomePopupOnNewRound();
  playerProfileDatasForCardDeal.clear();
  // Makes SetWinningCombination return early until new table data has located the own entry again.
  mainPlayerFromTableGamePlayIndex = -1;
  if (!newRound) playerDataListsFromServer.clear();
}

// Does nothing on a new round, when the own id and seat are still needed. Otherwise the count
// returns to 0 along with the seats that ClearAllPlayersData frees.
void TCP_PlayerInfoList::ResetIdentity() {
  const auto* stack = TCP_StackManager::instance();
  if (stack && stack->isNewRound) return;
  playerOwnDataList = PlayerOwnData{};
  dealerSeatIndex = -1;
  playerActiveCounter = 0;
  playerProfileDatasForCardDeal.clear();
}

// Both steps read isNewRound for themselves, so it must be set before the reset event fires and
// stay the same across them; a change between them would leave seats and identity out of step.
void TCP_PlayerInfoList::ResetDataOnRound() {
  ClearAllPlayersData();
  ResetIdentity();
}

// A player sitting out is offered the exit, subject to the exit button's own flag; anyone else, or
// a missing own seat, goes to the sit-out check.
void TCP_PlayerInfoList::OnBackKey() {
  TCP_PlayerProfileData* seat = own();
  if (seat && seat->isSitOut) {
    if (auto* leave = TCP_OnPlayerLeft::instance()) leave->CheckExitButtonStatus();
    return;
  }
  if (auto* sit = TCP_SitInOrOut::instance()) sit->CheckSitoutButtonStatus();
}

}  // namespace TeenPatti
