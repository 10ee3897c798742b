#pragma once
// The host's configuration as the Swapfire module reads it: the shell's, or an empty one when the
// module runs without the shell's host bridge.

#include "tolvi/shell/tolvi_game_manager.h"

namespace Swapfire {

const TolviSDK::SDKConfigData& hostConfig();

}  // namespace Swapfire
