/*
 * Reads the optional pivot, scale and border of a picture from JSON, writes them back into a
 * manifest entry, and checks a border against the real picture size. The last step is separate
 * because the size is known only once the picture's bytes are at hand.
 */
#include "tolvi/bundler/sprite_geometry.h"

#include <nlohmann/json.hpp>

namespace tolvi::bundler {

// Keys that are absent leave their member as it was. After a problem, members parsed earlier stay
// set, so the caller should not use the geometry then.
std::optional<std::string> parseGeometry(const nlohmann::json& object, SpriteGeometry& g) {
  if (auto it = object.find("pivot"); it != object.end()) {
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
      return "\"pivot\" must be two numbers";
    }
    g.pivot = std::array<double, 2>{(*it)[0].get<double>(), (*it)[1].get<double>()};
  }
  if (auto it = object.find("pixelsPerUnit"); it != object.end()) {
    if (!it->is_number() || it->get<double>() <= 0) return "\"pixelsPerUnit\" must be a positive number";
    g.pixelsPerUnit = it->get<double>();
  }
  if (auto it = object.find("border"); it != object.end()) {
    std::array<int, 4> b{};
    bool good = it->is_array() && it->size() == 4;
    for (std::size_t i = 0; good && i < 4; ++i) {
      // The range is tested as long long before narrowing to int. The cap of 65536 also keeps the
      // sum of two borders far from overflowing an int.
      good = (*it)[i].is_number_integer() && (*it)[i].get<long long>() >= 0 && (*it)[i].get<long long>() <= 1 << 16;
      if (good) b[i] = (*it)[i].get<int>();
    }
    if (!good) return "\"border\" must be four non-negative whole numbers";
    g.border = b;
  }
  return std::nullopt;
}

void writeGeometry(const SpriteGeometry& g, nlohmann::json& entry) {
  // Members that were not set are left out of the entry altogether.
  if (g.pivot) entry["pivot"] = {(*g.pivot)[0], (*g.pivot)[1]};
  if (g.pixelsPerUnit) entry["pixelsPerUnit"] = *g.pixelsPerUnit;
  if (g.border) entry["border"] = {(*g.border)[0], (*g.border)[1], (*g.border)[2], (*g.border)[3]};
}

std::optional<std::string> geometryProblem(const SpriteGeometry& g, int width, int height) {
  if (g.border) {
    const auto& b = *g.border;
    // Opposite sides are added: 8 + 8 is more than a width of 12 and is refused, while a border
    // that fills the picture exactly is accepted.
    if (b[0] + b[2] > width || b[1] + b[3] > height) {
      return "the border " + std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]) +
             "," + std::to_string(b[3]) + " does not fit the " + std::to_string(width) + "x" +
             std::to_string(height) + " picture";
    }
  }
  return std::nullopt;
}

}  // namespace tolvi::bundler
