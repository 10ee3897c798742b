#pragma once
// Swaps the text's font for the one of the same name in the shared resource bundle when it
// starts; without one it logs the name and keeps its own.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/ui/text.h"

namespace Quelvar::Chowka_Bara {

class TextMeshShaderLoader : public tolvi::core::Component {
 public:
  std::string myFontAssetName;

 protected:
  void onStart() override;
};

}  // namespace Quelvar::Chowka_Bara
