/*
 * Sets up and starts the keepalive on waking: the socket handler decides whether a ping may go,
 * and the event manager sends it.
 */
#include "yahtzee_heart_beat_manager.h"

#include "yahtzee_socket_event_manager.h"
#include "yahtzee_socket_handler.h"

namespace Yahtzee {

void Yahtzee_HeartBeat_Manager::onWake() {
  // pingInterval is read only here, so it has to be set before the component wakes.
  keepalive.settings = {.clock = tolvi::core::ClockKind::Real, .interval = pingInterval, .holdWhileDown = true};
  keepalive.canSend = [] {
    auto* connection = Yahtzee_Socket_Handler::instance();
    return connection != nullptr && connection->mayKeepAlive();
  };
  keepalive.sendPing = [this] {
    // Holds the game time at which the last ping was made, not the time elapsed since then.
    timeSinceLastPing = engine().gameTime();
    if (auto* builder = Yahtzee_Socket_EventManager::instance()) builder->HeartBeatAck();
  };
  keepalive.start();
}

}  // namespace Yahtzee
