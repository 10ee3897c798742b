#include "tambola_text_mesh_shader_loader.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/ui/text.h"

namespace Tambola {

void TextMeshShaderLoader::onStart() {
  auto* label = getComponent<tolvi::ui::Text>();
  if (label == nullptr) return;
  myFontAssetName = label->font() ? label->font()->name() : std::string();
  auto* container = TolviSDK::AllResourceContainer::instance();
  auto shared = container != nullptr ? container->GetTMPfontAssets(myFontAssetName) : nullptr;
  if (!shared) {
    tolvi::core::logInfo("TextMeshShaderLoader || no shared font " + myFontAssetName + "; the text keeps its own");
    return;
  }
  // Fonts here carry no material of their own, so there is no shader to bind again.
  label->setFont(shared);
}

}  // namespace Tambola
