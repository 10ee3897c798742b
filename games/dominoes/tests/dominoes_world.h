#pragma once
// A Dominoes scene for a test: a manual-clock engine, a device, preferences and an HTTP client on a
// temporary folder, the host bridge with a configuration that names the scripted server, and the
// scene built as the player builds it, with a recording table attached.

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dominoes_game_manager.h"
#include "dominoes_internet_handler.h"
#include "dominoes_players.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_scene_builder.h"
#include "dominoes_setting_manager.h"
#include "dominoes_show_popup_manager.h"
#include "dominoes_socket_connection.h"
#include "dominoes_socket_event_manger.h"
#include "dominoes_socket_event_receiver.h"
#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"

namespace Dominoes::testing {

inline constexpr const char* kAccessToken = "dominoes-handshake-token-5e1b93c7";
inline constexpr const char* kUserId = "user-asha";

// The scene's settings document of the source tree, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/dominoes/settings/Dominoes.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  if (edit) edit(settings);
  return settings.dump();
}

inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.projectType = "TOLVI1";
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 2;
  data.lobbyData.noOfRounds = 3;
  data.lobbyData.isUseBot = true;
  data.lobbyData._id = "lobby-dominoes";
  data.lobbyData.entryFee = 10.5;
  data.lobbyData.winningAmount = 18;
  data.lobbyData.gameModeId = "mode-classic";
  data.gameData.gameId = "game-dominoes";
  data.gameData.isPlay = true;
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.selfUserDetails.avatar = "";
  data.location.latitude = 12.9716;
  data.location.longitude = 77.5946;
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
}

class DominoesWorld {
 public:
  explicit DominoesWorld(int port = 1) {
    engine.setWallClock(1700000000000);
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    sampleConfiguration(config(), port);
  }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  void load(const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Dominoes", [this](tolvi::core::SceneContext& context) {
      ++builds;
      buildDominoesScene(context, sceneTable ? nullptr : &table);
    });
    engine.scenes().load("Dominoes");
    engine.stepFrame(0);
  }

  DominoesSocketConnection& connection() { return *DominoesSocketConnection::instance(); }
  DominoesGameManager& gm() { return *DominoesGameManager::Inst(); }
  DominoesInternetHandler& monitor() { return *DominoesInternetHandler::Inst(); }
  DominoesSocketEventManger& requests() { return *DominoesSocketEventManger::instance(); }
  DominoesShowPopupManager& popups() { return *DominoesShowPopupManager::Inst(); }
  DominoesReconnectionManager& rejoin() { return *DominoesReconnectionManager::Inst(); }
  DominoesSocketEventReceiver& receiver() { return *DominoesSocketEventReceiver::instance(); }

  // Frames without moving a clock until `done`, waiting for the server (bounded).
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }
  // The same with real time moving 50 ms a frame (the client's own reconnection waits 1 to 5 s).
  bool waitForReal(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0.05);
  }
  // Real time forward by `seconds` in one frame.
  void advanceReal(double seconds) { engine.stepFrame(seconds); }
  // A message as the connection hands it over.
  void receive(std::string_view event, const nlohmann::json& data) { receiver().ReceiveData(data.dump(), event); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::device::Device& device = scope.device;
  tolvi::testkit::LogCapture log;
  RecordingTable table;
  TolviSDK::TolviGameManager* bridge = nullptr;
  int builds = 0;  // scene builds so far
  bool sceneTable = false;  // the scene's own table instead of the recording one
};

}  // namespace Dominoes::testing
