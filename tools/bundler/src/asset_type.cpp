#include "tolvi/bundler/asset_type.h"

#include <array>
#include <utility>

namespace tolvi::bundler {
namespace {

struct TypeRow {
  AssetType type;
  std::string_view name;
  std::string_view folder;
};

constexpr std::array<TypeRow, 8> kTypes{{
    {AssetType::Sprite, "sprite", "sprites"},
    {AssetType::Texture, "texture", "textures"},
    {AssetType::Font, "font", "fonts"},
    {AssetType::Audio, "audio", "sounds"},
    {AssetType::Material, "material", "materials"},
    {AssetType::Settings, "settings", "settings"},
    {AssetType::Template, "template", "templates"},
    {AssetType::Data, "data", "data"},
}};

const TypeRow& rowOf(AssetType type) {
  for (const auto& row : kTypes) {
    if (row.type == type) return row;
  }
  return kTypes.front();
}

}  // namespace

std::optional<BundleKind> bundleKindNamed(std::string_view name) {
  if (name == "scene") return BundleKind::Scene;
  if (name == "resource") return BundleKind::Resource;
  return std::nullopt;
}

std::string_view nameOf(BundleKind kind) { return kind == BundleKind::Scene ? "scene" : "resource"; }

std::optional<AssetType> assetTypeNamed(std::string_view name) {
  for (const auto& row : kTypes) {
    if (row.name == name) return row.type;
  }
  return std::nullopt;
}

std::string_view nameOf(AssetType type) { return rowOf(type).name; }
std::string_view entryFolder(AssetType type) { return rowOf(type).folder; }

}  // namespace tolvi::bundler
