#pragma once
// The optional sprite values of a manifest entry: pivot (default the centre), pixels per unit
// (default 100) and the nine-slice border (left, bottom, right, top, in pixels).

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>

namespace tolvi::bundler {

struct SpriteGeometry {
  std::optional<std::array<double, 2>> pivot;
  std::optional<double> pixelsPerUnit;
  std::optional<std::array<int, 4>> border;
};

// Reads "pivot", "pixelsPerUnit" and "border" from `object` where present; the first problem
// found, or nothing.
std::optional<std::string> parseGeometry(const nlohmann::json& object, SpriteGeometry& out);

// Adds the values that are set to a manifest entry.
void writeGeometry(const SpriteGeometry& geometry, nlohmann::json& entry);

// Whether the geometry fits a picture of the given size; the problem, or nothing.
std::optional<std::string> geometryProblem(const SpriteGeometry& geometry, int width, int height);

}  // namespace tolvi::bundler
