/*
 * Runs a side show or a show between two players, from the request through the answer to the
 * comparison of hands. Server messages drive it: each is parsed, its player ids are resolved to
 * seats, and the seats, popups and animation are updated, while the buttons only send requests.
 * The reveal and the closing are routines that wait in real time, so they look up or recheck the
 * seats after waiting. Popup state lives in plain fields that syncViews copies to the scene, so a
 * change to them needs that call. A round reset stops the routines and hides the popups.
 */
#include "tcp_side_show.h"

#include "last_hand_view_handler.h"
#include "tcp_audio_manager.h"
#include "tcp_cards_dealing.h"
#include "tcp_chip_throw_anim.h"
#include "tcp_comm_card_anim.h"
#include "tcp_ftue.h"
#include "tcp_game_play_ui.h"
#include "tcp_on_player_left.h"
#include "tcp_player_info_list.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_stack_manager.h"
#include "tcp_user_turn_management.h"
#include "tcp_utils.h"
#include "tcp_winner_info_model.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

namespace core = tolvi::core;
using E = Enum_CustomEvents;

namespace {
// An empty id gives null without a lookup, so callers can pass optional ids straight from a
// message and test only the result.
TCP_PlayerProfileData* seatOf(const std::string& id) {
  auto* seats = TCP_PlayerInfoList::instance();
  return seats && !id.empty() ? seats->GetPlayerData(id) : nullptr;
}
bool own(const std::string& id) {
  auto* seats = TCP_PlayerInfoList::instance();
  return seats && !id.empty() && seats->IsOwnPlayerID(id);
}
TCP_SideshowAnimation* animation() { return TCP_SideshowAnimation::instance(); }
}  // namespace

void TCP_SideShow::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }

void TCP_SideShow::onDestroy() {
  text_PlayerSideShowMSG.clear();
  TCP_StackManager::action_OnReset().leave(this);
}

// Popups are hidden by scaling them to 0 and not by deactivating them, so their objects stay
// active. Views that are not set are skipped, and the fields alone then hold the state.
void TCP_SideShow::syncViews() {
  if (auto* popup = popup_SideShowConfirmation.get()) {
    const float scale = confirmationShown ? 1.0f : 0.0f;
    popup->transform().setLocalScale({scale, scale, scale});
  }
  if (auto* t = label_PlayerAskingSideShowMSG.get()) t->setText(text_PlayerAskingSideShowMSG, true);
  if (auto* popup = popup_SideShowMSG.get()) {
    const float scale = messageShown ? 1.0f : 0.0f;
    popup->transform().setLocalScale({scale, scale, scale});
  }
  if (auto* t = label_PlayerSideShowMSG.get()) t->setText(text_PlayerSideShowMSG, true);
}

// The answer callback keeps the bare pointer in what until the server replies, so callers must
// pass text that lives that long, such as a string literal. In the tutorial nothing is sent.
void TCP_SideShow::send(const char* what, int event) {
  if (TCP_FTUE::isFTUE()) return;
  auto* connection = TCP_SocketConnection::instance();
  if (!connection) return;
  const E e = static_cast<E>(event);
  connection->SendDataToSocket(TCP_SocketEventManager::Empty(), [what](const std::string& ack) {
    core::logInfo(std::string("TCP_SideShow || ") + what + " ack || " + ack.substr(0, 200));
  }, e);
}

void TCP_SideShow::OnClick_SideShowButton() {
  if (TCP_FTUE::isFTUE()) return;
  // The panel closes before the request goes out, so the player cannot pick a second action while
  // waiting for the answer.
  if (auto* turns = TCP_UserTurnManagement::instance()) turns->CloseActionPanel();
  send("SIDE_SHOW", static_cast<int>(E::SIDE_SHOW));
  if (auto* audio = TCP_AudioManager::instance()) audio->Sound_OnSideShow();
}

