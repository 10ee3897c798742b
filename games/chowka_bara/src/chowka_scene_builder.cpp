/*
 * Builds the scene's object tree and joins its components by raw pointers. The settings and the
 * picture bundle come first, since the later steps draw on both. The manager components are then
 * created under one object and the visible tree under a second root, and the builders for the
 * board, profiles, panels, tutorial and overlays return the parts still to be joined. The rest is
 * cross-wiring, which can start only when both ends exist. The table is handed to the network
 * components early and filled last.
 */
#include "chowka_scene_builder.h"

#include <memory>

#include "chowka_bara/chowka_bara_scene.h"
#include "chowka_custom_log_saver.h"
#include "chowka_ftue_manager.h"
#include "chowka_game_manager.h"
#include "chowka_join_table_handler.h"
#include "chowka_moving_manager.h"
#include "chowka_play_again_manager.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_reset_chowka_bara.h"
#include "chowka_scene_settings.h"
#include "chowka_scene_table.h"
#include "chowka_scene_views.h"
#include "chowka_setting_panel_controller.h"
#include "chowka_socket_event_manager.h"
#include "chowka_socket_event_receiver.h"
#include "chowka_socket_handler.h"
#include "chowka_sound_settings.h"
#include "chowka_ui_manager.h"
#include "chowka_winning_controller.h"
#include "tolvi/audio/source.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Frames are numbered from zero, so the names run from Cowrie0 to Cowrie16.
constexpr int kCowrieFrames = 17;

// Holds the scene's table for as long as the scene lives.
class TableHolder : public core::Component {
 public:
  SceneTable table;
};

core::Object* buildCanvas() {
  core::Object* root = core::Object::create("ChowkaBara");
  ui::rectOf(root);
  root->addComponent<ui::Canvas>();
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  // The same size is given to the background picture, so its rectangle covers the reference area
  // exactly.
  scaler->setReferenceResolution({1080, 1920});
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  return root;
}

}  // namespace

