/*
 * Creates the five network components, each on its own object, and copies the scene's settings
 * into the monitor and the connection. Building sets no table, so attachTable has to follow once
 * there is one, and a later call swaps the table in the holders.
 */
#include "chess_network.h"

#include "tolvi/core/object.h"

namespace Quick_Classic {

namespace core = tolvi::core;

// Empty Refs are skipped, so this also works when some components are gone. The holders get the
// table's address, so it must outlive them or be replaced first.
void ChessNetwork::attachTable(ChessTable& table) const {
  if (gameManager) gameManager->table = &table;
  if (receiver) receiver->table = &table;
  if (monitor) monitor->table = &table;
  if (connection) connection->table = &table;
}

ChessNetwork buildChessNetwork(const ChessSceneSettings& settings) {
  ChessNetwork network;
  network.gameManager = core::Object::create("ChessGameManager")->addComponent<ChessGameManager>();
  network.requests = core::Object::create("SocketEventManager")->addComponent<SocketEventManager>();
  network.receiver = core::Object::create("SocketEventReceiver")->addComponent<SocketEventReceiver>();
  // The raw pointer serves just to copy the settings; the Ref in `network` is what the caller
  // keeps.
  auto* monitor = core::Object::create("Chess_InternetHandler")->addComponent<Chess_InternetHandler>();
  monitor->checkInternetWithAPI = settings.checkInternetWithAPI;
  monitor->checkInternetWithHeartBeat = settings.checkInternetWithHeartBeat;
  monitor->pongTimer = settings.pongTimer;
  monitor->pingUrlForInternet = settings.pingUrlForInternet;
  monitor->pingInterval = settings.pingInterval;
  monitor->firstRequestDelay = settings.firstRequestDelay;
  monitor->totalErrorCounter = settings.totalErrorCounter;
  monitor->totalBadDelayCounter = settings.totalBadDelayCounter;
  network.monitor = monitor;
  auto* connection = core::Object::create("SocketConnection")->addComponent<SocketConnection>();
  connection->isGameRunOnSDK = settings.isGameRunOnSDK;
  connection->firstCheckConnectionDelay = settings.firstCheckConnectionDelay;
  connection->singUpRetryTime = settings.singUpRetryTime;
  connection->developerSignUp = settings.developerSignUp;
  network.connection = connection;
  return network;
}

}  // namespace Quick_Classic