void TCP_SideShow::OnClick_SideShowAccepted() { send("SIDESHOW_ACCEPTED", static_cast<int>(E::SIDESHOW_ACCEPTED)); }

void TCP_SideShow::OnClick_SideShowRejected() { send("SIDESHOW_REJECTED", static_cast<int>(E::SIDESHOW_REJECTED)); }

// Used when the own player is one of the two, to block sitting out and rebuying while the hands
// are being compared. The flag is inverted for both buttons: locked true makes them unavailable.
void TCP_SideShow::lockExits(bool locked) {
  if (auto* sit = TCP_SitInOrOut::instance()) {
    sit->ActiveOrDeSitOutButton(!locked);
    sit->InteractableReBuyButton(!locked);
  }
  if (auto* leave = TCP_OnPlayerLeft::instance()) leave->ActiveOrHideExitBTN(false, false);
}

// A null seat is accepted, so a player who is no longer at the table needs no check at the call.
void TCP_SideShow::label(TCP_PlayerProfileData* seat, const std::string& text) {
  if (!seat) return;
  if (auto* msg = seat->playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(Enum_ActionText::PLAYERSTATUS, text);
}

std::string TCP_SideShow::GetPlayerCardPriority(const SideshowWinnerAndLoserData& hand) {
  return TCP_WinnerInfo_Model::HandName(hand.priority, hand.type);
}

void TCP_SideShow::SideShow(std::string_view text) {
  auto m = TCP_Utils::ConvertStringToModelClass<TCP_SideShow_Model>(text, "TCP_SideShow || SIDE_SHOW");
  if (!m) return;
  TCP_PlayerProfileData* requester = seatOf(m->playerId);
  TCP_PlayerProfileData* asked = seatOf(m->oppoPlayerId);
  // For a show, a participant gets the profile view and an onlooker the showdown animation. A side
  // show starts no animation here; its own starts further down and is the same for both kinds of
  // viewer.
  if (own(m->playerId) || own(m->oppoPlayerId)) {
    lockExits(true);
    if (m->isShowTime) {
      if (auto* lastHand = LastHandViewHandler::instance()) lastHand->LastHandBtnInteractableOrNot(false);
    }
    if (m->isShowTime && requester && asked) {
      if (auto* a = animation()) a->FindSideshowUserProfile(requester->seatIndex, asked->seatIndex, false);
    }
  } else if (m->isShowTime && requester && asked) {
    if (auto* a = animation()) a->OnClickShowDown(requester->seatIndex, asked->seatIndex);
  }
  if (requester) {
    if (auto* chips = TCP_ChipThrow_Anim::instance()) {
      auto* hud = TCP_GamePlayUI::instance();
      // The chips land later, when the seat may be gone, so the callback keeps a Ref and tests it.
      // Balance and bet are copied because the parsed message does not outlive this method.
      core::Ref<TCP_PlayerProfileData> ref(requester);
      const double balance = m->playerBalance, bet = m->lastCallAmount;
      chips->ThrowChips(*requester, bet, hud ? hud->stackAmount : 0, m->mainPotBalance, balance, [ref, balance, bet] {
        auto* s = ref.get();
        auto* list = TCP_PlayerInfoList::instance();
        if (!s || !list) return;
        list->SetPlayerAvailableChips(balance, *s);
        list->SetPlayerLastBetAmount(bet, *s);
      });
    }
  }
  // The turn display and the action buttons are cleared for everyone at the table, since the
  // betting turn has ended with the request.
  if (auto* stack = TCP_StackManager::instance()) stack->action_ResetPlayerTurn.call();
  if (auto* turns = TCP_UserTurnManagement::instance()) turns->ActionButtonsAnimationPanel(false);
  if (requester && asked) {
    const std::string what = m->isShowTime ? "Show" : "Sideshow";
    label(requester, what);
    label(asked, what);
    // A show has already started its animation above, so only a side show starts one here.
    if (!m->isShowTime) {
      if (auto* a = animation()) a->OnClickStartSideshowAnim(requester->seatIndex, asked->seatIndex);
    }
  }
}

void TCP_SideShow::SideShow_Timer(std::string_view text) {
  auto m = TCP_Utils::ConvertStringToModelClass<TCP_SideShow_Model>(text, "TCP_SideShow || SIDESHOW_TIMER_STARTED");
  if (!m) return;
  // The fields are set before syncViews, which only copies them; in the other order the popup
  // would keep its old scale and text.
  confirmationShown = true;
  text_PlayerAskingSideShowMSG = m->msg;
  syncViews();
  if (!TCP_FTUE::isFTUE()) {
    if (auto* a = animation()) a->AddCanvasGrpToSideShowRequestedPanel();
  }
}

// Opens a hand on its seat and marks the cards that count. Each card is dimmed and given its face
// first, and the highlight comes last, because dimming afterwards would cover it. The loop stops
// at the shorter of the two lists: 4 cards for 3 places fills 3 and logs an error.
void TCP_SideShow::HighlightPlayerCards(const SideshowWinnerAndLoserData& hand, TCP_PlayerProfileData& seat) {
  seat.TogglePlayerDefaultCards(false);
  seat.TogglePlayerOrignalCards(true);
  auto* cards = TCP_CardsDealing::instance();
  if (hand.playerCard.size() > seat.image_Cards.size()) core::logError("TCP_SideShow || more cards than places: the rest ignored");
  for (std::size_t i = 0; i < hand.playerCard.size() && i < seat.image_Cards.size(); ++i) {
    if (!seat.image_Cards[i]) continue;
    seat.image_Cards[i]->SetDim(true);
    if (cards) cards->CardShowFunction(hand.playerCard[i], *seat.image_Cards[i]);
  }
  if (auto* community = TCP_Comm_CardAnim::instance()) community->ShowWinnerCommunityCards(hand.highLightCommunityCard);
  if (auto* seats = TCP_PlayerInfoList::instance()) seats->PlayersWinnerCardHighlight(hand.highLightPlayerCard, seat, false);
}

// Puts the cards back to the dimmed, unscaled look, so that the next hand shown stands out alone.
void TCP_SideShow::DeHighlightPlayerCards(TCP_PlayerProfileData& seat) {
  for (std::size_t i = 0; i < seat.image_Cards.size(); ++i) {
    if (!seat.image_Cards[i]) continue;
    seat.image_Cards[i]->SetDim(true);
    seat.SetHighlightCardToScaleDown(i);
  }
}

void TCP_SideShow::SideShow_Confirmation(std::string_view text) {
  auto m = TCP_Utils::ConvertStringToModelClass<TCP_SideShow_Model>(text, "TCP_SideShow || SIDESHOW_ACCEPTED");
  // The routine needs an active object to run on, so the message is dropped when this one is
  // inactive in the scene.
  if (!m || !object().activeInHierarchy()) return;
  startRoutine(accepted(*m));
}

// Shows the winner's hand at 0 s, the loser's at 2 s and the winner's again at 4 s, then cleans up
// at 6 s. The model is taken by value because the caller's copy is gone after the first wait.
core::Routine TCP_SideShow::accepted(TCP_SideShow_Model m) {
  HideSideShowRequestMSG();
  const SideshowWinnerAndLoserData winner = m.playerData.value_or(SideshowWinnerAndLoserData{});
  const SideshowWinnerAndLoserData loser = m.looserData.value_or(SideshowWinnerAndLoserData{});
  // Either seat may be destroyed during the waits, so each step asks its Ref again and skips that
  // player if the seat has gone. A missing hand record gives an empty id and therefore no seat.
  core::Ref<TCP_PlayerProfileData> winnerSeat(seatOf(winner.playerGamePlayId));
  core::Ref<TCP_PlayerProfileData> loserSeat(seatOf(loser.playerGamePlayId));
  std::string text = GetPlayerCardPriority(winner);
  if (auto* a = animation()) {
    if (m.isShowTime) a->OnCilck_ShowDown();
    else a->OnClickAccepted(text, true);
  }
  if (auto* w = winnerSeat.get()) {
    HighlightPlayerCards(winner, *w);
    w->HandRankPriorityMsg(text);
  }
  co_await core::wait::realSeconds(2);
  if (auto* w = winnerSeat.get()) DeHighlightPlayerCards(*w);
  text = GetPlayerCardPriority(loser);
  if (auto* l = loserSeat.get()) {
    // The winner's community highlights must be removed before the loser's are drawn, or both sets
    // would show at once.
    if (auto* community = TCP_Comm_CardAnim::instance()) community->ResetDataAfterSideShowAccepted();
    HighlightPlayerCards(loser, *l);
    l->HandRankPriorityMsg(text);
  }
  co_await core::wait::realSeconds(2);
  text = GetPlayerCardPriority(winner);
  if (auto* community = TCP_Comm_CardAnim::instance()) {
    community->ResetDataAfterSideShowAccepted();
    if (m.playerData) community->ShowWinnerCommunityCards(m.playerData->highLightCommunityCard);
  }
  if (!m.playerData || m.playerData->highLightCommunityCard.empty()) core::logInfo("TCP_SideShow || no community cards to highlight");
  // The last step only marks the winner's cards again. Their faces were already set in the first
  // step, so HighlightPlayerCards is not repeated.
  if (auto* w = winnerSeat.get()) {
    if (auto* seats = TCP_PlayerInfoList::instance()) seats->PlayersWinnerCardHighlight(winner.highLightPlayerCard, *w, true);
    w->HandRankPriorityMsg(text);
  }
  co_await core::wait::realSeconds(2);
  lockExits(false);
  const auto* stack = TCP_StackManager::instance();
  // Once a new round is under way the winner's seat may already hold fresh cards, so turning them
  // over is left out.
  if (!stack || !stack->isNewRound) {
    if (auto* hud = TCP_GamePlayUI::instance()) hud->ResetWinnerRule();
    // Only the losing player's own screen turns the winner's cards face down again.
    if (own(loser.playerGamePlayId)) {
      if (auto* w = winnerSeat.get()) {
        w->TogglePlayerOrignalCards(false);
        w->TogglePlayerDefaultCards(true);
      }
    }
  }
  if (auto* a = animation()) a->ResetDataOnRound();
  if (auto* seats = TCP_PlayerInfoList::instance()) seats->ResetSideShowHandRankOnUser();
}

void TCP_SideShow::SideShowRejected(std::string_view text) {
  auto m = TCP_Utils::ConvertStringToModelClass<TCP_SideShow_Model>(text, "TCP_SideShow || SIDESHOW_REJECTED");
  if (!m) return;
  if (auto* a = animation()) a->OnClickRejected();
  // The prompt is closed for every viewer, whereas the exit buttons are released only for the two
  // players who had them locked.
  SideShowOver();
  if (own(m->playerId) || own(m->oppoPlayerId)) lockExits(false);
  SideShowOverChangeStatus(m->playerId, m->oppoPlayerId, true, false);
}

void TCP_SideShow::SideShowAnimOver(std::string_view text) {
  auto m = TCP_Utils::ConvertStringToModelClass<TCP_SideShowAnimOver_Model>(text, "TCP_SideShow || SIDESHOW_WINNER");
  if (m) SideShowOverChangeStatus(m->winnerId, m->loserId, false, m->isShowTime);
}

// Ends a side show in one of two ways. A rejection only relabels both seats at once, while a
// decided one starts the delayed closing. When either seat cannot be found, nothing happens.
void TCP_SideShow::SideShowOverChangeStatus(const std::string& mainId, const std::string& oppoId, bool rejected, bool isShowTime) {
  TCP_PlayerProfileData* main = seatOf(mainId);
  TCP_PlayerProfileData* oppo = seatOf(oppoId);
  if (!main || !oppo) return;
  if (rejected) {
    label(main, "Seen");
    label(oppo, "Seen");
    return;
  }
  // An onlooker to a show does not count as a spectator here, so the spectator animation and its
  // later reset apply to side shows alone.
  const bool spectator = !own(mainId) && !own(oppoId) && !isShowTime;
  if (spectator) {
    if (auto* a = animation()) a->OnClickAccepted("", false);
  }
  if (object().activeInHierarchy()) startRoutine(closing(mainId, oppoId, spectator));
}

// The 6 s match the three waits of 2 s in accepted, so the labels change as the reveal ends. The
// ids are passed by value and resolved after the wait, which picks up whoever holds the seats by
// then.
core::Routine TCP_SideShow::closing(std::string mainId, std::string oppoId, bool spectator) {
  co_await core::wait::realSeconds(6);
  TCP_PlayerProfileData* main = seatOf(mainId);
  TCP_PlayerProfileData* oppo = seatOf(oppoId);
  if (spectator) {
    for (auto* seat : {main, oppo}) {
      // A folded player keeps the present label, because a seen label would suggest the player is
      // still in the hand.
      if (seat && !seat->isFold) label(seat, "Seen");
    }
    if (auto* a = animation()) a->ResetDataOnRound();
  }
  // On the loser's own screen the winner is relabelled and the hand name shown during the reveal
  // is removed.
  if (own(oppoId) && main) {
    label(main, "Seen");
    main->HandRankPriorityMsg("");
  }
}

// Rebuilds a pending side show from the snapshot. Missing ids become empty strings that resolve to
// no seat: with one id in the list that player is still labelled, but the animation, which needs
// two seats, does not start.
void TCP_SideShow::SetSideShowOnRejoin(const SideShowDetail& s) {
  const std::string first = s.idList.size() > 0 ? s.idList[0] : std::string();
  const std::string second = s.idList.size() > 1 ? s.idList[1] : std::string();
  if (s.idList.size() != 2) core::logError("TCP_SideShow || a pending side show names " + std::to_string(s.idList.size()) + " players");
  if (own(first) || own(second)) lockExits(true);
  // A filled text means a request is waiting for an answer, so the prompt is opened again. An
  // empty one restores only the animation and the labels.
  if (!s.from.empty()) {
    confirmationShown = true;
    text_PlayerAskingSideShowMSG = s.from;
    syncViews();
    if (auto* a = animation()) a->AddCanvasGrpToSideShowRequestedPanel();
  }
  TCP_PlayerProfileData* a1 = seatOf(first);
  TCP_PlayerProfileData* a2 = seatOf(second);
  if (a1 && a2) {
    if (auto* a = animation()) a->OnClickStartSideshowAnim(a1->seatIndex, a2->seatIndex);
  }
  label(a1, "Sideshow");
  label(a2, "Sideshow");
}

void TCP_SideShow::SideShowOver() {
  messageShown = false;
  text_PlayerSideShowMSG.clear();
  confirmationShown = false;
  syncViews();
}

// Closes only the request prompt and leaves the message popup as it is, unlike SideShowOver, which
// hides both.
void TCP_SideShow::HideSideShowRequestMSG() {
  confirmationShown = false;
  text_PlayerAskingSideShowMSG.clear();
  syncViews();
}

void TCP_SideShow::HideSideShowRejectedRequestMSG() {
  messageShown = false;
  text_PlayerSideShowMSG.clear();
  syncViews();
}

void TCP_SideShow::ResetDataOnRound() {
  // The routines are stopped first; one still waiting would otherwise wake in the next round and
  // change its cards and labels.
  stopAllRoutines();
  SideShowOver();
  text_PlayerSideShowMSG.clear();
}

}  // namespace TeenPatti
