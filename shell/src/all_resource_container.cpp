/*
 * Keeps one resource bundle open for the running scene and hands out its fonts and materials by
 * name. A scene name is looked up in the resource table, a routine releases the resource bundles,
 * and its callback loads the new bundle and empties the caches. The getters then answer from those
 * caches, reading the bundle on the first request for a name. While no bundle answers, they log
 * that and give null.
 */
#include "tolvi/shell/all_resource_container.h"

#include "tolvi/bundle/bundles.h"
#include "tolvi/bundle/locations.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "read_only_folder.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/shell/release_routine.h"
#include "tolvi/shell/resource_table.h"

namespace TolviSDK {

namespace core = tolvi::core;
namespace bundle = tolvi::bundle;
namespace {

constexpr const char* kPrefix = "AllResourceContainer  || LoaddResourceAssetBundle || ";
constexpr const char* kLoadPrefix = "    TolviSDK  || AllResourceContainer  || LoaddResourceAssetBundle || LoadBundle || ";

}  // namespace

// The object stays through scene loads, so the bundle and the caches held here outlast the scene
// that asked for them.
void AllResourceContainer::onWake() {
  object().keepAcrossLoads();
}

void AllResourceContainer::LoaddResourceAssetBundle(std::string_view sceneName) {
  const std::string name(sceneName);
  core::logInfo(std::string(kPrefix) + "SceneName " + name);
  auto row = findResourceRow(sceneName);
  if (!row) {
    core::logInfo(std::string(kPrefix) + "Faild to Load AssetBundle ");
    core::logInfo(std::string(kPrefix) + "This Scene Not Found " + name);
    return;
  }
  // An empty suffix, as in the PointRummy row, ends the call before anything is released: the
  // bundle already held and the time scale both stay as they are.
  if (row->suffix.empty()) return;
  LoadBundle(bundle::resourceBundlePath(readOnlyDataFolder().string(), row->suffix));
  // Set without waiting for the bundle to finish loading. A row whose value is not above zero
  // leaves the engine's scale alone.
  if (row->timeScale > 0) engine().setTimeScale(row->timeScale);
}

void AllResourceContainer::LoadBundle(std::string path) {
  // The path moves into the callback because the routine can still be waiting for the release when
  // this call has returned.
  startRoutine(UnloadAllAssetBundlesAsync(&bundle::releaseResourceBundles,
                                          [this, path = std::move(path)] { loadResourceBundle(path); }));
}

void AllResourceContainer::loadResourceBundle(const std::string& path) {
  core::logInfo(std::string(kLoadPrefix) + "path " + path);
  resourceAssetBundle_ = bundle::load(path);
  // Both caches are emptied even when the load failed, since their objects came from the earlier
  // bundle and the same name can mean another asset in the new one.
  fonts_.clear();
  materials_.clear();
  if (resourceAssetBundle_) {
    core::logInfo(std::string(kLoadPrefix) + "Bundle Loaded Success ");
  } else {
    core::logWarning(std::string(kLoadPrefix) + "Bundle Load Failed ");
  }
}

bool AllResourceContainer::answering(const GetterTexts& texts) const {
  if (resourceAssetBundle_ && resourceAssetBundle_->answering()) return true;
  core::logInfo(texts.noBundle);
  return false;
}

namespace {
// The cached object of that name, else the one `make` gives (kept when there is one).
template <class T, class Make>
std::shared_ptr<T> cached(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache, std::string_view name,
                          Make&& make) {
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<T> made = make();
  // A null is not kept, so a name that was missing is looked up again at the next call.
  if (made) cache.emplace(std::string(name), made);
  return made;
}

void logAnswer(bool found, const AllResourceContainer::GetterTexts& texts, std::string_view name) {
  core::logInfo(std::string(found ? texts.found : texts.notFound) + std::string(name));
}
}  // namespace

std::shared_ptr<tolvi::ui::Material> AllResourceContainer::material(std::string_view name, const GetterTexts& texts) {
  // Checked before the cache, so a material cached earlier is not given out once its bundle has
  // stopped answering.
  if (!answering(texts)) return nullptr;
  auto found = cached(materials_, name, [&] { return loadMaterial(*resourceAssetBundle_, name); });
  logAnswer(found != nullptr, texts, name);
  return found;
}

namespace {
// The order matters: the text for no bundle, for a missing name, then for a found one. The asset's
// name is appended to the last two.
constexpr AllResourceContainer::GetterTexts kFontTexts{
    "    TolviSDK  || AllResourceContainer  || GetTMPfontAssets || ResourceBundle Not Found ",
    "   TolviSDK  ||  All Resouce Holder || GetTMPfontAssets  ||  Not Found ||  ",
    "    TolviSDK  ||  All Resouce Holder || GetTMPfontAssets"};
constexpr AllResourceContainer::GetterTexts kParticleTexts{
    "    TolviSDK  ||  AllResourceContainer  || GetParticleMatirial || ResourceBundle Not Found ",
    "    TolviSDK  ||  All Resouce Holder || GetParticleMatirial Mat  ||  Not Found || ",
    "    TolviSDK  ||  All Resouce Holder || GetParticleMatirial Mat"};
constexpr AllResourceContainer::GetterTexts kSpriteTexts{
    "     TolviSDK  ||  AllResourceContainer  || GetSpriteMatirial || ResourceBundle Not Found ",
    "    TolviSDK  ||  All Resouce Holder || GetSpriteMatirial Mat  ||  Not Found || ",
    "    TolviSDK  || All Resouce Holder || GetSpriteMatirial Mat  ||  "};
}  // namespace

std::shared_ptr<tolvi::ui::Font> AllResourceContainer::GetTMPfontAssets(std::string_view fontName) {
  if (!answering(kFontTexts)) return nullptr;
  // Keeping the font here matters, because loadFont gives away a font read ahead only once.
  auto found = cached(fonts_, fontName, [&] { return loadFont(*resourceAssetBundle_, fontName); });
  logAnswer(found != nullptr, kFontTexts, fontName);
  return found;
}

std::shared_ptr<tolvi::ui::Material> AllResourceContainer::GetParticleMatirial(std::string_view matName) {
  return material(matName, kParticleTexts);
}

std::shared_ptr<tolvi::ui::Material> AllResourceContainer::GetSpriteMatirial(std::string_view matName) {
  return material(matName, kSpriteTexts);
}

}  // namespace TolviSDK
