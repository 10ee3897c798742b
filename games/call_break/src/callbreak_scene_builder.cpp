/*
 * Assembles the scene in an order its parts depend on. The network comes first and is joined to
 * the table and the request sender; then come the log savers, the managers and the canvas, whose
 * view builders share one `TableScene` with the art, the settings, the root and the controller.
 * Last come the steps that read what those builders left behind: objects looked up by name under
 * the root, and the controller's toggles and sprites. A new step that looks up a canvas object
 * belongs after the builders.
 */
#include "callbreak_scene_builder.h"

#include <memory>

#include "call_break/call_break_scene.h"
#include "callbreak_assets_references.h"
#include "callbreak_canvas_setting.h"
#include "callbreak_custom_log_saver.h"
#include "callbreak_game_config.h"
#include "callbreak_game_manager.h"
#include "callbreak_network.h"
#include "callbreak_player_controller.h"
#include "callbreak_scene_requests.h"
#include "callbreak_scene_table.h"
#include "callbreak_scene_views.h"
#include "callbreak_sound_manager.h"
#include "callbreak_tutorial_view.h"
#include "callbreak_ui_manager.h"
#include "poker_log_saver.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"
#include "tolvi/ui/camera.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Used by both the camera size and the canvas scale, which must change together: the canvas of
// 1920 by 1080 pixels becomes 19.2 by 10.8 world units.
constexpr float kPixelsPerUnit = 100;
// Each letter starts a sprite name, joined to a rank from 1 to `kRanks`: "S-1" up to "D-13", 52
// lookups in all.
constexpr const char* kSuits = "SHCD";
constexpr int kRanks = 13;

void buildLogSavers(const CallBreakTableSettings& settings) {
  core::Object* logs = core::Object::create("CallBreak_Logs");
  // Both savers follow the same `writeToFile` setting, while the file name goes to the second one
  // alone.
  logs->addComponent<CallBreak_CustomLogSaver>()->writeToFile = settings.writeToFile;
  auto* entries = logs->addComponent<Poker_Log_Saver>();
  entries->_fileName = settings._fileName;
  entries->writeToFile = settings.writeToFile;
}

core::Object* buildCanvas() {
  core::Object* camera = core::Object::create("Main Camera");
  camera->setTag("MainCamera");
  camera->transform().setPosition({0, 0, -10});
  auto* lens = camera->addComponent<ui::Camera>();
  // The size is half the visible height in world units: 1080 / (2 * 100) = 5.4, so the canvas
  // height exactly fills the view.
  lens->setOrthographicSize(1080 / (2 * kPixelsPerUnit));

  core::Object* root = core::Object::create("CallBreak");
  ui::rectOf(root)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1920, 1080});
  root->transform().setLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1 / kPixelsPerUnit});
  root->addComponent<ui::Canvas>()->setRenderMode(ui::RenderMode::World);
  root->addComponent<ui::CanvasScaler>();
  root->addComponent<CanvasSetting>();
  root->addComponent<ui::TouchReceiver>();
  return root;
}

void buildManagers(scene::SceneArt& art) {
  core::Object* managers = core::Object::create("CallBreak_Managers");
  managers->addComponent<CallBreak_PlayerController>();
  managers->addComponent<CallBreak_GameConfig>();
  auto* assets = managers->addComponent<CallBreak_AssetsReferences>();
  for (const char* suit = kSuits; *suit != '\0'; ++suit) {
    for (int rank = 1; rank <= kRanks; ++rank) {
      // A face the bundle lacks is skipped, not stored as an empty entry, so a card's position
      // holds only when the faces before it were found: with all 13 spades present, "H-1" is at
      // index 13.
      if (auto face = art.sprite(std::string(1, *suit) + "-" + std::to_string(rank))) assets->AllCardSprite.push_back(face);
    }
  }
  assets->btn_Common_enable = art.sprite("btn_Common_enable");
}

void wireNetwork(const CallBreakNetwork& network, core::Object* root, scene::SceneArt& art) {
  CallBreak_InternetHandler* monitor = network.monitor.get();
  if (monitor == nullptr) return;
  // The icon is searched by name in the built canvas, so this runs after the view builders;
  // without an icon the monitor still gets its sprites.
  if (core::Object* icon = root->findDescendant("NetworkIcon")) monitor->networkIcone = icon->getComponent<ui::Image>();
  monitor->goodSprite = art.sprite("goodSprite");
  monitor->normal1Sprite = art.sprite("normal1Sprite");
  monitor->normal2Sprite = art.sprite("normal2Sprite");
  monitor->lowSprite = art.sprite("lowSprite");
  monitor->badSprite = art.sprite("badSprite");
  monitor->noInternetSprite = art.sprite("noInternetSprite");
}

void buildSound(CallBreak_UIManager& table) {
  auto* sound = core::Object::create("CallBreak_SoundManager")->addComponent<CallBreak_SoundManager>();
  // The list is positional and must follow the order of the fields in `switches`. The controller's
  // values are read at this moment, so the builders that are handed the controller must have run.
  sound->switches = {table.soundToggle, table.musicToggle, table.vibrateToggle, table.soundSelectImage,
                     table.musicSelectImage, table.vibrationSelectImage, table.selectSprite, table.deselectSprite};
}

}  // namespace

void buildCallBreakScene(core::SceneContext& context) {
  const CallBreakSceneSettings networkSettings = CallBreakSceneSettings::read(context.settings);
  const CallBreakTableSettings tableSettings = CallBreakTableSettings::read(context.settings);
  // Shared, because `parts` takes its own handle to the art while this function goes on using it.
  auto art = std::make_shared<scene::SceneArt>(tolvi::bundle::sceneBundleFor(context.name));

  // The two sides meet here: the network gets the table, the table the request sender.
  CallBreakNetwork network = buildCallBreakNetwork(networkSettings);
  // Static, because both objects are handed out by reference and must stay valid after this
  // function returns. Building the scene again attaches the same two objects.
  static CallBreak_SceneTable table;
  static CallBreak_SceneRequests requests;
  network.attachTable(table);
  attachRequests(requests);
  buildLogSavers(tableSettings);
  buildManagers(*art);

  core::Object* root = buildCanvas();
  auto* controller = root->addComponent<CallBreak_UIManager>();
  scene::TableScene parts{art, tableSettings, root, controller, &table};
  scene::buildTableView(parts);
  scene::buildMenus(parts);
  scene::buildScoreBoard(parts);
  scene::buildPopups(parts);
  controller->FTUEPanel = scene::layer("FTUEPanel", root, scene::kOfflineLayer, true, false);
  scene::buildTutorial(parts, context.settings);

  auto* manager = core::Object::create("CallBreak_GameManager")->addComponent<CallBreak_GameManager>();
  // Optional: a canvas without "FpsText" leaves the manager's `fpsText` as it was.
  if (core::Object* fps = root->findDescendant("FpsText")) manager->fpsText = fps->getComponent<ui::Text>();
  wireNetwork(network, root, *art);
  buildSound(*controller);
}

void registerCallBreakScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kCallBreakScene), buildCallBreakScene);
}

}  // namespace MarloGamesCallBreak
