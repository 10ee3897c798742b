#pragma once
// A fresh folder of its own under the system's temporary folder ($TMPDIR, else /tmp), made when
// the object is made and removed with everything in it when the object goes.
//
// Rules:
// - The name is "<prefix>-XXXXXX" made unique by mkdtemp, so tests running side by side (ctest -j,
//   several checkouts on one machine) never share a folder; it is readable by the user only.
// - The folder exists when the constructor returns, or the constructor throws.
// - Removal ignores errors: a test that left a file read-only still ends cleanly.

#include <filesystem>
#include <string>
#include <string_view>

namespace tolvi::testkit {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "tolvi");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` inside the folder, as text (nothing is created).
  std::string file(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace tolvi::testkit
