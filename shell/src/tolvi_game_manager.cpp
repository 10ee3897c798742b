/*
 * Takes the host's configuration from launch to a running game scene, and back to the host with a
 * result. On wake the text is read and checked, then earlier bundles are released, and only the
 * completion callback loads the game's bundle. A timed routine then loads shared resources, turns
 * the screen, changes the splash and loads the scene. All these steps share sdkConfig and
 * assetBundle, so the configuration has to stay unchanged until the callback has run. Quitting
 * unloads the bundle, clears the HTTP cache and finishes the activity.
 */
#include "tolvi/shell/tolvi_game_manager.h"

#include <filesystem>
#include <system_error>

#include "read_only_folder.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/http/client.h"
#include "tolvi/prefs/store.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/shell/release_routine.h"
#include "tolvi/shell/tolvi_splash_screen_manager.h"

namespace TolviSDK {

namespace core = tolvi::core;
namespace fs = std::filesystem;
namespace {

constexpr const char* kSceneRoutine = "TolviGameManager || LoadAssteBundleScene || ";

// Without a splash screen the warning is dropped, so callers need not check for one.
void warn(std::string text) {
  if (auto* splash = TolviSplashScreenManager::instance()) splash->SetWarningText(std::move(text));
}

// The error_code overload reports a bad path as false instead of throwing; a folder counts as no
// file too.
bool fileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// Why the configuration gives no game, for the log; never quotes the text.
std::string problemText(const ConfigRead& read) {
  switch (read.problem) {
    case ConfigProblem::EmptyText: return "no configuration text";
    case ConfigProblem::NotRead: return "configuration not read || " + read.error;
    case ConfigProblem::NoData: return "configuration has no data";
    case ConfigProblem::NoGameData: return "configuration has no gameData";
    case ConfigProblem::None: break;
  }
  return {};
}

}  // namespace

tolvi::host::HostBridge* TolviGameManager::GetCurrentActivity() { return tolvi::host::HostBridge::current(); }

std::string TolviGameManager::resultText(bool isLowInternet) {
  // Data and score are fixed text; only the isLowInternet flag varies.
  return "{'data':'game End.', 'score':'0','isLowInternet':" + std::string(core::boolText(isLowInternet)) + "}";
}

// The object must outlive scene loads, because it holds the bundle and later answers the quit
// call. With no activity or no "data" extra the text stays empty, and CallBackMethod takes its
// EmptyText way. The colour is stored last because it comes from the configuration just read.
void TolviGameManager::onWake() {
  object().keepAcrossLoads();
  sdkConfigJsonString.clear();
  sdkConfig = SDKConfig{};

  auto* activity = GetCurrentActivity();
  const bool hasData = activity != nullptr && activity->hasExtra("data");
  core::logInfo(core::boolText(hasData));
  if (hasData) sdkConfigJsonString = activity->getStringExtra("data");
  CallBackMethod(sdkConfigJsonString);

  if (!configured_) return;
  const Text& color = sdkConfig.data.gameData.TokenColor;
  // An absent colour leaves the stored "selectedColor" as it was.
  auto* store = tolvi::prefs::Store::current();
  if (store != nullptr && color.present()) store->setString("selectedColor", color.str());
}

void TolviGameManager::onStart() {
  // A second manager, which is not the current instance, must not restart the loading animation.
  if (instance() != this) return;
  if (auto* splash = TolviSplashScreenManager::instance()) splash->LoadingAnimation();
}

// An absolute path is used as given and a relative one is placed under the read-only data folder,
// so "games/a.bundle" becomes that folder plus "games/a.bundle". An empty path stays empty rather
// than becoming the folder itself, which lets CallBackMethod stop on it.
std::string TolviGameManager::bundlePath() const {
  const std::string& given = sdkConfig.data.gameData.assetsPath.str();
  if (given.empty() || fs::path(given).is_absolute()) return given;
  return (readOnlyDataFolder() / given).string();
}

void TolviGameManager::CallBackMethod(std::string_view jsonString) {
  ConfigRead read = readSDKConfig(jsonString);
  // Whatever was read is kept even if it turns out not usable; configured_ is what tells the two
  // apart.
  if (read.config) sdkConfig = std::move(*read.config);
  configured_ = read.usable();
  if (!configured_) {
    // No text at all is logged as a warning, while the other problems are errors.
    const bool quiet = read.problem == ConfigProblem::EmptyText;
    std::string line = "TolviGameManager || CallBackMethod || " + problemText(read);
    quiet ? core::logWarning(line) : core::logError(line);
    if (read.problem == ConfigProblem::NoData) warn(" data is not found PLEASE TRY AFTER SOME TIME  ");
    if (read.problem == ConfigProblem::NoGameData) warn(" gameData is not found PLEASE TRY AFTER SOME TIME  ");
    return;
  }

  const GameData& game = sdkConfig.data.gameData;
  core::logInfo("TolviGameManager || CallBackMethod || SDK || AssetsPath : " + game.assetsPath.str());
  const std::string path = bundlePath();
  core::logInfo("TolviGameManager || CallBackMethod || assetBundlePath : " + path);

  // These warnings do not stop the load: a missing file or token only changes the splash text, and
  // just an empty path ends the method below. A missing file hides the token warning, since one
  // text is shown at a time.
  if (!fileExists(path)) {
    warn(" Asset File Not Found in specific path" + path + "\n" + " PLEASE  TRY AFTER SOME TIME  ");
  } else if (sdkConfig.data.accessToken.empty()) {
    warn(" accessToken is not found PLEASE TRY AFTER SOME TIME  ");
  }

  if (path.empty()) {
    core::logInfo("7 Asset Bundle Could Not Be Found");
    return;
  }
  try {
    core::logInfo("<color>1 CallBackMethod => assetBundlePath </color>");
    // Loading waits for the release to complete, so the new bundle is opened from the callback and
    // not here.
    startRoutine(UnloadAllAssetBundlesAsync(&tolvi::bundle::releaseAll, [this] { onBundlesReleased(); }));
  } catch (const std::exception& e) {
    core::logError(std::string("Exception || ") + e.what());
  }
}

void TolviGameManager::onBundlesReleased() {
  core::logInfo("TolviGameManager || OnComplete || UnloadAllAssetBundlesAsync");
  core::logInfo("<color>2 CallBackMethod || Going For Asset Bundle Load </color>");
  // The path is worked out again from sdkConfig, not carried over from CallBackMethod.
  assetBundle = tolvi::bundle::load(bundlePath());
  if (!assetBundle) {
    core::logInfo("<color>6 CallBackMethod || assetBundle == null || scene Loaded || </color>");
    return;
  }
  core::logInfo("<color>3 CallBackMethod || Found Bundle Not null || </color>");
  // A bundle without scenes stays loaded in assetBundle, but nothing more is started.
  if (!assetBundle->isSceneBundle() || assetBundle->sceneNames().empty()) return;
  core::logInfo("<color>4 CallBackMethod || assetBundle.isStreamedSceneAssetBundle || </color>");
  const auto& scenes = assetBundle->sceneNames();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    core::logInfo("<color>5 CallBackMethod || i: " + std::to_string(i) + " || scenePaths || </color>" + scenes[i]);
  }
  const GameData& game = sdkConfig.data.gameData;
  // The scene to load is the configuration's game name; the names in the bundle are only logged,
  // not compared with it.
  startRoutine(LoadAssteBundleScene(game.game.str(), game.isLandscapeGame));
}

