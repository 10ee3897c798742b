/*
 * Forwards the public Manager and Socket calls to one Session, which does the work. The manager
 * owns that session and its socket refers to the same one, so closing or connecting through either
 * acts on shared state. No state is kept here besides these two members.
 */
#include "tolvi/socketio/manager.h"

#include "session.h"

namespace tolvi::socketio {

// The session is tied to the engine that is current at construction. session_ must be declared
// before socket_, because members are initialized in declaration order and socket_ is built from
// the session.
Manager::Manager(std::string url, Options options)
    : session_(std::make_unique<Session>(core::Engine::current(), std::move(url), std::move(options))),
      socket_(*session_) {}

// Defined here, where Session is a complete type, because unique_ptr needs that to delete it.
Manager::~Manager() = default;

const std::string& Manager::url() const { return session_->url(); }
void Manager::close() { session_->close(); }
bool Manager::isClosed() const { return session_->closed(); }
void Manager::onReconnectAttempt(std::function<void(int)> handler) { session_->onReconnectAttempt(std::move(handler)); }
void Manager::onReconnect(std::function<void(int)> handler) { session_->onReconnect(std::move(handler)); }
void Manager::onReconnectFailed(std::function<void()> handler) { session_->onReconnectFailed(std::move(handler)); }

void Socket::on(std::string name, EventHandler handler) { session_.on(std::move(name), std::move(handler)); }
void Socket::onAny(EventHandler handler) { session_.onAny(std::move(handler)); }
void Socket::off(std::string_view name) { session_.off(name); }
void Socket::offAll() { session_.offAll(); }
void Socket::onConnect(std::function<void()> handler) { session_.onConnect(std::move(handler)); }
void Socket::onDisconnect(std::function<void(const std::string&)> handler) {
  session_.onDisconnect(std::move(handler));
}
void Socket::onConnectError(std::function<void(const ConnectError&)> handler) {
  session_.onConnectError(std::move(handler));
}
// The four emit forms differ only in the last two arguments: an empty handler when no
// acknowledgement is wanted, and true for the volatile forms.
bool Socket::emit(std::string_view name, std::string_view text) { return session_.emit(name, text, {}, false); }
bool Socket::emit(std::string_view name, std::string_view text, AckHandler ack) {
  return session_.emit(name, text, std::move(ack), false);
}
bool Socket::emitVolatile(std::string_view name, std::string_view text) { return session_.emit(name, text, {}, true); }
bool Socket::emitVolatile(std::string_view name, std::string_view text, AckHandler ack) {
  return session_.emit(name, text, std::move(ack), true);
}
bool Socket::connected() const { return session_.connected(); }
bool Socket::active() const { return session_.active(); }
const std::string& Socket::id() const { return session_.id(); }
void Socket::disconnect() { session_.disconnect(); }
void Socket::connect() { session_.connect(); }

}  // namespace tolvi::socketio
