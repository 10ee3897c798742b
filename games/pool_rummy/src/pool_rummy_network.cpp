/*
 * Creates the seven network components in a fixed order and returns references to them in one
 * PoolRummyNetwork. Scene values are written onto the components that need them, and two objects
 * stay inactive until theirs are in place. Building does not need the table; the caller passes it
 * to attachTable afterwards.
 */
#include "pool_rummy_network.h"

#include "tolvi/core/object.h"

namespace PoolRummy {

namespace core = tolvi::core;

// A null holder is skipped, so a partly filled network can be attached too. Just the table's
// address is stored, so the table must outlive these components or be detached first.
void PoolRummyNetwork::attachTable(PoolRummyTable& table) const {
  if (gameManager) gameManager->table = &table;
  if (receiver) receiver->table = &table;
  if (monitor) monitor->table = &table;
  if (connection) connection->table = &table;
}

PoolRummyNetwork buildPoolRummyNetwork(const PoolRummySceneSettings& settings) {
  PoolRummyNetwork network;
  // The log saver wakes first, so the file holds the whole scene.
  core::Object* logObject = core::Object::create("PoolRummy_CustomLogSaver", nullptr, false);
  auto* saver = logObject->addComponent<PoolRummy_CustomLogSaver>();
  saver->logFileName = settings.logFileName;
  logObject->setActive(true);
  network.logSaver = saver;
  auto* gm = core::Object::create("PoolRummy_GameManager")->addComponent<PoolRummy_GameManager>();
  // buildPointRummyScene later overwrites this with the scale fitted to the screen.
  gm->cardScale = settings.cardScale;
  network.gameManager = gm;
  network.requests = core::Object::create("PoolRummy_SocketEventManager")->addComponent<PoolRummy_SocketEventManager>();
  network.receiver = core::Object::create("PoolRummy_SocketEventReciever")->addComponent<PoolRummy_SocketEventReciever>();
  // Created inactive so that the monitor's timers and limits are set before it wakes, not after.
  auto* monitor = core::Object::create("PoolRummy_InterNetHandler", nullptr, false)->addComponent<PoolRummy_InterNetHandler>();
  monitor->PongTimer = settings.PongTimer;
  monitor->PING_INTERVAL = settings.PING_INTERVAL;
  monitor->firstRequestDelay = settings.firstRequestDelay;
  monitor->totalErrorCounter = settings.totalErrorCounter;
  monitor->totalbadDelayCounter = settings.totalbadDelayCounter;
  monitor->pingUrlForInternet = settings.pingUrlForInternet;
  monitor->object().setActive(true);
  network.monitor = monitor;
  network.audio = core::Object::create("PoolRummy_AudioManager")->addComponent<PoolRummy_AudioManager>();
  auto* connection = core::Object::create("PoolRummy_SocketConnection")->addComponent<PoolRummy_SocketConnection>();
  connection->gameRunOnSDK = settings.gameRunOnSDK;
  connection->signUpRetryTime = settings.signUpRetryTime;
  network.connection = connection;
  return network;
}

}  // namespace PoolRummy
