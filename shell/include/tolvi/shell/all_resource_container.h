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
//   asset of that name and kind. Asked again for the same name it answers the same object.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tolvi/bundle/bundle.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/material.h"

namespace TolviSDK {

class AllResourceContainer
    : public tolvi::core::SingleComponent<AllResourceContainer, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:

  static AllResourceContainer* instance() { return current(); }

  void LoaddResourceAssetBundle(std::string_view sceneName);
  void LoadBundle(std::string path);

  std::shared_ptr<tolvi::ui::Font> GetTMPfontAssets(std::string_view fontName);
  std::shared_ptr<tolvi::ui::Material> GetParticleMatirial(std::string_view matName);
  std::shared_ptr<tolvi::ui::Material> GetSpriteMatirial(std::string_view matName);

  const std::shared_ptr<tolvi::bundle::Bundle>& resourceBundle() const { return resourceAssetBundle_; }

  // The log texts of a getter: no bundle, not found (+ name), found (+ name).
  struct GetterTexts {
    const char* noBundle;
    const char* notFound;
    const char* found;
  };

 protected:
  void onWake() override;

 private:
  // Whether the bundle answers; logs the getter's text when it does not.
  bool answering(const GetterTexts& texts) const;
  std::shared_ptr<tolvi::ui::Material> material(std::string_view name, const GetterTexts& texts);
  void loadResourceBundle(const std::string& path);

  std::shared_ptr<tolvi::bundle::Bundle> resourceAssetBundle_;
  std::map<std::string, std::shared_ptr<tolvi::ui::Font>, std::less<>> fonts_;
  std::map<std::string, std::shared_ptr<tolvi::ui::Material>, std::less<>> materials_;
};

}  // namespace TolviSDK
