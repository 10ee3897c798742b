#pragma once
// Where bundle files are: the game's scene bundle is the file the host configuration names;
// resource bundles are in the platform sub-folder of the read-only data folder, one file per
// suffix of the shell's resource table.

#include <string>
#include <string_view>

namespace tolvi::bundle {

inline constexpr std::string_view kPlatformFolder = "/Android";

// dataFolder + "/Android" + suffix ("/chessresources").
std::string resourceBundlePath(std::string_view dataFolder, std::string_view suffix);

}  // namespace tolvi::bundle
