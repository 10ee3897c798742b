#pragma once
// A game's one Socket.IO connection: opens managers with the game's recipe, listens on the events
// of its framing, sends its requests by their rules, and hands everything to the game through
// callbacks. The game keeps its own state, watchdogs and logs.
//
//   GameConnection link(settings, Framing::perName(names), rules);
//   link.auth = [&] { return std::optional<nlohmann::json>(nlohmann::json{{"token", token()}}); };
//   link.on_connect = [&] { signUp(); };
//   link.on_message = [&](const socketio::Event& e) { receive(e); };
//   link.open(serverUrl(host, port, PathRule::Always));
//   link.send("SIGNUP", text, [&](const std::string& answer) { ... });
//
// Rules:
// - One manager at a time. `open` first disconnects the previous manager's socket (its disconnect
//   callback runs then, when it was connected, before the new manager exists), then closes it:
//   from that moment none of its callbacks or acknowledgements run. Only then is the new manager
//   made; it connects at once. `open` may be called from inside a callback of the current manager.
// - `auth` is called at every handshake (every automatic reconnection included), so a token is
//   read afresh each time; empty, or std::nullopt, sends no auth object.
// - Listeners: those added with `listen` first, in the order added, then the framing's
//   (`on_message`). They are registered on every manager `open` makes.
// - `disconnect` closes the socket as the game's own disconnect (the disconnect callback runs,
//   reason "io client disconnect"; no automatic reconnection follows); the manager stays until the
//   next `open`. `close` stops the manager at once without any callback; the object stays.
// - `send`: `may_send` (when set) may refuse a request; it is then dropped without a line (the
//   gate logs what it wants). Without a manager nothing is sent. The request's rule says whether
//   it asks for an acknowledgement and whether it is volatile; the event is the request's name
//   (EventPerName) or `requestEvent` (SingleChannel). The acknowledgement handler receives the
//   answer's first argument as text (a non-text value as its JSON text), on the main loop.
// - Every callback runs on the main loop, for the current manager only. Destroying the object
//   closes the manager: nothing runs afterwards.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/lifeline.h"
#include "tolvi/gamenet/connection_settings.h"
#include "tolvi/gamenet/framing.h"
#include "tolvi/gamenet/request_rules.h"
#include "tolvi/socketio/manager.h"

namespace tolvi::gamenet {

class GameConnection {
 public:
  using AckHandler = std::function<void(const std::string& answer)>;

  GameConnection(ConnectionSettings settings, Framing framing, RequestRules rules = {});
  ~GameConnection();
  GameConnection(const GameConnection&) = delete;
  GameConnection& operator=(const GameConnection&) = delete;

  socketio::AuthProvider auth;
  std::function<void()> on_connect;
  std::function<void(const socketio::ConnectError& error)> on_connect_error;
  std::function<void(const std::string& reason)> on_disconnect;
  std::function<void(const socketio::Event& event)> on_message;
  std::function<bool(std::string_view request)> may_send;

  void listen(std::string name, socketio::Socket::EventHandler handler);

  void open(std::string url);
  void disconnect();
  void close();
  bool send(std::string_view request, std::string_view text, AckHandler ack = {});

  bool connected() const;
  // The current manager; none before the first `open`.
  const std::unique_ptr<socketio::Manager>& manager() const { return manager_; }
  const ConnectionSettings& settings() const { return settings_; }
  const Framing& framing() const { return framing_; }
  RequestRules& rules() { return rules_; }
  const RequestRules& rules() const { return rules_; }

 private:
  class InCallback;
  void attach(socketio::Socket& socket);
  void retire(std::unique_ptr<socketio::Manager> old);

  ConnectionSettings settings_;
  Framing framing_;
  RequestRules rules_;
  std::vector<std::pair<std::string, socketio::Socket::EventHandler>> listeners_;
  std::unique_ptr<socketio::Manager> manager_;
  // Closed managers replaced inside one of their own callbacks; freed from the main loop's queue.
  std::vector<std::unique_ptr<socketio::Manager>> retired_;
  int callbackDepth_ = 0;
  core::Lifeline lifeline_;
};

}  // namespace tolvi::gamenet
