#pragma once
// The Tambola scene for a test or a benchmark, headless and in process: a manual-clock engine
// with the UI, tweens and a silent audio system, a device and a preference store on a temporary
// folder, the host bridge with a configuration that names the server at `port`, the built scene
// bundle, and the scene as the player builds it. A recording table may stand in for the play
// screen.

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tambola_game_manager.h"
#include "tambola_heart_beat.h"
#include "tambola_match_making_handler.h"
#include "tambola_pop_up_hendler.h"
#include "tambola_res_hendler.h"
#include "tambola_scene_builder.h"
#include "tambola_socket_connection.h"
#include "tambola_socket_event_receiver.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace Tambola::testing {

inline constexpr const char* kAccessToken = "tambola-handshake-token-8c2f41";
inline constexpr const char* kUserId = "user-14";

inline std::string sourceFile(const std::string& relative) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scene's settings document of the build, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  nlohmann::json settings = nlohmann::json::parse(sourceFile("assets/tambola/settings/Tambola.json"));
  if (edit) edit(settings);
  return settings.dump();
}

inline std::string contentBundlePath() { return std::string(TOLVI_BINARY_DIR) + "/content/tambola.bundle"; }

class TambolaWorld {
 public:
  explicit TambolaWorld(int port = 1) : tweens(engine), audio(tolvi::audio::makeSilentBackend()), ui(engine), driver(ui) {
    engine.setWallClock(1700000000000);
    bundle = tolvi::bundle::load(contentBundlePath());
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->object().keepAcrossLoads();
    auto& data = config();
    data.accessToken = kAccessToken;
    data.projectType = "tolvi";
    data.lobbyData._id = "lobby-tb-1";
    data.lobbyData.entryFee = 10;
    data.lobbyData.gameModeName = "3";
    data.lobbyData.gameModeId = "mode-3";
    data.lobbyData.IsFTUE = true;
    data.gameData.gameId = "game-tb";
    data.selfUserDetails.userID = kUserId;
    data.selfUserDetails.displayName = "Asha";
    data.selfUserDetails.avatar = "http://127.0.0.1/asha.png";
    data.socketDetails.hostURL = "http://127.0.0.1";
    data.socketDetails.portNumber = std::to_string(port);
  }

  ~TambolaWorld() { tolvi::bundle::releaseAllNow(); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene as the player loads it; `table` stands in for the play screen when given.
  void load(TambolaTable* table = nullptr, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Tambola", [table](tolvi::core::SceneContext& context) {
      buildTambolaScene(context, {.table = table});
    });
    engine.scenes().load("Tambola");
    frame();
  }

  void frame(double dt = 1.0 / 60.0) { engine.stepFrame(dt); }
  // Frames of `dt` for `seconds` of both clocks.
  void run(double seconds, double dt = 1.0 / 60.0) { tolvi::testkit::runFor(engine, seconds, dt); }
  // Frames until `done`, waiting for the server between frames (bounded); `dt` per frame.
  bool waitFor(const std::function<bool()>& done, double dt = 1.0 / 60.0,
               std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    return tolvi::testkit::runUntil(engine, done, limit, dt);
  }
  void receive(std::string_view message) { SocketEventReceiver::SocketResponse(message); }

  GameManager& manager() { return *GameManager::instance(); }
  Socket_Connection& connection() { return *Socket_Connection::instance(); }
  HeartBeat& heart() { return *HeartBeat::instance(); }
  PopUpHendler& popups() { return *PopUpHendler::instance(); }
  SocketEventReceiver& receiver() { return *SocketEventReceiver::instance(); }
  GameState state() { return GameManager::state(); }

  std::string text(const std::string& path) const {
    auto s = driver.state(path);
    return s && s->shownText ? *s->shownText : std::string("<no text at " + path + ">");
  }
  bool shown(const std::string& path) const {
    auto s = driver.state(path);
    return s && s->activeInHierarchy && s->scale.x != 0;
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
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
inline constexpr const char* kLoading = "Tambola/Loading/LoadingScreen";
inline constexpr const char* kLoadingText = "Tambola/Loading/LoadingScreen/Text";
inline constexpr const char* kNoInternet = "Tambola/Popups/NoInternet";
inline constexpr const char* kNoPlayer = "Tambola/Popups/NoPlayer";
inline constexpr const char* kLastGame = "Tambola/Popups/LastGame";
inline constexpr const char* kLeave = "Tambola/Popups/Leave";
inline constexpr const char* kWinOrLoss = "Tambola/Popups/WinOrLoss";
inline constexpr const char* kError = "Tambola/Popups/Error";
inline constexpr const char* kWaiting = "Tambola/Screens/Waiting";
inline constexpr const char* kCountDown = "Tambola/Screens/CountDown";
inline constexpr const char* kCountDownTimer = "Tambola/Screens/CountDown/Timer";
inline constexpr const char* kInterim = "Tambola/Screens/GameFake";
inline constexpr const char* kWinning = "Tambola/Screens/Winning";
}  // namespace path

// The claim panel, one of its claim buttons, and the arrow that opens it.
inline constexpr const char* kClaimPanel = "Tambola/GamePlay/Center/ClaimPanel";
inline constexpr const char* kClaimArrow = "Tambola/GamePlay/Center/ClaimArrowArea/ArrowHolder/ArrowButton";
inline std::string claimButton(const std::string& type) { return std::string(kClaimPanel) + "/" + type; }

}  // namespace Tambola::testing
