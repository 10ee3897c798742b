#pragma once
// The host configuration as Chowka Bara reads it: the shell's shared record, read at the moment a
// value is needed and never copied. Without a host bridge an empty record stands in and the first
// use logs an error.

#include "tolvi/shell/sdk_config.h"

namespace Quelvar::Chowka_Bara {

const TolviSDK::SDKConfigData& hostConfig();

}  // namespace Quelvar::Chowka_Bara
