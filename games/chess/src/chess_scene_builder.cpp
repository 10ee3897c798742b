/*
 * Builds the scene in one pass, with the local ChessScene record carrying what one step makes to
 * the next. Two settings records are read from the same document: one configures the network side,
 * the other goes into the record for the visible parts. The network side comes before the canvas
 * because the record takes its game manager pointer from it. Sound is built last, from what the
 * earlier steps left in the record.
 */
#include "chess_scene_builder.h"

#include <memory>

#include "chess/chess_scene.h"
#include "chess_log_saver.h"
#include "chess_network.h"
#include "chess_scene_table.h"
#include "chess_scene_views.h"
#include "chess_sound_controller.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

core::Object* buildCanvas() {
  core::Object* root = core::Object::create("Chess");
  root->addComponent<ui::Canvas>();
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution({1080, 1920});
  scaler->setMatchWidthOrHeight(0.5f);
  root->addComponent<ui::TouchReceiver>();
  return root;
}

// The sound controller of the scene; the run's controller, when one is alive already, keeps its
// sources and clips and takes this scene's music icons (the copy made here destroys itself).
void buildSound(scene::ChessScene& s, const std::shared_ptr<tolvi::bundle::Bundle>& bundle) {
  core::Object* object = core::Object::create("SoundController");
  auto* made = object->addComponent<SoundController>();
  const char* names[4] = {"Effects", "LastTimer", "Music", "Emoji"};
  core::Ref<tolvi::audio::AudioSource>* sources[4] = {&made->allChangeAudioClipSource, &made->lastTimerAudioSource,
                                                      &made->backgroundAudioSource, &made->emojiSoundAudio};
  // The two arrays pair up by index: i = 2 makes the child "Music" and stores its source in
  // backgroundAudioSource, so a reordering must change both.
  for (int i = 0; i < 4; ++i) *sources[i] = core::Object::create(names[i], object)->addComponent<tolvi::audio::AudioSource>();
  made->backgroundAudioSource->setVolume(SoundController::kMusicVolume);
  made->allOtherSound = s.settings.allOtherSound;
  made->lastTimer = s.settings.lastTimer;
  made->emojiSound = s.settings.emojiSound;
  if (bundle) made->LoadClips(*bundle);
  SoundController* live = SoundController::instance() != nullptr ? SoundController::instance() : made;
  live->musicOn = s.musicOn;
  live->musicOff = s.musicOff;
}

}  // namespace

void buildChessScene(core::SceneContext& context) {
  auto* logSaver = core::Object::create("Chess_Log_Saver")->addComponent<Chess_Log_Saver>();
  const ChessSceneSettings networkSettings = ChessSceneSettings::read(context.settings);
  auto bundle = tolvi::bundle::sceneBundleFor(context.name);
  scene::ChessScene s;
  s.art = std::make_shared<scene::SceneArt>(bundle, "Chess");
  s.settings = ChessTableSettings::read(context.settings);
  logSaver->_fileName = s.settings.logFileName;

  ChessNetwork network = buildChessNetwork(networkSettings);
  // Static, so the table attached to the network side outlives this function; a later build of the
  // scene attaches the same object again.
  static ChessSceneTable table;
  network.attachTable(table);
  s.gm = network.gameManager.get();
  s.logSaver = logSaver;

  s.root = buildCanvas();
  scene::SceneArt& art = *s.art;
  ui::Image* background = TolviSDK::picture(art, "Background", s.root, "Background", {{0, 0}, {1080, 1920}});
  ui::rectOf(&background->object())->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  scene::buildBoard(s);
  scene::buildGamePanel(s);
  // The build functions below receive nothing but s, so the layers must be stored in it before
  // they run.
  s.panels = &TolviSDK::layer("Panels", s.root, scene::kPanelLayer, true)->object();
  s.popups = &TolviSDK::layer("Popups", s.root, scene::kPopupLayer, true)->object();
  s.loading = &TolviSDK::layer("Loading", s.root, scene::kLoaderLayer, true)->object();
  s.tutorial = &TolviSDK::layer("TutorialLayer", s.root, scene::kTutorialLayer, true)->object();
  scene::buildPanels(s);
  scene::buildPopups(s);
  scene::buildSettings(s);
  // Must follow the build calls: it copies s.musicOn and s.musicOff, which start null and are not
  // set in this function.
  buildSound(s, bundle);
}

void registerChessScene(core::SceneManager& scenes) { scenes.registerScene(std::string(kChessScene), buildChessScene); }

}  // namespace Quick_Classic
