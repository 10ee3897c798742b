#pragma once
// The network side of the Solitaire scene: the log saver (first, so its file holds the whole
// scene), the game manager's state, the module reset, the
// request builder, the event receiver, the heartbeat monitor and the connection, each on its own
// object, made in that order (so they wake in that order) with the scene's values. The table,
// built beside them, is attached to those that reach it.

#include "solitaire_custom_log_saver.h"
#include "solitaire_internet_handler.h"
#include "solitaire_reset.h"
#include "solitaire_scene_settings.h"
#include "solitaire_socket_connection.h"
#include "solitaire_socket_event_handler.h"
#include "solitaire_socket_event_manager.h"
#include "solitarire_game_manager.h"
#include "tolvi/core/ref.h"

namespace Solitaire {

struct SolitaireNetwork {
  tolvi::core::Ref<TolviPR_CustomLogSaver> logSaver;
  tolvi::core::Ref<SolitarireGameManager> gameManager;
  tolvi::core::Ref<SolitaireReset> reset;
  tolvi::core::Ref<SolitaireSocketEventManager> requests;
  tolvi::core::Ref<SolitaireSocketEventHandler> receiver;
  tolvi::core::Ref<Solitaire_InternetHandler> monitor;
  tolvi::core::Ref<SolitaireSocketConnection> connection;

  // Every holder gets `table` (SolitaireTable::none() detaches).
  void attachTable(SolitaireTable& table) const;
};

// Creates the components with the scene's values; call inside the scene builder.
SolitaireNetwork buildSolitaireNetwork(const SolitaireSceneSettings& settings);

}  // namespace Solitaire
