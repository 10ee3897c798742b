/*
 * Turns the local player's button presses into stakes, packs and showdowns. TurnManager opens the
 * panel for the turn; raise on and off change only the pending SelfIncrement, the label and the
 * two buttons, and the table's stakes move when the chaal is pressed. An action sets isActioned
 * and closes the panel, and that closing sends TimerUp to pass the turn. Where the hand may end or
 * pause, the order of closing the panel and stopping the cycle decides whether that TimerUp has an
 * effect.
 */
#include "user_input_manager.h"

#include "card_parant.h"
#include "player.h"
#include "table_manager.h"
#include "teen_patti_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "turn_manager.h"
#include "winer_manager.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;

namespace {

TableManager* tableOf() {
  auto* manager = TeenPattiGameManager::Instance();
  return manager != nullptr ? manager->tableManager : nullptr;
}

}  // namespace

void UserInputManager::onWake() {
  SelfIncrement = 0;
  if (myplayer == nullptr) myplayer = getComponent<Player>();
  if (myplayer != nullptr) myplayer->userInputManager = this;
}

void UserInputManager::onEnable() {
  const std::pair<tolvi::ui::Button*, void (UserInputManager::*)()> handlers[] = {
      {IncrementButton, &UserInputManager::IncrementCurrentChall}, {DecrementButton, &UserInputManager::DecrementCurrentChall},
      {ShowButton, &UserInputManager::ShowButtonClick},           {SlideShowButton, &UserInputManager::SlideShowButtonClick},
      {PackButton, &UserInputManager::PackClick},                 {ChallButton, &UserInputManager::ChallButtonClick}};
  for (const auto& [button, handler] : handlers) {
    if (button == nullptr) continue;
    // The ids are kept because onDisable needs them to remove the listeners; otherwise enabling
    // again would run each handler twice per click.
    listeners_.push_back({button, button->onClick().addListener([this, handler = handler] { (this->*handler)(); })});
  }
}

void UserInputManager::onDisable() {
  for (const Listener& l : listeners_) l.button->onClick().removeListener(l.id);
  listeners_.clear();
}

void UserInputManager::StartGame(float startChall) {
  setIsblindText(true);
  SelfIncrement = 0;
  SetCurrentChall(startChall);
  PlayPanalSelfActive(true);
}

void UserInputManager::SetCurrentChall(float chall) {
  if (ChallAmountText == nullptr) return;
  ChallAmountText->setText(core::formatGeneral(SelfIncrement > 0 ? chall + chall : chall));
}

void UserInputManager::PlayPanalSelfActive(bool isActive) {
  if (playapanal != nullptr) playapanal->setActive(isActive);
  if (isActive) SelfIncrement = 0;
  if (IncrementButton != nullptr) IncrementButton->setInteractable(isActive && raiseAffordable());
  if (DecrementButton != nullptr) DecrementButton->setInteractable(!isActive);
  if (isActive) refreshSideShow();
  if (!isActive && isActioned) {
    // Cleared before TimerUp, because that call may open this panel again at once, when the local
    // seat is the next one in.
    isActioned = false;
    TurnManager::TimerUp();
  }
  if (!isActive) isActioned = false;
}

void UserInputManager::setIsSlideShowAvailable(bool sideShow) {
  if (SlideShowButton != nullptr) SlideShowButton->object().setActive(sideShow);
  if (ShowButton != nullptr) ShowButton->object().setActive(!sideShow);
  refreshSideShow();
}

void UserInputManager::setIsblindText(bool blind) {
  if (Blindtext != nullptr) Blindtext->setText(blind ? "Blind" : "Chal");
}

bool UserInputManager::sideShowPossible() const {
  if (myplayer == nullptr || myplayer->isBlind || myplayer->ispack) return false;
  auto* manager = TeenPattiGameManager::Instance();
  return manager != nullptr && manager->winerManager != nullptr && manager->winerManager->getLastPlayer() != nullptr;
}

void UserInputManager::refreshSideShow() {
  if (SlideShowButton != nullptr) SlideShowButton->setInteractable(sideShowPossible());
}

float UserInputManager::baseStake() const {
  TableManager* table = tableOf();
  if (table == nullptr) return 0;
  return myplayer != nullptr && myplayer->isBlind ? table->table.lastBlindChall : table->table.challAmount;
}

