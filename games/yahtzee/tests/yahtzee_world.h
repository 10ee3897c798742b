/*
 * Builds a complete Yahtzee scene around an engine that moves only when it is stepped. The
 * constructor fills the bridge's configuration and loads the bundle, load() then registers and
 * loads the scene, and frame(), run() and waitFor() advance it. A test acts on the scene through
 * tap(), network() and receive(), the last handing text straight to the socket handler's
 * OnResponse. It reads the result through accessors that look up the scene's singletons at each
 * call.
 */
#pragma once
// The Yahtzee scene for a test or a benchmark, headless and in process: a manual-clock engine with
// the UI and tweens, a device and a preference store on a temporary folder, the host bridge with a
// configuration that names the server at `port`, the built scene bundle, and the scene as the
// player builds it. A recording play side stands in for the dice and sheets.

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "yahtzee_audio_manager.h"
#include "yahtzee_game_manager.h"
#include "yahtzee_heart_beat_manager.h"
#include "yahtzee_internet_status.h"
#include "yahtzee_loading.h"
#include "yahtzee_scene_builder.h"
#include "yahtzee_serialize_data.h"
#include "yahtzee_socket_event_manager.h"
#include "yahtzee_socket_event_recevier.h"
#include "yahtzee_socket_handler.h"
#include "yahtzee_ui_manager.h"
#include "yahtzee_view_ops.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Yahtzee::testing {

// The constructor writes both values into the bridge configuration, so a test can compare what the
// scene sends or shows against the same constants.
inline constexpr const char* kAccessToken = "yahtzee-handshake-token-7c2a90";
inline constexpr const char* kUserId = "user-16";

// Reads a whole file below the source folder. A file that cannot be opened is not reported here:
// it gives an empty string.
inline std::string sourceFile(const std::string& relative) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parses the project's own settings file, lets `edit` change the parsed copy in memory and returns
// it as text, so the file on disk stays as it was. An empty `edit` is skipped. Text that is not
// valid JSON, the empty string of a missing file included, makes parse() throw.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  nlohmann::json settings = nlohmann::json::parse(sourceFile("assets/yahtzee/settings/Yahtzee.json"));
  if (edit) edit(settings);
  return settings.dump();
}

inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/yahtzee.bundle"; }

class YahtzeeWorld {
 public:
  // `port` is only written into the configuration as text here. A test with its own server must
  // pass that server's port, since the address is fixed to the local host.
  explicit YahtzeeWorld(int port = 1, tolvi::testkit::WorldOptions options = {.reachability = tolvi::device::Reachability::LAN})
      : scope(engine, options), tweens(engine), ui(engine, tolvi::ui::Orientation::Portrait), driver(ui) {
    scope.device.setOrientation(tolvi::device::Orientation::Portrait);
    // A fixed wall clock starts each world at the same moment, so results that depend on the date
    // can be repeated.
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    // The bridge is created before the scene is loaded and has to survive that load, because
    // config() goes on using the raw pointer to it.
    bridge->object().keepAcrossLoads();
    auto& data = config();
    data.accessToken = kAccessToken;
    data.projectType = "tolvi";
    data.lobbyData._id = "lobby-yz-1";
    data.lobbyData.entryFee = 12.5;
    data.lobbyData.minPlayer = 2;
    data.lobbyData.noOfPlayer = 2;
    data.lobbyData.noOfRounds = 13;
    data.lobbyData.winningAmount = 22.5;
    data.lobbyData.moneyMode = "cash";
    data.lobbyData.isUseBot = true;
    data.lobbyData.gameModeId = "mode-duel";
    data.lobbyData.IsFTUE = false;
    data.gameData.gameId = "game-yz";
    data.gameData.isPlay = true;
    data.selfUserDetails.userID = kUserId;
    data.selfUserDetails.displayName = "Anushka";
    data.selfUserDetails.avatar = "";
    data.location.latitude = 12.97;
    data.location.longitude = 77.59;
    data.socketDetails.hostURL = "http://127.0.0.1";
    data.socketDetails.portNumber = std::to_string(port);
  }

  // The body runs before any member is destroyed, so the bundles are released while the engine and
  // the UI still exist.
  ~YahtzeeWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // Change config() before this call if the scene should see the change while it is built. `play`
  // is captured as a raw pointer and must stay alive for as long as the scene may use it; null is
  // passed on as it is.
  void load(YahtzeePlay* play = nullptr, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    // The lambda holds its own copy of the text, since the provider outlives this call. It ignores
    // the name it is asked for and gives the same settings to every scene.
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Yahtzee", [play](tolvi::core::SceneContext& context) {
      buildYahtzeeScene(context, {.play = play});
    });
    engine.scenes().load("Yahtzee");
    // One frame has already been stepped when load() returns, so a test that counts frames or time
    // starts after it.
    frame();
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  bool waitFor(const std::function<bool()>& done, double dt = 1.0 / 60.0,
               std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    return tolvi::testkit::runUntil(engine, done, limit, dt);
  }
  // Takes a limit without a frame time. A duration does not convert to double, so a call such as
  // waitFor(done, 500ms) can only mean this overload.
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return tolvi::testkit::runUntil(engine, done, limit, 1.0 / 60.0);
  }
  // One message as "res" carries it.
  void receive(std::string_view text) { connection().OnResponse(text); }
  // Wraps the data in the message envelope: the name "X" with {"a":1} is received as
  // {"EVENT":"X","data":{"a":1}}.
  void receive(const std::string& name, const nlohmann::json& data) {
    receive(nlohmann::json{{"EVENT", name}, {"data", data}}.dump());
  }
  void network(bool on) {
    scope.device.setReachabilityOverride(on ? tolvi::device::Reachability::LAN : tolvi::device::Reachability::NotReachable);
  }
  bool ended() { return scope.activity().ending() != tolvi::host::Ending::None; }

  // These accessors dereference instance() without a null check, so use them only while the object
  // exists, normally after load().
  Yahtzee_Socket_Handler& connection() { return *Yahtzee_Socket_Handler::instance(); }
  Yahtzee_Socket_EventManager& builder() { return *Yahtzee_Socket_EventManager::instance(); }
  Yahtzee_Serialize_Data& data() { return *Yahtzee_Serialize_Data::instance(); }
  Yahtzee_UIManager& screens() { return *Yahtzee_UIManager::instance(); }
  Yahtzee_GameManager& manager() { return *Yahtzee_GameManager::instance(); }
  Yahtzee_AudioManager& audio() { return *Yahtzee_AudioManager::instance(); }
  Yahtzee_Loading& loading() { return *Yahtzee_Loading::instance(); }

  float scale(std::size_t panel) { return view::scaleOf(screens().panel(panel)); }
  static std::string text(const tolvi::ui::Text* t) { return view::textOf(t); }
  bool tap(const std::string& path) { return driver.tap(path); }

  // The order of the members matters: scope, tweens and ui are constructed from the engine and
  // driver from ui. Destruction runs in reverse, so the engine goes last.
  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope;
  tolvi::testkit::LogCapture log;
  tolvi::tween::TweenManager tweens;
  tolvi::ui::UiSystem ui;
  tolvi::ui::Driver driver;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  // Not owned; the constructor sets it to the component on the kept object.
  TolviSDK::TolviGameManager* bridge = nullptr;
};

}  // namespace Yahtzee::testing
