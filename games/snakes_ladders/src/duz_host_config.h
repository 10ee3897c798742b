#pragma once
// The host's configuration as the module reads it: the shell's record, or an empty one when the
// scene runs without the shell (a value the host left out reads as empty text, 0 or false).

#include "tolvi/shell/sdk_config.h"

namespace DUZ_MARLO_TOLVI {

const TolviSDK::SDKConfigData& hostConfig();

}  // namespace DUZ_MARLO_TOLVI
