#include "callbreak_network.h"

#include "tolvi/core/object.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
using CallBreak_Socketmanager::CallBreak_SocketConnection;
using CallBreak_Socketmanager::CallBreak_SocketEventReceiver;

void CallBreakNetwork::attachTable(CallBreak_Table& table) const {
  if (gs != nullptr) gs->table = &table;
  if (receiver != nullptr) receiver->table = &table;
  if (monitor != nullptr) monitor->table = &table;
  if (connection != nullptr) connection->table = &table;
}

CallBreakNetwork buildCallBreakNetwork(const CallBreakSceneSettings& settings) {
  CallBreakNetwork network;
  network.gs = core::Object::create("CallBreak_GS")->addComponent<CallBreak_GS>();
  network.receiver = core::Object::create("CallBreak_SocketEventReceiver")->addComponent<CallBreak_SocketEventReceiver>();
  network.monitor = core::Object::create("CallBreak_InternetHandler")->addComponent<CallBreak_InternetHandler>();
  network.monitor->checkInternetWithAPI = settings.checkInternetWithAPI;
  network.monitor->checkInternetWithHeartBeat = settings.checkInternetWithHeartBeat;
  network.monitor->PongTimer = settings.PongTimer;
  network.monitor->pingUrlForInternet = settings.pingUrlForInternet.str();
  network.connection = core::Object::create("CallBreak_SocketConnection")->addComponent<CallBreak_SocketConnection>();
  if (settings.firstCheckConnectionDelay) network.connection->firstCheckConnectionDelay = *settings.firstCheckConnectionDelay;
  if (settings.singUpRetryTime) network.connection->singUpRetryTime = *settings.singUpRetryTime;
  return network;
}

}  // namespace MarloGamesCallBreak
