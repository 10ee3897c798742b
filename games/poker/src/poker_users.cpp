/*
 * Changes the plain data of a seat and its turn ring; nothing is drawn here. The ring is armed by
 * `StartTimer`, run down by `Tick` each frame and put back to idle by `ResetPlayerTurnTimer`. A
 * player who leaves is only marked with `isLeft` and dimmed, and the next `ResetAllAfterNewGame`
 * clears the seat's texts, chips and identity.
 */
#include "poker_users.h"

#include <cmath>

#include "poker_money.h"

namespace Merge_Poker {

void Poker_PlayerTurnRing::StartTimer(float turnTime, float remainTime) {
  scale = 1;
  // A turn time of zero gives an empty ring instead of a division by zero.
  fillAmount = turnTime > 0 ? remainTime / turnTime : 0;
  profileAlpha = 0.5f;
  countDownTimer = turnTime;
  currentCountDownTimer = remainTime;
  startCountDown = true;
}

void Poker_PlayerTurnRing::Tick(float seconds) {
  if (!startCountDown) return;
  currentCountDownTimer -= seconds;
  if (currentCountDownTimer <= 0) {
    startCountDown = false;
    countDownTimer = 0;
    currentCountDownTimer = 0;
    scale = 0;
  } else {
    // With 6 of 15 seconds left the fill is 0.4 and the dot stands at 144 degrees.
    fillAmount = countDownTimer > 0 ? currentCountDownTimer / countDownTimer : 0;
    dotAngle = fillAmount * 360.0f;
  }
  // Truncation makes 5.9 seconds read "5", so "0" already shows during the last second.
  TimeCountText = std::to_string(static_cast<int>(std::trunc(currentCountDownTimer)));
}

void Poker_PlayerTurnRing::ResetPlayerTurnTimer() {
  scale = 0;
  fillAmount = 1;
  dotAngle = 0;
  profileAlpha = 1;
  startCountDown = false;
  countDownTimer = 0;
  currentCountDownTimer = 0;
  TimeCountText.clear();
}

void Poker_Users::UpdateMyBalance(float amount) {
  Chips = amount;
  chipsText = rupees(amount);
}

void Poker_Users::SetMyCardSprite(const std::vector<std::string>& cards) {
  // Bounded by both lists: extra card texts are ignored, and images without a text keep what they
  // had.
  for (std::size_t j = 0; j < cards.size() && j < card.size(); ++j) {
    card[j].face = cards[j];
    card[j].faceUp = true;
    card[j].shown = true;
  }
}

void Poker_Users::FoldPlayer() {
  alpha = 0.5f;
  for (HoleCard& c : card) c.enabledTint = false;
  lastActionShown = true;
  lastActionSprite = "Fold";
  lastActionText = "FOLD";
  playingStatus = MyPlayingState::fold;
}

void Poker_Users::SetPlayerStatus(const std::string& msg) {
  isLeft = true;
  alpha = 0.5f;
  statusText = msg;
  SeatStatus = Poker_SeatStatus::Empty;
}

void Poker_Users::ClearPlayer() {
  statusText.clear();
  chipsText.clear();
  playerNameText.clear();
  emojiButtonShown = false;
  playerID.clear();
  ProfilePic.clear();
  Name.clear();
  defaultPicture = true;
}

void Poker_Users::MakeSeatEmpty() {
  isLeft = true;
  alpha = 1;
  Chips = 0;
  playerChipsAtCurentUsed = 0;
  SeatStatus = Poker_SeatStatus::Empty;
  dealerShown = false;
  blindSprite.clear();
  actionStatusShown = false;
  actionImgShown = false;
  potAddChipsShown = false;
  PotAddChipsText.clear();
  ClearPlayer();
}

void Poker_Users::ResetAllAfterNewGame() {
  playerChipsAtCurentUsed = 0;
  dealerShown = false;
  blindSprite.clear();
  actionStatusShown = false;
  actionImgShown = false;
  potAddChipsShown = false;
  PotAddChipsText.clear();
  // The flag is lowered as the seat is cleared, so a player seated later is not wiped by the
  // following reset.
  if (isLeft) {
    Chips = 0;
    isLeft = false;
    SeatStatus = Poker_SeatStatus::Empty;
    ClearPlayer();
  }
  // A fresh `HoleCard` is hidden and faceless, and has the normal tint again after a fold.
  for (HoleCard& c : card) c = HoleCard{};
  winnerHighlight = false;
}

void Poker_Users::ResetNewGame() { ClearPlayer(); }

}  // namespace Merge_Poker
