#include "tolvi/shell/bundle_assets.h"

#include <string>

#include "tolvi/ui/texture.h"

namespace TolviSDK {

namespace bundle = tolvi::bundle;
namespace ui = tolvi::ui;

std::shared_ptr<ui::Sprite> loadSprite(const bundle::Bundle& from, std::string_view name) {
  auto asset = from.asset(name, bundle::AssetType::Sprite);
  return asset ? spriteFromAsset(*asset, from.name() + "/" + asset->name) : nullptr;
}

std::shared_ptr<ui::Sprite> spriteFromAsset(const bundle::Asset& asset, std::string_view what) {
  auto texture = ui::Texture::fromBytes(asset.bytes, what);
  if (!texture) return nullptr;
  texture->setName(asset.name);
  const bundle::AssetEntry& entry = asset.entry;
  auto sprite = ui::Sprite::create(texture, asset.name,
                                   {static_cast<float>(entry.pivot[0]), static_cast<float>(entry.pivot[1])},
                                   static_cast<float>(entry.pixelsPerUnit));
  if (entry.border) {
    const auto& b = *entry.border;
    sprite->setBorder({static_cast<float>(b[0]), static_cast<float>(b[1]), static_cast<float>(b[2]),
                       static_cast<float>(b[3])});
  }
  return sprite;
}

std::shared_ptr<ui::Font> loadFont(const bundle::Bundle& from, std::string_view name) {
  auto asset = from.asset(name, bundle::AssetType::Font);
  if (!asset) return nullptr;
  return ui::Font::fromBytes(std::move(asset->bytes), asset->name);
}

std::shared_ptr<ui::Material> loadMaterial(const bundle::Bundle& from, std::string_view name) {
  auto asset = from.asset(name, bundle::AssetType::Material);
  if (!asset || !asset->material) return nullptr;
  const bundle::MaterialDescriptor& descriptor = *asset->material;
  auto material = ui::Material::make(asset->name, descriptor.grey);
  const auto& t = descriptor.tint;
  material->color = tolvi::core::Color::rgb8(t[0], t[1], t[2], t[3]);
  if (!descriptor.texture.empty()) {
    if (auto sprite = loadSprite(from, descriptor.texture)) material->mainTexture = sprite->texture();
  }
  return material;
}

}  // namespace TolviSDK
