#pragma once
// A game's connection recipe: the few options in which the games differ. Everything else is the
// common recipe and fixed here: reconnection delay 1000 ms growing to at most 5000 ms,
// randomization factor 0.5, unlimited attempts, connect at once, query parameters only with the
// handshake (none of the games adds any).
//
//   ConnectionSettings s{.transport = Transport::Polling, .connectTimeoutMs = 20000};
//
// Rules:
// - `connectTimeoutMs` of 0 or less means 20000 (the client's default); `timeoutFromSeconds` turns
//   a seconds setting into it (Poker's and Dominoes' `SocketTimeout`: 0 or less gives 20000; a
//   value past the int range of milliseconds gives the largest one).
// - `reconnection` off leaves the backoff values in place; they take no effect then.
// - `keepPlainSends` off (every game): an ordinary emit made while the socket is not connected is
//   dropped, so no stale request is replayed after a reconnect. On, it is kept and sent after the
//   next connect. A volatile emit is never kept.

#include <functional>

#include "tolvi/gamenet/server_url.h"
#include "tolvi/socketio/options.h"

namespace tolvi::gamenet {

struct ConnectionSettings {
  socketio::Transport transport = socketio::Transport::WebSocket;
  bool reconnection = true;
  int connectTimeoutMs = 20000;
  PathRule path = PathRule::Always;
  bool keepPlainSends = false;

  static int timeoutFromSeconds(int seconds);

  // The client options of one manager, with `auth` as the handshake auth provider (empty: no
  // auth object is sent).
  socketio::Options options(socketio::AuthProvider auth) const;
};

}  // namespace tolvi::gamenet
