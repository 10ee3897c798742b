/*
 * Passes one file name to the shell's helpers, so the path and the token refer to the same file.
 */
#include "swapfire_developer_settings.h"

#include "tolvi/shell/developer_token.h"

namespace Swapfire {

std::filesystem::path DeveloperSettings::file() { return TolviSDK::developerFile(kFileName); }

std::string DeveloperSettings::token() { return TolviSDK::developerToken("Swapfire", kFileName); }

}  // namespace Swapfire
