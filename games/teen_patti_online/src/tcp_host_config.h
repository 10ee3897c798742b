#pragma once
// The host configuration as the table reads it: the shell's shared record, read when a value is
// needed. Without a host bridge an empty record stands in and the first use logs an error.

#include "tolvi/shell/sdk_config.h"

namespace TeenPatti {

TolviSDK::SDKConfigData& hostConfig();

}  // namespace TeenPatti
