/*
 * Turns the assets of a bundle into sprites, fonts and materials, giving null when one is missing
 * or cannot be made. Textures are shared through the texture cache, while fonts can be read early
 * into a map that gives each one out once. Both stores use the same key of bundle path and asset
 * name, and a release listener drops a bundle's keys from both. That listener must be in place
 * before either store is filled, so the filling functions install it first.
 */
#include "tolvi/shell/bundle_assets.h"

#include <map>
#include <string>

#include "tolvi/bundle/bundles.h"
#include "tolvi/bundle/shared_bytes.h"
#include "tolvi/ui/texture.h"
#include "tolvi/ui/texture_cache.h"

namespace TolviSDK {

namespace bundle = tolvi::bundle;
namespace ui = tolvi::ui;

namespace {

// The sprite of a picture with its manifest entry's pivot, pixels per unit and border.
std::shared_ptr<ui::Sprite> spriteOf(std::shared_ptr<ui::Texture> texture, const std::string& name,
                                     const bundle::AssetEntry& entry) {
  // A new sprite is made at each call; just the texture behind it is shared.
  auto sprite = ui::Sprite::create(std::move(texture), name,
                                   {static_cast<float>(entry.pivot[0]), static_cast<float>(entry.pivot[1])},
                                   static_cast<float>(entry.pixelsPerUnit));
  if (entry.border) {
    const auto& b = *entry.border;
    sprite->setBorder({static_cast<float>(b[0]), static_cast<float>(b[1]), static_cast<float>(b[2]),
                       static_cast<float>(b[3])});
  }
  return sprite;
}

// Pictures are shared by bundle file and asset name; a released bundle's keys are forgotten, so a
// bundle loaded again from the same file makes its textures anew.
std::string cacheKey(const bundle::Bundle& from, std::string_view name) {
  std::string key = from.path();
  // The line break ends the path, so forgetting "/x/art\n" removes "/x/art\nLogo" but leaves
  // "/x/art2\nLogo" alone.
  key += '\n';
  key += name;
  return key;
}

// Fonts read ahead of their scene, by bundle file and asset, until the scene's art takes them.
std::map<std::string, std::shared_ptr<ui::Font>, std::less<>>& fontsReadAhead() {
  static std::map<std::string, std::shared_ptr<ui::Font>, std::less<>> fonts;
  return fonts;
}

void forgetReleasedBundles() {
  // The static's initialiser runs once, so repeated calls add a single listener.
  static const bool listening = [] {
    bundle::addReleaseListener([](const bundle::Bundle& released, bool) {
      const std::string prefix = released.path() + '\n';
      ui::TextureCache::forget(prefix);
      auto& fonts = fontsReadAhead();
      // The map is sorted, so keys with this prefix lie side by side from lower_bound on. The loop
      // has no step of its own because erase returns the next entry.
      for (auto it = fonts.lower_bound(prefix); it != fonts.end() && it->first.starts_with(prefix);) it = fonts.erase(it);
    });
    return true;
  }();
  (void)listening;
}

std::shared_ptr<ui::Font> readFont(const bundle::Bundle& from, std::string_view name) {
  auto bytes = bundle::assetBytes(from, name, bundle::AssetType::Font);
  if (!bytes) return nullptr;
  // The owner travels with the bytes because they are only a view of memory it holds.
  return ui::Font::fromShared(std::move(bytes->owner), bytes->bytes, std::string(name));
}

}  // namespace

std::shared_ptr<ui::Sprite> loadSprite(const bundle::Bundle& from, std::string_view name) {
  if (!from.answering()) return nullptr;
  const auto& assets = from.manifest().assets;
  auto entry = assets.find(name);
  if (entry == assets.end() || entry->second.type != bundle::AssetType::Sprite) return nullptr;
  forgetReleasedBundles();
  std::string key = cacheKey(from, name);
  // A hit needs no picture bytes: the known texture gets a fresh sprite from the manifest entry.
  if (auto shared = ui::TextureCache::find(key)) return spriteOf(std::move(shared), entry->first, entry->second);
  // The picture's bytes stay in the bundle file's mapping (shared with every process) until decoded.
  auto bytes = bundle::assetBytes(from, name, bundle::AssetType::Sprite);
  if (!bytes) return nullptr;
  auto texture = ui::Texture::fromShared(std::move(bytes->owner), bytes->bytes, from.name() + "/" + entry->first);
  // A texture that could not be made is not cached, so the next call tries again.
  if (!texture) return nullptr;
  texture->setName(entry->first);
  ui::TextureCache::add(std::move(key), texture);
  return spriteOf(std::move(texture), entry->first, entry->second);
}

// Works without a bundle, from an asset already taken out of one. The texture skips the cache, so
// each call makes its own.
std::shared_ptr<ui::Sprite> spriteFromAsset(bundle::Asset asset, std::string_view what) {
  auto texture = ui::Texture::fromEncoded(std::move(asset.bytes), what);
  if (!texture) return nullptr;
  texture->setName(asset.name);
  return spriteOf(std::move(texture), asset.name, asset.entry);
}

std::shared_ptr<ui::Font> loadFont(const bundle::Bundle& from, std::string_view name) {
  if (!from.answering()) return nullptr;
  auto& ahead = fontsReadAhead();
  if (auto it = ahead.find(cacheKey(from, name)); it != ahead.end()) {
    auto font = std::move(it->second);
    // Taken out of the map, so one early read serves one call. A second call for the same name
    // reads the bundle again, and callers that need the font repeatedly should keep it.
    ahead.erase(it);
    return font;
  }
  return readFont(from, name);
}

void readFontsAhead(const bundle::Bundle& from, std::initializer_list<std::string_view> names) {
  if (!from.answering()) return;
  forgetReleasedBundles();
  const auto& assets = from.manifest().assets;
  for (std::string_view name : names) {
    auto entry = assets.find(name);
    // Names that are absent or belong to another type are passed over without a log, and the rest
    // are still read.
    if (entry == assets.end() || entry->second.type != bundle::AssetType::Font) continue;
    std::string key = cacheKey(from, name);
    if (fontsReadAhead().contains(key)) continue;
    if (auto font = readFont(from, name)) fontsReadAhead().emplace(std::move(key), std::move(font));
  }
}

std::shared_ptr<ui::Material> loadMaterial(const bundle::Bundle& from, std::string_view name) {
  auto asset = from.asset(name, bundle::AssetType::Material);
  if (!asset || !asset->material) return nullptr;
  const bundle::MaterialDescriptor& descriptor = *asset->material;
  auto material = ui::Material::make(asset->name, descriptor.grey);
  const auto& t = descriptor.tint;
  material->color = tolvi::core::Color::rgb8(t[0], t[1], t[2], t[3]);
  if (!descriptor.texture.empty()) {
    // The sprite is only a way to the shared texture and is dropped here. If the picture cannot be
    // loaded, the material is still returned, with its tint but no texture from the bundle.
    if (auto sprite = loadSprite(from, descriptor.texture)) material->mainTexture = sprite->texture();
  }
  return material;
}

}  // namespace TolviSDK
