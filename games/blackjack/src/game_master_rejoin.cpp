// The rebuild of a running table from the server's snapshot after a reconnect.

#include "card_view.h"
#include "game_master.h"
#include "player_detail.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;

// Fills the seats from the snapshot first, then lets the state pick the branch that brings back
// timers, pot and cards. A snapshot without the own entry changes nothing here but the loading
// panel.
void GameMaster::RejoinDataSetup(const RejoinDataList& data) {
  auto* u = UIMaster::instance();
  if (OwnEntry(data.Round_Info, "RejoinDataSetup") == nullptr) {
    // Nothing of a snapshot without the own seat fits the table on screen.
    if (u != nullptr) u->LoadingPanelOn(false);
    return;
  }
  // The area is shown up front, and the states that have no cards on the table yet hide it again
  // in their own branch.
  SetCardAreaShown(true);
  if (u != nullptr) {
    u->SetLeaveInteractable(false);
    if (u->actionBtnInfo) u->actionBtnInfo->setInteractable(false);
  }
  if (mainBootValueText) {
    mainBootValueText->setText(std::string(core::kRupeeSign) + " " + core::formatGeneral(data.Round_Info.colletedAmount));
  }
  PlayerSetupOnTable(data.Round_Info);
  if (u != nullptr) u->OnePanelOn(GameScreens::GamePlay);
  const RemainingTimeTurn& left = data.Remaining_Time_Turn;
  // RejoinCardSpawn reads RoundTime to decide which cards lie face up, so it has to be set before
  // rebuild runs.
  RoundTime = left.GLOBAL_ROUND_TIMER_START;
  const std::string& state = data.Round_Info.state.str();
  core::logInfo("<color=blue> ======>" + state + "<======</color>");

  const PlayerGamePlay* own = nullptr;
  for (const PlayerGamePlay& p : data.Player_Game_Play) {
    if (p.seatIndex == mySeatIndex && p.userId == myUserId) own = &p;
  }
  auto showPot = [this] {
    if (mainBootObj) mainBootObj->setActive(true);
  };
  auto rebuild = [&] {
    RejoinCardSpawn(data.Player_Game_Play, state);
  };
  if (state == GamePlayState::WAITING_FOR_PLAYER) {
    if (u != nullptr) u->SetLeaveInteractable(true);
    SetCardAreaShown(false);
    if (u != nullptr) u->ShowWaitingText(0);
  } else if (state == GamePlayState::ROUND_TIMER_STARTED) {
    if (u != nullptr) u->SetLeaveInteractable(true);
    SetCardAreaShown(false);
    if (u != nullptr) u->GamebeginTimerStart(left.ROUND_TIMER_STARTED);
  } else if (state == GamePlayState::TABLE_LOCK) {
    if (u != nullptr) u->OnePanelFalse(GameScreens::Leave);
    SetCardAreaShown(false);
    if (u != nullptr) {
      u->SetLeaveInteractable(false);
      u->GamebeginTimerStart(left.ROUND_TIMER_STARTED);
    }
  } else if (state == GamePlayState::COLLECT_BOOT_VALUE) {
    SetCardAreaShown(false);
    showPot();
  } else if (state == GamePlayState::CARD_DISTRIBUTE) {
    rebuild();
  } else if (state == GamePlayState::GLOBAL_ROUND_STARTED) {
    rebuild();
    showPot();
    // The countdown for the choice resumes when time is left and no card was chosen: 8 left with
    // an empty selectedCard starts it, while a filled selectedCard does not.
    const bool chosen = own != nullptr && !own->selectedCard.empty();
    if (left.GLOBAL_ROUND_TIMER_START != 0 && !chosen && u != nullptr) u->GlobalTimerReverse(left.GLOBAL_ROUND_TIMER_START);
  } else if (state == GamePlayState::PLAYER_TURN_TIMER) {
    showPot();
    if (u != nullptr) {
      if (u->msgToolTipObj) u->msgToolTipObj->setActive(false);
      if (u->tableMsgObj) u->tableMsgObj->setActive(false);
    }
    rebuild();
    if (u != nullptr) u->UserTurnTimer(left.PLAYER_TURN_TIMER);
  } else if (state == GamePlayState::WINNER_DECLARE) {
    if (u != nullptr) u->SetLeaveInteractable(false);
    showPot();
    rebuild();
  }
  // This stands outside the branches, so a state that matches none of them still takes the loading
  // panel away.
  if (u != nullptr) u->LoadingPanelOn(false);
}

