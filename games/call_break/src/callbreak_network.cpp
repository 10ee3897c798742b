/*
 * Builds the four network components of the scene, links them and hands them the table. The
 * monitor's calls reach the connection through SceneConnection, and received text passes from the
 * connection through SceneReceiver to the event receiver. The links store no component; a call
 * that finds no live target does nothing or returns an empty text. buildCallBreakNetwork has to
 * run before attachTable, which works on the Refs it returns.
 */
#include "callbreak_network.h"

#include "callbreak_socket_event_manager.h"
#include "tolvi/core/object.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
using CallBreak_Socketmanager::CallBreak_CustomEvents;
using CallBreak_Socketmanager::CallBreak_SocketConnection;
using CallBreak_Socketmanager::CallBreak_SocketEventManager;
using CallBreak_Socketmanager::CallBreak_SocketEventReceiver;

namespace {

// The links up the network: each looks up the scene's live component at every call, so a piece
// that outlives another finds none rather than a dangling one.
class SceneConnection final : public CallBreak_InternetHandler::Connection {
 public:
  void SendPing() override {
    if (auto* connection = CallBreak_SocketConnection::intance()) {
      connection->SendData(
          CallBreak_SocketEventManager::HEART_BEAT(),
          [connection](const std::string& ack) { connection->HeartBeatAcknowledgement(ack); },
          CallBreak_CustomEvents::HEART_BEAT);
    }
  }
  // An empty text stands for a missing connection, not for a socket state.
  std::string SocketStateName() override {
    auto* connection = CallBreak_SocketConnection::intance();
    return connection != nullptr ? std::string(socketStateName(connection->socketState)) : std::string();
  }
  void ReconnectOnSlowInternet() override {
    if (auto* connection = CallBreak_SocketConnection::intance()) connection->ReconnectOnSlowInternet();
  }
  void ForcefullyCloseSocket() override {
    if (auto* connection = CallBreak_SocketConnection::intance()) connection->ForcefullyCloseSocket();
  }
  void ResetAllGameDataCloseSocket() override {
    if (auto* connection = CallBreak_SocketConnection::intance()) connection->ResetAllGameDataCloseSocket();
  }
  void CheckSocketConnectedAlltime() override {
    if (auto* connection = CallBreak_SocketConnection::intance()) connection->CheckSocketConnectedAlltime();
  }
};

class SceneReceiver final : public CallBreak_SocketConnection::Receiver {
 public:
  void ReceiveDataFromServerEnd(std::string_view text) override {
    if (auto* receiver = CallBreak_SocketEventReceiver::Inst()) receiver->ReceiveDataFromServerEnd(text);
  }
};

// Both links are without state and live as long as the program, so the components can keep their
// addresses without owning them.
SceneConnection sceneConnection;
SceneReceiver sceneReceiver;

}  // namespace

// Each Ref is tested by itself, so a component that is gone is skipped and the others are still
// attached. The game state and the monitor hold the table under two roles; both must change
// together, or a detached table would stay reachable through the other one.
void CallBreakNetwork::attachTable(CallBreak_Table& table) const {
  if (gs) {
    gs->hand = &table;
    gs->popups = &table;
  }
  if (receiver) receiver->table = &table;
  if (monitor) {
    monitor->board = &table;
    monitor->popups = &table;
  }
  if (connection) connection->table = &table;
}

CallBreakNetwork buildCallBreakNetwork(const CallBreakSceneSettings& settings) {
  CallBreakNetwork network;
  network.gs = core::Object::create("CallBreak_GS")->addComponent<CallBreak_GS>();
  network.receiver = core::Object::create("CallBreak_SocketEventReceiver")->addComponent<CallBreak_SocketEventReceiver>();
  auto* monitor = core::Object::create("CallBreak_InternetHandler")->addComponent<CallBreak_InternetHandler>();
  monitor->checkInternetWithAPI = settings.checkInternetWithAPI;
  monitor->checkInternetWithHeartBeat = settings.checkInternetWithHeartBeat;
  monitor->PongTimer = settings.PongTimer;
  monitor->pingUrlForInternet = settings.pingUrlForInternet.str();
  monitor->connection = &sceneConnection;
  network.monitor = monitor;
  auto* connection = core::Object::create("CallBreak_SocketConnection")->addComponent<CallBreak_SocketConnection>();
  connection->receiver = &sceneReceiver;
  // An unset optional leaves the component's own default in place, while the monitor's settings
  // above are assigned in every case.
  if (settings.firstCheckConnectionDelay) connection->firstCheckConnectionDelay = *settings.firstCheckConnectionDelay;
  if (settings.singUpRetryTime) connection->singUpRetryTime = *settings.singUpRetryTime;
  network.connection = connection;
  return network;
}

}  // namespace MarloGamesCallBreak
