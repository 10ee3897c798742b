/*
 * Maps bundle kinds to their names and back, and asset types to archive folders. Name matching is
 * exact and case-sensitive.
 */
#include "tolvi/bundler/asset_type.h"

namespace tolvi::bundler {

std::optional<BundleKind> bundleKindNamed(std::string_view name) {
  if (name == "scene") return BundleKind::Scene;
  if (name == "resource") return BundleKind::Resource;
  return std::nullopt;
}

std::string_view nameOf(BundleKind kind) { return kind == BundleKind::Scene ? "scene" : "resource"; }

std::string_view entryFolder(AssetType type) {
  // Without a default label, compilers can warn when a new asset type has no case here.
  switch (type) {
    case AssetType::Sprite: return "sprites";
    case AssetType::Texture: return "textures";
    case AssetType::Font: return "fonts";
    case AssetType::Audio: return "sounds";
    case AssetType::Material: return "materials";
    case AssetType::Settings: return "settings";
    case AssetType::Template: return "templates";
    case AssetType::Data: break;
  }
  return "data";
}

}  // namespace tolvi::bundler
