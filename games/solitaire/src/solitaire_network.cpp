/*
 * Builds the scene's network components and later hands the table to those that use it.
 * buildSolitaireNetwork puts each component on its own object, copies its settings in and returns
 * references to them; attachTable is a separate step on that result. The log saver and the game
 * manager take no table.
 */
#include "solitaire_network.h"

#include "tolvi/core/object.h"

namespace Solitaire {

namespace core = tolvi::core;

void SolitaireNetwork::attachTable(SolitaireTable& table) const {
  // Each reference is tested by itself, so an empty one is skipped and the others still get the
  // table. They keep its address, so the table has to outlive them or be detached first.
  if (reset) reset->table = &table;
  if (requests) requests->table = &table;
  if (receiver) receiver->table = &table;
  if (monitor) monitor->table = &table;
  if (connection) connection->table = &table;
}

SolitaireNetwork buildSolitaireNetwork(const SolitaireSceneSettings& settings) {
  SolitaireNetwork network;
  core::Object* logObject = core::Object::create("TolviPR_CustomLogSaver", nullptr, false);
  auto* saver = logObject->addComponent<TolviPR_CustomLogSaver>();
  saver->logFileName = settings.logFileName;
  saver->developerDeviceModel = settings.developerDeviceModel;
  saver->developerDeviceId = settings.developerDeviceId;
  // Switched on only after the three fields are set, so that code run on waking already finds the
  // file name and the device values.
  logObject->setActive(true);
  network.logSaver = saver;
  network.gameManager = core::Object::create("SolitarireGameManager")->addComponent<SolitarireGameManager>();
  network.reset = core::Object::create("SolitaireReset")->addComponent<SolitaireReset>();
  network.requests = core::Object::create("SolitaireSocketEventManager")->addComponent<SolitaireSocketEventManager>();
  network.receiver = core::Object::create("SolitaireSocketEventHandler")->addComponent<SolitaireSocketEventHandler>();
  auto* monitor = core::Object::create("Solitaire_InternetHandler")->addComponent<Solitaire_InternetHandler>();
  monitor->checkInternetWithAPI = settings.checkInternetWithAPI;
  monitor->checkInternetWithHeartBeat = settings.checkInternetWithHeartBeat;
  monitor->PongTimer = settings.PongTimer;
  // An empty setting leaves the address the monitor already holds; the numbers and flags around it
  // are copied as they are, zero included.
  if (!settings.pingUrlForInternet.empty()) monitor->pingUrlForInternet = settings.pingUrlForInternet;
  monitor->PING_INTERVAL = settings.PING_INTERVAL;
  monitor->firstRequestDelay = settings.firstRequestDelay;
  monitor->totalErrorCounter = settings.totalErrorCounter;
  monitor->totalbadDelayCounter = settings.totalbadDelayCounter;
  network.monitor = monitor;
  auto* connection = core::Object::create("SolitaireSocketConnection")->addComponent<SolitaireSocketConnection>();
  connection->isGameRunOnSDK = settings.isGameRunOnSDK;
  connection->firstCheckConnectionDelay = settings.firstCheckConnectionDelay;
  connection->singUpRetryTime = settings.singUpRetryTime;
  network.connection = connection;
  return network;
}

}  // namespace Solitaire
