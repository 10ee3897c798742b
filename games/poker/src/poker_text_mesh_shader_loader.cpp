/*
 * When the component starts, it reads the font name from the Text on its own object and asks the
 * shared container for that font. The name is kept in myFontAssetName even when the search fails.
 */
#include "poker_text_mesh_shader_loader.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/ui/text.h"

namespace Merge_Poker {

void TextMeshShaderLoader::onStart() {
  auto* text = getComponent<tolvi::ui::Text>();
  if (text == nullptr) return;
  myFontAssetName = text->font() ? text->font()->name() : std::string();
  auto* container = TolviSDK::AllResourceContainer::instance();
  std::shared_ptr<tolvi::ui::Font> font = container != nullptr ? container->GetTMPfontAssets(myFontAssetName) : nullptr;
  if (font == nullptr) {
    tolvi::core::logWarning("Poker_Texas || TextMeshShaderLoader || Font Not Found ==> " + myFontAssetName);
    return;
  }
  text->setFont(font);
}

}  // namespace Merge_Poker
