#include "callbreak_network.h"

#include "tolvi/core/object.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
using CallBreak_Socketmanager::CallBreak_SocketConnection;
using CallBreak_Socketmanager::CallBreak_SocketEventReceiver;

void CallBreakNetwork::attachTable(CallBreak_Table& table) const {
  if (gs) gs->table = &table;
  if (receiver) receiver->table = &table;
  if (monitor) monitor->table = &table;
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
  network.monitor = monitor;
  auto* connection = core::Object::create("CallBreak_SocketConnection")->addComponent<CallBreak_SocketConnection>();
  if (settings.firstCheckConnectionDelay) connection->firstCheckConnectionDelay = *settings.firstCheckConnectionDelay;
  if (settings.singUpRetryTime) connection->singUpRetryTime = *settings.singUpRetryTime;
  network.connection = connection;
  return network;
}

}  // namespace MarloGamesCallBreak
