#pragma once
// The font component of a text element: when it starts it swaps the element's font for the
// same-named one of the shell's resource bundle ("trivellaresources"); without one it logs once,
// naming this table, and the element keeps its font.

#include <string>

#include "tolvi/core/component.h"

namespace TeenPatti {

class TextMeshShaderLoader : public tolvi::core::Component {
 public:
  std::string myFontAssetName;

 protected:
  void onStart() override;
};

}  // namespace TeenPatti
