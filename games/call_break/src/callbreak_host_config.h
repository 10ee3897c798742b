#pragma once
// The host configuration as Call Break reads it: the shell's shared record, read at the moment a
// value is needed. Without a host bridge (never in a run of the player) an empty record stands in
// and the first use logs an error.

#include "tolvi/shell/sdk_config.h"

namespace MarloGamesCallBreak {

TolviSDK::SDKConfigData& hostConfig();

}  // namespace MarloGamesCallBreak
