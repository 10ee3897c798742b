/*
 * Assembles the Bingo scene when the scene manager loads it. The components go onto one managers
 * object and are linked by plain pointers, then the settings are copied into them, and after that
 * the visible parts are built under a canvas, each builder receiving the same scene bundle of
 * references plus the handler it has to wire. The picture source is shared with the table, because
 * copies made during play still draw from it after the build has returned. Sounds live on an
 * object of their own, so a controller from an earlier scene can be taken over instead of a new
 * one.
 */
#include "bingo_scene_builder.h"

#include "bingo/bingo_scene.h"
#include "bingo_alert_popup_handler.h"
#include "bingo_exit_popup_handler.h"
#include "bingo_game_manager.h"
#include "bingo_game_start_handler.h"
#include "bingo_internet_handler.h"
#include "bingo_log_saver.h"
#include "bingo_match_clock.h"
#include "bingo_no_player_found_handler.h"
#include "bingo_power_timer.h"
#include "bingo_scene_settings.h"
#include "bingo_scene_table.h"
#include "bingo_scene_views.h"
#include "bingo_score_change.h"
#include "bingo_show_common_popup_handler.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"
#include "bingo_socket_event_reciever.h"
#include "bingo_sound_controller.h"
#include "bingo_ui_event_handler.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"

namespace Bingo {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Optional settings overwrite a field just when they are present, so an absent one leaves the
// component's own default in place. The exceptions are allSocketURl and pongTimer, which are
// copied as they come.
void applySettings(const BingoSceneSettings& s, SocketConnection& connection, Bingo_InternetHandler& heart,
                   Bingo_Log_Saver& saver, GameManager& manager) {
  if (s.isGameRunOnSDK) connection.isGameRunOnSDK = *s.isGameRunOnSDK;
  // Taken from the connection rather than from the setting, so both hold the same flag even when
  // the setting is absent. It has to follow the line above.
  manager.isGameRunOnSDK = connection.isGameRunOnSDK;
  if (s.isFirstPlay) connection.isFirstPlay = *s.isFirstPlay;
  connection.allSocketURl = s.allSocketURl;
  if (s.socketState) connection.socketState = *s.socketState;
  if (s.checkInternetWithAPI) heart.checkInternetWithAPI = *s.checkInternetWithAPI;
  if (s.checkInternetWithHeartBeat) heart.checkInternetWithHeartBeat = *s.checkInternetWithHeartBeat;
  if (s.pingUrlForInternet.present()) heart.pingUrlForInternet = s.pingUrlForInternet.str();
  if (s.pingInterval) heart.pingInterval = *s.pingInterval;
  if (s.firstRequestDelay) heart.firstRequestDelay = *s.firstRequestDelay;
  if (s.totalErrorCounter) heart.totalErrorCounter = *s.totalErrorCounter;
  if (s.totalBadDelayCounter) heart.totalBadDelayCounter = *s.totalBadDelayCounter;
  heart.pongTimer = s.pongTimer;
  // An empty name counts as absent here, so the saver keeps the file name it already has.
  if (s.logFileName.present() && !s.logFileName.empty()) saver._fileName = s.logFileName.str();
  if (s.writeLogToFile) saver.writeToFile = *s.writeLogToFile;
}

// The sound controller on its own object, kept across scene loads (a later scene's copy goes).
SoundController* buildSounds(const BingoSceneSettings& s, scene::SceneArt& art) {
  // Read before the new component is added, so that a non-null value means a controller left by an
  // earlier scene and not the one made below.
  SoundController* kept = SoundController::instance();
  core::Object* root = core::Object::create("SoundController");
  auto* sounds = root->addComponent<SoundController>();
  // The settings of this scene are not applied in that case: the kept controller goes on with the
  // sources and clips it was given when it was first built.
  if (kept != nullptr && kept != sounds) return kept;  // this copy destroys itself as it wakes
  // Each source sits on its own child of the controller's object and so shares that object's
  // lifetime.
  auto source = [root](const char* name) { return core::Object::create(name, root)->addComponent<tolvi::audio::AudioSource>(); };
  sounds->backgroundAudioSource = source("Music");
  sounds->normalAudioSource = source("Effects");
  sounds->timeUpAudioSource = source("TimeUp");
  sounds->ballGenerateAudioSource = source("BallCall");
  if (s.allOtherSound) sounds->allOtherSound = *s.allOtherSound;
  if (s.timeUp) sounds->timeUp = *s.timeUp;
  if (s.ballGenerate) sounds->ballGenerate = *s.ballGenerate;
  // An empty name gives a null clip without asking the art for it. The two lists below do not pass
  // through here: they add one entry per name, in the order of the settings.
  auto named = [&art](const tolvi::json::Text& name) { return name.empty() ? nullptr : art.clip(name.str()); };
  for (const std::string& name : s.game123TimerClip) sounds->game123TimerClip.push_back(art.clip(name));
  for (const std::string& name : s.allBingoBallAudioClip) sounds->allBingoBallAudioClip.push_back(art.clip(name));
  sounds->goSoundClip = named(s.goSoundClip);
  sounds->bingoSoundClip = named(s.bingoSoundClip);
  sounds->last30SecondsSoundClip = named(s.last30SecondsSoundClip);
  sounds->daubMatchClip = named(s.daubMatchClip);
  sounds->wrongDaubClip = named(s.wrongDaubClip);
  sounds->timeUpSound = named(s.timeUpSound);
  sounds->winningClip = named(s.winningClip);
  sounds->backgroundClip = named(s.backgroundClip);
  return sounds;
}

// The root is laid out at the reference size, and the scaler's match of 0.5 weighs width and
// height equally when the screen has another shape. The background is made here, before any panel
// is added under the root, so the panels follow it in sibling order.
core::Object* buildCanvas(scene::SceneArt& art) {
  core::Object* root = core::Object::create("Bingo");
  ui::rectOf(root)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, scene::kCanvas);
  root->addComponent<ui::Canvas>()->setRenderMode(ui::RenderMode::ScreenSpace);
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution(scene::kCanvas);
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  TolviSDK::picture(art, TolviSDK::filler("Background", root), "Background", scene::Color::rgb8(20, 28, 70));
  return root;
}

}  // namespace

