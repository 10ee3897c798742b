/*
 * Looks up a shared material at start, by a key made from the name of the component's own
 * material, and logs the outcome.
 */
#include "slicewave_line_material_loader.h"

#include "slicewave_resource_lookup.h"
#include "tolvi/core/log.h"

namespace Slicewave {

void LineMaterialLoader::onStart() {
  if (!myMatirial) {
    tolvi::core::logError("Slicewave || LineMaterialLoader || the renderer has no material");
    return;
  }
  const std::string key = materialKey(myMatirial->name);
  // An empty result is accepted and shows in the log as "not shared".
  shared = sharedMaterial(key);
  tolvi::core::logError("Slicewave || LineMaterialLoader || the renderer has a material || " + key +
                        (shared ? " || shared" : " || not shared"));
}

}  // namespace Slicewave
