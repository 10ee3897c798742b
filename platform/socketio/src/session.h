#pragma once
// The main-loop side of a manager and its socket: the connection state machine, reconnection,
// the client's timers, handlers and acknowledgements. Links do the I/O (link.h).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backoff.h"
#include "link.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/lifeline.h"
#include "tolvi/socketio/args.h"
#include "tolvi/socketio/options.h"
#include "tolvi/socketio/socket.h"
#include "url.h"

namespace tolvi::socketio {

class Session {
 public:
  Session(core::Engine& engine, std::string url, Options options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const std::string& url() const { return urlText_; }
  void close();
  bool closed() const { return state_ == State::Closed; }

  void on(std::string name, Socket::EventHandler handler);
  void onAny(Socket::EventHandler handler);
  void off(std::string_view name);
  void offAll();
  void onConnect(std::function<void()> handler);
  void onDisconnect(std::function<void(const std::string&)> handler);
  void onConnectError(std::function<void(const ConnectError&)> handler);
  void onReconnectAttempt(std::function<void(int)> handler);
  void onReconnect(std::function<void(int)> handler);
  void onReconnectFailed(std::function<void()> handler);

  bool emit(std::string_view name, std::string_view text, Socket::AckHandler ack, bool isVolatile);
  bool connected() const { return state_ == State::Connected; }
  bool active() const { return state_ == State::Opening || state_ == State::Connected || state_ == State::Waiting; }
  const std::string& id() const { return id_; }
  void disconnect();
  void connect();

 private:
  enum class State { Idle, Opening, Connected, Waiting, Closed };
  template <class Fn>
  using List = std::shared_ptr<const std::vector<Fn>>;
  struct PendingAck {
    Socket::AckHandler handler;
    core::Timers::Id timer = 0;
  };
  struct Buffered {
    std::string name;
    std::string text;
    Socket::AckHandler ack;
  };

  void startAttempt();
  void onLinkEvent(LinkEvent& event);
  void onOpened(const Handshake& handshake);
  void onPacket(Packet& packet);
  void onConnected(const std::string& sid);
  void onEvent(Packet& packet);
  void onAck(Packet& packet);
  void armPingTimer();
  void onLinkClosed(const std::string& reason, const std::string& detail);
  // The attempt in progress failed: connect error, then the reconnection schedule.
  void failAttempt(ConnectError error, bool retry);
  // The connected socket closed: disconnect event, then the reconnection schedule.
  void lose(const std::string& reason);
  void scheduleReconnect();
  // Says goodbye when connected, drops the link, the reconnection wait, the acks and the buffer;
  // returns whether it was connected.
  bool shutDown();
  void dropLink(bool graceful);
  void clearAcks();
  bool send(std::string_view packet);
  bool sendAck(std::uint64_t id, nlohmann::json values);
  void flushBuffer();

  // Calls each handler of `snapshot` (a copy: handlers may change the lists) with `args`; false
  // when the session died or closed meanwhile.
  template <class Fn, class... A>
  bool fire(List<Fn> snapshot, std::string_view what, const A&... args);
  template <class Fn>
  static void append(List<Fn>& list, Fn fn);

  core::Engine& engine_;
  std::string urlText_;
  Options options_;
  std::optional<ServerUrl> url_;
  std::string urlError_;
  Backoff backoff_;

  State state_ = State::Idle;
  // Bumped by every attempt start and by the game's connect/disconnect: a handler that changed
  // the state is not overridden by what its caller would have done next.
  std::uint64_t generation_ = 0;
  bool reconnecting_ = false;
  std::shared_ptr<Link> link_;
  std::shared_ptr<Inbox> inbox_;
  Handshake handshake_;
  std::string id_;
  core::Timers::Id connectTimer_ = 0;
  core::Timers::Id pingTimer_ = 0;
  core::Timers::Id reconnectTimer_ = 0;

  std::uint64_t nextAckId_ = 0;
  std::map<std::uint64_t, PendingAck> acks_;
  std::deque<Buffered> buffer_;
  std::string scratch_;  // the packet being emitted

  std::unordered_map<std::string, List<Socket::EventHandler>> handlers_;
  List<Socket::EventHandler> anyHandlers_;
  List<std::function<void()>> connectHandlers_;
  List<std::function<void(const std::string&)>> disconnectHandlers_;
  List<std::function<void(const ConnectError&)>> errorHandlers_;
  List<std::function<void(int)>> attemptHandlers_;
  List<std::function<void(int)>> reconnectHandlers_;
  List<std::function<void()>> failedHandlers_;

  // Everything of the session (timers, deferred items); cut by close and destruction.
  core::Lifeline life_;
  // Everything of the current link (its inbox, its timers, answers to its acks); renewed per link.
  core::Lifeline linkLife_;
};

}  // namespace tolvi::socketio