// The name is taken by value so that the coroutine frame owns it across the waits. These add up to
// 1 + 0.5 + 1.5 = 3 seconds.
core::Routine TolviGameManager::LoadAssteBundleScene(std::string sceneName, bool isLandscapeGame) {
  core::logInfo(std::string(kSceneRoutine) + "sceneName || " + sceneName);
  co_await core::wait::seconds(1);

  // A failure here is logged and swallowed, so the game scene still loads without its shared
  // resources.
  try {
    auto* container = AllResourceContainer::instance();
    if (container == nullptr) throw std::runtime_error("no resource container");
    container->LoaddResourceAssetBundle(sceneName);
  } catch (const std::exception& e) {
    core::logError(std::string(" ") + kSceneRoutine + "Exception " + e.what());
  }

  core::logInfo(std::string(kSceneRoutine) + "isLandscapeGame || <color><b> " +
                std::string(core::boolText(isLandscapeGame)) + "</b></color>");
  if (auto* device = tolvi::device::Device::current()) {
    device->setOrientation(isLandscapeGame ? tolvi::device::Orientation::LandscapeLeft
                                           : tolvi::device::Orientation::Portrait);
  }
  core::logInfo(std::string(kSceneRoutine) + "orientation change || ");
  co_await core::wait::seconds(0.5);

  if (auto* splash = TolviSplashScreenManager::instance()) splash->ChangeSplashScreen(sceneName);
  core::logInfo(std::string(kSceneRoutine) + "Screen Changed || ");
  // The scene's fonts are read (inflated) now, the next wait taking the time, not in its build.
  if (assetBundle) readFontsAhead(*assetBundle, {kSceneFont, kSceneBoldFont});
  co_await core::wait::seconds(1.5);

  core::logInfo("<color><b>TolviGameManager || LoadAssteBundleScene || scene Loaded || </b></color>");
  engine().scenes().load(sceneName);
}

// Cleanup comes first and does not depend on an activity: with none, the bundle and cache are
// still cleared, but no result is sent. The loaded() check keeps a repeated call from unloading
// twice.
void TolviGameManager::OnClickQuite(bool isLowInternet) {
  core::logInfo("TolviGameManager || OnClickQuite  ||  isLowInternet " + std::string(core::boolText(isLowInternet)));
  if (assetBundle && assetBundle->loaded()) assetBundle->unload(false);
  if (auto* client = tolvi::http::Client::current()) client->clearCache();
  auto* activity = GetCurrentActivity();
  if (activity == nullptr) {
    core::logError("TolviGameManager || OnClickQuite || no activity to finish");
    return;
  }
  // The result goes in before finish(), because Android hands back what was set by then.
  activity->setResult(kResultOk, {{kResultExtra, resultText(isLowInternet)}});
  activity->finish();
}

}  // namespace TolviSDK
