#pragma once
// The all-in coin burst: a pool of coins made once, alternately blue and red, flown from a source
// to their colour's target.
//
// Rules (game time):
// - The pool is filled when `FillPool` runs (the scene calls it once the template is set):
//   `maxCoins` coins, 0, 2, 4 ... blue, 1, 3, 5 ... red, all hidden. A burst makes nothing.
// - `PlayAllInAnimation(source)` sends `m_numberOfCoins` coins (at most the pool) 0.1 s apart:
//   each shows at the source moved sideways by up to `spread`, flies for a random time in
//   [`minAnimDuration`, `maxAnimDuration`] with `easeType` to its target while scaling from
//   `m_ScaleFrom` to `m_ScaleAtEnd`, and hides on arrival.
// - The reset stops the burst and hides every coin.

#include <functional>
#include <memory>
#include <vector>

#include "tolvi/core/random.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/ease.h"

namespace tolvi::ui {
class Image;
class Sprite;
}  // namespace tolvi::ui

namespace TeenPatti {

enum class TCP_CoinType { eRedCoin = 0, eBlueCoin = 1 };

struct CoinProperties {
  TCP_CoinType m_CoinType = TCP_CoinType::eBlueCoin;
  tolvi::core::Ref<tolvi::ui::Image> m_CoinImage;
};

class CoinManager : public tolvi::core::SingleComponent<CoinManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static CoinManager* instance() { return current(); }

  // Makes one coin under the parent (the scene's look); none: a bare image.
  std::function<tolvi::ui::Image*(tolvi::core::Object* parent)> m_CoinPrefab;
  int maxCoins = 10;
  std::vector<CoinProperties> coinsQueue;
  tolvi::core::Ref<tolvi::core::Object> m_Source;
  int m_numberOfCoins = 10;
  tolvi::core::Ref<tolvi::core::Object> m_RedCoinTarget, m_BlueCoinTarget;
  std::shared_ptr<tolvi::ui::Sprite> m_RedCoinImage, m_BlueCoinImage;
  float minAnimDuration = 0.5f, maxAnimDuration = 0.9f;
  tolvi::tween::Ease easeType = tolvi::tween::Ease::OutQuad;
  float spread = 40;
  float m_ScaleFrom = 0.75f, m_ScaleAtEnd = 1;
  tolvi::core::Random* random = nullptr;  // the shared source when null

  void FillPool();
  void PlayAllInAnimation(tolvi::core::Object* source);
  void TempPlayAllInAnimation() { PlayAllInAnimation(m_Source.get()); }
  void ResetDataOnRound();
  int coinsShown() const;

 protected:
  void onStart() override;
  void onDestroy() override;
};

}  // namespace TeenPatti
