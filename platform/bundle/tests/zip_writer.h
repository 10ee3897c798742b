#pragma once
// Bundle files for the tests, written with libzip into a folder removed with the fixture.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tolvi::bundle::testing {

using Entries = std::vector<std::pair<std::string, std::string>>;  // name, bytes

void writeZip(const std::string& path, const Entries& entries);

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A scene bundle "callbreak" with the scene "CallBreak": a sprite "S-1" (pivot, pixels per unit),
// a nine-slice sprite "Panel", a font, a sound, a material "Glow" and the scene's settings.
Entries sceneBundle();
// A resource bundle with a font "Main" and a material "Shine".
Entries resourceBundle(const std::string& name = "chessresources");

}  // namespace tolvi::bundle::testing
