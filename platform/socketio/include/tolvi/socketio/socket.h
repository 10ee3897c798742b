#pragma once
// The default-namespace socket of a manager (manager.h): handlers, emits, state.
//
// Rules:
// - Every handler and acknowledgement callback runs on the main loop, in the order the packets
//   arrived. A handler that throws is logged; the connection and the other handlers go on.
// - `on(name, h)`: several handlers per name, called in registration order. `onAny` handlers run
//   before the named ones, for every event. Handlers added or removed while an event is being
//   delivered take effect from the next event. The reserved names ("connect", "disconnect",
//   "connect_error", ...) are refused with an error line: use the connection handlers.
// - connect: fires at every connect, automatic reconnections included; `connected()` and `id()`
//   already answer inside it.
// - connect error: once per failed attempt, with the server's CONNECT_ERROR message and "data",
//   "timeout" for the connect timeout, or the transport's failure text. A CONNECT_ERROR (the
//   server's middleware refused us) is not retried automatically; `connect()` tries again.
// - disconnect(reason): fires whenever a connected socket closes. Reasons: "io server disconnect"
//   (the server's DISCONNECT), "io client disconnect" (our `disconnect()`), "ping timeout",
//   "transport close", "transport error", "parse error". The last four reconnect when
//   reconnection is on; the first two never do.
// - Our own `disconnect()` of a connected socket fires disconnect("io client disconnect")
//   synchronously inside the call, before it returns (so handlers removed right after still
//   see it).
// - Emits carry exactly one text argument (sent as a JSON string). An ordinary emit while not
//   connected is dropped with a log line and returns false; nothing is kept for a later connect
//   unless the send buffer option is on. A volatile emit is dropped unless the socket is connected
//   and the transport is writable (open, with less than 64 KiB waiting to be written); it is
//   never buffered. A text that is not valid UTF-8, a reserved name, or a packet larger than the
//   server's maxPayload is refused with an error line.
// - Acknowledgements: ids count up from 0 per socket. A callback runs at most once, on the main
//   loop. Pending acknowledgements are discarded without a call when the socket disconnects and
//   when the manager closes; with the ack timeout option a callback not answered in time runs
//   with `Reply::timedOut()`.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tolvi/socketio/args.h"

namespace tolvi::socketio {

class Session;

class Socket {
 public:
  using EventHandler = std::function<void(const Event&)>;
  using AckHandler = std::function<void(const Reply&)>;

  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  void on(std::string name, EventHandler handler);
  void onAny(EventHandler handler);
  // Removes the handlers of one name (off) or all event and any-event handlers (offAll);
  // connection handlers stay.
  void off(std::string_view name);
  void offAll();

  void onConnect(std::function<void()> handler);
  void onDisconnect(std::function<void(const std::string& reason)> handler);
  void onConnectError(std::function<void(const ConnectError& error)> handler);

  bool emit(std::string_view name, std::string_view text);
  bool emit(std::string_view name, std::string_view text, AckHandler ack);
  bool emitVolatile(std::string_view name, std::string_view text);
  bool emitVolatile(std::string_view name, std::string_view text, AckHandler ack);

  bool connected() const;
  // Connected, connecting or waiting to reconnect (the reference client's `active`): `connect()`
  // would do nothing now.
  bool active() const;
  // The Socket.IO id of the current connection; empty while not connected.
  const std::string& id() const;

  // Sends DISCONNECT, closes the transport and stops reconnection (see the rules above).
  void disconnect();
  // Opens the manager again when it is neither connected, connecting nor waiting to reconnect.
  void connect();

 private:
  friend class Manager;
  explicit Socket(Session& session) : session_(session) {}
  Session& session_;
};

}  // namespace tolvi::socketio
