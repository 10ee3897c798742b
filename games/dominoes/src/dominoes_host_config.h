#pragma once
// The host configuration as Dominoes reads it: the shell's shared record, read at the moment a value
// is needed and never copied. Without a host bridge (never in a run of the player) an empty
// record stands in and the first use logs an error.

#include "tolvi/shell/sdk_config.h"

namespace Dominoes {

TolviSDK::SDKConfigData& hostConfig();

}  // namespace Dominoes
