#pragma once
// The deal: face-down cards thrown from the deck to every seat of the hand.
//
// Rules:
// - The seats of the hand are sorted by seat index; the first card goes to the seat after the
//   dealer's place in that list (the first seat when the dealer is not listed); `perPlayerCards`
//   rounds, one throw every `intervalBetweenCardDistrubtionAnim` s of game time, each a
//   "PlaceHolder" moving to the seat's deal target in `animSpeed` s.
// - The completion runs once, when the last card lands; with no seat in the hand at once (nothing
//   would ever land). The reset destroys the cards in flight and drops the completion.

#include <functional>
#include <memory>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/tween.h"

namespace tolvi::ui {
class Sprite;
}

namespace TeenPatti {

class TCP_CardsAnim : public tolvi::core::Component {
 public:
  std::shared_ptr<tolvi::ui::Sprite> FakeCardSprite;
  tolvi::core::Ref<tolvi::core::Object> cardDistributionPoint;
  float animSpeed = 0.25f;
  float intervalBetweenCardDistrubtionAnim = 0.1f;
  int perPlayerCards = 3;
  tolvi::tween::Ease ease_CardDeal = tolvi::tween::Ease::OutQuad;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> tempCardList;
  // The seat index of every throw of the last deal, in order.
  std::vector<int> dealOrder;

  void DistributeCardsAnim(std::function<void()> OnComplete);
  void KillAnim();
  static int sortByValue(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  tolvi::core::Routine deal(std::function<void()> OnComplete);
  std::vector<tolvi::tween::TweenHandle> tweens_;
  std::uint64_t generation_ = 0;
};

}  // namespace TeenPatti
