#pragma once
// The access token developer mode signs up with: "token" in a game's own file of the device's
// persistent data folder, since a developer run has no host to hand one over. Never built in.

#include <filesystem>
#include <string>

namespace TolviSDK {

// The file `fileName` in the device's persistent data folder; "" without a device.
std::filesystem::path developerFile(const std::string& fileName);

// The file's "token", registered with the log's redaction; "" when there is none, with a warning
// that starts with `logTag`.
std::string developerToken(const std::string& logTag, const std::string& fileName);

}  // namespace TolviSDK
