#pragma once
// The network side of a Poker scene: the game state, the game manager, the UI manager, the
// popup, the internet handler, the signal manager, the event receiver, the connection, the exit
// confirmation and the settings switches, each on
// its own object, made in that order (so they wake in that order) with the scene's values. The
// table, built beside them, is attached to every holder.

#include "poker_exit_panel_handler.h"
#include "poker_ftue_manager.h"
#include "poker_game_manager.h"
#include "poker_generic_error_popup.h"
#include "poker_gs.h"
#include "poker_internet_handler.h"
#include "poker_log_saver.h"
#include "poker_scene_settings.h"
#include "poker_setting_panel_handler.h"
#include "poker_signal_manager.h"
#include "poker_socket_connection.h"
#include "poker_socket_event_receiver.h"
#include "poker_ui_manager.h"
#include "tolvi/core/ref.h"

namespace Merge_Poker {

struct PokerNetwork {
  tolvi::core::Ref<PokerTexas_Log_Saver> logSaver;
  tolvi::core::Ref<Poker_GS> state;
  tolvi::core::Ref<Poker_GameManager> gameManager;
  tolvi::core::Ref<Poker_UIManager> ui;
  tolvi::core::Ref<Poker_GenericErrorPopup> popup;
  tolvi::core::Ref<Poker_InternetHandler> internet;
  tolvi::core::Ref<Poker_SignalManager> signal;
  tolvi::core::Ref<Poker_SocketEventReceiver> receiver;
  tolvi::core::Ref<Poker_SocketConnection> connection;
  tolvi::core::Ref<Poker_ExitPanelHandler> exitPanel;
  tolvi::core::Ref<Poker_SettingPanelHandler> settingPanel;
  tolvi::core::Ref<FTUEManager> ftue;

  void attachTable(PokerTable& table) const;
};

PokerNetwork buildPokerNetwork(const PokerSceneSettings& settings);

}  // namespace Merge_Poker
