#pragma once
// What developer mode signs up with beside the device's identity: fixed sample values and the
// developer's token. The token is a developer setting kept outside the source: the text of
// "token" in the file `swapfire-developer.json` of the persistent data folder. Without it the
// sign-up carries an empty token and a warning is logged.

#include <filesystem>
#include <string>

namespace Swapfire {

struct DeveloperSettings {
  static constexpr const char* kFileName = "swapfire-developer.json";
  static constexpr const char* kSampleAvatar = "https://tolvi.example/avatars/swapfire-sample.png";
  static constexpr const char* kSampleGameId = "swapfire-dev-00001";            // 18 characters
  static constexpr const char* kSampleGameModeId = "swapfire-mode-dev-0001";    // 22 characters

  // The file in the device's persistent data folder; "" without a device.
  static std::filesystem::path file();
  // The token of the file; "" (logged) when there is none.
  static std::string token();
};

}  // namespace Swapfire
