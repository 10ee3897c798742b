// The Snakes and Ladders scene "DUZ", built in code: the module's components on one object (the
// game manager first, so every other component finds it), the sounds, and the portrait canvas with
// the play screen, the toasts, the dialogs, the result and the tutorial, all wired to the game
// manager and filled with the values of the scene's settings document.

#include "duz_scene_builder.h"

#include "duz_event_manager.h"
#include "duz_heart_beat_manager.h"
#include "duz_log_export_button.h"
#include "duz_rejoin_controller.h"
#include "duz_scene_views.h"
#include "duz_socket_event_receiver.h"
#include "duz_socket_handler.h"
#include "snakes_ladders/snakes_ladders_scene.h"
#include "tolvi/audio/source.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Puts the components on one object and stores them on the manager, through which they reach each
// other. The manager goes back through the reference parameter, which the caller needs for every
// later build step.
void buildManagers(const DUZ_SceneSettings& settings, scene::Art& art, DUZ_MARLO_TOLVI_GameManager*& manager) {
  core::Object* managers = core::Object::create("DUZ_Managers");
  manager = managers->addComponent<DUZ_MARLO_TOLVI_GameManager>();
  auto& gm = *manager;
  gm.gameRunOnSDK = settings.gameRunOnSDK;
  gm.isGameLogsEnable = settings.isGameLogsEnable;
  gm.pongTimer = settings.pongTimer;
  gm.networkPingTime = settings.networkPingTime;
  gm.maxPingCounter = settings.maxPingCounter;
  gm.greenColor = core::Color::rgb8(46, 170, 96, 150);
  gm.redColor = core::Color::rgb8(214, 69, 69, 150);
  // The trail colours run blue, yellow, green, red, while `tokenImages` below runs yellow, green,
  // red, blue. The same index therefore means a different colour in the two lists: 0 is a blue
  // trail but a yellow pawn.
  gm.trailColors = {core::Color::rgb8(52, 120, 220), core::Color::rgb8(246, 196, 48), core::Color::rgb8(52, 168, 83),
                    core::Color::rgb8(220, 60, 60)};
  gm.liveRed = art.sprite("LifeRed");
  gm.liveGrey = art.sprite("LifeGrey");
  gm.defaultProfilePic = art.sprite("Avatar");
  // The position in this list is the image's index, so changing the order of the names changes
  // which pawn art an index gives.
  for (const char* name : {"PawnYellow", "PawnGreen", "PawnRed", "PawnBlue"}) gm.tokenImages.push_back(art.sprite(name));
  gm.extraTimerImage = art.sprite("TimerFillExtra");

  gm.socketHandler = managers->addComponent<DUZ_MARLO_TOLVI_SocketHandler>();
  gm.socketHandler->socketURL = settings.socketURL.str();
  gm.socketEventReceiver = managers->addComponent<DUZ_MARLO_TOLVI_SocketEventReceiver>();
  gm.eventManager = managers->addComponent<DUZ_MARLO_TOLVI_EventManager>();
  gm.heartBeatManager = managers->addComponent<DUZ_MARLO_TOLVI_HeartBeatManager>();
  auto& heartbeat = *gm.heartBeatManager;
  heartbeat.checkInternetWithHeartBeat = settings.checkInternetWithHeartBeat;
  heartbeat.PING_INTERVAL = settings.PING_INTERVAL;
  heartbeat.firstRequestDelay = settings.firstRequestDelay;
  heartbeat.totalErrorCounter = settings.totalErrorCounter;
  heartbeat.totalbadDelayCounter = settings.totalbadDelayCounter;
  gm.rejoinController = managers->addComponent<DUZ_MARLO_TOLVI_RejoinController>();
  // Unlike the other components here, this one is not stored on the manager; it only gets its file
  // name.
  managers->addComponent<DUZ_MARLO_TOLVI_LogExportButton>()->_fileName = settings.logFileName.str();

  core::Object* sounds = core::Object::create("Sounds", managers);
  // Gives each source its own child object under "Sounds", so that clip, loop and volume can be
  // set for one without touching the others.
  auto source = [sounds](const char* name, std::shared_ptr<const tolvi::audio::AudioClip> clip, bool loop) {
    auto* s = core::Object::create(name, sounds)->addComponent<tolvi::audio::AudioSource>();
    s->setClip(std::move(clip));
    s->setLoop(loop);
    return s;
  };
  // The tick loops, so it sounds until something stops it; the turn timer's end and every turn
  // reset must do so.
  gm.sounds.timeOutSource = source("TimeOut", art.clip("timeOutTick"), true);
  // Starts without a clip and does not loop; the effect clips loaded below are kept in `sounds`,
  // apart from any source.
  gm.sounds.gameAudioSource = source("Game", nullptr, false);
  gm.sounds.backgroundSource = source("Background", art.clip("backgroundMusic"), true);
  gm.sounds.backgroundSource->setVolume(0.5f);
  auto& s = gm.sounds;
  s.tokenEnterSafePlace = art.clip("tokenEnterSafePlace");
  s.tokenEnterHome = art.clip("tokenEnterHome");
  s.tokenMovement = art.clip("tokenMovement");
  s.tokenKill = art.clip("tokenKill");
  s.turnPass = art.clip("turnPass");
  s.ladderClimb = art.clip("ladderClimb");
  s.snakeBite = art.clip("snakeBite");
  s.win = art.clip("win");
  s.loss = art.clip("loss");
}

