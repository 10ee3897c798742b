/*
 * Builds the scene's network components, each on its own object, and copies the scene settings
 * into them. The returned struct keeps a reference to each component, through which attachTable
 * later points the table users at one table. Settings are written after addComponent returns, so
 * code that runs inside that call sees the class defaults.
 */
#include "poker_network.h"

#include "tolvi/core/object.h"

namespace Merge_Poker {

namespace core = tolvi::core;

// Empty references are skipped. The components keep the table's address, so the table must outlive
// their use of it or be replaced by another call. The method is const because it changes the
// components, not the references.
void PokerNetwork::attachTable(PokerTable& table) const {
  if (gameManager) gameManager->table = &table;
  if (ui) ui->table = &table;
  if (popup) popup->table = &table;
  if (internet) internet->table = &table;
  if (signal) signal->table = &table;
  if (receiver) receiver->table = &table;
  if (connection) connection->table = &table;
  if (exitPanel) exitPanel->table = &table;
}

PokerNetwork buildPokerNetwork(const PokerSceneSettings& settings) {
  PokerNetwork n;
  n.ftue = core::Object::create("FTUEManager")->addComponent<FTUEManager>();
  n.logSaver = core::Object::create("PokerTexas_Log_Saver")->addComponent<PokerTexas_Log_Saver>();
  // Must be set before the saver's delayed start, which reads the name when it opens the log.
  n.logSaver->_fileName = settings.logFileName;
  auto* state = core::Object::create("Poker_GS")->addComponent<Poker_GS>();
  state->PongTimer = settings.PongTimer;
  state->NetworkIndicatorColors = settings.NetworkIndicatorColors;
  n.state = state;
  auto* gm = core::Object::create("Poker_GameManager")->addComponent<Poker_GameManager>();
  gm->emojiTime = settings.emojiTime;
  gm->animationTime = settings.animationTime;
  gm->playerLobbyId = settings.playerLobbyId;
  n.gameManager = gm;
  n.ui = core::Object::create("Poker_UIManager")->addComponent<Poker_UIManager>();
  n.popup = core::Object::create("Poker_GenericErrorPopup")->addComponent<Poker_GenericErrorPopup>();
  n.internet = core::Object::create("Poker_InternetHandler")->addComponent<Poker_InternetHandler>();
  n.signal = core::Object::create("Poker_SignalManager")->addComponent<Poker_SignalManager>();
  n.receiver = core::Object::create("Poker_SocketEventReceiver")->addComponent<Poker_SocketEventReceiver>();
  auto* connection = core::Object::create("Poker_SocketConnection")->addComponent<Poker_SocketConnection>();
  connection->isGameRunOnSdk = settings.isGameRunOnSdk;
  // The cast does no range check, so the setting has to hold the number of an existing ServerType.
  connection->serverType = static_cast<ServerType>(settings.serverType);
  connection->ALLServerURL = settings.ALLServerURL;
  connection->developerToken = settings.developerToken;
  connection->requestRetryCount = settings.requestRetryCount;
  connection->requestRetryDelay = settings.requestRetryDelay;
  connection->isSignUpRetry = settings.isSignUpRetry;
  n.connection = connection;
  n.exitPanel = core::Object::create("Poker_ExitPanelHandler")->addComponent<Poker_ExitPanelHandler>();
  n.settingPanel = core::Object::create("Poker_SettingPanelHandler")->addComponent<Poker_SettingPanelHandler>();
  return n;
}

}  // namespace Merge_Poker
