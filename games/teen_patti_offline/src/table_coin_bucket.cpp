/*
 * Holds the pot as a running sum with its text kept in step, and moves the object to the winner
 * before paying it out. The starting position and rotation are saved at start, since the flight
 * moves this same object and its end callback restores them.
 */
#include "table_coin_bucket.h"

#include "player.h"
#include "staticlass.h"
#include "tolvi/tween/transform_tweens.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void TableCoinBucket::onStart() {
  pos = transform().position();
  rot = transform().rotation();
  remembered_ = true;
  object().setActive(false);
}

void TableCoinBucket::IncrementAmount(float Amount) {
  amount += Amount;
  if (CoinText != nullptr) CoinText->setText(Staticlass::GetString(amount));
}

void TableCoinBucket::SetAmount(int Amount) {
  amount = static_cast<float>(Amount);
  if (CoinText != nullptr) CoinText->setText(Staticlass::GetString(static_cast<float>(Amount)));
}

void TableCoinBucket::SendCoinBucket(Player* winner) {
  if (winner == nullptr) return;
  flying = true;
  tween::move(transform(), winner->transform().position(), kFlightSeconds)
      .setEase(tween::Ease::InSine)
      .onComplete([this, winner] {
        flying = false;
        winner->HandWon += 1;
        // Paid before the pot is set to 0; the other order would credit nothing.
        winner->setCoin(winner->coin() + amount);
        SetAmount(0);
        object().setActive(false);
        transform().setPosition(pos);
        transform().setRotation(rot);
      });
}

}  // namespace OfflineTeenPatti
