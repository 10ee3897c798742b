#pragma once
// The manifest of a bundle file (docs/bundles.md): its kind, the scenes it carries and the asset
// table name -> (type, entry, per-asset fields).

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvi::bundle {

enum class BundleKind { Scene, Resource };

enum class AssetType { Sprite, Texture, Font, Audio, Material, Settings, Template, Data };

std::string_view assetTypeName(AssetType type);
std::optional<AssetType> assetTypeFromName(std::string_view name);

struct AssetEntry {
  AssetType type = AssetType::Data;
  std::string entry;                    // the archive entry that holds the bytes
  std::array<double, 2> pivot{0.5, 0.5};  // sprites: x, y as parts of the size, from the bottom left
  double pixelsPerUnit = 100;
  std::optional<std::array<int, 4>> border;  // nine-slice: left, bottom, right, top pixels
};

struct Manifest {
  int format = 1;
  BundleKind kind = BundleKind::Resource;
  std::string name;
  std::vector<std::string> scenes;
  std::map<std::string, AssetEntry, std::less<>> assets;
};

inline constexpr int kManifestFormat = 1;
inline constexpr const char* kManifestEntry = "manifest.json";

// Reads and checks a manifest; on failure `error` says what is wrong and where.
std::optional<Manifest> parseManifest(std::string_view text, std::string* error = nullptr);

// Why a bundle may not use `name` for an entry or an asset (empty, absolute ("/x", "C:x"),
// containing ".." or a backslash, or holding control characters), or nothing when it may.
std::optional<std::string> unsafeNameReason(std::string_view name);
inline bool safeName(std::string_view name) { return !unsafeNameReason(name); }

}  // namespace tolvi::bundle
