#include "tolvi/shell/all_resource_container.h"

#include "tolvi/bundle/bundles.h"
#include "tolvi/bundle/locations.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/single_instance.h"
#include "read_only_folder.h"
#include "tolvi/shell/release_routine.h"
#include "tolvi/shell/resource_table.h"

namespace TolviSDK {

namespace core = tolvi::core;
namespace bundle = tolvi::bundle;
using Instance = core::SingleInstance<AllResourceContainer>;

namespace {

constexpr const char* kPrefix = "AllResourceContainer  || LoaddResourceAssetBundle || ";
constexpr const char* kLoadPrefix = "    TolviSDK  || AllResourceContainer  || LoaddResourceAssetBundle || LoadBundle || ";

}  // namespace

AllResourceContainer* AllResourceContainer::instance() { return Instance::get(); }

void AllResourceContainer::onWake() {
  if (!Instance::claim(this, core::InstancePolicy::FirstWinsDestroyObject)) return;
  object().keepAcrossLoads();
}

void AllResourceContainer::onDestroy() { Instance::release(this); }

void AllResourceContainer::LoaddResourceAssetBundle(std::string_view sceneName) {
  const std::string name(sceneName);
  core::logInfo(std::string(kPrefix) + "SceneName " + name);
  auto row = findResourceRow(sceneName);
  if (!row) {
    core::logInfo(std::string(kPrefix) + "Faild to Load AssetBundle ");
    core::logInfo(std::string(kPrefix) + "This Scene Not Found " + name);
    return;
  }
  if (row->suffix.empty()) return;
  LoadBundle(bundle::resourceBundlePath(readOnlyDataFolder().string(), row->suffix));
  if (row->timeScale > 0) engine().setTimeScale(row->timeScale);
}

void AllResourceContainer::LoadBundle(std::string path) {
  startRoutine(UnloadAllAssetBundlesAsync(&bundle::releaseResourceBundles,
                                          [this, path = std::move(path)] { loadResourceBundle(path); }));
}

void AllResourceContainer::loadResourceBundle(const std::string& path) {
  core::logInfo(std::string(kLoadPrefix) + "path " + path);
  resourceAssetBundle_ = bundle::load(path);
  if (resourceAssetBundle_) {
    core::logInfo(std::string(kLoadPrefix) + "Bundle Loaded Success ");
  } else {
    core::logWarning(std::string(kLoadPrefix) + "Bundle Load Failed ");
  }
}

std::optional<bundle::Asset> AllResourceContainer::find(std::string_view name, bundle::AssetType type,
                                                        const GetterTexts& texts) const {
  if (!resourceAssetBundle_ || !resourceAssetBundle_->answering()) {
    core::logInfo(texts.noBundle);
    return std::nullopt;
  }
  auto asset = resourceAssetBundle_->asset(name, type);
  core::logInfo(std::string(asset ? texts.found : texts.notFound) + std::string(name));
  return asset;
}

namespace {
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

std::optional<bundle::Asset> AllResourceContainer::GetTMPfontAssets(std::string_view fontName) const {
  return find(fontName, bundle::AssetType::Font, kFontTexts);
}

std::optional<bundle::Asset> AllResourceContainer::GetParticleMatirial(std::string_view matName) const {
  return find(matName, bundle::AssetType::Material, kParticleTexts);
}

std::optional<bundle::Asset> AllResourceContainer::GetSpriteMatirial(std::string_view matName) const {
  return find(matName, bundle::AssetType::Material, kSpriteTexts);
}

}  // namespace TolviSDK
