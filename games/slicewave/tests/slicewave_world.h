/*
 * Gives a test one object that owns the engine and its systems and reaches into the running scene.
 * The constructor clears the static state and fills the bridge's configuration; load() or
 * loadTable() must follow before connection(), screens() and the other accessors, which
 * dereference the scene's singletons. Game time is moved with frame() and run(), while waitFor()
 * keeps stepping by zero until something outside has happened. Messages can come from a real
 * server at the port or be put straight into the socket master with receive().
 */
#pragma once
// The Slicewave scene for a test or a benchmark, headless and in process: a manual-clock engine with
// the UI, tweens and a silent audio system, a device on a temporary folder, the host bridge with a
// configuration that names the server at `port`, the built scene bundle, and the scene as the
// player builds it, with a recording play.

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "recording_play.h"
#include "slicewave_all_action.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_game_master.h"
#include "slicewave_matchmaking_handler.h"
#include "slicewave_scene_builder.h"
#include "slicewave_socket_event_getter.h"
#include "slicewave_socket_event_sender.h"
#include "slicewave_socket_master.h"
#include "slicewave_sound_master.h"
#include "slicewave_spawner.h"
#include "slicewave_ui_manager.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Slicewave::testing {

inline constexpr const char* kAccessToken = "slicewave-handshake-token-5e81c3";
inline constexpr const char* kUserId = "user-18";
// The fruit templates in the server's order (DEFAULT_FRUITS): a launch's index names one of them.
inline const nlohmann::json kFruits = {"Apple",  "Banana", "Bomb", "Coconut",    "Lemon",
                                       "Orange", "Peach",  "Pear", "Strawberry", "Watermelon"};

// A file that cannot be opened gives an empty string; sceneSettings() then fails with the JSON
// parser's exception instead of building a scene without settings.
inline std::string sourceFile(const std::string& relative) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parses the file anew on each call, so an edit made for one test does not reach the next.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  nlohmann::json settings = nlohmann::json::parse(sourceFile("assets/slicewave/settings/Slicewave.json"));
  // The default is an empty std::function, which would throw if it were called.
  if (edit) edit(settings);
  return settings.dump();
}

inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/slicewave.bundle"; }

class SlicewaveWorld {
 public:
  // A test with a scripted server passes that server's port. Without the bridge the constructor
  // stops after loading the bundle, `bridge` stays null and config() must not be called.
  explicit SlicewaveWorld(int port = 1,
                          tolvi::testkit::WorldOptions options = {.reachability = tolvi::device::Reachability::LAN},
                          bool withBridge = true)
      : scope(engine, options),
        tweens(engine),
        audio(tolvi::audio::makeSilentBackend()),
        ui(engine, tolvi::ui::Orientation::Landscape),
        driver(ui) {
    // Done here and again in the destructor, so a world does not depend on the one before it
    // having ended properly.
    AllAction::LeaveAll();
    // The module's statics outlive a scene, as they do in the app; each test starts clean.
    SocketEventGetter::tableIDStore.clear();
    SocketEventGetter::responseString.clear();
    GameMaster::playerID.clear();
    GameMaster::playername.clear();
    GameMaster::gameStartCountTimer = 0;
    MatchmakingHandler::matchMakingTimer = 0;
    // A fixed start gives each run the same wall time, so nothing compared in a test depends on
    // when it runs.
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(contentBundlePath());
    if (!withBridge) return;
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    // The bridge is made before the scene loads and must survive that load, since `bridge` is a
    // plain pointer to it and the configuration lives in it.
    bridge->object().keepAcrossLoads();
    auto& data = config();
    data.accessToken = kAccessToken;
    data.projectType = "tolvi";
    data.lobbyData._id = "lobby-sw-1";
    data.lobbyData.entryFee = 12.5;
    // The same number for the minimum and the seats makes this a table of two that has to be full.
    data.lobbyData.minPlayer = 2;
    data.lobbyData.noOfPlayer = 2;
    data.lobbyData.noOfRounds = 4;
    data.lobbyData.winningAmount = 22.5;
    data.lobbyData.moneyMode = "cash";
    data.lobbyData.isUseBot = true;
    data.lobbyData.gameModeId = "mode-duel";
    data.lobbyData.IsFTUE = false;
    data.gameData.gameId = "game-sw";
    data.gameData.isPlay = true;
    data.selfUserDetails.userID = kUserId;
    data.selfUserDetails.displayName = "Meera";
    data.selfUserDetails.avatar = "";
    data.location.latitude = 12.97;
    data.location.longitude = 77.59;
    data.socketDetails.hostURL = "http://127.0.0.1";
    // The configuration holds the port as text, so the number is converted here.
    data.socketDetails.portNumber = std::to_string(port);
  }

