/*
 * Turns a game's connection settings into the Socket.IO client's options and converts whole
 * seconds into the milliseconds a timeout is given in.
 */
#include "tolvi/gamenet/connection_settings.h"

#include <limits>

namespace tolvi::gamenet {

int ConnectionSettings::timeoutFromSeconds(int seconds) {
  if (seconds <= 0) return 20000;
  // Past 2147483 seconds the product would overflow int, so 2147484 yields the largest int
  // instead.
  constexpr int kMost = std::numeric_limits<int>::max() / 1000;
  return seconds > kMost ? std::numeric_limits<int>::max() : seconds * 1000;
}

socketio::Options ConnectionSettings::options(socketio::AuthProvider auth) const {
  socketio::Options o;
  o.transports = {transport};
  o.reconnection = reconnection;
  o.reconnectionAttempts = 2147483647;
  o.reconnectionDelay = 1000;
  o.reconnectionDelayMax = 5000;
  o.randomizationFactor = 0.5;
  o.timeout = connectTimeoutMs > 0 ? connectTimeoutMs : 20000;
  o.autoConnect = true;
  o.auth = std::move(auth);
  o.sendBuffer = keepPlainSends;
  return o;
}

}  // namespace tolvi::gamenet
