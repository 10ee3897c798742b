#pragma once
// A Chess scene for a test of the network side: a manual-clock engine, a device and a preference
// store on a temporary folder, an HTTP client on a stub transport, the host bridge with a
// configuration that names the scripted server, and the network components built as the scene
// builds them, with a recording table attached.

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "chess_network.h"
#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"

namespace Quick_Classic::testing {

inline constexpr const char* kAccessToken = "chess-handshake-token-8c2f71d4";
inline constexpr const char* kUserId = "user-asha";

// The scene's settings document of the build, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/chess/settings/Chess.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  if (edit) edit(settings);
  return settings.dump();
}

// A quick-mode lobby of the own user Asha, the token and the server at `port` on the loopback host.
inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 2;
  data.lobbyData._id = "lobby-chess";
  data.lobbyData.entryFee = 10.75;
  data.lobbyData.winningAmount = 18.5;
  data.lobbyData.gameModeId = "mode-quick";
  data.lobbyData.gameModeName = "quick";
  data.gameData.gameId = "game-chess";
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.selfUserDetails.mobileNumber = "9000000001";
  data.selfUserDetails.avatar = "http://127.0.0.1/asha.png";
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
}

class ChessWorld {
 public:
  explicit ChessWorld(int port = 1) {
    engine.setWallClock(1700000000000);
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    sampleConfiguration(config(), port);
  }

  ~ChessWorld() { network.attachTable(ChessTable::none()); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The network side as the scene builds it, with the recording table attached before anything
  // starts. `connect` off: the connection is built but opens nothing by itself (as after a resume).
  void load(bool connect = true, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("Chess", [this, connect](tolvi::core::SceneContext& context) {
      network = buildChessNetwork(ChessSceneSettings::read(context.settings));
      network.attachTable(table);
      network.connection->isFirstBackground = !connect;
    });
    engine.scenes().load("Chess");
    engine.stepFrame(0);
  }

  SocketConnection& connection() { return *network.connection; }
  SocketEventReceiver& receiver() { return *network.receiver; }
  Chess_InternetHandler& monitor() { return *network.monitor; }
  ChessGameManager& gm() { return *network.gameManager; }

  // Game time forward by `seconds`, then one frame that runs what fell due.
  void advanceGame(double seconds) {
    engine.advanceGame(seconds);
    engine.stepFrame(0);
  }
  // Frames without moving a clock until `done`, waiting for the server (bounded).
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }
  void receive(std::string_view message) { receiver().ReceiveDataFromServer(message); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::device::Device& device = scope.device;
  tolvi::prefs::Store& store = scope.store;
  tolvi::host::HostBridge& activity = scope.activity();
  tolvi::testkit::LogCapture log;
  RecordingTable table;
  ChessNetwork network;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

}  // namespace Quick_Classic::testing