core::Object* buildCanvas() {
  core::Object* root = core::Object::create("DUZ");
  auto* canvas = root->addComponent<ui::Canvas>();
  canvas->setRenderMode(ui::RenderMode::ScreenSpace);
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  // Positions and sizes in the scene's views are in units of this portrait reference, not in
  // screen pixels. The match value of 0.5 gives width and height equal weight when the canvas is
  // fitted to another screen shape.
  scaler->setReferenceResolution({1080, 1920});
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  return root;
}

// Makes the single kill effect that the manager keeps, so a kill has to move and play this object
// rather than create a new one.
void buildKillEffect(scene::Art& art, core::Object* playScreen, DUZ_MARLO_TOLVI_GameManager& gm) {
  core::Object* object = scene::node("KillEffect", playScreen, {{0, 0}, {10, 10}});
  auto* effect = object->addComponent<ui::ParticleSystem>();
  effect->main.loop = false;
  effect->main.duration = 0.6f;
  effect->main.playOnAwake = false;
  effect->main.startLifetime = 0.6f;
  effect->main.startSpeed = 260;
  effect->main.startSize = 16;
  effect->main.startColor = core::Color::rgb8(255, 120, 60);
  effect->emission.rateOverTime = 0;
  // All 40 particles start at once and live 0.6 s, as long as the effect runs. At a speed of 260
  // they travel about 156 units from the small circle they start on.
  effect->emission.bursts = {{0, 40}};
  effect->shape.kind = ui::ParticleSystem::Shape::Kind::Circle;
  effect->shape.radius = 10;
  // Without the sprite the effect is still built and stored, just without this texture.
  if (auto tex = art.sprite("SparkleTex")) effect->texture = tex->texture();
  gm.killEffect = effect;
}

}  // namespace

// Builds the scene in order of need: settings and art first, then the manager, then the views that
// write their pointers into it. `settings` and `art` are locals and end with this call, so
// whatever is used during play must be held by the manager or the scene objects, not reached
// through a reference to these two.
void buildSnakesLaddersScene(core::SceneContext& context) {
  const DUZ_SceneSettings settings = DUZ_SceneSettings::read(context.settings);
  scene::Art art(tolvi::bundle::sceneBundleFor(context.name));
  // Null only until `buildManagers` sets it; every step after that dereferences it without a
  // check.
  DUZ_MARLO_TOLVI_GameManager* manager = nullptr;
  buildManagers(settings, art, manager);
  // The template is ready before the seats are built, as `GenerateTokens` makes a player's pawns
  // from a template.
  manager->tokenTemplate = scene::pawnTemplate(art);

  core::Object* root = buildCanvas();
  core::Object* playScreen = scene::filler("GamePlayScreen", root);
  manager->gamePlayScreen = playScreen;
  scene::picture(art, scene::filler("Background", playScreen), "PlayScreenBG");
  // One bundle of arguments for all the view builders. It needs the root, the play screen and the
  // manager, so it cannot be filled earlier.
  scene::SceneParts parts{art, settings, root, playScreen, manager};
  scene::buildHeader(parts);
  scene::buildBoard(parts);
  scene::buildSeats(parts);
  buildKillEffect(art, playScreen, *manager);
  scene::buildToasts(parts);
  scene::buildPanels(parts);
  scene::buildResult(parts);
  scene::buildTutorial(parts);
}

// Only hands over the build function under the scene's name; nothing is built here. The function
// takes all it needs from the context it is given, so it keeps no state between two builds.
void registerSnakesLaddersScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kSnakesLaddersScene), buildSnakesLaddersScene);
}

}  // namespace DUZ_MARLO_TOLVI
