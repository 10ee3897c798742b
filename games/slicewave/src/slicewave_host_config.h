#pragma once
// The host's configuration as the Slicewave module reads it: the shell's, or an empty one when the
// module runs without the shell's host bridge.

#include "tolvi/shell/tolvi_game_manager.h"

namespace Slicewave {

const TolviSDK::SDKConfigData& hostConfig();
bool hasHostBridge();

// The host quit in host mode, the application quit in developer mode.
void exitGame(bool hostMode);

}  // namespace Slicewave
