#pragma once
// Swaps its text's font, when it starts, for the shell's shared font of the same name; without
// one (no resource bundle, or no font of that name) the name is logged and the text keeps its own.

#include <string>

#include "tolvi/core/component.h"

namespace Tambola {

class TextMeshShaderLoader : public tolvi::core::Component {
 public:
  std::string myFontAssetName;

 protected:
  void onStart() override;
};

}  // namespace Tambola
