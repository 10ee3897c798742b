#pragma once
// The host's configuration as the module reads it: the shell's record (read and written at every
// use, never copied), or an empty one when the scene runs without the shell.

#include "tolvi/shell/sdk_config.h"

namespace LudoClassic {

TolviSDK::SDKConfigData& hostConfig();

}  // namespace LudoClassic
