/*
 * Owns one Socket.IO manager at a time and links its events to the game's callbacks. open() swaps
 * in a new manager and attach() wires its socket: connection hooks, the listeners recorded by
 * listen(), and the message events chosen by the framing. send() looks up the rule of a request
 * and emits on that same socket. The socket handlers and ack answers raise callbackDepth_ while
 * they run, and retire() reads it to choose between destroying an old manager at once and parking
 * it in retired_.
 */
#include "tolvi/gamenet/game_connection.h"

#include <utility>

#include "tolvi/core/engine.h"

namespace tolvi::gamenet {

// Counts the callbacks of a manager on the stack, so a manager replaced inside one of its own
// callbacks is not destroyed under the code that delivers them.
class GameConnection::InCallback {
 public:
  explicit InCallback(GameConnection& c) : c_(c) { ++c_.callbackDepth_; }
  ~InCallback() { --c_.callbackDepth_; }
  InCallback(const InCallback&) = delete;
  InCallback& operator=(const InCallback&) = delete;

 private:
  GameConnection& c_;
};

GameConnection::GameConnection(ConnectionSettings settings, Framing framing, RequestRules rules)
    : settings_(std::move(settings)), framing_(std::move(framing)), rules_(std::move(rules)) {}

GameConnection::~GameConnection() {
  if (manager_) manager_->close();
  manager_.reset();
  retired_.clear();
}

// The listener goes to the current socket at once and into listeners_ for managers opened later,
// so it can be added before or after open(). A repeated name adds a second entry and replaces
// nothing.
void GameConnection::listen(std::string name, socketio::Socket::EventHandler handler) {
  if (manager_) {
    manager_->socket().on(name, [this, handler](const socketio::Event& event) {
      InCallback in(*this);
      handler(event);
    });
  }
  listeners_.emplace_back(std::move(name), std::move(handler));
}

// With callbackDepth_ at 0, returning destroys the manager through the parameter. Inside a
// callback it must outlive the handler still on the stack, so ownership moves to retired_.
void GameConnection::retire(std::unique_ptr<socketio::Manager> old) {
  old->close();
  if (callbackDepth_ == 0) return;  // destroyed here
  // Closed, it runs nothing more; it is freed from the main loop's queue, once the delivery that
  // called us has returned.
  retired_.push_back(std::move(old));
  core::Engine::current().post(lifeline_.watch(), [this] { retired_.clear(); });
}

void GameConnection::open(std::string url) {
  if (manager_) {
    manager_->socket().disconnect();
    retire(std::move(manager_));
  }
  // auth is looked up when the options ask for it, so a function assigned after open() still takes
  // effect; with none set, the answer is nullopt.
  manager_ = std::make_unique<socketio::Manager>(std::move(url), settings_.options([this]() -> std::optional<nlohmann::json> {
    if (!auth) return std::nullopt;
    return auth();
  }));
  attach(manager_->socket());
}

void GameConnection::attach(socketio::Socket& socket) {
  socket.onConnect([this] {
    InCallback in(*this);
    if (on_connect) on_connect();
  });
  socket.onConnectError([this](const socketio::ConnectError& error) {
    InCallback in(*this);
    if (on_connect_error) on_connect_error(error);
  });
  socket.onDisconnect([this](const std::string& reason) {
    InCallback in(*this);
    if (on_disconnect) on_disconnect(reason);
  });
  for (const auto& [name, handler] : listeners_) {
    // The handler is copied into the lambda, since a later listen() can reallocate listeners_ and
    // would leave a reference dangling.
    socket.on(name, [this, handler = handler](const socketio::Event& event) {
      InCallback in(*this);
      handler(event);
    });
  }
  auto message = [this](const socketio::Event& event) {
    InCallback in(*this);
    if (on_message) on_message(event);
  };
  if (framing_.kind == Framing::Kind::SingleChannel) {
    socket.on(framing_.responseEvent, message);
  } else {
    for (const std::string& name : framing_.names) socket.on(name, message);
  }
}

void GameConnection::disconnect() {
  if (manager_) manager_->socket().disconnect();
}

void GameConnection::close() {
  // manager_ stays set after this, so connected() and send() still go to its socket until open()
  // replaces it.
  if (manager_) manager_->close();
}

bool GameConnection::connected() const { return manager_ && manager_->socket().connected(); }

// may_send is asked before the manager is checked, so it also runs when no connection was ever
// opened. Both refusals return false without calling ack.
bool GameConnection::send(std::string_view request, std::string_view text, AckHandler ack) {
  if (may_send && !may_send(request)) return false;
  if (!manager_) return false;
  const RequestRule& rule = rules_.rule(request);
  // On a single channel the wire event is requestEvent, and the request name serves may_send and
  // the rule lookup.
  const std::string_view event = framing_.kind == Framing::Kind::SingleChannel ? std::string_view(framing_.requestEvent) : request;
  socketio::Socket& socket = manager_->socket();
  // Without rule.ack the caller's ack handler is dropped and does not run.
  if (!rule.ack) return rule.volatileEmit ? socket.emitVolatile(event, text) : socket.emit(event, text);
  auto answer = [this, ack = std::move(ack)](const socketio::Reply& reply) {
    InCallback in(*this);
    if (ack) ack(reply.argText(0).value_or(std::string()));
  };
  return rule.volatileEmit ? socket.emitVolatile(event, text, std::move(answer)) : socket.emit(event, text, std::move(answer));
}

}  // namespace tolvi::gamenet
