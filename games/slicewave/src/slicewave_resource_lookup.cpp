/*
 * Turns a material's name into its key and asks the shell's container for the material under that
 * key.
 */
#include "slicewave_resource_lookup.h"

#include "tolvi/shell/all_resource_container.h"

namespace Slicewave {

std::string materialKey(std::string_view materialName) {
  // Without a space find gives npos, so the whole name becomes the key.
  return std::string(materialName.substr(0, materialName.find(' ')));
}

std::shared_ptr<tolvi::ui::Material> sharedMaterial(const std::string& key) {
  auto* container = TolviSDK::AllResourceContainer::instance();
  return container != nullptr ? container->GetParticleMatirial(key) : nullptr;
}

}  // namespace Slicewave
