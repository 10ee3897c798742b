#pragma once
// A Poker scene for a test of the network side: a manual-clock engine, a device and a preference
// store on a temporary folder, the host bridge with a configuration that names the scripted
// server, and the network components built as the scene builds them, with a recording table
// attached. The recording table seats the players of each table snapshot as the seat placement
// does (the user ids by seat, every seated player active).

#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "poker_network.h"
#include "poker_table_state.h"
#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"

namespace Merge_Poker::testing {

inline constexpr const char* kAccessToken = "poker-handshake-token-5e1a90c3";
inline constexpr const char* kUserId = "user-asha";

inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 6;
  data.lobbyData._id = "lobby-poker";
  data.lobbyData.isUseBot = true;
  data.lobbyData.entryFee = 20.5;
  data.lobbyData.minEntryFee = 1;
  data.lobbyData.maxEntryFee = 2;
  data.lobbyData.gameModeId = "mode-plo";
  data.lobbyData.gameModeName = "PLO";
  data.gameData.gameId = "game-poker";
  data.gameData.game = "Poker_Omaha_4Card";
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.selfUserDetails.avatar = "http://127.0.0.1/asha.png";
  data.location.latitude = 12.97;
  data.location.longitude = 77.59;
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
}

class PokerWorld {
 public:
  explicit PokerWorld(int port = 1) {
    engine.setWallClock(1700000000000);
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    sampleConfiguration(config(), port);
    table.onSit = [this] { seatSnapshot(); };
    table.onJoin = [this](const PlayarDetail& player) { seatOne(player.seatIndex, player.userId.str()); };
  }

  ~PokerWorld() {
    if (real) real->onGone = nullptr;
    network.attachTable(PokerTable::none());
  }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // The network side as the scene builds it, with the recording table attached before it starts.
  void load(PokerSceneSettings settings = {}) {
    engine.scenes().registerScene("Poker_Omaha_4Card", [this, settings](tolvi::core::SceneContext&) {
      network = buildPokerNetwork(settings);
      network.attachTable(table);
    });
    engine.scenes().load("Poker_Omaha_4Card");
    engine.stepFrame(0);
  }

  // The network side with the real table, as the scene builds them.
  void loadWithTable(PokerSceneSettings settings = {}) {
    engine.scenes().registerScene("Poker_Omaha_4Card", [this, settings](tolvi::core::SceneContext&) {
      network = buildPokerNetwork(settings);
      auto* t = tolvi::core::Object::create("Poker_Table")->addComponent<Poker_TableState>();
      network.attachTable(*t);
      t->onGone = [n = network] { n.attachTable(PokerTable::none()); };
      real = t;
    });
    engine.scenes().load("Poker_Omaha_4Card");
    engine.stepFrame(0);
  }

  Poker_SocketConnection& connection() { return *network.connection; }
  Poker_SocketEventReceiver& receiver() { return *network.receiver; }
  Poker_GameManager& gm() { return *network.gameManager; }
  Poker_GS& gs() { return *network.state; }
  Poker_UIManager& ui() { return *network.ui; }
  Poker_InternetHandler& internet() { return *network.internet; }
  Poker_GenericErrorPopup& popup() { return *network.popup; }
  Poker_SignalManager& signal() { return *network.signal; }

  void advanceGame(double seconds) {
    engine.advanceGame(seconds);
    engine.stepFrame(0);
  }
  void advanceReal(double seconds) {
    engine.advanceReal(seconds);
    engine.stepFrame(0);
  }
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }
  // Frames of `dt` game seconds until `done` (the table's timings run on game time).
  bool playUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20),
                 double dt = 0.05) {
    return tolvi::testkit::runUntil(engine, done, limit, dt);
  }
  // One inbound message as the socket delivers its argument.
  void receive(const nlohmann::json& message) { receiver().SocketResponse(message.dump()); }
  void receive(std::string_view name, const nlohmann::json& record) {
    receive(nlohmann::json{{"data", {{"en", name}, {"data", record}}}});
  }

  // Seat positions numbered round the local player, the table's users placed by seat.
  void seatOne(int seatIndex, const std::string& userId) {
    if (auto p = gm().GetPlayerSeatIndex(seatIndex)) {
      gm().seats[static_cast<std::size_t>(*p)].playerID = userId;
      if (!gm().IsActive(*p)) gm().ActivePlayerList.push_back(*p);
    }
  }
  void seatSnapshot() {
    for (const Seat& seat : receiver().getGameTableInfo.seats) seatOne(seat.seatIndex, seat.userId.str());
    for (const PlayarDetailRejoin& p : receiver().rejoinData.playarDetail) seatOne(p.seatIndex, p.userId.str());
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::device::Device& device = scope.device;
  tolvi::prefs::Store& store = scope.store;
  tolvi::host::HostBridge& activity = scope.activity();
  tolvi::testkit::LogCapture log;
  RecordingTable table;
  tolvi::core::Ref<Poker_TableState> real;
  PokerNetwork network;
  TolviSDK::TolviGameManager* bridge = nullptr;
};

// A seat of a table record.
inline nlohmann::json player(int seat, const std::string& id, const std::string& status = "playing", double balance = 1000) {
  return {{"seatIndex", seat}, {"userId", id}, {"username", "P" + std::to_string(seat)}, {"profilePicture", ""},
          {"userStatus", status}, {"balance", balance}};
}

}  // namespace Merge_Poker::testing
