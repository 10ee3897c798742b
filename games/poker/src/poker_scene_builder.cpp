/*
 * Assembles a Poker scene in code and registers one builder under three scene names. The network
 * and the table are created and joined first. The canvas follows, then the views that draw the
 * table, and last the audio that the table's sound callback plays through.
 */
#include "poker/poker_scene.h"
#include "poker_audio_manager.h"
#include "poker_canvas_setting.h"
#include "poker_network.h"
#include "poker_scene_views.h"
#include "poker_table_state.h"
#include "poker_tutorial_view.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/ui_system.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

core::Object* buildCanvas() {
  core::Object* root = core::Object::create("Poker");
  root->addComponent<ui::Canvas>();
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution({views::kWidth, views::kHeight});
  // Without a running UI system the scaler keeps its own match value.
  if (ui::UiSystem* system = ui::UiSystem::currentOrNull()) {
    const auto& screen = system->screen();
    scaler->setMatchWidthOrHeight(V52KD_CanvasSetting::SetMatchRatio(screen.width, screen.height, scaler->matchWidthOrHeight()));
  }
  root->addComponent<ui::TouchReceiver>();
  return root;
}

void buildPokerScene(core::SceneContext& context) {
  PokerNetwork network = buildPokerNetwork(PokerSceneSettings::read(context.settings));
  auto* table = core::Object::create("Poker_Table")->addComponent<Poker_TableState>();
  network.attachTable(*table);
  // When the table goes, the network gets the none table in its place. The lambda holds its own
  // copy of `network`, because the local one ends with this function.
  table->onGone = [network] { network.attachTable(PokerTable::none()); };

  auto art = std::make_shared<TolviSDK::SceneArt>(tolvi::bundle::sceneBundleFor(context.name), "Poker");
  core::Object* root = buildCanvas();
  Poker_TableView::build(root, *table, art);
  Poker_TutorialView::build(root, art);
  auto* audio = core::Object::create("AudioManager")->addComponent<AudioManager>();
  audio->LoadClips(*art);
  // The reference is tested at each call, so a sound is dropped when there is no audio manager.
  table->onSound = [audio = core::Ref<AudioManager>(audio)](int index) {
    if (audio) audio->PlaySound(index);
  };
}

}  // namespace

void registerPokerScenes(core::SceneManager& scenes) {
  for (std::string_view name : {kPokerTexasScene, kPokerOmahaScene, kPokerOmahaFiveScene}) {
    scenes.registerScene(std::string(name), buildPokerScene);
  }
}

}  // namespace Merge_Poker
