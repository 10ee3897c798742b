/*
 * At start, each component swaps its own font or particle material for the one of that name in the
 * shared resource container. The container's bundle has to be loaded by then, since the lookup
 * happens once and a miss keeps the component's own asset.
 */
#include "tolvi/shell/resource_loaders.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/ui/text.h"

namespace TolviSDK {

void TextMeshShaderLoader::onStart() {
  auto* text = getComponent<tolvi::ui::Text>();
  if (text == nullptr) return;
  // A name set beforehand wins over the name of the text's current font.
  if (myFontAssetName.empty()) {
    if (auto font = text->font()) myFontAssetName = font->name();
  }
  auto* container = AllResourceContainer::instance();
  auto shared = container != nullptr ? container->GetTMPfontAssets(myFontAssetName) : nullptr;
  if (!shared) {
    tolvi::core::logInfo("TextMeshShaderLoader || no shared font " + myFontAssetName + ", the own one stays");
    return;
  }
  text->setFont(shared);
}

void ParticalEffectMatirialLoader::onStart() {
  if (myParticalsRendarer == nullptr) myParticalsRendarer = getComponent<tolvi::ui::ParticleSystem>();
  if (myParticalsRendarer == nullptr || !myParticalsRendarer->material) return;
  const std::string& full = myParticalsRendarer->material->name;
  // Cut at the first space, so "Glow (Instance)" asks for "Glow"; without a space the whole name
  // is used.
  const std::string name = full.substr(0, full.find(' '));
  auto* container = AllResourceContainer::instance();
  myMatirial = container != nullptr ? container->GetParticleMatirial(name) : nullptr;
  if (!myMatirial) {
    tolvi::core::logInfo(notFoundLog.empty() ? "ParticalEffectMatirialLoader || no shared material " + name + ", the own one stays"
                                             : notFoundLog + name);
    return;
  }
  myParticalsRendarer->material = myMatirial;
}

}  // namespace TolviSDK
