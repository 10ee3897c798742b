/*
 * Copies the font name of the text component on the same object at start; without a text or font,
 * myFontAssetName keeps its value.
 */
#include "solitaire_sdf_text_shader_loader.h"

#include "tolvi/core/object.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/text.h"

namespace Solitaire {

void SdfTextShaderLoader::onStart() {
  auto* label = getComponent<tolvi::ui::Text>();
  if (label != nullptr && label->font()) myFontAssetName = label->font()->name();
}

}  // namespace Solitaire
