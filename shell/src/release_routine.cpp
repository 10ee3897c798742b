#include "tolvi/shell/release_routine.h"

#include "tolvi/core/log.h"

namespace TolviSDK {

namespace core = tolvi::core;

core::Routine UnloadAllAssetBundlesAsync(ReleaseStarter release, std::function<void()> callBack) {
  core::logInfo("TolviGameManager || UnloadAllAssetBundlesAsync");
  // With nothing to release the callback runs at once, as a walk over an empty list would.
  auto op = release();
  if (!op->done()) co_await core::wait::op(op);
  core::logInfo("All AssetBundles Unloaded");
  if (callBack) callBack();
}

}  // namespace TolviSDK
