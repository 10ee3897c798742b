/*
 * Rounds a copy of the received texture at start and shows it as a centred sprite, leaving the
 * source's pixels unchanged; without a texture or a sprite target it does nothing.
 */
#include "tolvi/shell/croptexture_from_centre.h"

#include "tolvi/ui/sprite.h"

namespace TolviSDK {

std::shared_ptr<tolvi::ui::Texture> CroptextureFromCentre::RoundCrop(const tolvi::ui::Texture& sourceTexture) {
  auto cropped = tolvi::ui::Texture::create(sourceTexture.width(), sourceTexture.height());
  cropped->mutableData() = sourceTexture.data();
  tolvi::ui::roundCrop(*cropped);
  return cropped;
}

void CroptextureFromCentre::onStart() {
  if (!receivedTexture || !mSprite) return;
  mSprite->setSprite(tolvi::ui::Sprite::create(RoundCrop(*receivedTexture), receivedTexture->name(), {0.5f, 0.5f}, 100));
}

}  // namespace TolviSDK
