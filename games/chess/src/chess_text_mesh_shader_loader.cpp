/*
 * Notes the font name of the object's text component at start; without a text or font the name is
 * left unchanged.
 */
#include "chess_text_mesh_shader_loader.h"

#include "tolvi/ui/font.h"
#include "tolvi/ui/text.h"

namespace Quick_Classic {

void TextMeshShaderLoader::onStart() {
  auto* text = getComponent<tolvi::ui::Text>();
  if (text == nullptr) return;
  if (auto font = text->font()) myFontAssetName = font->name();
}

}  // namespace Quick_Classic
