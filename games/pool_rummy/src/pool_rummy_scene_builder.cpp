/*
 * Builds the whole scene in one pass when the registered function runs: settings, art, canvas,
 * table views, then the network, with the table attached last. The art and the table sit in static
 * storage, so they outlive the builder call, and each build replaces what the one before left
 * there.
 */
#include <memory>

#include "pool_rummy/pool_rummy_scene.h"
#include "pool_rummy_canvas_setting.h"
#include "pool_rummy_scene_builder.h"
#include "pool_rummy_network.h"
#include "pool_rummy_scene_table.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/input.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr float kCanvasWidth = 1920;
constexpr float kCanvasHeight = 1080;

PoolRummySceneTable& lastTable() {
  static PoolRummySceneTable table;
  return table;
}

}  // namespace

PoolRummySceneTable& sceneTable() { return lastTable(); }

void buildPointRummyScene(core::SceneContext& context) {
  const PoolRummySceneSettings settings = PoolRummySceneSettings::read(context.settings);
  auto bundle = tolvi::bundle::sceneBundleFor(context.name);
  static std::unique_ptr<TolviSDK::SceneArt> art;
  art = std::make_unique<TolviSDK::SceneArt>(bundle, "PoolRummy");

  core::Object* root = core::Object::create("PointRummy");
  root->addComponent<ui::Canvas>();
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution({kCanvasWidth, kCanvasHeight});
  const ScreenFit fit = SetMatchRatio(kCanvasWidth, kCanvasHeight);
  scaler->setMatchWidthOrHeight(fit.matchWidthOrHeight);
  root->addComponent<ui::TouchReceiver>();
  TolviSDK::picture(*art, "Table", root, "Table", {{0, 0}, {kCanvasWidth, kCanvasHeight}},
                    core::Color{0.07f, 0.36f, 0.24f, 1});

  PoolRummySceneTable& table = lastTable();
  // Assigning a fresh value clears the previous scene's state while the object keeps its address,
  // so references from sceneTable() stay valid across builds.
  table = PoolRummySceneTable{};
  table.build(*art, root, settings);
  PoolRummyNetwork network = buildPoolRummyNetwork(settings);
  // The screen's fit wins over the cardScale from the settings, which buildPoolRummyNetwork has
  // just written.
  network.gameManager->cardScale = fit.cardScale;
  network.attachTable(table);
}

void registerPointRummyScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kPointRummyScene), buildPointRummyScene);
}

}  // namespace PoolRummy
