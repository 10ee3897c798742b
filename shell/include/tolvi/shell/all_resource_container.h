#pragma once
// The shared resource container: the one resource bundle of fonts and materials that belongs to
// the running game's scene (resource_table.h), loaded 1 s into the host bridge's scene routine
// and kept for the rest of the run. The games' font and material loaders ask it by name.
//
// Rules:
// - One instance, kept across scene loads; a later copy destroys its own object when it wakes.
// - Before its load the container releases the resource bundles loaded so far, one at a time;
//   it never releases the game's scene bundle, so the scene can still be loaded from it.
// - A getter answers nothing, with a log line, while no resource bundle is loaded (before the
//   load has finished, for a scene without a row, for a missing file) or when the bundle has no
//   asset of that name and kind.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tolvi/bundle/bundle.h"
#include "tolvi/core/component.h"

namespace TolviSDK {

class AllResourceContainer : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "AllResourceContainer"; }

  static AllResourceContainer* instance();

  void LoaddResourceAssetBundle(std::string_view sceneName);
  void LoadBundle(std::string path);

  std::optional<tolvi::bundle::Asset> GetTMPfontAssets(std::string_view fontName) const;
  std::optional<tolvi::bundle::Asset> GetParticleMatirial(std::string_view matName) const;
  std::optional<tolvi::bundle::Asset> GetSpriteMatirial(std::string_view matName) const;

  const std::shared_ptr<tolvi::bundle::Bundle>& resourceBundle() const { return resourceAssetBundle_; }

  // The log texts of a getter: no bundle, not found (+ name), found (+ name).
  struct GetterTexts {
    const char* noBundle;
    const char* notFound;
    const char* found;
  };

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  std::optional<tolvi::bundle::Asset> find(std::string_view name, tolvi::bundle::AssetType type,
                                           const GetterTexts& texts) const;
  void loadResourceBundle(const std::string& path);

  std::shared_ptr<tolvi::bundle::Bundle> resourceAssetBundle_;
};

}  // namespace TolviSDK
