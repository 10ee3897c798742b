/*
 * Reads a material's JSON into a descriptor. Each known member is optional but has to be of the
 * right type when present; the first bad one refuses the whole material through `refuse`, so a
 * caller never gets a partly read descriptor.
 */
#include "tolvi/bundle/material.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "tolvi/core/text_format.h"

namespace tolvi::bundle {

namespace {
// Only "#RRGGBB" and "#RRGGBBAA": the short forms and colour names are no tint.
std::optional<std::array<std::uint8_t, 4>> parseTint(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  auto color = core::parseHtmlColor(text);
  if (!color) return std::nullopt;
  // Channels go from 0..1 to 0..255 with rounding: 0.5 gives 127.5 and becomes 128.
  auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255.0f)); };
  return std::array<std::uint8_t, 4>{byte(color->r), byte(color->g), byte(color->b), byte(color->a)};
}

std::optional<MaterialDescriptor> refuse(std::string* error, std::string why) {
  if (error) *error = "material is malformed: " + std::move(why);
  return std::nullopt;
}
}  // namespace

std::optional<MaterialDescriptor> parseMaterial(std::string_view json, std::string* error) {
  // Parsed with exceptions off: bad text yields a discarded value, which the next test turns into
  // an error.
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    return refuse(error, "not a JSON object");
  }
  MaterialDescriptor m;
  if (auto it = doc.find("tint"); it != doc.end()) {
    // A null or a number counts as a bad tint, not as a missing one.
    auto tint = it->is_string() ? parseTint(it->get<std::string>()) : std::nullopt;
    if (!tint) {
      return refuse(error, "tint is not #RRGGBB or #RRGGBBAA");
    }
    m.tint = *tint;
  }
  if (auto it = doc.find("grey"); it != doc.end()) {
    if (!it->is_boolean()) {
      return refuse(error, "grey is not true or false");
    }
    m.grey = it->get<bool>();
  }
  if (auto it = doc.find("texture"); it != doc.end()) {
    if (!it->is_string()) {
      return refuse(error, "texture is not a sprite name");
    }
    m.texture = it->get<std::string>();
  }
  return m;
}

}  // namespace tolvi::bundle
