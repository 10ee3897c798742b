#pragma once
// The host configuration as Pool Rummy reads and writes it: the shell's shared record, used at
// the moment a value is needed and never copied. Without a host bridge (never in a run of the
// player) an empty record stands in and the first use logs an error.

#include "tolvi/shell/sdk_config.h"

namespace PoolRummy {

TolviSDK::SDKConfigData& hostConfig();

}  // namespace PoolRummy
