/*
 * Turns a finished plan into the bundle's JSON manifest, with the assets keyed by name.
 */
#include "tolvi/bundler/manifest.h"

namespace tolvi::bundler {

nlohmann::json manifestOf(const Plan& plan) {
  nlohmann::json assets = nlohmann::json::object();
  for (const auto& asset : plan.assets) {
    nlohmann::json entry = {{"type", bundle::assetTypeName(asset.type)}, {"entry", asset.entry}};
    if (asset.type == AssetType::Sprite || asset.type == AssetType::Texture) writeGeometry(asset.geometry, entry);
    // Assigning by key would replace an earlier asset of the same name; the planner refuses such
    // duplicates beforehand.
    assets[asset.name] = std::move(entry);
  }
  return {
      {"format", bundle::kManifestFormat},
      {"kind", nameOf(plan.kind)},
      {"name", plan.name},
      {"scenes", plan.scenes},
      {"assets", std::move(assets)},
  };
}

// JSON objects keep their keys sorted, so equal plans give equal text.
std::string manifestText(const Plan& plan) { return manifestOf(plan).dump(1) + "\n"; }

}  // namespace tolvi::bundler
