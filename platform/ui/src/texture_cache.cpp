/*
 * Finds textures by string key without keeping them alive: the shared map holds weak pointers, so
 * a texture goes when its last user lets go. Dead entries are removed when find meets them and
 * swept on each add and count.
 */
#include "tolvi/ui/texture_cache.h"

#include <map>

#include "tolvi/ui/texture.h"

namespace tolvi::ui {
namespace {

std::map<std::string, std::weak_ptr<Texture>, std::less<>>& entries() {
  static std::map<std::string, std::weak_ptr<Texture>, std::less<>> map;
  return map;
}

void dropExpired() {
  auto& map = entries();
  for (auto it = map.begin(); it != map.end();) it = it->second.expired() ? map.erase(it) : std::next(it);
}

}  // namespace

std::shared_ptr<Texture> TextureCache::find(std::string_view key) {
  auto& map = entries();
  auto it = map.find(key);
  if (it == map.end()) return nullptr;
  auto texture = it->second.lock();
  if (!texture) map.erase(it);
  return texture;
}

void TextureCache::add(std::string key, const std::shared_ptr<Texture>& texture) {
  if (!texture) return;
  dropExpired();
  entries()[std::move(key)] = texture;
}

void TextureCache::forget(std::string_view prefix) {
  auto& map = entries();
  // Keys are sorted, so those with the prefix stand together and the first mismatch ends the walk.
  // An empty prefix removes everything.
  for (auto it = map.lower_bound(prefix); it != map.end() && std::string_view(it->first).starts_with(prefix);) {
    it = map.erase(it);
  }
}

std::size_t TextureCache::liveCount() {
  dropExpired();
  return entries().size();
}

}  // namespace tolvi::ui
