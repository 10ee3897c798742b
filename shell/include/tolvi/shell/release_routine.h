#pragma once
// The release routine of the host bridge and the resource container: logs its start, releases
// bundles one at a time through `release`, waiting for each, logs the end and runs `callBack`.
// With nothing to release it gets to its end inside the call that starts it.

#include <functional>
#include <memory>

#include "tolvi/core/async_op.h"
#include "tolvi/core/routine.h"

namespace TolviSDK {

using ReleaseStarter = std::function<std::shared_ptr<tolvi::core::AsyncOp>()>;

tolvi::core::Routine UnloadAllAssetBundlesAsync(ReleaseStarter release, std::function<void()> callBack);

}  // namespace TolviSDK
