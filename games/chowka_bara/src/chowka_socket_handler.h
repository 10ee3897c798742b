#pragma once
// Chowka Bara's game connection: the one Socket.IO connection to the game server. It waits for
// the device to report a network, builds the address and the options, signs up on every connect,
// sends every request on the scene's `req` event, keeps the connection state, runs the miss
// counter and the reconnect watchdog, and closes and reopens the connection around the app's trips
// to the background.
//
// Rules:
// - The connection is the game kit's (platform/gamenet) with Chowka Bara's settings
//   (chowka_connection_recipe.h). Host mode: `socketDetails.hostURL`, then ":" and `portNumber`
//   when that text is a non-zero 32-bit integer; developer mode: the entry `serverType` of
//   `serverUrl`. "/socket.io/" is appended unless the address holds "socket.io". The handshake
//   auth object {"token": accessToken} is read from the configuration at every handshake, in both
//   modes.
// - A new connection closes the previous manager first: none of its events run afterwards.
// - Watchdog (the kit's reconnect watchdog, game time): at once, then every 2 s. With a network it
//   connects from None, Error and Disconnect (state Connecting first); without, every step resets
//   the table, shows the no-internet panel and, unless the state is None, disconnects.
// - The connect event (ignored while Open): heartbeat on, Open, panels hidden, the table reset when
//   the last connection ended on missed heartbeats, the miss count back to 0, the sign-up sent
//   (no acknowledgement, no guard), the error count back to 3.
// - Miss counter (the kit's, game time): HEART_BEAT at once and every 3 s, judged 1 s later; an
//   answer since the ping clears the count; three misses in a row reset the table, disconnect and
//   show the no-internet panel; the network picture is bad from 2 misses.
// - Error events: "Socket Error :" logged, Error; the third since the last connect opens the error
//   popup, later ones open nothing. Disconnect events: a forced disconnect, Disconnect.
// - Background (unless before the first table or in the tutorial): a forced disconnect and the
//   table reset; the return shows the reconnecting panel and restarts the watchdog, unless the
//   panel at position 5 of the panel list shows.
// - Nothing holding "HEART_BEAT" is logged; every other request and message is, and the log layer
//   keeps the access token out of every line.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chowka_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/game_connection.h"
#include "tolvi/gamenet/miss_counter.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/json/enum_names.h"

namespace Quelvar::Chowka_Bara {

class SocketEventManager;
class SocketEventReceiver;

enum class SocketState { None = 0, Connecting = 1, Open = 2, Error = 3, Disconnect = 4 };
inline constexpr tolvi::json::EnumName<SocketState> kSocketStateNames[] = {{"None", SocketState::None},
                                                                            {"Connecting", SocketState::Connecting},
                                                                            {"Open", SocketState::Open},
                                                                            {"Error", SocketState::Error},
                                                                            {"Disconnect", SocketState::Disconnect}};
constexpr std::span<const tolvi::json::EnumName<SocketState>> enumNames(SocketState) { return kSocketStateNames; }

enum class ServerType { dev = 0, local = 1 };

class SocketHandler : public tolvi::core::SingleComponent<SocketHandler, tolvi::core::InstancePolicy::SetIfEmpty> {
  // Declared first: the public references below point into them.
  tolvi::gamenet::GameConnection link_;
  tolvi::gamenet::MissCounter heartbeat_;

 public:
  static constexpr int kErrorsBeforePopup = 3;

  // `req`: the scene's event name for every request.
  explicit SocketHandler(std::string req = "req");

  static SocketHandler* instance() { return current(); }

  bool isGameRunOnSDK = true;
  const std::string req;
  std::string socketURL;
  std::vector<std::string> serverUrl;
  ServerType serverType = ServerType::dev;
  // The manager of the latest attempt; replaced by every `SocketConnecting`.
  const std::unique_ptr<tolvi::socketio::Manager>& socketManager = link_.manager();
  bool& isHeartBeatReceived = heartbeat_.replied;
  int& missCount = heartbeat_.misses;
  tolvi::gamenet::ReconnectWatchdog watchdog{tolvi::core::Engine::current()};

  SocketEventManager* socketEventManager = nullptr;
  SocketEventReceiver* socketEventReceiver = nullptr;
  Table* table = &Table::none();

  SocketState socketState() const { return refSocketState_; }
  // Error and Disconnect stop the heartbeat, Open starts it.
  void setSocketState(SocketState state);
  // Error events left before the error popup: 3 after every connect.
  int socketErrorCount() const { return kErrorsBeforePopup - watchdog.errors; }
  bool heartbeatRunning() const { return heartbeat_.running(); }

  void InternetCheckInitiate();
  void InternetChecking();
  bool IsInternetConnectionAvailable() const;
  void SocketConnecting();
  tolvi::socketio::Options OverridedSocketOptions();
  void DataSendToSocket(std::string_view eventName, std::string_view data);
  void ForcefullySocketDisconnect();
  void HeartBeatInitiate();
  void HeartBeatStop();
  void NoInternetPanelOnOff(bool show);
  // The app went to (true) or came back from (false) the background.
  void ApplicationPaused(bool paused);

  // The client's events (public for the tests that feed them).
  void SocketConnected();
  void SocketDisConnected();
  void SocketError(const std::string& error);
  void SocketReciever(std::string_view text);

 protected:
  void onWake() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  void RegisterCustomEvents();
  void HeartBeating();
  void HeartBeatCount(int misses);
  void ErrorCounting();
  std::string address() const;

  SocketState refSocketState_ = SocketState::None;
  tolvi::gamenet::Envelope envelope_;
};

}  // namespace Quelvar::Chowka_Bara
