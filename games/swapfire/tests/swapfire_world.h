/*
 * Builds a complete game scene around one engine and gives tests the handles to drive and inspect
 * it. The constructor prepares the device, bundle and host configuration; load or loadOffline must
 * follow before any component accessor is used. After that a test injects messages or taps, steps
 * frames or waits on a condition, and reads the result through the driver, the captured log or the
 * components themselves. The components are reached through their static instances.
 */
#pragma once
// The Swapfire scene for a test or a benchmark, headless and in process: a manual-clock engine
// with the UI and tweens, a device and a preference store on a temporary folder, the host bridge
// with a configuration that names the server at `port`, the built scene bundle, and the scene as
// the player builds it. A recording table may stand in for the table.

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "swapfire_all_popup_manager.h"
#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "swapfire_internet_handler.h"
#include "swapfire_match_making.h"
#include "swapfire_scene_builder.h"
#include "swapfire_sign_up.h"
#include "swapfire_socket_connection.h"
#include "swapfire_socket_event_receiver.h"
#include "swapfire_spalsh_screen.h"
#include "swapfire_winner_screen.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Swapfire::testing {

// A distinctive value, so a test can search written output for it and prove that the token is not
// logged.
inline constexpr const char* kAccessToken = "swapfire-handshake-token-7c42a1";
// Set as the host's own user id, so server entries carrying it belong to the player's side and
// others to the opponent.
inline constexpr const char* kUserId = "user-17";

// A file that cannot be opened gives an empty string instead of an error; in sceneSettings the
// JSON parser then throws on it.
inline std::string sourceFile(const std::string& relative) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scene's settings document of the build, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  // Read and parsed afresh on each call, so one test's edit cannot leak into the next.
  nlohmann::json settings = nlohmann::json::parse(sourceFile("assets/swapfire/settings/Swapfire.json"));
  if (edit) edit(settings);
  return settings.dump();
}

// This lies in the build folder, so the content bundle must be built before the tests run.
inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/swapfire.bundle"; }

// The engine is declared first because the scope, tweens and UI are constructed on it, and the
// driver on the UI. Members are destroyed in reverse, so the engine outlives them all.
class SwapfireWorld {
 public:
  // The port only ends up in the configuration, so the default serves tests that open no
  // connection. Tests with a scripted server pass its port here.
  explicit SwapfireWorld(int port = 1, tolvi::testkit::WorldOptions options = {.reachability = tolvi::device::Reachability::LAN})
      : scope(engine, options), tweens(engine), ui(engine, tolvi::ui::Orientation::Portrait), driver(ui) {
    scope.device.setOrientation(tolvi::device::Orientation::Portrait);
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    // Keeps the bridge alive when a test loads the scene again, so the configuration and the raw
    // bridge pointer stay valid.
    bridge->object().keepAcrossLoads();
    auto& data = config();
    data.accessToken = kAccessToken;
    data.projectType = "tolvi";
    data.lobbyData._id = "lobby-sf-1";
    data.lobbyData.entryFee = 12.5;
    data.lobbyData.minPlayer = 2;
    data.lobbyData.noOfPlayer = 2;
    data.lobbyData.isUseBot = true;
    data.lobbyData.moneyMode = "RealMoney";
    data.lobbyData.winningAmount = 21.75;
    data.lobbyData.platformCommission = 10.5f;
    data.lobbyData.gameModeId = "mode-duel";
    data.lobbyData.IsFTUE = true;
    data.gameData.gameId = "game-sf";
    data.selfUserDetails.userID = kUserId;
    data.selfUserDetails.displayName = "Meera";
    data.selfUserDetails.avatar = "http://127.0.0.1/meera.png";
    data.location.latitude = 12.97;
    data.location.longitude = 77.59;
    data.socketDetails.hostURL = "http://127.0.0.1";
    data.socketDetails.portNumber = std::to_string(port);
  }

