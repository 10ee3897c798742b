#pragma once
// One transport session (WebSocket or long polling) and its bridge to the main loop.
//
// A link lives on the I/O thread. The main loop gives it Engine.IO packets to send (`send`) and
// closes it (`close`); the link hands what it receives to its inbox, which delivers it on the
// main loop in order. Pings are answered on the I/O thread at once.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine_packet.h"
#include "socket_packet.h"
#include "stream.h"
#include "tolvi/core/engine.h"
#include "tolvi/socketio/options.h"

namespace tolvi::socketio {

// What opening and closing tell, kept apart so that the events of packets stay small.
struct LinkNotice {
  Handshake handshake;  // Opened
  std::string reason;   // Closed: the disconnect reason
  std::string detail;   // Closed: what happened, for the log and the connect error
};

struct LinkEvent {
  enum class Kind { Opened, Packet, Heartbeat, Closed };
  Kind kind = Kind::Packet;
  std::size_t bytes = 0;  // Packet: its size on the wire, counted against the inbox's limit
  Packet packet;          // Packet
  std::unique_ptr<LinkNotice> notice;  // Opened, Closed
};

// Items of one link on their way to the main loop. Bounded: a packet beyond the limits is refused
// (the link then closes). `detach` (main thread) ends every delivery at once.
class Inbox : public std::enable_shared_from_this<Inbox> {
 public:
  using Receiver = std::function<void(LinkEvent&)>;
  using Batch = std::vector<LinkEvent>;
  Inbox(core::Engine& engine, core::LifelineWatch watch, Receiver receiver, std::size_t maxPackets,
        std::size_t maxBytes);

  // Any thread. Queues the events of `batch` in order and leaves it empty (holding a spare
  // buffer). False when a packet found the queue full: it and the events after it are dropped.
  bool push(Batch& batch);
  void detach();

 private:
  void drain();

  static constexpr std::size_t kSpareBatches = 4;

  std::mutex mutex_;
  core::Engine* engine_;
  core::LifelineWatch watch_;
  std::vector<Batch> batches_;
  std::vector<Batch> spares_;  // emptied batches, so that queueing allocates nothing
  std::size_t count_ = 0;      // events queued
  std::size_t bytes_ = 0;
  bool posted_ = false;
  std::size_t maxPackets_;
  std::size_t maxBytes_;
  Receiver receiver_;
};

// Packets waiting to be written: their texts one after the other, separated by 0x1E (so a polling
// body is the buffer as it stands), and their sizes. Buffers are swapped, not copied, between the
// main loop and the I/O thread, so queueing a packet allocates nothing once they have grown.
struct Outgoing {
  std::string bytes;
  std::vector<std::uint32_t> sizes;
  bool empty() const { return sizes.empty(); }
  void clear() {
    bytes.clear();
    sizes.clear();
  }
  void append(std::string_view packet);
  // Calls fn(packet) for each packet in order.
  template <class Fn>
  void each(Fn&& fn) const {
    std::size_t at = 0;
    for (auto size : sizes) {
      fn(std::string_view(bytes).substr(at, size));
      at += size + 1;
    }
  }
};

struct LinkSettings {
  ServerUrl url;
  Transport transport = Transport::WebSocket;
  HttpSettings http;
  TlsSettings tls;
  std::size_t maxPayload = 1000000;
  std::size_t maxBodyBytes = 16u << 20;
};

class Link : public std::enable_shared_from_this<Link> {
 public:
  static std::shared_ptr<Link> create(const LinkSettings& settings, std::shared_ptr<Inbox> inbox);
  virtual ~Link() = default;

  // Main thread.
  void start();
  void send(std::string_view packet);
  // Graceful: what is queued is written first (WebSocket: then a close frame; polling: a close
  // packet). Otherwise the connection is cut at once.
  void close(bool graceful);
  // Open, not closing, and less than 64 KiB waiting to be written.
  bool writable() const;

  static constexpr std::size_t kWritableLimit = 64 * 1024;

 protected:
  Link(const LinkSettings& settings, std::shared_ptr<Inbox> inbox);

  // I/O thread, implemented per transport.
  virtual void begin() = 0;
  virtual void flush() = 0;
  virtual void shutdown(bool graceful) = 0;

  // I/O thread helpers.
  void onOpenPacket(std::string_view packet);
  // One Engine.IO packet after the open packet. False when the link has finished.
  bool onEnginePacket(std::string_view packet);
  void finish(const std::string& reason, const std::string& detail);
  // Hands the events gathered since the last call to the inbox, after each read. False when the
  // inbox was full (the link has then finished).
  bool deliver();
  bool finished() const { return finished_; }
  // Moves the queued packets into `into` (at most `limit` bytes when given, at least one packet).
  void takeOutbox(Outgoing& into, std::size_t limit = 0);
  void queueFromIo(std::string_view packet);
  std::uint32_t nextRandom();

  LinkSettings settings_;
  std::shared_ptr<Inbox> inbox_;
  Endpoint endpoint_;
  Handshake handshake_;
  std::atomic<bool> open_{false};
  std::atomic<bool> closing_{false};
  bool closeRequested_ = false;  // I/O thread: a graceful close is pending
  bool delivered_ = false;       // I/O thread: a packet went to the inbox (reset by the transport)
  bool gracefulClose_ = false;

 private:
  void scheduleFlush();
  LinkEvent& addEvent(LinkEvent::Kind kind);

  std::mutex outMutex_;
  Outgoing outbox_;
  std::atomic<std::size_t> outBytes_{0};
  bool flushPosted_ = false;
  bool finished_ = false;
  Inbox::Batch batch_;  // I/O thread: the events of the read in progress
  std::uint64_t random_;
};

}  // namespace tolvi::socketio
