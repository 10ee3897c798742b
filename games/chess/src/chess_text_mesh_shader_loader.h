#pragma once
// The font component of a text element: when it starts it keeps the element's font and notes its
// name. Text here has no shader of its own to look up again, so the font stays as it is.

#include <string>

#include "tolvi/core/component.h"

namespace Quick_Classic {

class TextMeshShaderLoader : public tolvi::core::Component {
 public:
  std::string myFontAssetName;

 protected:
  void onStart() override;
};

}  // namespace Quick_Classic
