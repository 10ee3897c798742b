#pragma once
// What developer mode signs up with: the device's identity, fixed sample values, and the
// developer's token. The token is a developer setting kept outside the source: the text of
// "token" in the file `tambola-developer.json` of the persistent data folder. Without the file
// (or without a token in it) the sign-up carries an empty token and a warning is logged.

#include <filesystem>
#include <string>

namespace Tambola {

struct DeveloperSettings {
  static constexpr const char* kFileName = "tambola-developer.json";
  static constexpr const char* kSampleAvatar = "https://tolvi.example/avatars/tambola-sample.png";
  static constexpr const char* kSampleLobbyId = "64b7f0c2a9e1d3b5c7f9a1e3d5";  // 26 hex digits
  static constexpr const char* kSampleGameId = "tambola-dev-00001";           // 17 characters
  static constexpr double kSampleEntryFee = 10.0;
  static constexpr const char* kSampleTickets = "3";

  // The file in the device's persistent data folder; "" without a device.
  static std::filesystem::path file();
  // The token of the file; "" (logged) when there is none.
  static std::string token();
};

}  // namespace Tambola
