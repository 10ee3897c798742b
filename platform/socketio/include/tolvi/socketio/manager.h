#pragma once
// The Socket.IO client: one manager per server URL, with its default-namespace socket.
//
//   socketio::Options options;
//   options.timeout = 10000;
//   options.auth = [&] { return nlohmann::json{{"token", config.accessToken}}; };
//   auto manager = std::make_unique<socketio::Manager>(url + "/socket.io/", options);
//   manager->socket().onConnect([&] { signUp(); });
//   manager->socket().on("res", [&](const socketio::Event& e) { receive(e.argText(0)); });
//
// Rules:
// - URL: scheme http, https, ws or wss (ws/wss are http/https), host, optional port. The URL's
//   path is the Engine.IO path ("/socket.io/" when the game puts it into the URL); an empty path
//   or "/" means the default "/socket.io/"; a trailing "/" is added when missing. The namespace is
//   always "/". Query parameters of the URL and of `Options::query` go with the handshake only.
//   A URL that cannot be read fails the attempt with the connect error "invalid URL: <why>" and
//   is never retried.
// - https/wss verify the server's certificate and host name always (`TlsSettings::caFile` adds
//   a trusted CA). http/ws go unencrypted as the URL says, with one warning line when the host
//   is not a loopback address.
// - Transports: WebSocket or long polling, the first of `Options::transports`; never an upgrade.
//   Polling keeps at most one GET and one POST in flight; HTTP 400 means the session is gone
//   ("transport error").
// - Threads: all network I/O runs on the client's own I/O thread (one for every manager of the
//   process). Every callback is delivered on the main loop through `Engine::post`, and every
//   timer of the client (connect timeout, ping timeout, reconnection delays, ack timeouts) runs
//   on the engine's real clock, so a manual clock steps them.
// - Heartbeat: pings are answered at once on the I/O thread. When no ping arrives within
//   pingInterval + pingTimeout the transport is closed with "ping timeout" (also the end of a
//   half-open connection).
// - Reconnection (when on): after a failed first attempt and after every drop except
//   "io server disconnect" and "io client disconnect". Attempt n (from 0) waits
//   reconnectionDelay * 2^n, randomised by randomizationFactor (u in [0,1): deviation
//   floor(u * factor * delay), subtracted when floor(u * 10) is even, added otherwise) and capped
//   at reconnectionDelayMax. A successful connect (the server's CONNECT) resets n to 0. After
//   reconnectionAttempts failed reconnections the reconnect-failed handlers run and the manager
//   rests until `socket().connect()`. With reconnection off nothing happens after a failure or
//   a drop.
// - Bad input never crashes: a malformed Engine.IO or Socket.IO packet, a binary packet, a
//   packet above maxPayload or nesting deeper than 64 levels is logged and closes the transport
//   with "parse error"; a full inbound queue closes it with "transport error".
// - `close()` and destruction stop everything at once: reconnection, timers and the transport
//   (a connected socket sends DISCONNECT first). From that moment no handler or acknowledgement
//   callback of this manager runs, not even disconnect, even with I/O in flight; pending items
//   are dropped. Call `socket().disconnect()` first to get the local disconnect event. A closed
//   manager stays closed. A manager must not outlive its engine.

#include <functional>
#include <memory>
#include <string>

#include "tolvi/socketio/args.h"
#include "tolvi/socketio/options.h"
#include "tolvi/socketio/socket.h"

namespace tolvi::socketio {

class Session;

class Manager {
 public:
  // Uses `core::Engine::current()`; connects at once when `options.autoConnect` is on.
  explicit Manager(std::string url, Options options = {});
  ~Manager();
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  Socket& socket() { return socket_; }
  const Socket& socket() const { return socket_; }
  const std::string& url() const;

  void close();
  bool isClosed() const;

  // Reconnection events: an attempt begins (1, 2, ...), a reconnection succeeded (with the
  // attempt that did it), all attempts failed.
  void onReconnectAttempt(std::function<void(int attempt)> handler);
  void onReconnect(std::function<void(int attempt)> handler);
  void onReconnectFailed(std::function<void()> handler);

 private:
  std::unique_ptr<Session> session_;
  Socket socket_;
};

}  // namespace tolvi::socketio
