#include "tolvi/shell/release_routine.h"

#include "tolvi/core/log.h"

namespace TolviSDK {

namespace core = tolvi::core;

core::Routine UnloadAllAssetBundlesAsync(ReleaseStarter release, std::function<void()> callBack) {
  core::logInfo("TolviGameManager || UnloadAllAssetBundlesAsync");
  co_await core::wait::op(release());
  core::logInfo("All AssetBundles Unloaded");
  if (callBack) callBack();
}

}  // namespace TolviSDK
