#include "tolvi/shell/boot_scene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "read_only_folder.h"
#include "tolvi/json/json.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/shell/tolvi_splash_screen_manager.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"

namespace TolviSDK {

namespace core = tolvi::core;
namespace bundle = tolvi::bundle;
namespace ui = tolvi::ui;
using tolvi::ui::Vec2;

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

// The splash's look: pictures fill the screen keeping their aspect over a dark ground; the
// warning sits at the top, the loading text at the bottom, clear of the pictures' titles.
constexpr tolvi::core::Color kGround = tolvi::core::Color::rgb8(17, 24, 39);

void stretch(core::Object* object) { ui::rectOf(object)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}); }


// Calls `read` with the shell bundle at `path`: the one still loaded, or else the file opened again
// for the read and released after it. False (`read` not called) when the file cannot be opened.
template <class Read>
bool readShellBundle(const std::string& path, Read&& read) {
  const auto before = bundle::loadedBundles();
  auto shell = bundle::load(path);
  if (!shell) return false;
  const bool ours = std::find(before.begin(), before.end(), shell) == before.end();
  read(*shell);
  if (ours) shell->unload(false);
  return true;
}

// A game's splash picture is read from the shell bundle the first time it is shown (most never
// are; reading them all took most of the boot scene's build), the bundle opened again for it; the
// picture shown at once keeps the bytes read at the build. Either makes its texture when shown.
class SplashPicture : public core::Component {
 public:
  explicit SplashPicture(bundle::Asset asset) : asset_(std::move(asset)) {}
  SplashPicture(std::string bundlePath, std::string name) : bundlePath_(std::move(bundlePath)) {
    asset_.name = std::move(name);
  }

 protected:
  void onEnable() override {
    auto* image = getComponent<ui::Image>();
    if (image == nullptr || image->sprite() || asset_.name.empty()) return;
    if (asset_.bytes.empty() && !read()) return;
    std::string what = "shell/" + asset_.name;
    image->setSprite(spriteFromAsset(std::move(asset_), what));
    asset_ = {};
  }

 private:
  bool read() {
    std::optional<bundle::Asset> asset;
    if (!readShellBundle(bundlePath_, [&](const bundle::Bundle& shell) {
          asset = shell.asset(asset_.name, bundle::AssetType::Sprite);
        })) {
      asset_ = {};
      return false;
    }
    if (!asset) {
      core::logWarning("Boot || the shell bundle has no picture " + asset_.name);
      asset_ = {};
      return false;
    }
    asset_ = std::move(*asset);
    return true;
  }

  std::string bundlePath_;
  bundle::Asset asset_;
};

core::Object* makePicture(const std::string& name, core::Object* parent, bool shown, const bundle::Bundle* shell) {
  core::Object* object = core::Object::create(name, parent, shown);
  stretch(object);
  auto* image = object->addComponent<ui::Image>();
  image->setPreserveAspect(true);
  image->setTouchTarget(false);
  if (shell != nullptr) {
    const auto& assets = shell->manifest().assets;
    auto entry = assets.find(name);
    if (entry == assets.end() || entry->second.type != bundle::AssetType::Sprite) {
      core::logWarning("Boot || the shell bundle has no picture " + name);
    } else if (!shown) {
      object->addComponent<SplashPicture>(shell->path(), name);
    } else if (auto asset = shell->asset(name, bundle::AssetType::Sprite)) {
      object->addComponent<SplashPicture>(std::move(*asset));
    }
  }
  return object;
}

struct TextPlace {
  Vec2 anchor;
  Vec2 pivot;
  Vec2 position;
  Vec2 size;
  ui::Alignment alignment;
  int fontSize;
  tolvi::core::Color color;
};

// The loading text starts left of the centre and grows to the right, so its dots do not move it.
constexpr TextPlace kLoadingPlace{{0.5f, 0}, {0, 0.5f}, {-72, 40}, {600, 60}, ui::Alignment::MiddleLeft, 36,
                                  tolvi::core::Color::rgb8(226, 232, 240)};
