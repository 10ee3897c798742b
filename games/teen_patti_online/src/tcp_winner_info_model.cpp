/*
 * Presents the end of a hand. The winner message goes from ReceiveDataFromServerEnd to
 * SetWinnerData, which withdraws the controls, shows the cards and starts WinnerDelay, a routine
 * that takes the winners one after another. ResetAfterWinner is the counterpart: it clears the
 * isNewRound flag set here and gives the controls back. The side-pot handler at the end works
 * apart from this and matches the message's player ids to seats.
 */
#include "tcp_winner_info_model.h"

#include <algorithm>

#include "big_winner_animation.h"
#include "last_hand_view_handler.h"
#include "tcp_audio_manager.h"
#include "tcp_chip_throw_anim.h"
#include "tcp_comm_card_anim.h"
#include "tcp_ftue.h"
#include "tcp_game_play_ui.h"
#include "tcp_hand_strength_meter.h"
#include "tcp_on_player_left.h"
#include "tcp_player_info_list.h"
#include "tcp_side_show.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_stack_manager.h"
#include "tcp_switch_table.h"
#include "tcp_user_turn_management.h"
#include "tcp_utils.h"
#include "tcp_winner_text_anim.h"
#include "tolvi/core/log.h"

namespace TeenPatti {

namespace core = tolvi::core;

// Priorities count from 1 and the rule texts from 0: priority 2 asks for text 1, which is "Pair"
// in kDefaultWinnerRule. Priority 7, a number outside the list or a missing HUD gives the server's
// own type text.
std::string TCP_WinnerInfo_Model::HandName(int priority, const std::string& type) {
  auto* hud = TCP_GamePlayUI::instance();
  if (priority == 7 || !hud || priority < 1 || priority > static_cast<int>(hud->winnerRule.size())) return type;
  return hud->GetWinnerRuleText(priority - 1);
}

// With animate false the result is shown without the sound, the chip flight, the own win's
// decorations and the one-second pauses.
void TCP_WinnerInfo_Model::ReceiveDataFromServerEnd(std::string_view json, bool animate) {
  auto info = TCP_Utils::ConvertStringToModelClass<TCP_WinnerInfo>(json, "TCP_WinnerInfo_Model || WINNER");
  if (!info) return;
  if (auto* sit = TCP_SitInOrOut::instance()) sit->SetEnum_GameState(Enum_GameState::GAMEOVER);
  SetWinnerData(*info, animate);
  if (animate) {
    if (auto* audio = TCP_AudioManager::instance()) audio->Sound_OnWinPoints();
  }
}

void TCP_WinnerInfo_Model::SetWinnerData(const TCP_WinnerInfo& info, bool animate) {
  if (auto* stack = TCP_StackManager::instance()) stack->isNewRound = true;
  auto* seats = TCP_PlayerInfoList::instance();
  if (seats) {
    for (auto& seat : seats->playerProfileDatas) {
      if (seat) seat->HideBlindIconAndDummyCard();
    }
  }
  OnWinnerHideButton();
  if (seats) seats->ShowAllPlayerCards(info.playersCard);
  lastHandOpened = false;
  // On an inactive object the winners are not walked through, but the changes above have already
  // been made.
  if (object().activeInHierarchy()) startRoutine(WinnerDelay(info, animate));
}

// The record is taken by value because the routine goes on after its caller has returned; a
// reference to the caller's local record would dangle after the first wait.
core::Routine TCP_WinnerInfo_Model::WinnerDelay(TCP_WinnerInfo info, bool animate) {
  if (auto* seats = TCP_PlayerInfoList::instance(); seats && seats->own()) seats->own()->HideBestHandCardOfPlayer();
  for (const Winner& w : info.winners) {
    // Looked up again for each winner, since the seat list may have gone during the wait of the
    // previous pass.
    auto* seats = TCP_PlayerInfoList::instance();
    TCP_PlayerProfileData* seat = seats && !w.playerGamePlayId.empty() ? seats->GetPlayerData(w.playerGamePlayId) : nullptr;
    if (!seat) {
      // The id comes from the message, so the log line takes at most 40 characters of it. The
      // skipped winner also costs no pause.
      core::logError("TCP_WinnerInfo_Model || no seat for the winner " + w.playerGamePlayId.substr(0, 40) + ": skipped");
      continue;
    }
    // Only a winner with cards to highlight has the default cards swapped for the real ones.
    if (!w.highLightPlayerCard.empty()) {
      seat->TogglePlayerDefaultCards(false);
      seat->TogglePlayerOrignalCards(true);
    }
    seat->HideBlindIconAndDummyCard();
    if (animate) {
      if (auto* chips = TCP_ChipThrow_Anim::instance()) {
        // The callback may run after the seat is gone, so it holds a Ref and checks it again
        // instead of keeping the raw pointer. The new total is written there, not when the flight
        // is started.
        core::Ref<TCP_PlayerProfileData> ref(seat);
        const double total = w.playerTotalAmount;
        chips->PlayWinChipsAnim(*seat, w.winningAmount, total, w.potBalance, [ref, total] {
          auto* s = ref.get();
          auto* list = TCP_PlayerInfoList::instance();
          if (s && list) list->SetPlayerAvailableChips(total, *s);
        });
      }
    }
    if (animate && seats->IsOwnPlayerID(w.playerGamePlayId)) {
      // The own win's decorations: the big-winner frames and the winner text.
      if (auto* big = BigWinnerAnimation::instance()) big->Play();
      if (auto* text = TCP_WinnerTextAnim::instance()) text->PlayWinnerAnimation();
    }
    seats->PlayersWinnerCardHighlight(w.highLightPlayerCard, *seat, !w.blockWinnerTag);
    if (auto* community = TCP_Comm_CardAnim::instance()) community->ShowWinnerCommunityCards(w.highLightCommunityCard);
    seat->HandRankPriorityMsg(HandName(w.priority, w.type));
    // The pause spaces the winners out: three seated winners take about three seconds before the
    // steps after the loop run. Without animation each takes one frame.
    if (animate) co_await core::wait::realSeconds(1);
    else co_await core::wait::nextFrame();
  }
  auto* seats = TCP_PlayerInfoList::instance();
  // The last-hand button opens only when the own id is in the message's playerSequence, and only
  // after the last winner has been shown.
  if (seats && std::find(info.playerSequence.begin(), info.playerSequence.end(), seats->playerOwnDataList.playerId) !=
                   info.playerSequence.end()) {
    lastHandOpened = true;
    if (auto* lastHand = LastHandViewHandler::instance()) lastHand->LastHandBtnInteractableOrNot(true);
  }
  if (TCP_FTUE::isFTUE()) {
    if (auto* ftue = TCP_FTUE::instance()) ftue->OnClick_TapAnyWhereButton();
  }
}

// Switches the controls off first, then gives some back by the state of the own seat. A seat that
// is sitting out gets rebuy and exit, one that is sitting in gets rebuy and sit-out, and with
// neither flag or no own seat they stay off. isSitOut is tested first, so it wins if both are set.
void TCP_WinnerInfo_Model::OnWinnerHideButton() {
  auto* sit = TCP_SitInOrOut::instance();
  auto* leave = TCP_OnPlayerLeft::instance();
  if (sit) {
    sit->InteractableReBuyButton(false);
    sit->ActiveOrDeSitOutButton(false);
  }
  lastHandOpened = false;
  if (leave) leave->ActiveOrHideExitBTN(false, false);
  auto* seats = TCP_PlayerInfoList::instance();
  TCP_PlayerProfileData* own = seats ? seats->own() : nullptr;
  if (own && own->isSitOut) {
    if (sit) sit->InteractableReBuyButton(true);
    if (leave) leave->ActiveOrHideExitBTN(true, false);
  } else if (own && own->isSitIn) {
    if (sit) {
      sit->InteractableReBuyButton(true);
      sit->ActiveOrDeSitOutButton(true);
    }
  }
  if (auto* stack = TCP_StackManager::instance()) {
    stack->action_ResetPlayerTurn.call();
    stack->ActiveSeeButton(false);
  }
  if (auto* turns = TCP_UserTurnManagement::instance()) turns->ActionButtonsAnimationPanel(false);
  if (auto* anim = TCP_SideshowAnimation::instance()) anim->ResetDataOnRound();
  if (auto* sw = TCP_SwitchTable::instance()) sw->SwitchTableInteractableBtn(false);
}

// Sit-out and exit are opposites here: sitting out shows exit, and otherwise sit-out is shown.
// Having no own seat counts as not sitting out.
void TCP_WinnerInfo_Model::CheckCanWeOpenSitoutOrLeaveBTN() {
  auto* seats = TCP_PlayerInfoList::instance();
  TCP_PlayerProfileData* own = seats ? seats->own() : nullptr;
  const bool sitOut = own && own->isSitOut;
  if (auto* sit = TCP_SitInOrOut::instance()) {
    sit->InteractableReBuyButton(true);
    sit->ActiveOrDeSitOutButton(!sitOut);
  }
  if (auto* leave = TCP_OnPlayerLeft::instance()) leave->ActiveOrHideExitBTN(sitOut, false);
}

void TCP_WinnerInfo_Model::ResetAfterWinner() {
  if (auto* meter = TCP_HandStrengthMeter::instance()) meter->ResetDataOnRound();
  if (auto* seats = TCP_PlayerInfoList::instance()) seats->ResetDataAfterWinner();
  if (auto* stack = TCP_StackManager::instance()) stack->isNewRound = false;
  // Runs after the seats' reset because it reads isSitOut from the own seat, so the buttons follow
  // the state the reset leaves.
  CheckCanWeOpenSitoutOrLeaveBTN();
}

void TCP_SidepotManager::ReceiveDataFromServerEnd(std::string_view json) {
  auto model = TCP_Utils::ConvertStringToModelClass<TCP_Sidepot_Model>(json, "TCP_SidepotManager || SOD");
  if (model) SOD(*model);
}

void TCP_SidepotManager::SOD(const TCP_Sidepot_Model& model) {
  core::logInfo("TCP_SidepotManager || SOD || " + model.sidepotId + " || " + std::to_string(model.amount.size()) + " amounts");
  auto* seats = TCP_PlayerInfoList::instance();
  if (!seats) return;
  // k is the position in the message's player list, not a seat number; it is passed on so that the
  // mark can find its entry in the model.
  for (std::size_t k = 0; k < model.playerId.size(); ++k) {
    for (auto& ref : seats->playerProfileDatas) {
      TCP_PlayerProfileData* seat = ref.get();
      // Seats without an id are passed over, so an empty id in the message cannot match a vacant
      // seat.
      if (!seat || seat->playerId.empty() || seat->playerId != model.playerId[k]) continue;
      // A repeated message makes no sound for a seat whose side pot is already shown, though its
      // mark is still updated.
      if (!seat->sidePotShown) {
        if (auto* audio = TCP_AudioManager::instance()) audio->Sound_OnSidePot();
      }
      seat->SetProfileUI(-1, -1, -1, 1, -1);
      if (auto* mark = seat->sidePotUiRef.get()) {
        mark->SetSidepotId(model.sidepotId);
        mark->UpdateSidePotText(model, k);
      }
    }
  }
}

}  // namespace TeenPatti
