/*
 * Resolves a trail material's shared counterpart once at start.
 */
#include "slicewave_trail_material_loader.h"

#include "slicewave_resource_lookup.h"
#include "tolvi/core/log.h"

namespace Slicewave {

void TrailMaterialLoader::onStart() {
  if (!myMatirial) {
    tolvi::core::logError("Slicewave || TrailMaterialLoader || the renderer has no material");
    return;
  }
  // The lookup goes by the key derived from the material's name; a null result is kept and only
  // changes the log text.
  const std::string key = materialKey(myMatirial->name);
  shared = sharedMaterial(key);
  tolvi::core::logError("Slicewave || TrailMaterialLoader || the renderer has a material || " + key +
                        (shared ? " || shared" : " || not shared"));
}

}  // namespace Slicewave
