#pragma once
// Gives its text the font of the same name from the shell's shared resource bundle when it
// starts; without one it logs the name and keeps the scene's font. (The platform's fonts carry no
// shader to bind again.)

#include <string>

#include "tolvi/core/component.h"

namespace Slicewave {

class TextMeshShaderLoader : public tolvi::core::Component {
 public:
  std::string myFontAssetName;

 protected:
  void onStart() override;
};

}  // namespace Slicewave
