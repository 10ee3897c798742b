/*
 * Moves the turn round the seats and halts it, driven by two static hubs that the panel, the deal
 * and the showdown call. TimerUp runs TimerUpNext, which acts only while isNextTurn is set;
 * StopTimer clears that flag, so a TimerUp sent after a showdown does nothing. A side show also
 * halts the cycle, and sets the flag again before passing the turn.
 */
#include "turn_manager.h"

#include "card_parant.h"
#include "player.h"
#include "teen_patti_game_manager.h"
#include "tolvi/core/log.h"
#include "user_input_manager.h"
#include "winer_manager.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;

void TurnManager::onEnable() {
  TimerUp.join(this, [this] { TimerUpNext(); });
  StopTimer.join(this, [this] { StopTimerNow(); });
}

void TurnManager::onDisable() {
  // The hubs are static and outlive this component, whose pointer the handlers hold.
  TimerUp.leave(this);
  StopTimer.leave(this);
}

void TurnManager::onStart() {
  if (auto* manager = TeenPattiGameManager::Instance()) manager->turnManager = this;
  AllPlayer.clear();
  if (myPlayer != nullptr) AllPlayer.push_back(myPlayer);
  for (Player* seat : OtherPlayersPosition) {
    if (seat != nullptr && seat->isPlayerAvailable) AllPlayer.push_back(seat);
  }
  isNextTurn = true;
}

Player* TurnManager::currentSeat() const {
  if (CurrentPlayer < 0 || CurrentPlayer >= static_cast<int>(AllPlayer.size())) return nullptr;
  return AllPlayer[CurrentPlayer];
}

void TurnManager::TimerUpNext() {
  if (!isNextTurn || AllPlayer.empty()) return;
  for (Player* seat : AllPlayer) seat->StopSeatTimer();
  // The next seat that has not packed; none at all leaves the turn where it is.
  const int count = static_cast<int>(AllPlayer.size());
  int next = CurrentPlayer;
  bool found = false;
  for (int step = 0; step < count; ++step) {
    // Wraps at the end: with four seats, 3 goes to 0. The last step comes back to the current
    // seat, which gets another turn if it alone is still in.
    next = next + 1 >= count ? 0 : next + 1;
    if (!AllPlayer[next]->ispack) {
      found = true;
      break;
    }
  }
  if (!found) return;
  CurrentPlayer = next;
  if (CurrentPlayer == 0 && myPlayer != nullptr && myPlayer->userInputManager != nullptr) {
    UserInputManager& panel = *myPlayer->userInputManager;
    panel.PlayPanalSelfActive(true);
    panel.setIsSlideShowAvailable(getUnpackplayercount() != 2);
  }
  if (isNextTurn) AllPlayer[CurrentPlayer]->TimerStart();
}

void TurnManager::StopTimerNow() {
  isNextTurn = false;
  if (Player* seat = currentSeat()) seat->StopSeatTimer();
}

void TurnManager::StopAllTimer() {
  isNextTurn = false;
  for (Player* seat : AllPlayer) {
    if (seat->myCardParant != nullptr) seat->myCardParant->OpenAllCard();
    seat->StopSeatTimer();
  }
}

int TurnManager::getUnpackplayercount() const {
  int count = 0;
  for (const Player* seat : AllPlayer) count += seat->ispack ? 0 : 1;
  return count;
}

void TurnManager::CheckAllplayerPacked() {
  // Zero seats left is not a showdown either; exactly one must remain.
  if (getUnpackplayercount() != 1) return;
  if (auto* manager = TeenPattiGameManager::Instance(); manager != nullptr && manager->winerManager != nullptr) {
    manager->winerManager->CheckWinner();
  }
}

}  // namespace OfflineTeenPatti
