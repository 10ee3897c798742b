#pragma once
// The network side of the Call Break scene: the game state, the event receiver, the heartbeat
// monitor and the connection, each on its own object, made by the scene builder in that order
// (so they wake in that order). The pieces below the connection reach it, and the connection
// reaches the receiver above it, through links the network attaches here (each finds the scene's
// live component at every call). The table, built beside them, attaches itself to the four that
// are still there.

#include "callbreak_gs.h"
#include "callbreak_internet_handler.h"
#include "callbreak_scene_settings.h"
#include "callbreak_socket_connection.h"
#include "callbreak_socket_event_receiver.h"
#include "tolvi/core/ref.h"

namespace MarloGamesCallBreak {

struct CallBreakNetwork {
  tolvi::core::Ref<CallBreak_GS> gs;
  tolvi::core::Ref<CallBreak_Socketmanager::CallBreak_SocketEventReceiver> receiver;
  tolvi::core::Ref<CallBreak_InternetHandler> monitor;
  tolvi::core::Ref<CallBreak_Socketmanager::CallBreak_SocketConnection> connection;

  // Every holder gets the parts of `table` it reaches (CallBreak_Table::none() detaches).
  void attachTable(CallBreak_Table& table) const;
};

// Creates the four components with the scene's values; call inside the scene builder.
CallBreakNetwork buildCallBreakNetwork(const CallBreakSceneSettings& settings);

}  // namespace MarloGamesCallBreak
