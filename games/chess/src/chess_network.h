#pragma once
// The network side of the Chess scene: the game manager, the request builder, the event
// receiver, the heartbeat monitor and the connection, each on its own object, made in that order
// (so they wake in that order) with the scene's values. The table, built beside them, is attached
// to the four that reach it.

#include "chess_game_manager.h"
#include "chess_internet_handler.h"
#include "chess_scene_settings.h"
#include "chess_socket_connection.h"
#include "chess_socket_event_manager.h"
#include "chess_socket_event_receiver.h"
#include "tolvi/core/ref.h"

namespace Quick_Classic {

struct ChessNetwork {
  tolvi::core::Ref<ChessGameManager> gameManager;
  tolvi::core::Ref<SocketEventManager> requests;
  tolvi::core::Ref<SocketEventReceiver> receiver;
  tolvi::core::Ref<Chess_InternetHandler> monitor;
  tolvi::core::Ref<SocketConnection> connection;

  // Every holder gets `table` (ChessTable::none() detaches).
  void attachTable(ChessTable& table) const;
};

// Creates the components with the scene's values; call inside the scene builder.
ChessNetwork buildChessNetwork(const ChessSceneSettings& settings);

}  // namespace Quick_Classic
