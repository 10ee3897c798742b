/*
 * Keeps a seat's balance in step with the preference store and its label by sending every change
 * here through setCoin.
 */
#include "playerbase.h"

#include <algorithm>

#include "staticlass.h"
#include "tolvi/prefs/store.h"

namespace OfflineTeenPatti {

void Playerbase::setCoin(float value) {
  Coin = value;
  if (auto* store = tolvi::prefs::Store::current()) store->setFloat(playerID, Coin);
  if (mycoinText != nullptr) mycoinText->setText(Staticlass::GetString(Coin));
}

float Playerbase::pay(float amount) {
  // A balance of 300 asked for 500 pays 300. The inner max keeps the upper bound from falling
  // below the lower one, which std::clamp does not allow.
  const float taken = std::clamp(amount, 0.0f, std::max(Coin, 0.0f));
  setCoin(Coin - taken);
  return taken;
}

void Playerbase::loadCoin() {
  float stored = kDefaultCoin;
  if (auto* store = tolvi::prefs::Store::current()) stored = store->getFloat(playerID, kDefaultCoin);
  // A balance stored negative by an earlier build starts at zero.
  setCoin(std::max(stored, 0.0f));
}

}  // namespace OfflineTeenPatti
