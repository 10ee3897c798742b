#pragma once
// Material descriptors: the JSON document of a `material` asset,
// {"tint": "#RRGGBBAA", "grey": false, "texture": "<sprite name>"}. Sprite, particle, line and
// trail materials share it; the UI layer turns it into what it draws with.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvi::bundle {

struct MaterialDescriptor {
  std::array<std::uint8_t, 4> tint{255, 255, 255, 255};  // RGBA
  bool grey = false;
  std::string texture;  // a sprite of the same bundle, or empty

  bool operator==(const MaterialDescriptor&) const = default;
};

// Missing members keep their defaults; a tint is "#RRGGBB" or "#RRGGBBAA".
std::optional<MaterialDescriptor> parseMaterial(std::string_view json, std::string* error = nullptr);

}  // namespace tolvi::bundle
