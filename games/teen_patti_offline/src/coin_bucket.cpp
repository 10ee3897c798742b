/*
 * Flies a seat's coins from their home place to a target and adds the amount to the pot when they
 * land. Flights may overlap: each landing pays its own amount, and inFlight decides which landing
 * hides the bucket and takes it home.
 */
#include "coin_bucket.h"

#include "staticlass.h"
#include "teen_patti_game_manager.h"
#include "table_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void CoinBucket::onStart() {
  pos = transform().position();
  rot = transform().rotation();
  if (inFlight == 0) object().setActive(false);
}

void CoinBucket::SendCoinBucket(core::Object* endPos, float Amount) {
  object().setActive(true);
  amount = Amount;
  if (CoinText != nullptr) CoinText->setText(Staticlass::GetString(Amount));
  if (endPos == nullptr) {
    core::logError("CoinBucket || SendCoinBucket || no place to fly to; the coins go to the pot at once");
  }
  ++inFlight;
  transform().setPosition(pos);
  const core::Vec3 to = endPos != nullptr ? endPos->transform().position() : pos;
  // Amount is captured by value because a second payment overwrites the amount field before this
  // flight lands.
  tween::move(transform(), to, kFlightSeconds).setEase(tween::Ease::InSine).onComplete([this, Amount] {
    if (auto* manager = TeenPattiGameManager::Instance(); manager != nullptr && manager->tableManager != nullptr) {
      manager->tableManager->incremntCoin(Amount);
    }
    // With two flights under way the first landing leaves 1 and returns, so the bucket stays
    // visible for the second.
    if (--inFlight > 0) return;
    object().setActive(false);
    transform().setPosition(pos);
    transform().setRotation(rot);
  });
}

}  // namespace OfflineTeenPatti
