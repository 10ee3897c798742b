#pragma once
// The network side of the Pool Rummy scene: the log saver, the game manager, the request builder,
// the event receiver, the heartbeat monitor, the audio manager and the connection, each on its
// own object, made in that order (so they wake and join the reset hub in that order) with the
// scene's values. The table, built beside them, is attached to the four that reach it.

#include "pool_rummy_audio_manager.h"
#include "pool_rummy_custom_log_saver.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_inter_net_handler.h"
#include "pool_rummy_scene_settings.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_socket_event_manager.h"
#include "pool_rummy_socket_event_reciever.h"
#include "tolvi/core/ref.h"

namespace PoolRummy {

struct PoolRummyNetwork {
  tolvi::core::Ref<PoolRummy_CustomLogSaver> logSaver;
  tolvi::core::Ref<PoolRummy_GameManager> gameManager;
  tolvi::core::Ref<PoolRummy_SocketEventManager> requests;
  tolvi::core::Ref<PoolRummy_SocketEventReciever> receiver;
  tolvi::core::Ref<PoolRummy_InterNetHandler> monitor;
  tolvi::core::Ref<PoolRummy_AudioManager> audio;
  tolvi::core::Ref<PoolRummy_SocketConnection> connection;

  // Every holder gets `table` (PoolRummyTable::none() detaches).
  void attachTable(PoolRummyTable& table) const;
};

// Creates the components with the scene's values; call inside the scene builder.
PoolRummyNetwork buildPoolRummyNetwork(const PoolRummySceneSettings& settings);

}  // namespace PoolRummy
