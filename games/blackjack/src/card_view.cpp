/*
 * Reads and changes the parts of a card object: its face picture, its overlays and its turn. The
 * overlays are found by child position, so the order of a card's children must match the enum. The
 * functions accept a null card and do nothing.
 */
#include "card_view.h"

#include "tolvi/tween/transform_tweens.h"

namespace Blackjack::CardView {

namespace tween = tolvi::tween;

tolvi::ui::Image* face(tolvi::core::Object* card) { return card != nullptr ? card->getComponent<tolvi::ui::Image>() : nullptr; }

void setOverlay(tolvi::core::Object* card, Overlay overlay, bool shown) {
  if (card == nullptr || card->childCount() <= overlay) return;
  card->child(overlay)->setActive(shown);
}

bool overlayShown(tolvi::core::Object* card, Overlay overlay) {
  return card != nullptr && card->childCount() > overlay && card->child(overlay)->activeSelf();
}

void setFace(tolvi::core::Object* card, std::shared_ptr<tolvi::ui::Sprite> sprite) {
  if (auto* image = face(card)) image->setSprite(std::move(sprite));
}

void flip(tolvi::core::Object* card, std::shared_ptr<tolvi::ui::Sprite> sprite, double half) {
  if (card == nullptr) return;
  tolvi::core::Ref<tolvi::core::Object> ref(card);
  // The picture changes at 90 degrees, when the card is edge-on and the swap cannot be seen. The
  // card may be destroyed during the first half, hence the check before the second; both halves
  // take 0.4 s by default.
  tween::localRotate(card->transform(), {0, 90, 0}, half).setEase(tween::Ease::Linear).onComplete([ref, sprite, half] {
    if (!ref) return;
    setFace(ref.get(), sprite);
    tween::localRotate(ref->transform(), {0, 360, 0}, half, tween::RotateMode::BeyondFullTurn).setEase(tween::Ease::Linear);
  });
}

}  // namespace Blackjack::CardView
