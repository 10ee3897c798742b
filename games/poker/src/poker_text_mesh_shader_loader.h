#pragma once
// The font of a text element from the shared resource bundle: when it starts it takes the font of
// the same name from the shell's resource container; without one (no bundle, no such font) it logs
// the loader and the font and keeps the element's own. Shader lookups have nothing to do here.

#include <string>

#include "tolvi/core/component.h"

namespace Merge_Poker {

class TextMeshShaderLoader : public tolvi::core::Component {
 public:
  std::string myFontAssetName;

 protected:
  void onStart() override;
};

}  // namespace Merge_Poker
