#pragma once
// A bundle description, assets/<bundle>/bundle.json: what one bundle file holds.
//
//   {"kind": "scene", "name": "callbreak", "output": "callbreak.bundle", "scenes": ["CallBreak"],
//    "include": [{"art": "cards"}, {"dir": "settings", "type": "settings"}, ...]}
//
// Each include takes assets from one of three roots: the description's own folder ("dir",
// "file"), the generated art ("art": a set of pictures and sounds, optionally "only" some of them) or the
// font folder ("font"). {"include": "<file>"} splices in the includes of another description
// file, whose relative paths start from that file's folder. Problems are collected, not thrown,
// so one run reports every mistake of a description.

#include "tolvi/bundler/asset_type.h"
#include "tolvi/bundler/sprite_geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolvi::bundler {

struct Include {
  enum class From { Art, Dir, File, Font };
  From from = From::Dir;
  std::string path;                // set name, folder, file or font file
  std::optional<AssetType> type;   // for Dir and File
  std::string name;                // File and Font: the asset name (default: the file's stem)
  std::vector<std::string> only;   // Art: the pictures to take, all when empty
  SpriteGeometry geometry;         // File sprites
  std::filesystem::path base;      // where relative paths start
};

struct Description {
  BundleKind kind = BundleKind::Scene;
  std::string name;
  std::string output;
  std::vector<std::string> scenes;
  std::vector<Include> includes;
  std::vector<std::filesystem::path> files;  // every description file read
};

// Reads `file` (and the files it includes). Returns false and appends to `problems` when the
// description is unusable.
bool readDescription(const std::filesystem::path& file, Description& out,
                     std::vector<std::string>& problems);

}  // namespace tolvi::bundler
