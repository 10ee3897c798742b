/*
 * Runs one seat through a hand: it takes the bets, times the turn and tracks whether the seat is
 * blind, seen or packed. GetAllCard must come first, since it supplies the table manager that
 * gives the stake. A turn opens in TimerStart and closes here by a tap or by a time-out, and both
 * paths end in TurnManager::TimerUp. Bets go through pay, so the coin flight shows what was really
 * taken.
 */
#include "player.h"

#include "card_parant.h"
#include "coin_bucket.h"
#include "staticlass.h"
#include "table_manager.h"
#include "tolvi/core/random.h"
#include "turn_manager.h"
#include "user_input_manager.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;

void Player::onWake() {
  if (TimeReminderImage != nullptr) TimeReminderImage->object().setActive(false);
}

void Player::onStart() {
  playerName = playerID;
  if (nameText != nullptr) nameText->setText(playerName);
  if (ProfileImage != nullptr && ProfileSprite) ProfileImage->setSprite(ProfileSprite);
  // These profile figures are drawn afresh at every start and not stored; only the balance is
  // kept, under playerID, which must therefore be set before this runs.
  core::Random& random = core::Random::shared();
  Level = static_cast<float>(random.intRange(3, 10));
  Frd = static_cast<float>(random.intRange(3, 20));
  HandWon = static_cast<float>(random.intRange(2, 7));
  ChipLost = 1000.0f * static_cast<float>(random.intRange(2, 8));
  if (WinnerTaj != nullptr) WinnerTaj->setActive(false);
  loadCoin();
  if (myCardParant != nullptr) myCardParant->myplayer = this;
  status = playerStatus::Waiting;
  cardStatus = cardstatus::Waiting;
}

void Player::GetAllCard(TableManager* manager) {
  tableManager = manager;
  status = playerStatus::played;
  cardStatus = cardstatus::Blind;
  isBlind = true;
  if (SeenStatus != nullptr) SeenStatus->setText(Staticlass::Blind);
  myblindCount = 0;
  showSeeButton(true);
  if (isMyPlayer && userInputManager != nullptr && userInputManager->SlideShowButton != nullptr) {
    userInputManager->SlideShowButton->setInteractable(false);
  }
  ispack = false;
}

void Player::GiveCoinForGame(core::Object* endPos, float amount) {
  status = playerStatus::played;
  // Remembered because later chaals send their coins to the same place, so this payment has to
  // come before the first ChallButtonClick.
  DelerCoinEndPos = endPos;
  const float paid = pay(amount);
  if (myCoinBucket != nullptr) myCoinBucket->SendCoinBucket(endPos, paid);
}

void Player::ChallButtonClick(float amount) {
  const float paid = pay(amount);
  if (myCoinBucket != nullptr) myCoinBucket->SendCoinBucket(DelerCoinEndPos, paid);
}

void Player::showSeeButton(bool shown) {
  if (myCardParant != nullptr && myCardParant->SeeCardBtn != nullptr) myCardParant->SeeCardBtn->object().setActive(shown);
}

void Player::TimerStart() {
  StopSeatTimer();
  isPlayed = true;
  if (isBlind) showSeeButton(true);
  if (isMyPlayer && userInputManager != nullptr) userInputManager->PlayPanalSelfActive(true);
  const float stake = tableManager != nullptr ? tableManager->table.challAmount : 0;
  // The balance must be strictly above the seen stake, even for a blind seat: 200 against a stake
  // of 200 packs. The turn then passes inside this call, before any timer has started.
  if (!(Coin > stake)) {
    timeOut();
    return;
  }
  timerRunning_ = true;
  timeLeft_ = kTurnSeconds;
  if (TimeReminderImage != nullptr) {
    TimeReminderImage->setColor(Yellowcolor);
    TimeReminderImage->setFillAmount(1);
    TimeReminderImage->object().setActive(true);
  }
}