  // The destructor body runs before the members are destroyed, so the bundles are released while
  // the engine still exists.
  ~SwapfireWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene as the player loads it; `table` stands in for the table when given.
  void load(SwapfireTable* table = nullptr, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    // The edit is applied here, once, and the provider keeps its own copy of the resulting text.
    // The callback therefore need not outlive this call, but the table is held by plain pointer
    // and must outlive the scene.
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Swapfire", [table](tolvi::core::SceneContext& context) {
      buildSwapfireScene(context, {.table = table});
    });
    engine.scenes().load("Swapfire");
    frame();
  }
  // A scene that opens no connection (developer mode, nothing calls StartConnection).
  void loadOffline(SwapfireTable* table, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    // Developer mode is set before the caller's edit, so a test may still override it.
    load(table, [&](nlohmann::json& settings) {
      settings["gameRunOnSDK"] = false;
      if (editSettings) editSettings(settings);
    });
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  // Returns whether the condition was met, so callers should assert on the result. The step dt
  // sets how far each frame moves game time, while the limit caps the wait separately; that is why
  // a wait with dt 0 can still give up.
  bool waitFor(const std::function<bool()>& done, double dt = 1.0 / 60.0,
               std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    return tolvi::testkit::runUntil(engine, done, limit, dt);
  }
  // Real time stands still while the server answers: the client's own timers do not move.
  bool waitStill(const std::function<bool()>& done) { return waitFor(done, 0); }
  // Hands the message straight to the receiver without a socket, which is how offline tests play
  // the server.
  void receive(std::string_view message) { receiver().ReceiveDataFromServerEnd(message); }
  void network(bool on) {
    scope.device.setReachabilityOverride(on ? tolvi::device::Reachability::LAN : tolvi::device::Reachability::NotReachable);
  }
  bool ended() { return scope.activity().ending() != tolvi::host::Ending::None; }

  // These accessors dereference the static instances without a check, so they need a loaded scene.
  Swapfire_SocketConnection& connection() { return *Swapfire_SocketConnection::intance(); }
  Swapfire_InternetHandler& heart() { return *Swapfire_InternetHandler::Inst(); }
  Swapfire_SocketEventReceiver& receiver() { return *Swapfire_SocketEventReceiver::Inst(); }
  Swapfire_AllPopupManager& popups() { return *Swapfire_AllPopupManager::Instance(); }
  Swapfire_GameManager& manager() { return *Swapfire_GameManager::Inst(); }

  // An object under an inactive parent counts as hidden, and so does a path that does not exist. A
  // misspelt path therefore passes a check that expects false.
  bool shown(const std::string& path) const {
    auto s = driver.state(path);
    return s && s->activeInHierarchy;
  }
  // A missing object or one without text yields a placeholder naming the path, so a failed
  // comparison says where it looked.
  std::string text(const std::string& path) const {
    auto s = driver.state(path);
    return s && s->shownText ? *s->shownText : std::string("<no text at " + path + ">");
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope;
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

namespace path {
// These are object paths in the built scene and must change together with the names the scene
// builder gives.
inline constexpr const char* kConnecting = "Swapfire/Connection/Connecting";
inline constexpr const char* kNoInternet = "Swapfire/Connection/NoInternet";
inline constexpr const char* kSignUp = "Swapfire/SignUp";
inline constexpr const char* kMatchMaking = "Swapfire/MatchMaking";
inline constexpr const char* kSplash = "Swapfire/Splash";
inline constexpr const char* kWinner = "Swapfire/Winner";
inline constexpr const char* kServerPopup = "Swapfire/Popups/ServerPopup";
inline constexpr const char* kServerTitle = "Swapfire/Popups/ServerPopup/Content/Title";
inline constexpr const char* kServerMessage = "Swapfire/Popups/ServerPopup/Content/Message";
inline constexpr const char* kServerButton = "Swapfire/Popups/ServerPopup/Content/Button0";
inline constexpr const char* kCountdown = "Swapfire/Popups/RoundTimer";
inline constexpr const char* kToast = "Swapfire/Game/Toast";
inline constexpr const char* kLeave = "Swapfire/Popups/Leave";
}  // namespace path

}  // namespace Swapfire::testing
