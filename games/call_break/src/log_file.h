#pragma once
// Where the Call Break log savers write: the current device's persistent data folder.

#include <filesystem>
#include <string_view>

namespace MarloGamesCallBreak {

// Sets `folder` to the current device's persistent data folder; false, with an error log naming
// `who`, when the run has no device.
bool persistentDataFolder(std::string_view who, std::filesystem::path& folder);

}  // namespace MarloGamesCallBreak
