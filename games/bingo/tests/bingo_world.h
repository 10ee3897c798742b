/*
 * Gives tests a whole game they can drive step by step. The constructor prepares the engine and
 * the host's configuration but no scene, so a test may still change the configuration before load
 * or loadOffline builds it. After that a test advances time with frame, run or waitFor, feeds in
 * server messages with receive, switches the network, and reads what is on screen by node path.
 * Time moves only when the test steps it.
 */
#pragma once
// The Bingo scene for a test or a benchmark, headless and in process: a manual-clock engine with
// the UI, tweens and a silent audio system, a device and a preference store on a temporary
// folder, the host bridge with a configuration that names the server at `port`, the built scene
// bundle, and the scene as the player builds it. A recording table may stand in for the table.

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "bingo_game_manager.h"
#include "bingo_game_start_handler.h"
#include "bingo_internet_handler.h"
#include "bingo_log_saver.h"
#include "bingo_pre_loader_handle.h"
#include "bingo_scene_builder.h"
#include "bingo_show_common_popup_handler.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"
#include "bingo_socket_event_reciever.h"
#include "bingo_ui_event_handler.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Bingo::testing {

// Named constants, so a test can compare what a request carries with what the configuration was
// given.
inline constexpr const char* kAccessToken = "bingo-handshake-token-5d91e7";
inline constexpr const char* kUserId = "user-15";

// A file that cannot be opened gives an empty string and no error; in sceneSettings the JSON
// parser then throws on it.
inline std::string sourceFile(const std::string& relative) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scene's settings document of the build, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  // Each call parses the file anew and edits only that copy, so one test's changes do not reach
  // the next.
  nlohmann::json settings = nlohmann::json::parse(sourceFile("assets/bingo/settings/Bingo.json"));
  if (edit) edit(settings);
  return settings.dump();
}

// This is in the build tree, so the bundle has to be built before a world is made.
inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/bingo.bundle"; }

class BingoWorld {
 public:
  explicit BingoWorld(int port = 1, tolvi::testkit::WorldOptions options = {.reachability = tolvi::device::Reachability::LAN})
      : scope(engine, options), tweens(engine), audio(tolvi::audio::makeSilentBackend()), ui(engine, tolvi::ui::Orientation::Portrait), driver(ui) {
    scope.device.setOrientation(tolvi::device::Orientation::Portrait);
    // A fixed wall clock keeps anything derived from the time of day the same on every run.
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    // The bridge is made before the scene is loaded and holds the configuration the scene reads,
    // so it must outlast the load.
    bridge->object().keepAcrossLoads();
    // This reads through bridge, so it can only come after the bridge is created.
    auto& data = config();
    data.accessToken = kAccessToken;
    data.projectType = "tolvi";
    data.lobbyData._id = "lobby-bg-1";
    data.lobbyData.entryFee = 12.9;
    data.lobbyData.minPlayer = 2;
    data.lobbyData.noOfPlayer = 2;
    data.lobbyData.winningAmount = 21.5;
    data.lobbyData.gameModeName = "Speed";
    data.lobbyData.gameModeId = "mode-speed";
    data.lobbyData.IsFTUE = true;
    data.gameData.gameId = "game-bg";
    data.selfUserDetails.userID = kUserId;
    data.selfUserDetails.displayName = "Meera";
    data.selfUserDetails.avatar = "http://127.0.0.1/meera.png";
    data.selfUserDetails.mobileNumber = "9876543210";
    data.socketDetails.hostURL = "http://127.0.0.1";
    // The configuration holds the port as text: 8080 is stored as "8080".
    data.socketDetails.portNumber = std::to_string(port);
  }

  // A destructor's body runs before the members are destroyed, so the bundles are released while
  // the engine and the UI still exist.
  ~BingoWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene as the player loads it; `table` stands in for the table when given.
  void load(BingoTable* table = nullptr, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    // The text is made at once and captured by value, so editSettings is not needed after load
    // returns. The provider ignores the scene name and gives this text for any scene.
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    // The registration keeps the bare pointer, so a table passed in must still exist whenever the
    // scene is loaded.
    engine.scenes().registerScene("Bingo", [table](tolvi::core::SceneContext& context) {
      buildBingoScene(context, {.table = table});
    });
    engine.scenes().load("Bingo");
    // One frame has run by the time load returns.
    frame();
  }

