#pragma once
// The process-wide list of loaded bundles and the release listeners (main loop only).

#include "tolvi/bundle/bundle.h"

namespace tolvi::bundle::registry {

void forget(const Bundle& bundle);
void released(const Bundle& bundle, bool unloadLoadedObjects);

}  // namespace tolvi::bundle::registry