  // This body runs before any member is destroyed, so the bundles are released while the engine
  // and the UI still exist.
  ~SlicewaveWorld() {
    tolvi::bundle::releaseAllNow();
    AllAction::LeaveAll();
  }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // Call it once the configuration is as the test wants it. The closing frame(0) gives the new
  // scene its first frame without moving the clock, so a test starts at time zero of the scene.
  void load(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    // The provider keeps its own copy of the text, because it can be asked again after this method
    // has returned. It ignores the scene name and gives the same settings for any scene.
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    // The builder is given the address of the member `play`, so a test reads the recorded calls
    // from world.play after the load.
    RecordingPlay* recording = &play;
    engine.scenes().registerScene("Slicewave", [recording](tolvi::core::SceneContext& context) {
      buildSlicewaveScene(context, {.play = recording});
    });
    engine.scenes().load("Slicewave");
    frame(0);
  }
  // The scene with its own play (fruit, bombs and blades) instead of the recording one.
  void loadTable(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    // No play is passed in here, which leaves the builder to make the scene's own.
    engine.scenes().registerScene("Slicewave", [](tolvi::core::SceneContext& context) { buildSlicewaveScene(context); });
    engine.scenes().load("Slicewave");
    frame(0);
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  // Waits for outside I/O with the clocks standing still.
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }
  // One message as "res" carries it.
  void receive(const std::string& text) { connection().OnResponse(text); }
  // Goes through text rather than handing over the JSON, so the message takes the same parsing
  // path as one from the server.
  void receive(const std::string& name, const nlohmann::json& data) {
    receive(nlohmann::json{{"EVENT", name}, {"data", data}}.dump());
  }
  void network(bool on) {
    scope.device.setReachabilityOverride(on ? tolvi::device::Reachability::LAN : tolvi::device::Reachability::NotReachable);
  }
  bool ended() { return scope.activity().ending() != tolvi::host::Ending::None; }

  SocketMaster& connection() { return *SocketMaster::Instance(); }
  SocketEventSender& sender() { return *SocketEventSender::Inst(); }
  SocketEventGetter& receiver() { return *SocketEventGetter::instance(); }
  UIManager& screens() { return *UIManager::instance(); }
  GameMaster& master() { return *GameMaster::instance(); }
  MatchmakingHandler& matchmaking() { return *MatchmakingHandler::instance(); }
  bool shown(GamePanels panel) { return screens().panelShown(panel); }
  // The source matches on any part of its path, the clip only as a whole: "Effects" finds a source
  // with that word in its path, but "Blade" does not count a clip with a longer name. Only the two
  // kinds that start a sound are counted, so a Stop adds nothing.
  std::size_t soundCalls(const std::string& source, const std::string& clip) {
    std::size_t n = 0;
    for (const auto& call : audio.recorder().calls()) {
      n += call.source.find(source) != std::string::npos && call.clip == clip &&
           (call.kind == tolvi::audio::SoundCallKind::PlayOneShot || call.kind == tolvi::audio::SoundCallKind::Play);
    }
    return n;
  }
  // A null element reads as an empty string, so a test that expects empty text cannot tell it from
  // a missing element; check the pointer where that matters.
  static std::string text(const tolvi::ui::Text* t) { return t != nullptr ? t->text() : std::string(); }
  static std::string spriteName(const tolvi::ui::Image* image) {
    return image != nullptr && image->sprite() ? image->sprite()->name() : std::string();
  }

  // Members are built in this order and destroyed in reverse. The engine comes first because the
  // scope, tweens, audio, UI and physics are built with it, and the driver follows the UI it
  // drives.
  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope;
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::audio::AudioSystem audio;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  tolvi::physics::PhysicsWorld physics{engine};
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  // Points to a component on an object of the engine; it stays null when the world is made without
  // a bridge.
  TolviSDK::TolviGameManager* bridge = nullptr;
  RecordingPlay play;
};

// One frame of game time in the tests that step a match by hand.
inline constexpr double kStep = 0.02;

// Both helpers dereference a singleton, so they may be used only after a scene that has these
// parts is loaded.
inline BladeSpawn& blades() { return *BladeSpawn::instance(); }
inline Spawner& spawner() { return *Spawner::instance(); }

}  // namespace Slicewave::testing
