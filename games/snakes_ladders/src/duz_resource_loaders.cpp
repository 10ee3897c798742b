/*
 * Each loader takes the name of the asset its element already has, asks the shared container for
 * that name and replaces the asset only on a hit. A missing container is handled like a missing
 * asset, with a warning. An element that has no material or font to take a name from is left alone
 * without a log line.
 */
#include "duz_resource_loaders.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/ui/text.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;

void ParticalEffectMatirialLoader::onStart() {
  if (myParticalsRendarer == nullptr) myParticalsRendarer = getComponent<tolvi::ui::ParticleSystem>();
  if (myParticalsRendarer == nullptr || !myParticalsRendarer->material) return;
  const std::string& full = myParticalsRendarer->material->name;
  // "Spark (Instance)" gives "Spark"; without a blank, `find` returns npos and the whole name is
  // used. `name` is a copy, so it does not depend on the old material once that is replaced.
  const std::string name = full.substr(0, full.find(' '));
  auto* container = TolviSDK::AllResourceContainer::instance();
  myMatirial = container != nullptr ? container->GetParticleMatirial(name) : nullptr;
  if (myMatirial) {
    myParticalsRendarer->material = myMatirial;
  } else {
    core::logWarning("ParticalEffectMatirialLoader || no shared material " + name + ": the effect keeps its own");
  }
}

void TextMeshShaderLoader::onStart() {
  auto* text = getComponent<tolvi::ui::Text>();
  if (text == nullptr || !text->font()) return;
  myFontAssetName = text->font()->name();
  auto* container = TolviSDK::AllResourceContainer::instance();
  auto font = container != nullptr ? container->GetTMPfontAssets(myFontAssetName) : nullptr;
  if (font) {
    text->setFont(font);
  } else {
    core::logWarning("TextMeshShaderLoader || no shared font " + myFontAssetName + ": the text keeps its own");
  }
}

}  // namespace DUZ_MARLO_TOLVI
