/*
 * Swaps a text's font for the shared one of the same name, once at start.
 */
#include "slicewave_text_mesh_shader_loader.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/text.h"

namespace Slicewave {

void TextMeshShaderLoader::onStart() {
  auto* text = getComponent<tolvi::ui::Text>();
  if (text == nullptr) return;
  // A text without a font leaves the field as it was set, and that name is then looked up instead.
  if (auto font = text->font()) myFontAssetName = font->name();
  auto* container = TolviSDK::AllResourceContainer::instance();
  auto shared = container != nullptr ? container->GetTMPfontAssets(myFontAssetName) : nullptr;
  if (!shared) {
    tolvi::core::logInfo("Slicewave || TextMeshShaderLoader || Font Not Found ==> " + myFontAssetName);
    return;
  }
  text->setFont(shared);
}

}  // namespace Slicewave
