#include "tolvi/shell/boot_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "read_only_folder.h"
#include "tolvi/json/json.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/shell/tolvi_splash_screen_manager.h"

namespace TolviSDK {

namespace core = tolvi::core;
namespace bundle = tolvi::bundle;

namespace {

// The values of the splash set in the boot scene.
struct SplashSettings {
  tolvi::json::Text MarloGameSpalshImage;
  std::vector<std::string> allGameSceneNameList;
  std::vector<std::string> allGameSplashImageList;
  TOLVI_JSON_FIELDS(SplashSettings, MarloGameSpalshImage, allGameSceneNameList, allGameSplashImageList)
};
struct BootSettings {
  SplashSettings TolviSplashScreenManager;
  TOLVI_JSON_FIELDS(BootSettings, TolviSplashScreenManager)
};

std::shared_ptr<bundle::Bundle> openShellBundle() {
  return bundle::load((readOnlyDataFolder() / kShellBundleFile).string());
}

BootSettings readSettings(const bundle::Bundle* shell) {
  std::optional<std::string> text = shell != nullptr ? shell->sceneSettings(kBootScene) : std::nullopt;
  if (!text) {
    core::logWarning("Boot || no settings for the boot scene: the splash has no game pictures");
    return {};
  }
  auto read = tolvi::json::read<BootSettings>(*text);
  if (!read) {
    core::logError("Boot || the boot scene's settings are not read || " + read.error());
    return {};
  }
  return std::move(read.value());
}

core::Object* makePicture(const std::string& name, core::Object* parent, bool shown) {
  return core::Object::create(name, parent, shown);
}

TextElement* makeText(const std::string& name, core::Object* parent, bool shown) {
  return core::Object::create(name, parent, shown)->addComponent<PlainText>();
}

void buildSplash(const BootSettings& settings) {
  const SplashSettings& values = settings.TolviSplashScreenManager;
  core::Object* root = core::Object::create("Splash");
  auto* splash = root->addComponent<TolviSplashScreenManager>();
  const std::string defaultName = values.MarloGameSpalshImage.present() ? values.MarloGameSpalshImage.str() : "Splash";
  splash->MarloGameSpalshImage = makePicture(defaultName, root, true);
  core::Object* games = core::Object::create("GameSplashImages", root);
  for (const std::string& picture : values.allGameSplashImageList) {
    splash->allGameSplashImageList.emplace_back(makePicture(picture, games, false));
  }
  splash->allGameSceneNameList = values.allGameSceneNameList;
  splash->laodingText = makeText("LoadingText", root, true);
  splash->warningText = makeText("WarningText", root, false);
}

}  // namespace

void buildBootScene(core::SceneContext&) {
  auto shell = openShellBundle();
  buildSplash(readSettings(shell.get()));
  core::Object::create("TolviGameManager")->addComponent<TolviGameManager>();
  core::Object::create("AllResourceContainer")->addComponent<AllResourceContainer>();
  if (shell) shell->unload(false);
}

void installShellScenes(core::SceneManager& scenes, const std::vector<std::string>& gameScenes) {
  scenes.registerScene(std::string(kBootScene), buildBootScene);
  std::vector<std::string> order{std::string(kBootScene)};
  order.insert(order.end(), gameScenes.begin(), gameScenes.end());
  scenes.setBuildOrder(std::move(order));
  scenes.setLoadGate([](std::string_view scene) {
    return scene == kBootScene || bundle::sceneBundleFor(scene) != nullptr;
  });
  scenes.setSettingsProvider([](std::string_view scene) { return bundle::findSceneSettings(scene); });
}

}  // namespace TolviSDK