bool UserInputManager::raiseAffordable() const {
  if (myplayer == nullptr) return false;
  const float base = baseStake();
  // The whole raised stake must be covered: a base of 20 needs 40 coins, and exactly 40 is enough.
  return base + base <= myplayer->coin();
}

void UserInputManager::IncrementCurrentChall() {
  if (SelfIncrement > 0) return;
  if (!raiseAffordable()) {
    core::logInfo("UserInputManager || IncrementCurrentChall || the raised stake is above the balance");
    return;
  }
  const float base = baseStake();
  // Holds the extra part, not the new total: at a base of 10 it is 10 and the label says 20. A
  // value above 0 also marks the raise as on, so a second press is ignored.
  SelfIncrement = base;
  if (IncrementButton != nullptr) IncrementButton->setInteractable(false);
  if (DecrementButton != nullptr) DecrementButton->setInteractable(true);
  if (ChallAmountText != nullptr) ChallAmountText->setText(core::formatGeneral(base + base));
}

void UserInputManager::DecrementCurrentChall() {
  if (!(SelfIncrement > 0)) return;
  SelfIncrement = 0;
  if (DecrementButton != nullptr) DecrementButton->setInteractable(false);
  if (IncrementButton != nullptr) IncrementButton->setInteractable(raiseAffordable());
  if (ChallAmountText != nullptr) ChallAmountText->setText(core::formatGeneral(baseStake()));
}

void UserInputManager::ChallButtonClick() {
  TableManager* manager = tableOf();
  if (manager == nullptr || myplayer == nullptr) return;
  Table& table = manager->table;
  const bool raised = SelfIncrement > 0;
  // With maxBlind 4 the first four chaals may be blind; at the fifth the count is 4 and the cards
  // are seen before paying. isBlind is read again below, so the stake follows the seat's state
  // after that.
  if (myplayer->myblindCount >= table.maxBlind && myplayer->isBlind) {
    setIsblindText(false);
    if (myplayer->myCardParant != nullptr) myplayer->myCardParant->SeeBtnClick();
    else myplayer->seeCardnow();
  }
  if (myplayer->isBlind) {
    myplayer->myblindCount += 1;
    // Blind raise: a blind stake of 10 becomes 20, is paid, and the seen stake becomes 40.
    if (raised) table.lastBlindChall *= 2;
    myplayer->ChallButtonClick(table.lastBlindChall);
    if (raised) table.challAmount = table.lastBlindChall * 2;
  } else {
    // Seen raise: a stake of 20 plus an increment of 20 is paid as 40, and the blind stake becomes
    // 20. A fresh table has both stakes at the boot, so the 2 to 1 ratio comes from raises.
    if (raised) table.challAmount += SelfIncrement;
    myplayer->ChallButtonClick(table.challAmount);
    if (raised) table.lastBlindChall = table.challAmount * 0.5f;
  }
  SelfIncrement = 0;
  isActioned = true;
  PlayPanalSelfActive(false);
}

void UserInputManager::PackClick() {
  if (myplayer == nullptr) return;
  myplayer->Setpack(true);
  isActioned = true;
  // Checked before the panel closes: if one seat is left, the showdown stops the cycle first and
  // the TimerUp sent on closing passes nothing.
  if (auto* manager = TeenPattiGameManager::Instance(); manager != nullptr && manager->turnManager != nullptr) {
    manager->turnManager->CheckAllplayerPacked();
  }
  PlayPanalSelfActive(false);
}

void UserInputManager::ShowButtonClick() {
  isActioned = true;
  PlayPanalSelfActive(false);
  if (auto* manager = TeenPattiGameManager::Instance(); manager != nullptr && manager->winerManager != nullptr) {
    manager->winerManager->CheckWinner();
  }
}

void UserInputManager::SlideShowButtonClick() {
  if (!sideShowPossible()) {
    core::logInfo("UserInputManager || SlideShowButtonClick || no seat to ask: the side show is not offered");
    return;
  }
  isActioned = true;
  // Halts the cycle first, so closing the panel does not pass the turn before the hands are
  // compared; CheckWinnerinSlideshow starts it again.
  TurnManager::StopTimer();
  PlayPanalSelfActive(false);
  if (auto* manager = TeenPattiGameManager::Instance(); manager != nullptr && manager->winerManager != nullptr) {
    manager->winerManager->CheckWinnerinSlideshow();
  }
}

}  // namespace OfflineTeenPatti
