/*
 * Assembles the whole table scene when the scene manager calls the registered builder. Settings
 * are read first, since the log saver, the views and the managers all take values from them. The
 * managers come before the views, because the views store their widgets in the managers and bind
 * buttons to them through the pointers in TableScene. The connection is made last, and only then
 * does configure copy the settings into the components.
 */
#include "scene_builder.h"

#include <memory>

#include "animation_master.h"
#include "blackjack/blackjack_scene.h"
#include "canvas_setter.h"
#include "emoji_animation_handler_on_response.h"
#include "ftu_manager.h"
#include "game_master.h"
#include "heart_beat.h"
#include "imageloader.h"
#include "scene_settings.h"
#include "scene_views.h"
#include "socket_connection.h"
#include "socket_event_receiver.h"
#include "sound_master.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi_custom_log_saver.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

void buildLogSaver(const BlackjackSceneSettings& settings) {
  auto* saver = core::Object::create("Tolvi_CustomLogSaver")->addComponent<Tolvi_CustomLogSaver>();
  saver->logFileName = settings.Tolvi_CustomLogSaver.logFileName;
  saver->developerDeviceModel = settings.Tolvi_CustomLogSaver.developerDeviceModel;
  saver->developerDeviceId = settings.Tolvi_CustomLogSaver.developerDeviceId;
}

// The root every view hangs from. Its rectangle is 1920x1080 about the centre, the same size as
// the scaler's reference resolution, so the positions used by the views are pixels of that
// reference.
core::Object* buildCanvas() {
  core::Object* root = core::Object::create("Blackjack");
  ui::rectOf(root)->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1920, 1080});
  root->addComponent<ui::Canvas>()->setRenderMode(ui::RenderMode::ScreenSpace);
  auto* scaler = root->addComponent<ui::CanvasScaler>();
  scaler->setReferenceResolution({1920, 1080});
  root->addComponent<CanvasSetter>();
  root->addComponent<ui::TouchReceiver>();
  return root;
}

// Copies scene values into components that already exist. They are set after addComponent returns,
// so a constructor of these components cannot rely on them.
void configure(const BlackjackSceneSettings& settings, SocketConnection& connection, HeartBeat& monitor,
               EmojiAnimationHandlerOnResponse& emoji, FTUManager& tutorial, scene::SceneArt& art, SoundMaster& sound) {
  connection.isGameRunOnSDK = settings.SocketConnection.isGameRunOnSDK;
  connection.serverType = static_cast<ServerType>(settings.SocketConnection.serverType);
  connection.allsocketURL = settings.SocketConnection.allsocketURL;

  const auto& heart = settings.HeartBeat;
  monitor.PongTimer = heart.PongTimer;
  monitor.checkInternetWithHeartBeat = heart.checkInternetWithHeartBeat;
  monitor.PING_INTERVAL = heart.PING_INTERVAL;
  monitor.firstRequestDelay = heart.firstRequestDelay;
  monitor.totalErrorCounter = heart.totalErrorCounter;
  monitor.totalbadDelayCounter = heart.totalbadDelayCounter;

  emoji.emojiAnimationTime = settings.EmojiAnimationHandlerOnResponse.emojiAnimationTime;
  const auto& counts = settings.EmojiAnimationHandlerOnResponse.frameCounts;
  // The outer index is the emoji number and the inner one the frame: a count of 3 at n = 0 asks
  // for Emoji0_0, Emoji0_1 and Emoji0_2. A frame without a picture is skipped, which shortens that
  // list.
  for (std::size_t n = 0; n < counts.size(); ++n) {
    EmojiSingleList frames;
    for (int k = 0; k < counts[n]; ++k) {
      if (auto frame = art.sprite("Emoji" + std::to_string(n) + "_" + std::to_string(k))) frames.EmojiList.push_back(frame);
    }
    // Added even when no frame was found, so that position n in the container stays emoji number
    // n.
    emoji.allEmojiContainer.allEmojiContainerList.push_back(std::move(frames));
  }
  // Counts the entries of the settings, including an emoji whose list came out empty.
  sound.emojiCount = static_cast<int>(counts.size());

  const auto& sample = settings.FTUManager;
  tutorial.cardDistributeData = sample.cardDistributeData;
  tutorial.showCardResponse = sample.showCardResponse;
  tutorial.cardSelectionData = sample.cardSelectionData;
  tutorial.playerActionData = sample.playerActionData;
  tutorial.standResponse = sample.standResponse;
}

}  // namespace

void buildBlackjackScene(core::SceneContext& context) {
  const BlackjackSceneSettings settings = BlackjackSceneSettings::read(context.settings);
  buildLogSaver(settings);
  auto art = std::make_shared<scene::SceneArt>(tolvi::bundle::sceneBundleFor(context.name));

  core::Object* root = buildCanvas();
  core::Object* managers = core::Object::create("Blackjack_Managers");
  auto* table = managers->addComponent<GameMaster>();
  auto* screens = managers->addComponent<UIMaster>();
  auto* monitor = managers->addComponent<HeartBeat>();
  auto* menus = managers->addComponent<AnimationMaster>();
  auto* pictures = managers->addComponent<Imageloader>();
  (void)pictures;
  auto* emoji = managers->addComponent<EmojiAnimationHandlerOnResponse>();
  auto* tutorial = managers->addComponent<FTUManager>();
  managers->addComponent<SocketEventReceiver>();
  auto* sound = core::Object::create("SoundMaster")->addComponent<SoundMaster>();

  // Filled by position, so the order here must follow the member order of TableScene. The struct
  // is a local that ends with this function; handlers made by the views must copy the pointers
  // they need out of it.
  scene::TableScene parts{art, settings, root, table, screens, tutorial, sound, menus, monitor};
  scene::buildTableView(parts);
  scene::buildHud(parts);
  scene::buildScreens(parts);

  // Last, so that its start (the tutorial, the first poll) finds every other part started.
  auto* connection = core::Object::create("SocketConnection")->addComponent<SocketConnection>();
  configure(settings, *connection, *monitor, *emoji, *tutorial, *art, *sound);
}

// Only stores the builder under the scene's name; nothing is created until the manager runs it.
void registerBlackjackScene(core::SceneManager& scenes) {
  scenes.registerScene(std::string(kBlackjackScene), buildBlackjackScene);
}

}  // namespace Blackjack
