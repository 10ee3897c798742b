/*
 * Fills a card slot and turns it face up by two chained rotations, the second started by the end
 * of the first.
 */
#include "teen_card.h"

#include "tolvi/tween/transform_tweens.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void Teen_Card::onWake() {
  if (cardImage == nullptr) cardImage = getComponent<tolvi::ui::Image>();
  if (cardImage != nullptr && backGround) cardImage->setSprite(backGround);
}

void Teen_Card::ActiveCard(const CardDetail& card) {
  cardDetail = card;
  object().setActive(true);
}

void Teen_Card::openCard() {
  if (faceUp) return;
  // Set before the flip starts, so a second call during it does nothing.
  faceUp = true;
  // The slot's own tilt is kept through the flip; a slot at z = 15 ends at (0, 0, 15).
  const float z = transform().localEulerAngles().z;
  const double half = cardFlipTIme * 0.5;
  tween::localRotate(transform(), core::Vec3{0, 90, z}, half).onComplete([this, z, half] {
    if (cardImage != nullptr && faceOf) {
      if (auto face = faceOf(cardDetail.CardSprite)) cardImage->setSprite(face);
    }
    tween::localRotate(transform(), core::Vec3{0, 0, z}, half).onComplete([this, z] {
      transform().setLocalEulerAngles(core::Vec3{0, 0, z});
    });
  });
}

}  // namespace OfflineTeenPatti