void buildBingoScene(core::SceneContext& context, const BingoSceneOptions& options) {
  const BingoSceneSettings settings = BingoSceneSettings::read(context.settings);
  // Shared ownership, because the table keeps a reference after this function has returned.
  auto art = std::make_shared<scene::SceneArt>(tolvi::bundle::sceneBundleFor(context.name), "Bingo");

  // One object for the module's components, in the order they wake.
  core::Object* managers = core::Object::create("BingoManagers");
  auto* saver = managers->addComponent<Bingo_Log_Saver>();
  auto* manager = managers->addComponent<GameManager>();
  manager->matchClock = managers->addComponent<MatchClock>();
  manager->powerTimer = managers->addComponent<PowerTimer>();
  auto* sceneTable = managers->addComponent<SceneTable>();
  // Table and manager work with one and the same score component, so a score set through either is
  // seen by both.
  sceneTable->scoreChange = managers->addComponent<ScoreChange>();
  manager->scoreChange = sceneTable->scoreChange;
  manager->sceneTable = sceneTable;
  // A table from the options takes over only what the manager asks of its table. The scene's own
  // table is still created, given the art and handed to the builders, so the views are wired to it
  // either way.
  manager->bingoTable = options.table != nullptr ? options.table : sceneTable;
  auto* uiHandler = managers->addComponent<UiEventHandler>();
  auto* builder = managers->addComponent<SocketEventManager>();
  auto* receiver = managers->addComponent<SocketEventReciever>();
  uiHandler->socketEventManager = builder;
  uiHandler->socketEventReciever = receiver;
  auto* heart = managers->addComponent<Bingo_InternetHandler>();
  auto* popup = managers->addComponent<ShowCommonPopUpHandler>();
  manager->showCommonPopUpHandler = popup;
  auto* start = managers->addComponent<GameStartHandler>();
  manager->gameStartHandler = start;
  auto* alert = managers->addComponent<AlertPopUpHandler>();
  auto* exit = managers->addComponent<ExitPopUpHandler>();
  auto* noPlayer = managers->addComponent<NoPlayerFoundHandler>();
  auto* connection = managers->addComponent<SocketConnection>();
  connection->bingo_InternetHandler = heart;
  // Needs all four components to exist, and runs before the views are built.
  applySettings(settings, *connection, *heart, *saver, *manager);

  // The scene's copies (balls, rows, pictures) draw from it as long as the scene lives.
  sceneTable->art = art;
  // The canvas is created as part of this line, so each builder below finds a root to attach to.
  scene::BingoScene s{*art, settings, buildCanvas(*art), managers, *manager, *sceneTable};
  scene::buildHeader(s, *heart);
  scene::buildTable(s);
  scene::buildFooter(s);
  scene::buildTableFooter(s);
  scene::buildResults(s);
  scene::buildGameStart(s, *start);
  scene::buildServerPopup(s, *popup);
  scene::buildPopups(s, *alert, *exit, *noPlayer);
  scene::buildLoader(s);
  // The toggle is given whatever buildSounds returns, which may be the controller of an earlier
  // scene and not the one just created.
  scene::buildMusicToggle(s, buildSounds(settings, *art));
}

// The scene is built anew from the context each time the registered function runs. It passes no
// options, so a scene loaded this way uses its own table.
void registerBingoScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kBingoScene), [](core::SceneContext& context) { buildBingoScene(context); });
}

}  // namespace Bingo
