/*
 * Looks the shared font up by name through the container singleton; a missing text component,
 * container or font leaves the text unchanged.
 */
#include "chowka_text_mesh_shader_loader.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"

namespace Quelvar::Chowka_Bara {

void TextMeshShaderLoader::onStart() {
  auto* text = getComponent<tolvi::ui::Text>();
  if (text == nullptr) return;
  // A name set beforehand wins over the current font's; without either, the lookup runs with an
  // empty name.
  if (myFontAssetName.empty()) {
    if (auto font = text->font()) myFontAssetName = font->name();
  }
  auto* container = TolviSDK::AllResourceContainer::instance();
  auto shared = container != nullptr ? container->GetTMPfontAssets(myFontAssetName) : nullptr;
  if (!shared) {
    tolvi::core::logInfo("TextMeshShaderLoader || no shared font " + myFontAssetName + ", the own one stays");
    return;
  }
  text->setFont(shared);
}

}  // namespace Quelvar::Chowka_Bara
