#pragma once
// The shell's configuration as Blackjack reads it: through the host bridge at every use, never
// kept. Without a host bridge (a test of one component) it is an empty record.

#include "tolvi/shell/sdk_config.h"

namespace Blackjack {

TolviSDK::SDKConfigData& hostConfig();

// The exit of every Blackjack way out: the host quit in host mode, the application quit in
// developer mode.
void ExitGame(bool hostMode);

}  // namespace Blackjack
