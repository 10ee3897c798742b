/*
 * Turns the server's boot and deal messages into table animation and puts card faces on seats. A
 * boot record becomes a routine that launches one chip throw per seated entry; a deal record
 * passes through the card animation into `afterDeal`, which sets the seat marks, times the buttons
 * and starts the own seat's reveal. `oneCardSetCounter` carries the next free own place from one
 * reveal to the next, so it has to be reset between hands. Delayed steps look the singletons up
 * again when they run.
 */
#include "tcp_cards_dealing.h"

#include <algorithm>

#include "card.h"
#include "tcp_chip_throw_anim.h"
#include "tcp_comm_card_anim.h"
#include "tcp_ftue.h"
#include "tcp_game_play_ui.h"
#include "tcp_mono_extension.h"
#include "tcp_on_player_left.h"
#include "tcp_player_info_list.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_stack_manager.h"
#include "tcp_switch_table.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"

namespace TeenPatti {

namespace core = tolvi::core;

void TCP_CardsDealing::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_CardsDealing::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

// Also run from `onWake`, so a new object starts in the same state as after a reset. The flags are
// cleared here because stopping the routines drops the timer that would have cleared
// `isCardDealAnimRunning`.
void TCP_CardsDealing::ResetDataOnRound() {
  isCardDealAnimRunning = isCardCountZero = false;
  oneCardResponse.reset();
  oneCardSetCounter = 0;
  stopAllRoutines();
}

// Null has two meanings: no entry has this name, or the first entry with it holds no picture.
// `face` tells the two apart for its log.
std::shared_ptr<tolvi::ui::Sprite> TCP_CardsDealing::FindSingleCard(const std::string& name) const {
  for (const auto& [n, sprite] : cardsList) {
    if (n == name) return sprite;
  }
  return nullptr;
}

// One result per name in the same order, null where nothing was found, so both lists can be paired
// by index.
std::vector<std::shared_ptr<tolvi::ui::Sprite>> TCP_CardsDealing::FindCards(const std::vector<std::string>& names) const {
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> out;
  for (const auto& n : names) out.push_back(FindSingleCard(n));
  return out;
}

std::shared_ptr<tolvi::ui::Sprite> TCP_CardsDealing::face(const std::string& name) const {
  auto sprite = FindSingleCard(name);
  const bool known = std::any_of(cardsList.begin(), cardsList.end(), [&](const auto& c) { return c.first == name; });
  if (!known) core::logError("TCP_CardsDealing || no face for the card " + name.substr(0, 40) + ": an empty face");
  return sprite;
}

void TCP_CardsDealing::CardShowFunction(const std::string& name, TCP_CardHolder& card) { card.ShowFace(face(name), name); }
void TCP_CardsDealing::CardShowFunction(const std::string& name, Card& card) { card.ShowFace(face(name), name); }

// Switches the four buttons off first, then gives some back by the own seat's state. A seat
// sitting out gets rebuy, exit and table switch; one sitting in gets rebuy, sit-out and table
// switch; a seat playing the hand gets none here. Sitting out is tested first and wins if both
// flags are set.
void TCP_CardsDealing::lockForCollection() {
  auto* sit = TCP_SitInOrOut::instance();
  auto* leave = TCP_OnPlayerLeft::instance();
  auto* sw = TCP_SwitchTable::instance();
  if (sit) {
    sit->InteractableReBuyButton(false);
    sit->ActiveOrDeSitOutButton(false);
  }
  if (leave) leave->ActiveOrHideExitBTN(false, true);
  if (sw) sw->SwitchTableInteractableBtn(false);
  auto* seats = TCP_PlayerInfoList::instance();
  TCP_PlayerProfileData* own = seats ? seats->own() : nullptr;
  if (own && own->isSitOut) {
    if (sit) sit->InteractableReBuyButton(true);
    if (leave) leave->ActiveOrHideExitBTN(true, false);
    if (sw) sw->SwitchTableInteractableBtn(true);
  } else if (own && own->isSitIn) {
    if (sit) {
      sit->InteractableReBuyButton(true);
      sit->ActiveOrDeSitOutButton(true);
    }
    if (sw) sw->SwitchTableInteractableBtn(true);
  }
}

void TCP_CardsDealing::SetPlayerBootAmount(std::string_view text) {
  auto record = TCP_Utils::ConvertStringToModelClass<TCP_CollectBoot>(text, "TCP_CardsDealing || COLLECT_BOOT");
  if (!record || !object().activeInHierarchy()) return;
  startRoutine(boot(std::move(*record)));
}

core::Routine TCP_CardsDealing::boot(TCP_CollectBoot record) {
  auto* hud = TCP_GamePlayUI::instance();
  // Read once, before the first throw: `ThrowChips` writes the HUD's pot on landing, which would
  // shift the start number of seats still to come.
  const double pot = hud ? hud->stackAmount : 0;
  if (hud && hud->bootCollectionPopUp) {
    hud->bootCollectionPopUp->SetPopUpMessage(record.message, "SetPlayerBootAmount");
    hud->bootCollectionPopUp->FadeInAnim();
  }
  lockForCollection();
  for (std::size_t i = 0; i < record.playerDetail.size(); ++i) {
    const PlayerDetail entry = record.playerDetail[i];
    // With a pot of 100 and a boot of 10 the throws start from 100, 110 and 120. They all count to
    // the same `totalDeductedAmount`, so the order of landing does not change the final pot.
    const double before = pot + static_cast<double>(i) * record.deductedAmount;
    auto* seats = TCP_PlayerInfoList::instance();
    TCP_PlayerProfileData* seat = seats ? seats->GetPlayerData(entry.playerId) : nullptr;
    if (seat && !entry.playerId.empty()) {
      seat->SetProfileUI(-1, 1, -1, -1, -1);
      if (auto* chips = TCP_ChipThrow_Anim::instance()) {
        // The chip lands well after this pass, so the callback holds a `Ref` and its own copy of
        // the entry; a seat gone by then is skipped.
        core::Ref<TCP_PlayerProfileData> ref(seat);
        const bool last = i + 1 == record.playerDetail.size();
        chips->StartBootColectionAnim(*seat, record.deductedAmount, before, record.totalDeductedAmount,
                                      entry.remainingPlayerAmount, [this, ref, entry, last] {
                                        if (auto* h = TCP_GamePlayUI::instance(); h && h->bootCollectionPopUp) h->bootCollectionPopUp->FadeOutAnim();
                                        if (last && TCP_FTUE::isFTUE()) {
                                          TCP_MonoExtension::TimerWait(*this, 1.0f, [] {
                                            if (auto* ftue = TCP_FTUE::instance()) ftue->ShowFTUEMsgPanel(1, true, true);
                                          });
                                        }
                                        auto* s = ref.get();
                                        auto* list = TCP_PlayerInfoList::instance();
                                        if (s && list) list->SetPlayerAvailableChips(entry.remainingPlayerAmount, *s);
                                      });
      }
    } else {
      core::logError("Tolvi_Error not able to find Id in boot collect");
    }
    co_await core::wait::nextFrame();
  }
  core::logInfo("IAP amount in collect boot " + amountText(record.reDealAmount));
}

// The own seat's blind state is stored before the deal starts, because `afterDeal` reads it from
// the seat and may run before this call returns.
void TCP_CardsDealing::GetOneCardEventResponse(std::string_view text) {
  auto record = TCP_Utils::ConvertStringToModelClass<TCP_OneCards>(text, "TCP_CardsDealing || OPEN_ONE_CARD");
  if (!record) return;
  lockForCollection();
  oneCardResponse = *record;
  auto* hud = TCP_GamePlayUI::instance();
  if (hud && hud->bootCollectionPopUp) hud->bootCollectionPopUp->FadeOutAnim();
  if (auto* sit = TCP_SitInOrOut::instance()) sit->SetEnum_GameState(Enum_GameState::GAMESTART);
  isCardCountZero = record->cards.empty();
  auto* seats = TCP_PlayerInfoList::instance();
  if (TCP_PlayerProfileData* own = seats ? seats->own() : nullptr) own->isBlind = record->isBlind;
  if (auto* community = TCP_Comm_CardAnim::instance()) community->ShowCommunityCard(3);
  // Set before the deal is started, since the completion can come at once when there is no
  // animation object or no seat to deal to. Setting it later would overwrite what the completion
  // does.
  isCardDealAnimRunning = true;
  const TCP_OneCards kept = *record;
  auto done = [this, kept] { afterDeal(kept); };
  if (auto* anim = script_CardDealAnim.get()) anim->DistributeCardsAnim(done);
  else done();
}

void TCP_CardsDealing::afterDeal(const TCP_OneCards& record) {
  if (auto* community = TCP_Comm_CardAnim::instance()) {
    // Zero is the only value that hides slots, so it clears the three shown during the deal before
    // the record's number is opened.
    community->ShowCommunityCard(0);
    if (record.communityCardVisible) {
      community->ShowCommunityCard(record.NUMBER_OF_OPEN_CARD_CUMMINITY_CARD);
      community->ShowBackImageCommunityCardWithAnimation();
    }
  }
  // Has to come before the loop below: seats it turns to seen are no longer blind and so do not
  // get the "Blind" text.
  ChangeStatusToSeen(record);
  auto* seats = TCP_PlayerInfoList::instance();
  TCP_PlayerProfileData* own = seats ? seats->own() : nullptr;
  core::logInfo(std::string("isBlind => ") + (own && own->isBlind ? "True" : "False"));
  if (seats) {
    for (auto& ref : seats->playerProfileDatas) {
      TCP_PlayerProfileData* seat = ref.get();
      if (seat && seat->isPlayerActive && seat->isBlind && !seat->isFold) {
        if (auto* msg = seat->playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(Enum_ActionText::PLAYERSTATUS, "Blind");
      }
    }
  }
  // Reads the seat when the timer fires, not now, so a player who has become seen in the meantime
  // does not get the button back.
  auto seeRule = [] {
    auto* list = TCP_PlayerInfoList::instance();
    TCP_PlayerProfileData* me = list ? list->own() : nullptr;
    if (auto* stack = TCP_StackManager::instance()) stack->ActiveSeeButton(me && me->isBlind);
  };
  if (object().activeInHierarchy()) {
    TCP_MonoExtension::TimerWait(*this, 0.5f, seeRule);
    TCP_MonoExtension::TimerWait(*this, 1.0f, [this, seeRule] {
      seeRule();
      isCardDealAnimRunning = false;
      auto* list = TCP_PlayerInfoList::instance();
      TCP_PlayerProfileData* me = list ? list->own() : nullptr;
      const bool sitOut = me && me->isSitOut, sitIn = me && me->isSitIn;
      if (auto* sit = TCP_SitInOrOut::instance()) {
        if (!sitOut) sit->ActiveOrDeSitOutButton(true);
        sit->InteractableReBuyButton(true);
      }
      if (auto* leave = TCP_OnPlayerLeft::instance()) leave->ActiveOrHideExitBTN(sitOut, false);
      if (auto* sw = TCP_SwitchTable::instance()) sw->SwitchTableInteractableBtn(sitOut || sitIn);
      auto* ftue = TCP_FTUE::instance();
      auto* receiver = TCP_SocketEventReceiver::instance();
      if (TCP_FTUE::isFTUE() && ftue && receiver) receiver->ReceiveDataFromServerEnd("USER_TURN_STARTED", ftue->GetStaticFTUEEvent(3));
    });
  }
  // The reveal does not wait for the timers above.
  if (record.cards.empty()) {
    isCardCountZero = false;
  } else if (own && !own->isSitOut && !own->isSitIn) {
    GetOneCardOrMore(record);
  }
}

// The counter lives across calls: two cards fill places 0 and 1, and a later call with one card
// fills place 2.
void TCP_CardsDealing::GetOneCardOrMore(const TCP_OneCards& data) {
  auto* seats = TCP_PlayerInfoList::instance();
  TCP_PlayerProfileData* own = seats ? seats->own() : nullptr;
  if (!own) return;
  own->ToggleOrOffPlayerDummyCards();
  own->TogglePlayerDefaultCards(false);
  own->TogglePlayerOrignalCards(true);
  for (const std::string& name : data.cards) {
    if (oneCardSetCounter < 0 || oneCardSetCounter >= static_cast<int>(own->image_Cards.size())) {
      core::logError("TCP_CardsDealing || the card " + name.substr(0, 40) + " has no place left: ignored");
      continue;
    }
    TCP_CardHolder* holder = own->image_Cards[oneCardSetCounter].get();
    // Raised before the null test, so an unset place uses up its card and the cards after it keep
    // their positions.
    ++oneCardSetCounter;
    if (!holder) continue;
    holder->SetShadow(false);
    holder->FlipCard(face(name), name, [ref = tolvi::core::Ref<TCP_CardHolder>(holder)] {
      if (auto* h = ref.get()) h->SetShadow(true);
      core::logInfo("**** All Card dealt ****");
    });
  }
  // Needed by callers that do not come through `afterDeal`. After `afterDeal` no eligible blind
  // seat is left, and only the SEE button is switched off again.
  ChangeStatusToSeen(data);
}

void TCP_CardsDealing::ChangeStatusToSeen(const TCP_OneCards& data) {
  if (!data.changeStatusToSeen) return;
  if (auto* stack = TCP_StackManager::instance()) stack->ActiveSeeButton(false);
  auto* seats = TCP_PlayerInfoList::instance();
  if (!seats) return;
  for (auto& ref : seats->playerProfileDatas) {
    TCP_PlayerProfileData* seat = ref.get();
    // Seats sitting in or out keep their `isBlind`. Seats already seen are passed over, so a
    // second run does not repeat the message.
    if (!seat || !seat->isPlayerActive || seat->isSitIn || seat->isSitOut || !seat->isBlind) continue;
    seat->isBlind = false;
    if (auto* msg = seat->playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(Enum_ActionText::PLAYERSTATUS, "Seen");
  }
}

// Fills from place 0 whatever the counter says, unlike `GetOneCardOrMore`.
void TCP_CardsDealing::SetPlayerOwnCardWithOutAnimation(const std::vector<std::string>& cards, TCP_PlayerProfileData& seat,
                                                        bool canSetCardCounter) {
  seat.TogglePlayerDefaultCards(false);
  seat.TogglePlayerOrignalCards(true);
  if (cards.size() > seat.image_Cards.size()) core::logError("TCP_CardsDealing || more cards than places: the rest ignored");
  std::size_t placed = 0;
  for (std::size_t i = 0; i < cards.size() && i < seat.image_Cards.size(); ++i, ++placed) {
    if (seat.image_Cards[i]) CardShowFunction(cards[i], *seat.image_Cards[i]);
  }
  // Two cards on three places store 2, so the next reveal goes on at the third place; five cards
  // store 3 and leave no place. Unset holders count too. The counter is used for the own seat's
  // reveals, so pass false for another player's seat.
  if (canSetCardCounter) oneCardSetCounter = static_cast<int>(placed);
}

}  // namespace TeenPatti
