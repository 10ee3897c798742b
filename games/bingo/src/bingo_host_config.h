#pragma once
// The host's configuration as the Bingo module reads it: the shell's, or an empty one when the
// module runs without the shell's host bridge.

#include "tolvi/shell/tolvi_game_manager.h"

namespace Bingo {

const TolviSDK::SDKConfigData& hostConfig();

}  // namespace Bingo