// Creates two separate roots, the managers and the canvas, and returns both so that a caller can
// reach either. A component added here also needs its pointers set in the wiring below, and the
// table's too if the network side must reach it.
ChowkaBaraScene buildChowkaBaraScene(core::SceneContext& context) {
  const ChowkaBaraSettings settings = ChowkaBaraSettings::read(context.settings);
  auto art = std::make_shared<scene::SceneArt>(tolvi::bundle::sceneBundleFor(context.name));
  ChowkaBaraScene out;

  core::Object* managers = core::Object::create("ChowkaBara_Managers");
  // The network components know only the base Table, while the wiring at the end needs
  // SceneTable's fields. The cast back is valid because the holder's member really is a
  // SceneTable.
  Table& table = managers->addComponent<TableHolder>()->table;
  auto& sceneTable = static_cast<SceneTable&>(table);

  auto* logs = managers->addComponent<Tolvi_CustomLogSaver>();
  logs->logFileName = settings.logFileName;
  logs->writeToFile = settings.writeToFile;

  auto* handler = managers->addComponent<SocketHandler>(settings.req);
  handler->isGameRunOnSDK = settings.isGameRunOnSDK;
  handler->serverUrl = settings.serverUrl;
  // The settings keep a plain int and the cast checks no range, so the document must already hold
  // a number that ServerType defines.
  handler->serverType = static_cast<ServerType>(settings.serverType);
  auto* builder = managers->addComponent<SocketEventManager>();
  auto* receiver = managers->addComponent<SocketEventReceiver>();
  handler->socketEventManager = builder;
  handler->socketEventReceiver = receiver;
  // Only the address is taken here. The table's own pointers are still null, and its methods do
  // nothing or return defaults until they are filled at the end.
  handler->table = &table;
  builder->socketHandler = handler;
  builder->table = &table;
  receiver->socketHandler = handler;
  receiver->socketEventManager = builder;
  receiver->table = &table;

  auto* manager = managers->addComponent<GameManager>();
  auto* shell = managers->addComponent<UIManager>();
  auto* moving = managers->addComponent<MovingManager>();
  auto* reset = managers->addComponent<ResetChowkaBara>();
  auto* join = managers->addComponent<JoinTableHandler>();
  auto* sound = managers->addComponent<SoundSettings>();
  core::Object* music = core::Object::create("BackgroundMusic", managers);
  sound->backgroundAudioSource = music->addComponent<tolvi::audio::AudioSource>();
  sound->backgroundAudioSource->setClip(art->clip("BackgroundMusic"));
  sound->backgroundAudioSource->setLoop(true);
  // The effects source gets neither a clip nor a loop here, unlike the music source; the single
  // clips are stored on the game manager instead.
  sound->otherAudioSource = core::Object::create("Effects", managers)->addComponent<tolvi::audio::AudioSource>();

  core::Object* root = buildCanvas();
  scene::picture(*art, "Background", root, "GameBG", {{0, 0}, {1080, 1920}});
  core::Object* gamePanel = scene::filler("GamePanel", root, false);
  // The parts carry the address of the local settings, which is valid only until this function
  // returns, so a component that needs a value later must hold a copy of it.
  scene::SceneContextParts parts{art, &settings, root, gamePanel, managers};
  // Both coordinates need a list of at least two numbers. With {0, 40} the centre is (0, 40); with
  // {25} both fall back to 0, so the lone number is not used.
  scene::BoardParts board = scene::buildBoard(parts, gamePanel, {settings.boardCentre.size() >= 2 ? settings.boardCentre[0] : 0,
                                                                 settings.boardCentre.size() >= 2 ? settings.boardCentre[1] : 0},
                                              false);
  const auto views = scene::buildProfiles(parts, board);
  // The shell gets its game panel before it is passed to the panel, tutorial and overlay builders.
  shell->gamePanel = gamePanel;
  scene::PanelParts panels = scene::buildPanels(parts, *shell, *manager);
  FTUEManager* tutorial = scene::buildTutorial(parts, *shell);
  scene::buildOverlays(parts, *shell, *manager, panels);
  // The tutorial is the only one of these parts that needs the connection and is not reached
  // through the panels, so it is joined here.
  tutorial->socketHandler = handler;

  // The game manager and its seats.
  manager->uIManager = shell;
  manager->socketHandler = handler;
  manager->timerManage = panels.startCountdown;
  manager->resetGame = reset;
  manager->allTilesManager = board.allTiles;
  manager->_matchMakingHandler = panels.matchMaking;
  manager->socketEventManager = builder;
  manager->settingPanelController = panels.settings;
  manager->soundSetting = sound;
  manager->socketReceiver = receiver;
  manager->movingManager = moving;
  manager->winningController = panels.winning;
  manager->tokenSetObject = board.layout;
  manager->playerCount = settings.playerCount;
  // The profile, seat holder and start container of a view are pushed in the same pass, so one
  // index means the same view in all three lists. Pushing to one of them elsewhere would break
  // that match.
  for (int view = 0; view < scene::kViews; ++view) {
    PlayingProfileController* profile = views[static_cast<std::size_t>(view)];
    profile->gameManager = manager;
    profile->soundSettings = sound;
    profile->settingPanelController = panels.settings;
    manager->userProfiles.push_back(profile);
    // The seat holder sits on the profile's own object and points back at it, so the two share one
    // transform.
    auto* seat = profile->object().addComponent<PlayerHolderController>();
    seat->playerTransform = &profile->object();
    manager->allPlayerTransform.push_back(seat);
    manager->allTokenManager.push_back(board.startContainers[static_cast<std::size_t>(view)]);
  }
  // View 0 belongs to the local player. A two-player table uses views 0 and 2, which get seats 1
  // and 2 here; views 1 and 3 get no seat from this code.
  manager->myPlayer = views[0];
  manager->twoPlayerList = {views[0], views[2]};
  views[0]->mySeatIndex = 1;
  views[2]->mySeatIndex = 2;
  // Loaded in order, so the list index equals the number in the sprite's name: entry 7 is Cowrie7.
  for (int frame = 0; frame < kCowrieFrames; ++frame) manager->cowrieSpriteList.push_back(art->sprite("Cowrie" + std::to_string(frame)));
  manager->diceClip = art->clip("diceClip");
  manager->moveClip = art->clip("moveClip");
  manager->safeZoneClip = art->clip("safeZoneClip");
  manager->homeEnteringClip = art->clip("homeEnteringClip");
  manager->killSound = art->clip("killSound");
  manager->turnPassSound = art->clip("turnPassSound");

  // The manager and the shell point at each other, so neither could have been completed when it
  // was created.
  shell->gameManager = manager;
  moving->gameManager = manager;
  reset->gameManager = manager;
  // This is the same countdown the game manager received, so a table reset acts on the one the
  // manager runs.
  reset->gameStartTimerManage = panels.startCountdown;
  reset->uiManager = shell;
  reset->winningController = panels.winning;
  join->gameManager = manager;
  join->uIManager = shell;
  join->matchMakingHandler = panels.matchMaking;
  panels.winning->soundManager = sound;
  panels.winning->settingPanelController = panels.settings;
  panels.playAgain->resetGame = reset;
  panels.playAgain->socketHandler = handler;
  panels.playAgain->uiManager = shell;
  panels.playAgain->winningController = panels.winning;
  panels.playAgain->matchMakingHandler = panels.matchMaking;
  panels.settings->soundSetting = sound;

  // Filling the table last makes its calls take effect, since each one first tests the pointer it
  // needs.
  sceneTable.gameManager = manager;
  sceneTable.uiManager = shell;
  sceneTable.joinTableHandler = join;
  sceneTable.matchMakingHandler = panels.matchMaking;
  sceneTable.soundSettings = sound;
  sceneTable.resetGame = reset;
  sceneTable.winningController = panels.winning;
  sceneTable.movingManager = moving;
  // These two faces are the ones SetCowrieFace chooses between; the closed one is also the last
  // frame of the list above.
  sceneTable.open = art->sprite("Cowrie7");
  sceneTable.close = art->sprite("Cowrie16");

  out.managers = managers;
  out.root = root;
  return out;
}

// The callback drops the two returned roots; code that needs them must call buildChowkaBaraScene
// itself.
void registerChowkaBaraScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kChowkaBaraScene), [](core::SceneContext& context) { buildChowkaBaraScene(context); });
}

}  // namespace Quelvar::Chowka_Bara
