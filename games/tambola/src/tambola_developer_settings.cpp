/*
 * Passes the settings file name to the shell's developer helpers, which supply the path and the
 * token.
 */
#include "tambola_developer_settings.h"

#include "tolvi/shell/developer_token.h"

namespace Tambola {

std::filesystem::path DeveloperSettings::file() { return TolviSDK::developerFile(kFileName); }

std::string DeveloperSettings::token() { return TolviSDK::developerToken("Tambola", kFileName); }

}  // namespace Tambola