  // The default step is a sixtieth of a second of engine time. The limit of waitFor is a separate
  // value from the step and defaults to 15 seconds.
  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  bool waitFor(const std::function<bool()>& done, double dt = 1.0 / 60.0,
               std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    return tolvi::testkit::runUntil(engine, done, limit, dt);
  }
  // Hands the message straight to the receiver without a socket, so server replies can be tested
  // with no server running.
  void receive(std::string_view message) { receiver().RecieveDataFromServer(message); }
  void network(bool on) {
    scope.device.setReachabilityOverride(on ? tolvi::device::Reachability::LAN : tolvi::device::Reachability::NotReachable);
  }

  // The host quit or the application quit has ended the run.
  bool ended() { return scope.activity().ending() != tolvi::host::Ending::None; }
  // A scene that never opens a connection (its connection state starts at NONE).
  void loadOffline(BingoTable* table, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    load(table, [&](nlohmann::json& settings) {
      // Set before the caller's edit, which can therefore still override it. Capturing by
      // reference is enough, as load applies the edit before it returns.
      settings["socketState"] = "NONE";
      if (editSettings) editSettings(settings);
    });
  }

  // These accessors dereference the current instance without a test, so the scene must have been
  // loaded before they are used.
  GameManager& manager() { return *GameManager::Instance(); }
  SocketConnection& connection() { return *SocketConnection::Instance(); }
  Bingo_InternetHandler& heart() { return *Bingo_InternetHandler::Inst(); }
  SocketEventReciever& receiver() { return *SocketEventReciever::Instance(); }
  SocketEventManager& builder() { return *SocketEventManager::Instance(); }
  ShowCommonPopUpHandler& popup() { return *ShowCommonPopUpHandler::Instance(); }
  GameStartHandler& start() { return *manager().gameStartHandler; }
  PreLoaderHandle& loader() { return *manager().preLoaderHandle; }

  // A missing node or one without text gives a marker with its path, so a failed comparison names
  // the node instead of crashing.
  std::string text(const std::string& path) const {
    auto s = driver.state(path);
    return s && s->shownText ? *s->shownText : std::string("<no text at " + path + ">");
  }
  // A node counts as shown only if its parents are active too; an unknown path counts as not
  // shown.
  bool shown(const std::string& path) const {
    auto s = driver.state(path);
    return s && s->activeInHierarchy;
  }

  // Members are constructed in this order and destroyed in reverse. The engine comes first because
  // the scope, tweens and UI are built on it, and the driver follows the UI it is given.
  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope;
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::audio::AudioSystem audio;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

// The paths of the scene's parts.
namespace path {
// Paths are node names joined from the root, so renaming a node in the scene breaks the matching
// entry here.
inline constexpr const char* kLoader = "Bingo/Loader";
inline constexpr const char* kServerPopup = "Bingo/ServerPopup";
inline constexpr const char* kServerTitle = "Bingo/ServerPopup/Content/Title";
inline constexpr const char* kServerMessage = "Bingo/ServerPopup/Content/Message";
inline constexpr const char* kNoInternet = "Bingo/NoInternet";
inline constexpr const char* kAlert = "Bingo/Alert";
inline constexpr const char* kExit = "Bingo/Exit";
inline constexpr const char* kNoPlayer = "Bingo/NoPlayer";
inline constexpr const char* kGameStart = "Bingo/GameStartPanel";
inline constexpr const char* kNewGame = "Bingo/GameStartPanel/NewGameBegin";
inline constexpr const char* kGo = "Bingo/GameStartPanel/Go";
inline constexpr const char* kBingoButton = "Bingo/Footer/BingoButton";
// The index is appended as it is: serverButton(0) ends in "Button0".
inline std::string serverButton(int i) { return "Bingo/ServerPopup/Content/Button" + std::to_string(i); }
}  // namespace path

}  // namespace Bingo::testing
