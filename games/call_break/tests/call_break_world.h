#pragma once
// A Call Break scene for a test: a manual-clock engine, a device and a preference store on a
// temporary folder, an HTTP client on a stub transport, the host bridge with a configuration
// that names the scripted server, and the network components built by the scene builder with a
// recording table attached.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "callbreak_network.h"
#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"

namespace MarloGamesCallBreak::testing {

inline constexpr const char* kAccessToken = "cb-handshake-token-5f1e2d9a";
inline constexpr const char* kUserId = "user-7";

// The scene's settings document of the build, with `edit` applied.
inline std::string sceneSettings(const std::function<void(nlohmann::json&)>& edit = {}) {
  std::ifstream in(std::string(TOLVI_SOURCE_DIR) + "/assets/callbreak/settings/CallBreak.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json settings = nlohmann::json::parse(text.str());
  if (edit) edit(settings);
  return settings.dump();
}

// A four-seat cash lobby of the own user Asha, the token and the server at `port` on the loopback host.
inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.lobbyData.minPlayer = 4;
  data.lobbyData.noOfPlayer = 4;
  data.lobbyData._id = "lobby-cb";
  data.lobbyData.isUseBot = true;
  data.lobbyData.entryFee = 10;
  data.lobbyData.moneyMode = "cash";
  data.lobbyData.gameModeId = "mode-1";
  data.gameData.gameId = "game-cb";
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
}

class CallBreakWorld {
 public:
  // The configuration names the server at `port` on the loopback host.
  explicit CallBreakWorld(int port = 1) {
    engine.setWallClock(1700000000000);
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    auto& data = config();
    sampleConfiguration(data, port);
    data.lobbyData.noOfRounds = 5;
    data.lobbyData.winningAmount = 36.5;
    data.selfUserDetails.avatar = "http://127.0.0.1/asha.png";
    data.location.latitude = 12.9716;
    data.location.longitude = 77.5946;
  }

  ~CallBreakWorld() { network.attachTable(CallBreak_Table::none()); }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The scene as the player loads it, with the recording table attached before anything starts.
  // `connect` off: the connection is built but opens nothing by itself (as after a resume).
  void load(bool connect = true, const std::function<void(nlohmann::json&)>& editSettings = {}) {
    const std::string settings = sceneSettings(editSettings);
    engine.scenes().setSettingsProvider([settings](std::string_view) { return std::optional<std::string>(settings); });
    engine.scenes().registerScene("CallBreak", [this, connect](tolvi::core::SceneContext& context) {
      network = buildCallBreakNetwork(CallBreakSceneSettings::read(context.settings));
      network.attachTable(table);
      network.connection->isFirstBackground = !connect;
    });
    engine.scenes().load("CallBreak");
    engine.stepFrame(0);
  }

  CallBreak_Socketmanager::CallBreak_SocketConnection& connection() { return *network.connection; }
  CallBreak_Socketmanager::CallBreak_SocketEventReceiver& receiver() { return *network.receiver; }
  CallBreak_InternetHandler& monitor() { return *network.monitor; }
  CallBreak_GS& gs() { return *network.gs; }

  // Game time forward by `seconds`, then one frame that runs what fell due.
  void advanceGame(double seconds) {
    engine.advanceGame(seconds);
    engine.stepFrame(0);
  }
  // Frames without moving a clock until `done`, waiting for the server (bounded).
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }
  void receive(std::string_view message) { receiver().ReceiveDataFromServerEnd(message); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  const tolvi::testkit::TempFolder& dir = scope.folder;
  tolvi::device::Device& device = scope.device;
  tolvi::prefs::Store& store = scope.store;
  tolvi::http::StubTransport* stub = scope.stub;
  tolvi::http::Client& client = scope.client;
  tolvi::host::HostBridge& activity = scope.activity();
  tolvi::testkit::LogCapture log;
  RecordingTable table;
  CallBreakNetwork network;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

}  // namespace MarloGamesCallBreak::testing
