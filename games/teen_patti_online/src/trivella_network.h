#pragma once
// The network side and the HUD of the Trivella scene, each component on its own object, made in
// this order (so they wake in it) with the scene's values: the stack manager, the request builder,
// the receiver, the rejoin manager, the signal monitor, the watchdog, the no-internet popup, the
// errors, the HUD with its popups, alerts and tooltips, the exit, sit-out and switch-table
// switches, the buy-in's answer, the audio, the log saver and last the connection (which connects
// when it starts). `attachTable` hands every holder the table (TCP_Table::none() detaches).

#include "tcp_alert_timer.h"
#include "tcp_audio_manager.h"
#include "tcp_buy_in.h"
#include "tcp_common_error.h"
#include "tcp_game_play_ui.h"
#include "tcp_internet_handler.h"
#include "tcp_on_player_left.h"
#include "tcp_rejoin_manager.h"
#include "tcp_signal_manager.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_socket_connection.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_socket_handler.h"
#include "tcp_stack_manager.h"
#include "tcp_switch_table.h"
#include "tcp_table.h"
#include "tcp_table_info.h"
#include "tcp_tolvi_game_config.h"
#include "tcp_tool_tip_viewer.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi_custom_log_saver.h"

namespace TeenPatti {

struct TrivellaNetwork {
  tolvi::core::Ref<TCP_StackManager> stack;
  tolvi::core::Ref<TCP_SocketEventManager> requests;
  tolvi::core::Ref<TCP_SocketEventReceiver> receiver;
  tolvi::core::Ref<TCP_RejoinManager> rejoin;
  tolvi::core::Ref<TCP_SignalManager> signal;
  tolvi::core::Ref<TCP_SocketHandler> watchdog;
  tolvi::core::Ref<TCP_InternetHandler> internet;
  tolvi::core::Ref<TCP_Common_Error> commonError;
  tolvi::core::Ref<TCP_GamePlayUI> hud;
  tolvi::core::Ref<TCP_AlertTimer> alert;
  tolvi::core::Ref<TCP_ToolTipViewer> toolTip;
  tolvi::core::Ref<TCP_TableInfo> tableInfo;
  tolvi::core::Ref<TCP_OnPlayerLeft> leave;
  tolvi::core::Ref<TCP_SitInOrOut> sitInOrOut;
  tolvi::core::Ref<TCP_SwitchTable> switchTable;
  tolvi::core::Ref<TCP_BuyIn> buyIn;
  tolvi::core::Ref<TCP_AudioManager> audio;
  tolvi::core::Ref<Tolvi_CustomLogSaver> logSaver;
  tolvi::core::Ref<TCP_SocketConnection> connection;

  void attachTable(TCP_Table& table) const;
};

// Creates the components with the scene's values; call inside the scene builder. Popups are made
// under `popupParent` (none: at the root), where the scene dresses them.
TrivellaNetwork buildTrivellaNetwork(const TrivellaSceneSettings& settings, tolvi::core::Object* popupParent = nullptr);

}  // namespace TeenPatti