void Player::onUpdate(const core::FrameTime& time) {
  if (!timerRunning_) return;
  timeLeft_ -= static_cast<float>(time.deltaGame);
  if (TimeReminderImage != nullptr) {
    TimeReminderImage->setFillAmount(timeLeft_ / kTurnSeconds);
    // With 4 s left the fill is 0.4 and the ring turns red; at exactly 5 s it is 0.5 and keeps its
    // colour.
    if (TimeReminderImage->fillAmount() < 0.5f) TimeReminderImage->setColor(RedColor);
  }
  if (timeLeft_ <= 0) {
    timerRunning_ = false;
    timeOut();
  }
}

void Player::timeOut() {
  timerRunning_ = false;
  if (isMyPlayer && userInputManager != nullptr) userInputManager->PlayPanalSelfActive(false);
  if (myCardParant != nullptr && !myCardParant->ISClicked) showSeeButton(false);
  if (TimeReminderImage != nullptr) {
    TimeReminderImage->setFillAmount(1);
    TimeReminderImage->object().setActive(false);
  }
  isPlayed = false;
  // The seat packs before the check, so that the check already counts it out, and the turn passes
  // last.
  Setpack(true);
  if (tableManager != nullptr && tableManager->turnManager != nullptr) tableManager->turnManager->CheckAllplayerPacked();
  TurnManager::TimerUp();
}

void Player::StopSeatTimer() {
  // Makes a repeated call harmless, as when TimerStart calls this on a seat that is idle.
  if (!timerRunning_) return;
  timerRunning_ = false;
  if (TimeReminderImage != nullptr) {
    TimeReminderImage->setFillAmount(1);
    TimeReminderImage->object().setActive(false);
  }
}

void Player::Setpack(bool value) {
  ispack = value;
  // Passing false clears only the flag; the two states stay until GetAllCard resets them.
  if (value && !isMyPlayer && SeenStatus != nullptr) SeenStatus->setText(Staticlass::Pack);
  if (value) {
    status = playerStatus::packed;
    cardStatus = cardstatus::Packed;
  }
}

void Player::seeCardnow() {
  isBlind = false;
  if (SeenStatus != nullptr) SeenStatus->setText(Staticlass::Seen);
  cardStatus = cardstatus::Seen;
  if (isMyPlayer && userInputManager != nullptr && tableManager != nullptr) {
    userInputManager->refreshSideShow();
    userInputManager->SetCurrentChall(tableManager->table.challAmount);
    userInputManager->setIsblindText(false);
  }
}

void Player::setIsSeen(bool seen) {
  // Changes the label alone; isBlind and cardStatus are left to seeCardnow.
  if (SeenStatus != nullptr) SeenStatus->setText(seen ? Staticlass::Seen : Staticlass::Blind);
}

void Player::OnThisPlayerClick() {
  // The local seat's own timer stays in view: it plays through its panel.
  if (isMyPlayer) return;
  if (TimeReminderImage != nullptr) {
    TimeReminderImage->setFillAmount(1);
    TimeReminderImage->object().setActive(false);
  }
  // The flag is cleared on the first accepted tap, so a second tap in the same turn cannot pay
  // twice.
  if (!isPlayed || tableManager == nullptr) return;
  isPlayed = false;
  timerRunning_ = false;
  Table& table = tableManager->table;
  // With maxBlind at 4, the fifth tap opens the cards first. isBlind is read again below, so a
  // seat that has just seen pays the seen stake.
  if (myblindCount >= table.maxBlind && isBlind && myCardParant != nullptr) myCardParant->SeeBtnClick();
  showSeeButton(false);
  if (isBlind) {
    myblindCount += 1;
    ChallButtonClick(table.lastBlindChall);
    // The seen stake is twice the blind one: a blind chaal of 100 sets it to 200. A seen chaal
    // leaves both stakes as they are.
    table.challAmount = table.lastBlindChall * 2;
  } else {
    ChallButtonClick(table.challAmount);
  }
  TurnManager::TimerUp();
}

}  // namespace OfflineTeenPatti
