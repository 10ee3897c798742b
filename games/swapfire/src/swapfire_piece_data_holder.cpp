/*
 * Gives a board piece its value and picture and plays its turn animations. SetValue keeps the
 * object's name, the stored value, the label and the sprite in agreement, and the two animations
 * only tween what is already there.
 */
#include "swapfire_piece_data_holder.h"

#include "swapfire_cell_value.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Swapfire {

namespace tween = tolvi::tween;

bool Swapfire_PieceDataHolder::SetValue(int value, const std::vector<std::shared_ptr<tolvi::ui::Sprite>>& pictures) {
  const std::string text = std::to_string(value);
  object().setName(text);
  mydata.myValue = value;
  if (auto* t = mydata.valueText.get()) t->setText(text);
  const auto index = pieceSpriteIndex(value, pictures.size());
  // A value without a picture clears the sprite, so the piece does not go on showing its former
  // one.
  if (auto* image = mydata.myBoxImage.get()) image->setSprite(index ? pictures[*index] : nullptr);
  return index.has_value();
}

void Swapfire_PieceDataHolder::TurnChangeDoFadeAnimation(bool isDoFade) {
  if (auto* image = mydata.myBoxImage.get()) tolvi::ui::fade(*image, isDoFade ? 0.7f : 1.0f, 0.2);
}

void Swapfire_PieceDataHolder::TurnChangeDoShakeAnimation() {
  auto* piece = mydata.myPiece.get();
  if (piece == nullptr) return;
  tolvi::core::Transform& t = piece->transform();
  tween::shakeScale(t, 1.0, {0.2f, 0.2f, 0.2f}, {.vibrato = 10, .randomness = 90, .fadeOut = true});
  // The callback runs 0.2 s later, when the piece may be gone, so it holds a Ref and asks again
  // instead of keeping the raw pointer.
  tolvi::core::Ref<tolvi::core::Object> ref(piece);
  tween::punchScale(t, {0.2f, 0.2f, 0.2f}, 0.2, 5, 1).onComplete([ref] {
    if (auto* p = ref.get()) tween::scale(p->transform(), 1.0f, 0.1);
  });
}

}  // namespace Swapfire
