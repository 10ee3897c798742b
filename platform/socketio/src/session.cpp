/*
 * Drives one Socket.IO connection as a state machine on the main loop. startAttempt creates a link
 * and an inbox; the link's events come back through onLinkEvent, where the opened transport
 * triggers the CONNECT packet and the server's answer leads to onConnected. Failures before that
 * go to failAttempt and later losses to lose, and both may schedule a reconnection. User handlers
 * run in the middle of these steps and may connect, disconnect or close, so after firing them the
 * code checks life_ and generation_ before it goes on. Callbacks tied to a single link use
 * linkLife_, which dropLink renews.
 */
#include "session.h"

#include "io_thread.h"

#include <exception>

#include "tolvi/core/log.h"
#include "tolvi/core/random.h"

namespace tolvi::socketio {
namespace {

constexpr const char* kPrefix = "Socket.IO || ";

// Both on() and emit() refuse these names; connection changes are reported through the separate
// handler lists.
bool reserved(std::string_view name) {
  return name == "connect" || name == "connect_error" || name == "disconnect" || name == "disconnecting" ||
         name == "newListener" || name == "removeListener";
}

std::string inQuotes(std::string_view name) {
  std::string out = excerpt(name);
  out.insert(out.begin(), '"');
  out.push_back('"');
  return out;
}

std::function<double()> randomSource(std::function<double()> given) {
  if (given) return given;
  return [] { return core::Random::shared().value(); };
}

}  // namespace

// The snapshot keeps its vector alive while append swaps in a new one, so a handler added
// meanwhile first runs at the next firing. The watch is a local copy and can be asked even after a
// handler has destroyed the session; a false result therefore means that the caller must not touch
// any member. An exception is logged and the remaining handlers still run.
template <class Fn, class... A>
bool Session::fire(List<Fn> snapshot, std::string_view what, const A&... args) {
  if (!snapshot || snapshot->empty()) return !life_.cutOff();
  core::LifelineWatch watch = life_.watch();
  for (const auto& fn : *snapshot) {
    if (!watch.alive()) return false;
    try {
      fn(args...);
    } catch (const std::exception& e) {
      core::logException(std::string(kPrefix) + "handler of " + std::string(what) + " failed: " + e.what());
    } catch (...) {
      core::logException(std::string(kPrefix) + "handler of " + std::string(what) + " failed");
    }
  }
  return watch.alive();
}

// Copies the vector instead of growing it, because a running fire may be iterating over the old
// one.
template <class Fn>
void Session::append(List<Fn>& list, Fn fn) {
  auto next = list ? std::vector<Fn>(*list) : std::vector<Fn>();
  next.push_back(std::move(fn));
  list = std::make_shared<const std::vector<Fn>>(std::move(next));
}

Session::Session(core::Engine& engine, std::string url, Options options)
    : engine_(engine), urlText_(std::move(url)), options_(std::move(options)),
      backoff_(options_.reconnectionDelay, options_.reconnectionDelayMax, options_.randomizationFactor,
               randomSource(options_.random)) {
  if (options_.timeout <= 0) options_.timeout = 20000;
  url_ = parseServerUrl(urlText_, urlError_);
  if (url_) {
    // Added once to the stored URL, so every attempt's copy of it carries the extra parameters.
    for (const auto& [key, value] : options_.query) url_->query.emplace_back(percentEncode(key), percentEncode(value));
    if (!url_->tls && !url_->loopback()) {
      core::logWarning(std::string(kPrefix) + "unencrypted connection to " + url_->host + " as the URL says");
    }
  } else {
    core::logError(std::string(kPrefix) + "invalid URL \"" + urlText_ + "\": " + urlError_);
  }
  // Comes last, since an attempt copies the URL and options prepared above. An invalid URL doesn't
  // throw here; the attempt reports it as a connect error.
  if (options_.autoConnect) connect();
}

Session::~Session() { close(); }

void Session::close() {
  if (state_ == State::Closed) return;
  // Has to run while state_ still holds the old value, from which shutDown decides whether to send
  // a disconnect packet. No disconnect handler is fired on this path.
  shutDown();
  state_ = State::Closed;
  life_.cut();
  linkLife_.cut();
  core::logInfo(std::string(kPrefix) + "manager closed (" + urlText_ + ")");
}

void Session::on(std::string name, Socket::EventHandler handler) {
  if (reserved(name)) {
    core::logError(std::string(kPrefix) + inQuotes(name) + " is a reserved event name; use the connection handlers");
    return;
  }
  append(handlers_[std::move(name)], std::move(handler));
}

void Session::onAny(Socket::EventHandler handler) { append(anyHandlers_, std::move(handler)); }
void Session::off(std::string_view name) { handlers_.erase(std::string(name)); }
void Session::offAll() {
  handlers_.clear();
  anyHandlers_.reset();
}
void Session::onConnect(std::function<void()> handler) { append(connectHandlers_, std::move(handler)); }
void Session::onDisconnect(std::function<void(const std::string&)> handler) {
  append(disconnectHandlers_, std::move(handler));
}
void Session::onConnectError(std::function<void(const ConnectError&)> handler) {
  append(errorHandlers_, std::move(handler));
}
void Session::onReconnectAttempt(std::function<void(int)> handler) { append(attemptHandlers_, std::move(handler)); }
void Session::onReconnect(std::function<void(int)> handler) { append(reconnectHandlers_, std::move(handler)); }
void Session::onReconnectFailed(std::function<void()> handler) { append(failedHandlers_, std::move(handler)); }

void Session::connect() {
  if (state_ == State::Closed) {
    core::logWarning(std::string(kPrefix) + "connect() on a closed manager");
    return;
  }
  // Also returns while a reconnection wait is running, which then goes on as scheduled.
  if (state_ != State::Idle) return;
  reconnecting_ = false;
  startAttempt();
}

void Session::disconnect() {
  if (state_ == State::Closed) return;
  // Tells a caller further up the stack, whose handler called disconnect(), to drop its next step,
  // such as scheduling a reconnection.
  ++generation_;
  reconnecting_ = false;
  bool wasConnected = shutDown();
  state_ = State::Idle;
  backoff_.reset();
  if (!wasConnected) return;
  core::logInfo(std::string(kPrefix) + "disconnected (io client disconnect)");
  fire(disconnectHandlers_, "disconnect", std::string("io client disconnect"));
}

void Session::startAttempt() {
  auto generation = ++generation_;
  state_ = State::Opening;
  if (!url_) {
    // Through the main loop, so that handlers registered right after construction see it.
    engine_.post(life_.watch(), [this, generation] {
      if (generation_ == generation && state_ == State::Opening) failAttempt({"invalid URL: " + urlError_, {}}, false);
    });
    return;
  }
  LinkSettings settings;
  settings.url = *url_;
  settings.transport = options_.transports.empty() ? Transport::WebSocket : options_.transports.front();
  settings.http = options_.http;
  settings.tls = options_.tls;
  settings.maxPayload = options_.maxPayload;
  settings.maxBodyBytes = options_.maxQueuedBytes;
  // Renewed before the inbox and the timer take their watches, so that both belong to the new
  // link.
  linkLife_.renew();
  inbox_ = std::make_shared<Inbox>(engine_, linkLife_.watch(), [this](LinkEvent& event) { onLinkEvent(event); },
                                   options_.maxQueuedPackets, options_.maxQueuedBytes);
  link_ = Link::create(settings, inbox_);
  link_->start();
  // Covers the whole attempt, from opening the transport to the server's CONNECT answer, because
  // only onConnected or dropLink cancels it. The default of 20000 ms becomes 20.0 seconds.
  connectTimer_ = engine_.after(core::ClockKind::Real, options_.timeout / 1000.0, linkLife_.watch(), [this] {
    connectTimer_ = 0;
    if (state_ != State::Opening) return;
    dropLink(false);
    failAttempt({"timeout", {}}, true);
  });
  core::logInfo(std::string(kPrefix) + "connecting to " + urlText_);
}

void Session::onLinkEvent(LinkEvent& event) {
  switch (event.kind) {
    case LinkEvent::Kind::Opened:
      onOpened(event.notice->handshake);
      break;
    case LinkEvent::Kind::Packet:
      onPacket(event.packet);
      break;
    case LinkEvent::Kind::Heartbeat:
      if (state_ == State::Opening || state_ == State::Connected) armPingTimer();
      break;
    case LinkEvent::Kind::Closed:
      onLinkClosed(event.notice->reason, event.notice->detail);
      break;
  }
}

// An open transport is not yet a connected socket: the state stays Opening until the server
// answers the CONNECT packet sent at the end.
void Session::onOpened(const Handshake& handshake) {
  if (state_ != State::Opening) return;
  handshake_ = handshake;
  armPingTimer();
  std::optional<nlohmann::json> auth;
  if (options_.auth) {
    core::LifelineWatch watch = life_.watch();
    auto generation = generation_;
    std::string failure;
    try {
      auth = options_.auth();
    } catch (const std::exception& e) {
      failure = std::string("auth provider failed: ") + e.what();
    } catch (...) {
      failure = "auth provider failed";
    }
    // The auth provider is user code and may have closed, disconnected or restarted the session.
    // Its watch is tested first because the members may no longer exist.
    if (!watch.alive() || generation != generation_ || state_ != State::Opening) return;
    if (failure.empty() && auth && !auth->is_object()) failure = "auth must be none or a JSON object";
    if (!failure.empty()) {
      core::logError(std::string(kPrefix) + failure);
      dropLink(false);
      failAttempt({failure, {}}, true);
      return;
    }
  }
  send(encodeConnect(auth));
}

void Session::onPacket(Packet& packet) {
  switch (packet.type) {
    case PacketType::Connect:
      if (state_ == State::Opening) onConnected(packet.name);
      break;
    case PacketType::ConnectError:
      if (state_ == State::Opening) {
        // A refusal by the server is final for this attempt and is not retried, unlike a transport
        // failure or a timeout.
        dropLink(true);
        failAttempt({packet.name, std::move(packet.data)}, false);
      }
      break;
    case PacketType::Disconnect:
      if (state_ == State::Connected) {
        dropLink(false);
        core::logInfo(std::string(kPrefix) + "disconnected (io server disconnect)");
        lose("io server disconnect");
      } else if (state_ == State::Opening) {
        dropLink(false);
        failAttempt({"io server disconnect", {}}, false);
      }
      break;
    case PacketType::Event:
      onEvent(packet);
      break;
    case PacketType::Ack:
      onAck(packet);
      break;
  }
}

void Session::onConnected(const std::string& sid) {
  if (connectTimer_ != 0) engine_.cancelTimer(connectTimer_);
  connectTimer_ = 0;
  state_ = State::Connected;
  id_ = sid;
  // Read before the reset below, which would lose the number the reconnect handlers receive.
  int attempt = backoff_.attempts();
  bool wasReconnecting = reconnecting_;
  reconnecting_ = false;
  backoff_.reset();
  core::logInfo(std::string(kPrefix) + "connected to " + urlText_ + ", id " + sid);
  auto generation = generation_;
  if (wasReconnecting && !fire(reconnectHandlers_, "reconnect", attempt)) return;
  if (generation != generation_ || state_ != State::Connected) return;
  // Runs before the connect handlers, so packets buffered while offline precede those the handlers
  // emit.
  flushBuffer();
  fire(connectHandlers_, "connect");
}

void Session::onEvent(Packet& packet) {
  if (state_ != State::Connected) {
    core::logInfo(std::string(kPrefix) + "event " + inQuotes(packet.name) + " before connect ignored");
    return;
  }
  Event::Answer answer;
  if (packet.ackId) {
    // The answer may be kept and called much later. The link's watch is checked before this is
    // used, so after a lost connection or a destroyed session the call returns false instead of
    // sending an old id over a new link.
    answer = [this, watch = linkLife_.watch(), id = *packet.ackId, done = false](nlohmann::json values) mutable {
      if (done || !watch.alive()) return false;
      done = true;
      return sendAck(id, std::move(values));
    };
  }
  Event event(std::move(packet.name), ReceivedArgs{std::move(packet.args), 1}, std::move(answer));
  // Looked up before the catch-all handlers run, since those may remove or replace the entry.
  List<Socket::EventHandler> named;
  if (auto it = handlers_.find(event.name()); it != handlers_.end()) named = it->second;
  if (!fire(anyHandlers_, event.name(), event)) return;
  fire(std::move(named), event.name(), event);
}

void Session::onAck(Packet& packet) {
  auto it = acks_.find(*packet.ackId);
  if (it == acks_.end()) {
    core::logInfo(std::string(kPrefix) + "acknowledgement " + std::to_string(*packet.ackId) + " without a request");
    return;
  }
  // Taken out of the map before the handler runs, so the handler is free to emit or disconnect. An
  // answer arriving after its timeout finds no entry and is only logged above.
  PendingAck pending = std::move(it->second);
  acks_.erase(it);
  IoThread::instance().awaitAnswers(-1);
  if (pending.timer != 0) engine_.cancelTimer(pending.timer);
  List<Socket::AckHandler> one = std::make_shared<const std::vector<Socket::AckHandler>>(1, std::move(pending.handler));
  fire(std::move(one), "acknowledgement", Reply(ReceivedArgs{std::move(packet.args), 0}));
}

// Each heartbeat replaces the timer, so it fires only after a full silent period. With an interval
// of 25000 ms and a timeout of 20000 ms the limit is 45000 ms, or 45 seconds.
void Session::armPingTimer() {
  if (pingTimer_ != 0) engine_.cancelTimer(pingTimer_);
  int limit = handshake_.pingInterval + handshake_.pingTimeout;
  pingTimer_ = engine_.after(core::ClockKind::Real, limit / 1000.0, linkLife_.watch(), [this, limit] {
    pingTimer_ = 0;
    onLinkClosed("ping timeout", "no ping from the server within " + std::to_string(limit) + " ms");
  });
}

// Serves both the link's own closing and the ping timeout. While opening it counts as a failed
// attempt, once connected as a lost connection; in other states it is ignored.
void Session::onLinkClosed(const std::string& reason, const std::string& detail) {
  if (state_ == State::Opening) {
    std::string message = reason == "transport error" ? detail : reason + ": " + detail;
    dropLink(false);
    failAttempt({message, {}}, true);
  } else if (state_ == State::Connected) {
    std::string line = std::string(kPrefix) + "transport closed (" + reason + "): " + detail;
    if (reason == "parse error") core::logError(line);
    else core::logWarning(line);
    dropLink(false);
    lose(reason);
  }
}

void Session::failAttempt(ConnectError error, bool retry) {
  // The state is Idle before the handlers run, so that a handler can call connect() itself. The
  // check after them then sees a new generation and leaves that attempt alone.
  state_ = State::Idle;
  id_.clear();
  core::logWarning(std::string(kPrefix) + "connect error: " + error.message);
  auto generation = generation_;
  if (!fire(errorHandlers_, "connect_error", error)) return;
  if (generation != generation_ || state_ != State::Idle) return;
  if (retry && options_.reconnection) scheduleReconnect();
  else reconnecting_ = false;
}

void Session::lose(const std::string& reason) {
  state_ = State::Idle;
  id_.clear();
  // Answers can't arrive over a later link, so pending acknowledgements end here. The send buffer
  // is kept and goes out after a reconnection.
  clearAcks();
  auto generation = generation_;
  if (!fire(disconnectHandlers_, "disconnect", reason)) return;
  if (generation != generation_ || state_ != State::Idle) return;
  // A disconnect requested by either side is deliberate and isn't followed by a reconnection.
  bool again = reason != "io server disconnect" && reason != "io client disconnect";
  if (again && options_.reconnection) scheduleReconnect();
}

void Session::scheduleReconnect() {
  if (backoff_.attempts() >= options_.reconnectionAttempts) {
    int attempts = backoff_.attempts();
    backoff_.reset();
    reconnecting_ = false;
    core::logWarning(std::string(kPrefix) + "reconnection failed after " + std::to_string(attempts) + " attempts");
    fire(failedHandlers_, "reconnect_failed");
    return;
  }
  int delay = backoff_.next();
  state_ = State::Waiting;
  reconnecting_ = true;
  // Watches life_ instead of linkLife_, because no link exists during the wait.
  reconnectTimer_ = engine_.after(core::ClockKind::Real, delay / 1000.0, life_.watch(), [this] {
    reconnectTimer_ = 0;
    if (state_ != State::Waiting) return;
    // Idle and a new generation let an attempt handler take over: if it calls connect() or
    // disconnect(), the generation moves on and the check below skips startAttempt.
    state_ = State::Idle;
    auto generation = ++generation_;
    if (!fire(attemptHandlers_, "reconnect_attempt", backoff_.attempts())) return;
    if (generation != generation_ || state_ != State::Idle) return;
    startAttempt();
  });
}

bool Session::shutDown() {
  bool wasConnected = state_ == State::Connected;
  // Queued before the link is dropped, and the drop is then graceful so that the link can still
  // send it.
  if (wasConnected) send(encodeDisconnect());
  dropLink(wasConnected);
  if (reconnectTimer_ != 0) engine_.cancelTimer(reconnectTimer_);
  reconnectTimer_ = 0;
  clearAcks();
  buffer_.clear();
  id_.clear();
  return wasConnected;
}

void Session::dropLink(bool graceful) {
  // Detached first, so that closing the link brings no further events into the session. Calling
  // this without a link is harmless, and callers do so before changing the state or firing
  // handlers.
  if (inbox_) inbox_->detach();
  if (link_) link_->close(graceful);
  link_.reset();
  inbox_.reset();
  if (connectTimer_ != 0) engine_.cancelTimer(connectTimer_);
  if (pingTimer_ != 0) engine_.cancelTimer(pingTimer_);
  connectTimer_ = 0;
  pingTimer_ = 0;
  // Invalidates what still watches the old link, such as acknowledgement timers and answers kept
  // by handlers.
  linkLife_.renew();
}

// Drops the pending requests without calling their handlers. The count given to awaitAnswers is
// lowered by the number dropped, matching the one added per request in emit.
void Session::clearAcks() {
  for (auto& [id, pending] : acks_) {
    if (pending.timer != 0) engine_.cancelTimer(pending.timer);
  }
  IoThread::instance().awaitAnswers(-static_cast<int>(acks_.size()));
  acks_.clear();
}

bool Session::send(std::string_view packet) {
  if (!link_) return false;
  link_->send(packet);
  return true;
}

bool Session::sendAck(std::uint64_t id, nlohmann::json values) {
  if (state_ != State::Connected) return false;
  // The values travel as an argument list: a plain 5 becomes [5], while [1,2] is sent unchanged as
  // two arguments.
  if (!values.is_array()) values = nlohmann::json::array({std::move(values)});
  return send(encodeAck(id, values));
}

// True means handed to the link or, while offline, put in the buffer; it does not confirm
// delivery. Volatile events are never buffered, and are dropped when the link can't take them at
// once.
bool Session::emit(std::string_view name, std::string_view text, Socket::AckHandler ack, bool isVolatile) {
  if (state_ == State::Closed) {
    core::logWarning(std::string(kPrefix) + "emit " + inQuotes(name) + " on a closed manager dropped");
    return false;
  }
  if (reserved(name)) {
    core::logError(std::string(kPrefix) + inQuotes(name) + " is a reserved event name");
    return false;
  }
  if (!validUtf8(name) || !validUtf8(text)) {
    core::logError(std::string(kPrefix) + "emit " + inQuotes(name) + " refused: not valid UTF-8");
    return false;
  }
  if (isVolatile) {
    if (state_ != State::Connected || !link_ || !link_->writable()) {
      core::logInfo(std::string(kPrefix) + "volatile emit " + inQuotes(name) + " dropped: transport not writable");
      return false;
    }
  } else if (state_ != State::Connected) {
    if (!options_.sendBuffer) {
      core::logInfo(std::string(kPrefix) + "emit " + inQuotes(name) + " dropped: not connected");
      return false;
    }
    if (buffer_.size() >= options_.maxQueuedPackets) {
      core::logError(std::string(kPrefix) + "emit " + inQuotes(name) + " dropped: send buffer full");
      return false;
    }
    // No id or size check yet: the limit comes from the handshake of the connection that will
    // carry the event, so an oversized one is refused only when the buffer is flushed.
    buffer_.push_back({std::string(name), std::string(text), std::move(ack)});
    return true;
  }
  std::optional<std::uint64_t> id;
  // Only borrowed here; the counter advances after the size check, so a refused event uses up no
  // id.
  if (ack) id = nextAckId_;
  std::string& packet = scratch_;
  encodeEventInto(packet, name, text, id);
  // The first byte doesn't count towards the limit: with a maxPayload of 100, a packet of 101
  // bytes passes and one of 102 is refused.
  if (packet.size() - 1 > handshake_.maxPayload) {
    core::logError(std::string(kPrefix) + "emit " + inQuotes(name) + " refused: " + std::to_string(packet.size() - 1) +
                   " bytes is above the server's maxPayload of " + std::to_string(handshake_.maxPayload));
    return false;
  }
  if (ack) {
    ++nextAckId_;
    PendingAck pending{std::move(ack), 0};
    // Without a timeout the entry stays until the server answers or the connection ends.
    if (options_.ackTimeout > 0) {
      pending.timer = engine_.after(core::ClockKind::Real, options_.ackTimeout / 1000.0, linkLife_.watch(), [this, i = *id] {
        auto it = acks_.find(i);
        if (it == acks_.end()) return;
        List<Socket::AckHandler> one = std::make_shared<const std::vector<Socket::AckHandler>>(1, std::move(it->second.handler));
        // Erased before the handler runs, so a late answer can't call it a second time.
        acks_.erase(it);
        IoThread::instance().awaitAnswers(-1);
        fire(one, "acknowledgement", Reply::timeout());
      });
    }
    acks_.emplace(*id, std::move(pending));
    IoThread::instance().awaitAnswers(1);
  }
  return send(packet);
}

void Session::flushBuffer() {
  // The state is checked for each item, as emit would put an event back into the buffer if the
  // session were no longer connected.
  while (!buffer_.empty() && state_ == State::Connected) {
    Buffered item = std::move(buffer_.front());
    buffer_.pop_front();
    emit(item.name, item.text, std::move(item.ack), false);
  }
}

}  // namespace tolvi::socketio
