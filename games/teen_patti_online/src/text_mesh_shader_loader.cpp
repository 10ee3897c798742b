#include "text_mesh_shader_loader.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

void TextMeshShaderLoader::onStart() {
  auto* label = getComponent<tolvi::ui::Text>();
  if (label == nullptr) return;
  myFontAssetName = label->font() ? label->font()->name() : std::string();
  auto* container = TolviSDK::AllResourceContainer::instance();
  auto shared = container != nullptr ? container->GetTMPfontAssets(myFontAssetName) : nullptr;
  if (!shared) {
    tolvi::core::logInfo("Trivella || TextMeshShaderLoader || TMP Font Not Found ==> " + myFontAssetName);
    return;
  }
  // Fonts here carry no material of their own, so there is no shader to bind again.
  label->setFont(shared);
}

}  // namespace TeenPatti
