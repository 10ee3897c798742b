#pragma once
// The host's configuration as the Yahtzee module reads it: the shell's, or an empty one when the
// module runs without the shell's host bridge.

#include "tolvi/shell/tolvi_game_manager.h"

namespace Yahtzee {

const TolviSDK::SDKConfigData& hostConfig();

// The host quit in host mode, the application quit in developer mode; once per run.
void exitGame(bool hostMode);

}  // namespace Yahtzee
