#pragma once
// Pictures shared by everything that shows them: one texture per key (a bundle's file and an
// asset's name, say), kept while anything holds it and gone when the last holder lets go. With
// textures decoding on first use (texture.h), a picture is decoded at most once however many
// sprites, materials and scenes show it. Main loop only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tolvi::ui {

class Texture;

class TextureCache {
 public:
  // The live texture of that key, or nullptr.
  static std::shared_ptr<Texture> find(std::string_view key);
  static void add(std::string key, const std::shared_ptr<Texture>& texture);
  // Forgets every key that starts with `prefix` (its bundle was released): later asks make new
  // textures, while the ones already handed out stay with their holders.
  static void forget(std::string_view prefix);
  // Keys whose texture is still held.
  static std::size_t liveCount();
};

}  // namespace tolvi::ui
