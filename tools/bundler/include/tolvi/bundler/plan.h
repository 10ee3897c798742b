#pragma once
// A bundle description resolved against the file system: every asset with its name, type,
// archive entry and source file, in entry order, and every file and folder the result depends on.

#include "tolvi/bundler/description.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tolvi::bundler {

struct Roots {
  std::filesystem::path art;    // generated picture sets, one folder with an index.json each
  std::filesystem::path fonts;  // the font files
};

struct PlannedAsset {
  std::string name;
  AssetType type = AssetType::Data;
  std::string entry;
  std::filesystem::path source;
  SpriteGeometry geometry;
};

struct Plan {
  BundleKind kind = BundleKind::Scene;
  std::string name;
  std::vector<std::string> scenes;
  std::vector<PlannedAsset> assets;                 // sorted by entry
  std::vector<std::filesystem::path> dependencies;  // sorted, unique
};

// Resolves every include. Refuses unsafe or clashing asset and entry names, missing files and
// pictures an "only" list names that the set lacks.
bool planBundle(const Description& description, const Roots& roots, Plan& out,
                std::vector<std::string>& problems);

}  // namespace tolvi::bundler
