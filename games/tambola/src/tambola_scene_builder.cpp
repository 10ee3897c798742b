/*
 * Assembles the Tambola scene in code and registers it under its name. The components are created
 * first, because the settings are written into them and the part builders receive references to
 * them. The canvas root comes next, the part builders then fill it, and the header texts are
 * looked up last, once their nodes exist. The path runs from the scene's settings document through
 * the components to the drawn nodes, with SceneParts carrying the shared pieces from one builder
 * to the next.
 */
#include "tambola_scene_builder.h"

#include <memory>

#include "tambola/tambola_scene.h"
#include "tambola_ball_generate.h"
#include "tambola_canvas_handler.h"
#include "tambola_game_manager.h"
#include "tambola_heart_beat.h"
#include "tambola_match_making_handler.h"
#include "tambola_pop_up_hendler.h"
#include "tambola_rejoin.h"
#include "tambola_res_hendler.h"
#include "tambola_scene_table.h"
#include "tambola_scene_views.h"
#include "tambola_socket_connection.h"
#include "tambola_socket_event_receiver.h"
#include "tambola_sound_master.h"
#include "tambola_winning_handler.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"

namespace Tambola {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Optional values are written only when the document has them, so the components' own defaults
// survive otherwise. The address list, the rejoin state and PongTimer are not optional and are
// copied as they are, so a missing key leaves them empty.
void applyConnectionSettings(const TambolaSceneSettings& s, GameManager& manager, Socket_Connection& connection,
                             HeartBeat& heart) {
  if (s.isGameRunOnSDK) connection.isGameRunOnSDK = *s.isGameRunOnSDK;
  if (s.serverType) connection.serverType = *s.serverType;
  connection.allsocketURL = s.allsocketURL;
  manager.rejoinState = s.rejoinState.str();
  if (s.checkInternetWithHeartBeat) heart.checkInternetWithHeartBeat = *s.checkInternetWithHeartBeat;
  if (s.PING_INTERVAL) heart.PING_INTERVAL = *s.PING_INTERVAL;
  if (s.firstRequestDelay) heart.firstRequestDelay = *s.firstRequestDelay;
  if (s.totalErrorCounter) heart.totalErrorCounter = *s.totalErrorCounter;
  if (s.totalbadDelayCounter) heart.totalbadDelayCounter = *s.totalbadDelayCounter;
  heart.PongTimer = s.PongTimer;
}

// The root's size and the scaler's reference are both 1920x1080, so sizes given in pixels by the
// part builders relate to that screen. Change the two together.
core::Object* buildCanvas() {
  core::Object* root = core::Object::create("Tambola");
  ui::rectOf(root)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1920, 1080});
  root->addComponent<ui::Canvas>()->setRenderMode(ui::RenderMode::ScreenSpace);
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution({1920, 1080});
  root->addComponent<CanvasHandler>()->canvasScaler = scaler;
  root->addComponent<ui::TouchReceiver>();
  return root;
}

// Finds nodes by exact name and uses them without a null test. The header and these children must
// exist before the call, and renaming one where it is built means renaming it here.
void wireHeader(core::Object* canvas, GameManager& manager, TambolaResHendler& screen) {
  core::Object* header = canvas->find("GamePlay/Header");
  manager.tableID = header->findChild("TableId")->getComponent<ui::Text>();
  manager.FPS_text = header->findChild("Fps")->getComponent<ui::Text>();
  manager.timmer = header->findChild("Clock")->getComponent<ui::Text>();
  screen.headerAllTicketText = header->findChild("HeaderTickets")->getComponent<ui::Text>();
  screen.headerAllClaimText = header->findChild("HeaderClaims")->getComponent<ui::Text>();
}

}  // namespace

void buildTambolaScene(core::SceneContext& context, const TambolaSceneOptions& options) {
  const TambolaSceneSettings settings = TambolaSceneSettings::read(context.settings);
  auto kit = std::make_shared<scene::SceneBuilder>(tolvi::bundle::sceneBundleFor(context.name));
  // Static because the manager keeps a bare pointer to it after this function returns. Each build
  // that is given no table of its own uses this same object.
  static TambolaSceneTable sceneTable;

  // One object for the game's components, in the order they wake.
  core::Object* managers = core::Object::create("TambolaManagers");
  auto* manager = managers->addComponent<GameManager>();
  // Set before the other components are added, so the manager has its screen from the outset.
  manager->playScreen = options.table != nullptr ? options.table : &sceneTable;
  managers->addComponent<SocketEventReceiver>();
  auto* heart = managers->addComponent<HeartBeat>();
  auto* popups = managers->addComponent<PopUpHendler>();
  auto* waiting = managers->addComponent<MatchMakingHandler>();
  auto* screen = managers->addComponent<TambolaResHendler>();
  managers->addComponent<Rejoin>();
  auto* balls = managers->addComponent<BallGenerate>();
  auto* winners = managers->addComponent<WinningHandler>();
  auto* sound = core::Object::create("TambolaSound")->addComponent<SoundMaster>();
  auto* connection = managers->addComponent<Socket_Connection>();
  // Done before the canvas is built, so the part builders meet components that already carry the
  // scene's values.
  applyConnectionSettings(settings, *manager, *connection, *heart);

  core::Object* canvas = buildCanvas();
  scene::SceneParts parts{*kit, kit, settings, canvas, *manager, *popups, *waiting, *screen, *balls, *winners, *sound};
  scene::buildPlayFrame(parts);
  scene::buildPlayers(parts);
  scene::buildCentre(parts);
  scene::buildBoard(parts);
  scene::buildScreens(parts);
  scene::buildWinners(parts);
  scene::buildPopups(parts);
  scene::buildSound(parts);
  wireHeader(canvas, *manager, *screen);
}

// The callback passes no options, so a scene loaded by name gets the built-in play screen.
void registerTambolaScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kTambolaScene), [](core::SceneContext& context) { buildTambolaScene(context); });
}

}  // namespace Tambola
