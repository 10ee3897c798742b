#pragma once
// The kinds of bundle and asset the manifest names, and the archive folder each asset type is
// stored under.

#include <optional>
#include <string_view>

namespace tolvi::bundler {

enum class BundleKind { Scene, Resource };
enum class AssetType { Sprite, Texture, Font, Audio, Material, Settings, Template, Data };

std::optional<BundleKind> bundleKindNamed(std::string_view name);
std::string_view nameOf(BundleKind kind);

std::optional<AssetType> assetTypeNamed(std::string_view name);
std::string_view nameOf(AssetType type);
std::string_view entryFolder(AssetType type);

}  // namespace tolvi::bundler
