/*
 * Carries packets between the main loop and the I/O thread. Outgoing ones collect in a locked
 * outbox until a posted flush hands them to the transport. Incoming ones become events in a batch,
 * which deliver() pushes to the Inbox, whose drain() calls the receiver on the main loop. finish()
 * and close() share the finished_ flag, so a link ends once, and only finish() reports a Closed
 * event.
 */
#include "link.h"

#include <random>

#include <boost/asio/post.hpp>

#include "io_thread.h"
#include "polling_link.h"
#include "websocket_link.h"

namespace tolvi::socketio {

Inbox::Inbox(core::Engine& engine, core::LifelineWatch watch, Receiver receiver, std::size_t maxPackets,
             std::size_t maxBytes)
    : engine_(&engine), watch_(std::move(watch)), maxPackets_(maxPackets), maxBytes_(maxBytes),
      receiver_(std::move(receiver)) {}

bool Inbox::push(Batch& batch) {
  std::lock_guard lock(mutex_);
  if (engine_ == nullptr) {
    // After detach() the events are dropped but reported as taken, so the link does not mistake
    // this for a full queue.
    batch.clear();
    return true;
  }
  bool full = false;
  std::size_t kept = 0;
  for (const auto& event : batch) {
    // The limits refuse only packets. Opened, Heartbeat and Closed events count towards them but
    // still enter a full queue, so the end of a link can be reported.
    if (event.kind == LinkEvent::Kind::Packet && (count_ >= maxPackets_ || bytes_ + event.bytes > maxBytes_)) {
      full = true;
      break;
    }
    ++count_;
    bytes_ += event.bytes;
    ++kept;
  }
  batch.resize(kept);
  if (batch.empty()) return !full;
  batches_.push_back(std::move(batch));
  batch.clear();
  if (!spares_.empty()) {
    batch.swap(spares_.back());
    spares_.pop_back();
  }
  // One posted drain() serves all batches that arrive before it runs. The captured pointer keeps
  // the inbox alive until then.
  if (!posted_) {
    posted_ = true;
    engine_->post(watch_, [self = shared_from_this()] { self->drain(); });
  }
  return !full;
}

void Inbox::detach() {
  std::lock_guard lock(mutex_);
  engine_ = nullptr;
  batches_.clear();
  spares_.clear();
}

void Inbox::drain() {
  std::vector<Batch> taken;
  {
    std::lock_guard lock(mutex_);
    // The batches are taken out under the lock and handled without it, so the I/O thread can keep
    // pushing and the receiver can call detach() without a deadlock.
    taken.swap(batches_);
    count_ = 0;
    bytes_ = 0;
    posted_ = false;
    if (engine_ == nullptr) return;
  }
  for (auto& batch : taken) {
    for (auto& item : batch) {
      // The receiver may close the session or destroy it; the watch tells.
      if (!watch_.alive()) return;
      receiver_(item);
    }
    batch.clear();
  }
  std::lock_guard lock(mutex_);
  // The receiver may have detached the inbox during the loop; the buffers are then simply freed.
  if (engine_ == nullptr) return;
  // A few emptied batches serve the next reads; the list itself is kept as well.
  for (auto& batch : taken) {
    if (spares_.size() >= kSpareBatches) break;
    spares_.push_back(std::move(batch));
  }
  taken.clear();
  if (batches_.empty()) batches_.swap(taken);
}

std::shared_ptr<Link> Link::create(const LinkSettings& settings, std::shared_ptr<Inbox> inbox) {
  if (settings.transport == Transport::Polling) return std::make_shared<PollingLink>(settings, std::move(inbox));
  return std::make_shared<WebSocketLink>(settings, std::move(inbox));
}

Link::Link(const LinkSettings& settings, std::shared_ptr<Inbox> inbox)
    : settings_(settings), inbox_(std::move(inbox)),
      endpoint_(IoThread::instance().context(), settings.url, settings.tls.caFile) {
  std::random_device device;
  random_ = (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ 0x9e3779b97f4a7c15ull;
}

void Link::start() {
  asio::post(endpoint_.context, [self = shared_from_this()] { self->begin(); });
}

void Outgoing::append(std::string_view packet) {
  // The separator goes before every packet but the first, so the buffer never ends with one.
  // each() relies on this when it steps by size + 1.
  if (!sizes.empty()) bytes.push_back(kRecordSeparator);
  bytes.append(packet);
  sizes.push_back(static_cast<std::uint32_t>(packet.size()));
}

void Link::send(std::string_view packet) {
  {
    std::lock_guard lock(outMutex_);
    outbox_.append(packet);
    outBytes_ += packet.size();
    // A flush that is already posted will pick up this packet too.
    if (flushPosted_) return;
    flushPosted_ = true;
  }
  scheduleFlush();
}

void Link::scheduleFlush() {
  asio::post(endpoint_.context, [self = shared_from_this()] {
    {
      std::lock_guard lock(self->outMutex_);
      // Cleared before flush(), so a packet queued while it runs posts another flush and is not
      // left waiting.
      self->flushPosted_ = false;
    }
    if (!self->finished_) self->flush();
  });
}

void Link::close(bool graceful) {
  // Set on the calling thread, so writable() turns false at once and not only when the posted
  // handler runs.
  closing_ = true;
  asio::post(endpoint_.context, [self = shared_from_this(), graceful] {
    if (self->finished_) return;
    self->finished_ = true;
    self->open_ = false;
    self->shutdown(graceful);
  });
}

bool Link::writable() const { return open_ && !closing_ && outBytes_ < kWritableLimit; }

void Link::takeOutbox(Outgoing& into, std::size_t limit) {
  into.clear();
  std::lock_guard lock(outMutex_);
  // A limit of 0 means no limit. The swap also gives the outbox the emptied buffers of the last
  // write to fill again.
  if (limit == 0 || outbox_.bytes.size() <= limit) {
    std::swap(into, outbox_);
    outBytes_ = 0;
    return;
  }
  // A polling body must stay within the server's maxPayload: take the packets that fit.
  std::size_t count = 0, bytes = 0;
  while (count < outbox_.sizes.size()) {
    std::size_t next = bytes + (count > 0 ? 1 : 0) + outbox_.sizes[count];
    // The first packet is taken even when it alone exceeds the limit; otherwise it would block the
    // queue for good. With limit 10 and packets of 4, 5 and 3 bytes, the first two fit exactly (4
    // + 1 + 5) and the third stays.
    if (count > 0 && next > limit) break;
    bytes = next;
    ++count;
  }
  into.bytes.assign(outbox_.bytes, 0, bytes);
  into.sizes.assign(outbox_.sizes.begin(), outbox_.sizes.begin() + static_cast<std::ptrdiff_t>(count));
  // The extra byte is the separator between the last packet taken and the first one left.
  outbox_.bytes.erase(0, std::min(outbox_.bytes.size(), bytes + 1));
  outbox_.sizes.erase(outbox_.sizes.begin(), outbox_.sizes.begin() + static_cast<std::ptrdiff_t>(count));
  // outBytes_ counts packets without separators, so the 10 bytes of two joined packets lower it by
  // 9.
  std::size_t taken = bytes - (count - 1);
  outBytes_ -= std::min<std::size_t>(outBytes_, taken);
}

// Posts no flush, unlike send(): the caller on the I/O thread flushes itself.
void Link::queueFromIo(std::string_view packet) {
  std::lock_guard lock(outMutex_);
  outBytes_ += packet.size();
  outbox_.append(packet);
}

std::uint32_t Link::nextRandom() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 7;
  random_ ^= random_ << 17;
  return static_cast<std::uint32_t>(random_ >> 16);
}

// The reference holds only until the next event is added, as the vector may then move its
// contents.
LinkEvent& Link::addEvent(LinkEvent::Kind kind) {
  LinkEvent& event = batch_.emplace_back();
  event.kind = kind;
  return event;
}

bool Link::deliver() {
  if (batch_.empty() || inbox_->push(batch_)) return true;
  finish("transport error", "inbound queue full: the main loop is not keeping up with the server");
  return false;
}

void Link::onOpenPacket(std::string_view packet) {
  std::string error;
  auto handshake = parseHandshake(packet, error);
  if (!handshake) {
    finish("parse error", error);
    return;
  }
  handshake_ = *handshake;
  open_ = true;
  auto& notice = addEvent(LinkEvent::Kind::Opened).notice = std::make_unique<LinkNotice>();
  notice->handshake = std::move(*handshake);
}

bool Link::onEnginePacket(std::string_view packet) {
  if (packet.empty()) {
    finish("parse error", "empty Engine.IO packet");
    return false;
  }
  switch (static_cast<EngineType>(packet[0])) {
    case EngineType::Ping: {
      addEvent(LinkEvent::Kind::Heartbeat);
      // The pong repeats whatever followed the type digit, so "2probe" is answered with "3probe".
      queueFromIo("3" + std::string(packet.substr(1)));  // pings carry no payload in practice
      flush();
      return !finished_;
    }
    case EngineType::Message: {
      std::string error;
      LinkEvent& event = addEvent(LinkEvent::Kind::Packet);
      if (!readPacket(packet.substr(1), event.packet, error)) {
        // The event was added before parsing, so it must go before finish() pushes the rest of the
        // batch.
        batch_.pop_back();
        finish("parse error", error);
        return false;
      }
      event.bytes = packet.size();
      delivered_ = true;
      return true;
    }
    case EngineType::Close:
      finish("transport close", "the server closed the session");
      return false;
    case EngineType::Noop:
      return true;
    default:
      finish("parse error", "unexpected Engine.IO packet \"" + excerpt(packet) + "\"");
      return false;
  }
}

void Link::finish(const std::string& reason, const std::string& detail) {
  if (finished_) return;
  finished_ = true;
  open_ = false;
  // What came before the end reaches the main loop first (up to the inbox's limit).
  if (!batch_.empty()) inbox_->push(batch_);
  // Closed travels in a batch of its own: in one batch with a refused packet it would be dropped
  // along with it.
  auto& notice = addEvent(LinkEvent::Kind::Closed).notice = std::make_unique<LinkNotice>();
  notice->reason = reason;
  notice->detail = detail;
  inbox_->push(batch_);
  shutdown(false);
}

}  // namespace tolvi::socketio
