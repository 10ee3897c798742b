#pragma once
// Records its text's font name when it starts (no shader is looked up: the platform's text draws
// without one).

#include <string>

#include "tolvi/core/component.h"

namespace Solitaire {

class SdfTextShaderLoader : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "SdfTextShaderLoader"; }
  std::string myFontAssetName;

 protected:
  void onStart() override;
};

}  // namespace Solitaire
