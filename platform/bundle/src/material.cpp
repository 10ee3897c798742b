#include "tolvi/bundle/material.h"

#include <nlohmann/json.hpp>

namespace tolvi::bundle {

namespace {
std::optional<std::array<std::uint8_t, 4>> parseTint(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::array<std::uint8_t, 4> rgba{0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    unsigned value = 0;
    for (char c : text.substr(i + 1, 2)) {
      int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                  : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                              : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    rgba[i / 2] = static_cast<std::uint8_t>(value);
  }
  return rgba;
}

std::optional<MaterialDescriptor> refuse(std::string* error, std::string why) {
  if (error) *error = "material is malformed: " + std::move(why);
  return std::nullopt;
}
}  // namespace

std::optional<MaterialDescriptor> parseMaterial(std::string_view json, std::string* error) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    return refuse(error, "not a JSON object");
  }
  MaterialDescriptor m;
  if (auto it = doc.find("tint"); it != doc.end()) {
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