constexpr TextPlace kWarningPlace{{0.5f, 1}, {0.5f, 0.5f}, {0, -90}, {1700, 140}, ui::Alignment::MiddleCenter, 34,
                                  tolvi::core::Color::rgb8(251, 191, 36)};

// The splash's font, read from the shell bundle when one of its texts is first drawn or measured:
// a headless run draws neither, and reading the font (inflating it) was half of the boot scene's
// build.
class SplashFont {
 public:
  explicit SplashFont(std::string bundlePath) : bundlePath_(std::move(bundlePath)) {}

  const std::shared_ptr<ui::Font>& get() {
    if (!read_) {
      read_ = true;
      readShellBundle(bundlePath_, [&](const bundle::Bundle& shell) { font_ = loadFont(shell, "Main"); });
    }
    return font_;
  }

 private:
  std::string bundlePath_;
  bool read_ = false;
  std::shared_ptr<ui::Font> font_;
};

class SplashText : public ui::Text {
 public:
  explicit SplashText(std::shared_ptr<SplashFont> font) : font_(std::move(font)) {}

  Vec2 preferredSize() const override {
    takeFont();
    return Text::preferredSize();
  }
  void draw(ui::DrawContext& context) const override {
    takeFont();
    Text::draw(context);
  }

 private:
  void takeFont() const {
    if (!font_ || fontTaken_) return;
    fontTaken_ = true;
    // Without it (no such font in the bundle) the text keeps the default font, as it did before.
    if (const auto& font = font_->get()) const_cast<SplashText*>(this)->setFont(font);
  }

  std::shared_ptr<SplashFont> font_;
  mutable bool fontTaken_ = false;
};

ui::Text* makeText(const std::string& name, core::Object* parent, bool shown, const TextPlace& place,
                   const std::shared_ptr<SplashFont>& font) {
  core::Object* object = core::Object::create(name, parent, shown);
  ui::rectOf(object)->setGeometry(place.anchor, place.anchor, place.pivot, place.size);
  ui::rectOf(object)->setAnchoredPosition(place.position);
  auto* text = object->addComponent<SplashText>(font);
  text->setFontSize(place.fontSize);
  text->setColor(place.color);
  text->setAlignment(place.alignment);
  text->setTouchTarget(false);
  return text;
}

void buildSplash(const BootSettings& settings, const bundle::Bundle* shell) {
  const SplashSettings& values = settings.TolviSplashScreenManager;
  core::Object* root = core::Object::create("Splash");
  ui::rectOf(root);
  root->addComponent<ui::Canvas>();
  root->addComponent<ui::CanvasScaler>()->setMatchWidthOrHeight(0.5f);
  core::Object* ground = core::Object::create("Ground", root);
  stretch(ground);
  ground->addComponent<ui::Image>()->setColor(kGround);

  auto* splash = root->addComponent<TolviSplashScreenManager>();
  const std::string defaultName = values.MarloGameSpalshImage.present() ? values.MarloGameSpalshImage.str() : "Splash";
  splash->MarloGameSpalshImage = makePicture(defaultName, root, true, shell);
  core::Object* games = core::Object::create("GameSplashImages", root);
  stretch(games);
  for (const std::string& picture : values.allGameSplashImageList) {
    splash->allGameSplashImageList.emplace_back(makePicture(picture, games, false, shell));
  }
  splash->allGameSceneNameList = values.allGameSceneNameList;

  auto font = shell != nullptr ? std::make_shared<SplashFont>(shell->path()) : nullptr;
  splash->laodingText = makeText("LoadingText", root, true, kLoadingPlace, font);
  splash->warningText = makeText("WarningText", root, false, kWarningPlace, font);
}

}  // namespace

void buildBootScene(core::SceneContext&) {
  auto shell = openShellBundle();
  buildSplash(readSettings(shell.get()), shell.get());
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