// Puts the cards straight into their slots, without flights. It goes on from the seat's
// cardCounter and appends to playerCards, so both must be back at their empty state before the
// call, or the new hand would follow the old one.
void GameMaster::RejoinCardSpawn(const std::vector<PlayerGamePlay>& players, const std::string& state) {
  for (const PlayerGamePlay& entry : players) {
    PlayerDetail* seat = SeatView(entry.seatIndex, "RejoinCardSpawn");
    if (seat == nullptr) continue;
    const bool ownSeat = entry.seatIndex == mySeatIndex;
    for (std::size_t k = 0; k < entry.cards.size(); ++k) {
      const std::optional<core::Vec3> at = seat->MarkerPosition(seat->cardCounter);
      // The counter does not move on a missing slot, so the remaining cards would fail the same
      // way and the hand ends here.
      if (!at) {
        core::logError("GameMaster || RejoinCardSpawn || seat " + std::to_string(entry.seatIndex) + " has no slot for card " +
                       std::to_string(seat->cardCounter + 1) + ": skipped");
        break;
      }
      core::Object* card = NewCardView();
      if (card == nullptr) break;
      if (seat->cardHolder) card->setParent(seat->cardHolder.get(), true);
      card->transform().setPosition(*at);
      card->transform().setLocalEulerAngles({0, 0, 0});
      card->transform().setLocalScale({kCardScale, kCardScale, kCardScale});
      ++seat->cardCounter;
      const std::string& key = entry.cards[k].str();
      // The own cards lie face up in each state. Take another player with three cards and a choice
      // made: in PLAYER_TURN_TIMER with RoundTime 0, card 0 stays hidden and cards 1 and 2 are
      // shown. With RoundTime 8, or in WINNER_DECLARE, all three show their backs.
      const bool faceUp = ownSeat || (k != 0 && !entry.selectedCard.empty() && RoundTime == 0 &&
                                      state != GamePlayState::WINNER_DECLARE);
      if (faceUp) {
        auto sprite = FindCardSprite(key);
        if (!sprite) core::logError("GameMaster || RejoinCardSpawn || no picture for the card \"" + key + "\"");
        CardView::setFace(card, sprite);
      }
      card->setName(key);
      seat->playerCards.emplace_back(card);
    }
    if (ownSeat && !isWatching && entry.cards.size() >= 2) {
      for (int i = 0; i < 2; ++i) {
        const core::Ref<tolvi::ui::Image>& choice = i == 0 ? selectedCard_1 : selectedCard_2;
        if (!choice) continue;
        choice->setSprite(FindCardSprite(entry.cards[i].str()));
        choice->object().setName(entry.cards[i].str());
      }
    }
    if (!seat->playerCards.empty() && !entry.selectedCard.empty()) ShowArrow(*seat);
    if (ownSeat) {
      SetCardSum(entry.seatIndex, entry.sumOfCard);
      core::Object* second = seat->CardView(1);
      // As in ShowOneCard, the chosen card must end up in slot 1, so a swap is needed when the
      // second card's name differs from it.
      if (!isWatching && !entry.selectedCard.empty() && second != nullptr && entry.selectedCard.str() != second->name()) {
        SwapOwnCards(*seat);
      }
    } else if (state != GamePlayState::GLOBAL_ROUND_STARTED && state != GamePlayState::CARD_DISTRIBUTE) {
      // Opponents' sums are left unwritten while cards are being dealt or chosen.
      SetCardSum(entry.seatIndex, entry.opponentSum);
    }
    if (seat->playerStatus) seat->playerStatus->object().setActive(true);
    ShowPlayerStatus(entry.seatIndex, entry.userStatus.str());
    // The flag is raised here but not lowered: a false isAction leaves it as it was.
    if (ownSeat && entry.isAction) isMyTurnComplete = true;
  }
  SetChildSiblingIndex();
}

}  // namespace Blackjack
