#pragma once
// A round crop of a picture. When it starts, the component crops `receivedTexture` and shows the
// result in `mSprite` as a sprite of the whole texture, pivot at its centre, 100 pixels per unit.
// `RoundCrop` makes a new texture of the same size that keeps the disc of diameter
// min(width, height) around the centre and is transparent black elsewhere (the UI's round crop
// rule, texture.h); the source is left as it is.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/texture.h"

namespace TolviSDK {

class CroptextureFromCentre : public tolvi::core::Component {
 public:

  std::shared_ptr<tolvi::ui::Texture> receivedTexture;
  tolvi::core::Ref<tolvi::ui::Image> mSprite;

  static std::shared_ptr<tolvi::ui::Texture> RoundCrop(const tolvi::ui::Texture& sourceTexture);

 protected:
  void onStart() override;
};

}  // namespace TolviSDK
