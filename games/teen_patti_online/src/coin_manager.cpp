/*
 * Runs a coin burst over a pool of reusable image objects. `FillPool` has to run first, since a
 * burst only walks `coinsQueue` and ends at once when it is empty. A routine launches the coins
 * one by one, and tweens then carry each coin on their own. The round reset therefore has to end
 * both the routine and the tweens.
 */
#include "coin_manager.h"

#include <algorithm>

#include "tcp_stack_manager.h"
#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

core::Routine burst(CoinManager* self, core::Vec3 from, int count) {
  // The queue size is read again after every wait, so a pool refilled in between is not indexed
  // past its end. With ten coins the last leaves 0.9 s after the first.
  for (int i = 0; i < count && i < static_cast<int>(self->coinsQueue.size()); ++i) {
    CoinProperties& coin = self->coinsQueue[i];
    tolvi::ui::Image* image = coin.m_CoinImage.get();
    core::Object* target = (coin.m_CoinType == TCP_CoinType::eBlueCoin ? self->m_BlueCoinTarget : self->m_RedCoinTarget).get();
    if (image && target) {
      core::Random& random = self->random ? *self->random : core::Random::shared();
      core::Object& o = image->object();
      o.setActive(true);
      o.transform().setPosition({from.x + random.floatRange(-self->spread, self->spread), from.y, from.z});
      const float seconds = random.floatRange(self->minAnimDuration, self->maxAnimDuration);
      // The arrival callback runs later, so it holds a `Ref` and checks that the coin still
      // exists.
      core::Ref<core::Object> ref(&o);
      tween::move(o.transform(), target->transform().position(), seconds).setEase(self->easeType).onComplete([ref] {
        if (auto* c = ref.get()) c->setActive(false);
      });
      o.transform().setLocalScale({self->m_ScaleFrom, self->m_ScaleFrom, self->m_ScaleFrom});
      // Uses the same duration as the move, so the coin reaches its end scale as it arrives.
      tween::scale(o.transform(), self->m_ScaleAtEnd, seconds);
    }
    co_await core::wait::seconds(0.1);
  }
}

}  // namespace

void CoinManager::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void CoinManager::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void CoinManager::FillPool() {
  coinsQueue.clear();
  for (int i = 0; i < maxCoins; ++i) {
    tolvi::ui::Image* image = m_CoinPrefab ? m_CoinPrefab(&object())
                                           : core::Object::create("Coin", &object())->addComponent<tolvi::ui::Image>();
    const bool blue = i % 2 == 0;
    if (auto& sprite = blue ? m_BlueCoinImage : m_RedCoinImage) image->setSprite(sprite);
    image->object().setActive(false);
    coinsQueue.push_back({blue ? TCP_CoinType::eBlueCoin : TCP_CoinType::eRedCoin, image});
  }
}

void CoinManager::PlayAllInAnimation(core::Object* source) {
  if (!source || !object().activeInHierarchy()) return;
  // The source position is read once here, so coins launched later still start from where the
  // source was at the call.
  startRoutine(burst(this, source->transform().position(), std::min(m_numberOfCoins, maxCoins)));
}

void CoinManager::ResetDataOnRound() {
  // The routine stops first so that it launches no further coin; the tweens already in flight are
  // then killed through the transform they were started on.
  stopAllRoutines();
  for (CoinProperties& coin : coinsQueue) {
    if (auto* image = coin.m_CoinImage.get()) {
      tween::killTarget(image->object().transform());
      image->object().setActive(false);
    }
  }
}

int CoinManager::coinsShown() const {
  return static_cast<int>(std::count_if(coinsQueue.begin(), coinsQueue.end(), [](const CoinProperties& c) {
    // Counts a coin's own active flag, whatever the state of its parents.
    return c.m_CoinImage && c.m_CoinImage->object().activeSelf();
  }));
}

}  // namespace TeenPatti
