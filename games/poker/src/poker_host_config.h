#pragma once
// The shell's configuration record, or an empty one (logged once) when no host bridge runs.

#include "tolvi/shell/sdk_config.h"

namespace Merge_Poker {

TolviSDK::SDKConfigData& hostConfig();

}  // namespace Merge_Poker
