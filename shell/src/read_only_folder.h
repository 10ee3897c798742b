#pragma once
// The read-only data folder of the run: the device's content folder, or the working folder when
// no device is set up.

#include <filesystem>

namespace TolviSDK {

std::filesystem::path readOnlyDataFolder();

}  // namespace TolviSDK
