/*
 * Carries Engine.IO packets over one WebSocket connection: it opens the stream, sends the HTTP
 * upgrade, checks the answer, then reads and decodes frames until the link finishes. Pending I/O
 * handlers hold a shared_ptr to the link, which keeps it and its buffers alive until they have
 * run. Reads and writes run side by side, with at most one of each pending, and packets queued
 * during a write leave together in the next one. A graceful end sends what is still queued plus a
 * close frame, then reads on until the server ends the connection or a timer runs out.
 */
#include "websocket_link.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
// Beast's own SHA-1 and base64 (header-only): the handshake check then needs no OpenSSL, whose
// set-up alone costs megabytes for a plain ws:// connection.
#include <boost/beast/core/detail/base64.hpp>
#include <boost/beast/core/detail/sha1.hpp>

#include "io_thread.h"
#include "tolvi/core/text_format.h"

namespace tolvi::socketio {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// encoded_size counts whole groups of four characters, padding included: 16 bytes give 24 and 20
// give 28. The final resize trims to the length encode reports.
std::string base64(const unsigned char* data, std::size_t size) {
  std::string out(beast::detail::base64::encoded_size(size), '\0');
  out.resize(beast::detail::base64::encode(out.data(), data, size));
  return out;
}

bool headerHas(beast::string_view value, std::string_view token) {
  return core::containsIgnoringCase(std::string_view(value.data(), value.size()), token);
}

}  // namespace

// Hashes the base64 text of the key as it was sent, not the 16 bytes behind it, followed by the
// fixed GUID of RFC 6455. The 20-byte digest becomes the 28 characters that onUpgraded compares
// with the server's header.
std::string websocketAccept(const std::string& key) {
  std::string input = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  beast::detail::sha1_context context;
  beast::detail::init(context);
  beast::detail::update(context, input.data(), input.size());
  unsigned char digest[beast::detail::sha1_context::digest_size];
  beast::detail::finish(context, digest);
  return base64(digest, sizeof digest);
}

WebSocketLink::WebSocketLink(const LinkSettings& settings, std::shared_ptr<Inbox> inbox)
    : Link(settings, std::move(inbox)), decoder_(settings.maxPayload), gather_(endpoint_.context), linger_(endpoint_.context) {}

void WebSocketLink::begin() {
  if (finished()) return;
  stream_ = std::make_shared<Stream>(endpoint_);
  auto self = std::static_pointer_cast<WebSocketLink>(shared_from_this());
  stream_->open([self](const std::string& error) {
    // Asked again here because the link can finish while the connection is still being made.
    if (self->finished()) return;
    if (!error.empty()) {
      self->finish("transport error", "websocket error: " + error);
      return;
    }
    self->upgrade();
  });
}

void WebSocketLink::upgrade() {
  unsigned char nonce[16];
  for (int i = 0; i < 16; i += 4) {
    std::uint32_t r = nextRandom();
    std::memcpy(nonce + i, &r, 4);
  }
  key_ = base64(nonce, sizeof nonce);
  request_ = {};
  request_.method(http::verb::get);
  request_.target(requestTarget(settings_.url, "websocket", "", "", true));
  request_.version(11);
  request_.set(http::field::host, settings_.url.hostHeader());
  request_.set(http::field::upgrade, "websocket");
  request_.set(http::field::connection, "Upgrade");
  request_.set(http::field::sec_websocket_key, key_);
  request_.set(http::field::sec_websocket_version, "13");
  request_.set(http::field::cache_control, "no-cache");
  if (!settings_.http.userAgent.empty()) request_.set(http::field::user_agent, settings_.http.userAgent);
  auto self = std::static_pointer_cast<WebSocketLink>(shared_from_this());
  // request_ and parser_ are members because Beast works on them by reference until the handlers
  // run; locals would be gone as soon as upgrade returns.
  http::async_write(*stream_, request_, [self](const ErrorCode& ec, std::size_t) {
    if (self->finished()) return;
    if (ec) {
      self->finish("transport error", "websocket error: " + describe(ec));
      return;
    }
    self->parser_ = std::make_unique<http::response_parser<http::empty_body>>();
    self->parser_->header_limit(16 * 1024);
    // A 101 has no body; the frames that follow stay in the buffer.
    self->parser_->skip(true);
    http::async_read_header(*self->stream_, self->buffer_, *self->parser_, [self](const ErrorCode& ec2, std::size_t) {
      if (self->finished()) return;
      if (ec2) {
        self->finish("transport error", "websocket error: " + describe(ec2));
        return;
      }
      self->onUpgraded();
    });
  });
}

void WebSocketLink::onUpgraded() {
  const auto& response = parser_->get();
  if (response.result_int() != 101) {
    finish("transport error", "websocket error: HTTP " + std::to_string(response.result_int()));
    return;
  }
  // The Upgrade value is matched in any letter case, while the accept value is base64 and has to
  // match exactly.
  if (!headerHas(response[http::field::upgrade], "websocket") ||
      response[http::field::sec_websocket_accept] != websocketAccept(key_)) {
    finish("transport error", "websocket error: invalid upgrade response");
    return;
  }
  parser_.reset();
  upgraded_ = true;
  // The read of the response header may have taken in frames behind it, even the open packet. They
  // are decoded first, since a new read would wait for further bytes that the server may not send.
  process();
  if (!finished()) readMore();
}

void WebSocketLink::readMore() {
  auto self = std::static_pointer_cast<WebSocketLink>(shared_from_this());
  readPending_ = true;
  stream_->async_read_some(buffer_.prepare(kReadSize), [self](const ErrorCode& ec, std::size_t n) {
    self->readPending_ = false;
    if (self->finished()) {
      // While lingering, a finished link drops bytes undecoded: consuming them keeps the buffer
      // from growing, and reading on keeps the socket drained.
      if (!self->lingering_) return;
      if (ec) {
        self->linger_.cancel();
        self->stream_->close();
        return;
      }
      self->buffer_.commit(n);
      self->buffer_.consume(self->buffer_.size());
      self->readMore();
      return;
    }
    if (ec) {
      // A TLS server that ends the connection without a close_notify shows up as stream_truncated,
      // which is treated like a plain eof.
      bool orderly = ec == asio::error::eof || ec == asio::ssl::error::stream_truncated;
      self->finish(orderly ? "transport close" : "transport error",
                   orderly ? "the server closed the connection" : describe(ec));
      return;
    }
    self->buffer_.commit(n);
    // Cleared before decoding so that readNext judges by this read alone.
    self->delivered_ = false;
    self->process();
    if (!self->finished()) self->readNext(n);
  });
}

void WebSocketLink::readNext(std::size_t bytesRead) {
  // A read of the full 16384 bytes suggests that more is already waiting, so it is followed up at
  // once.
  if (!delivered_ || bytesRead >= kReadSize || IoThread::instance().answersAwaited()) {
    readMore();
    return;
  }
  // Meanwhile the socket stays quiet: arriving segments wake no one until the wait is over.
  stream_->setReadThreshold(kReadSize);
  gathering_ = true;
  gather_.expires_after(kGather);
  auto self = std::static_pointer_cast<WebSocketLink>(shared_from_this());
  // The error code is ignored because a cancelled timer has to land here too: that is how flush
  // cuts the wait short. The threshold drops back to 1 before the read, so that even a small
  // packet wakes it.
  gather_.async_wait([self](const ErrorCode&) {
    self->gathering_ = false;
    if (self->finished()) return;
    self->stream_->setReadThreshold(1);
    self->readMore();
  });
}

void WebSocketLink::process() {
  readFrames();
  // The packets of this read reach the main loop together.
  deliver();
}

// The view is taken anew on each turn, since consume moves the front of buffer_.
void WebSocketLink::readFrames() {
  while (!finished()) {
    auto data = buffer_.data();
    std::string_view view(static_cast<const char*>(data.data()), data.size());
    FrameDecoder::Frame frame;
    std::size_t consumed = 0;
    std::string error;
    auto status = decoder_.read(view, consumed, frame, error);
    switch (status) {
      case FrameDecoder::Status::Error:
        finish("parse error", error);
        return;
      case FrameDecoder::Status::NeedMore:
        buffer_.consume(consumed);
        // NeedMore with bytes used means a fragment was stored and another frame may follow in the
        // buffer. With none used, the frame is incomplete and stays for the next read.
        if (consumed == 0) return;
        break;
      case FrameDecoder::Status::Control: {
        bool more = onControl(frame);
        buffer_.consume(consumed);
        if (!more) return;
        break;
      }
      case FrameDecoder::Status::Message:
        // The payload is read where it lies; the frame is consumed after.
        if (!gotOpen_) {
          gotOpen_ = true;
          onOpenPacket(frame.payload);
          buffer_.consume(consumed);
          if (finished()) return;
          // Pong answers queued before the open packet could not be sent.
          flush();
        } else {
          bool more = onEnginePacket(frame.payload);
          buffer_.consume(consumed);
          if (!more) return;
        }
        break;
    }
  }
}

bool WebSocketLink::onControl(const FrameDecoder::Frame& item) {
  switch (item.opcode) {
    case WsOpcode::Ping:
      appendFrame(control_, WsOpcode::Pong, item.payload, nextRandom());
      flush();
      return !finished();
    case WsOpcode::Close: {
      std::string code;
      if (item.payload.size() >= 2) {
        // The code is sent high byte first: 0x03 0xe8 gives 3 * 256 + 232 = 1000. The casts keep
        // bytes from 0x80 up from turning negative where char is signed.
        int value = (static_cast<unsigned char>(item.payload[0]) << 8) | static_cast<unsigned char>(item.payload[1]);
        code = " (code " + std::to_string(value) + ")";
      }
      finish("transport close", "the server closed the WebSocket" + code);
      return false;
    }
    default:
      return true;
  }
}

void WebSocketLink::flush() {
  // Returning during a write loses nothing, since the write's handler calls flush again. Once a
  // close is requested, shutdown takes the queue itself.
  if (!upgraded_ || writeInFlight_ || closeRequested_) return;
  takeOutbox(taken_);
  if (taken_.empty() && control_.empty()) return;
  std::string data = std::move(spare_);
  data.clear();
  // 14 is the largest header of a masked frame: 2 bytes, 8 of extended length and 4 of mask.
  data.reserve(control_.size() + taken_.bytes.size() + 14 * taken_.sizes.size());
  data += control_;
  control_.clear();
  taken_.each([&](std::string_view packet) { appendFrame(data, WsOpcode::Text, packet, nextRandom()); });
  write(std::move(data), false);
  // A request that awaits its answer: the answer is read as soon as it comes.
  if (gathering_ && IoThread::instance().answersAwaited()) gather_.cancel();
}

void WebSocketLink::write(std::string data, bool last) {
  // asio::buffer only points at writing_, so the string must stay untouched until the handler
  // runs; writeInFlight_ keeps flush and shutdown from starting another write meanwhile.
  writing_ = std::move(data);
  writeInFlight_ = true;
  auto self = std::static_pointer_cast<WebSocketLink>(shared_from_this());
  asio::async_write(*stream_, asio::buffer(writing_), [self, last](const ErrorCode& ec, std::size_t) {
    self->writeInFlight_ = false;
    self->spare_ = std::move(self->writing_);
    if (last) {
      self->linger();
      return;
    }
    // Tested before finished(), so that a link that has already finished still sends its last
    // packets and the close frame.
    if (self->closeRequested_) {
      self->shutdown(true);
      return;
    }
    if (self->finished()) return;
    if (ec) {
      self->finish("transport error", describe(ec));
      return;
    }
    self->flush();
  });
}

void WebSocketLink::linger() {
  lingering_ = true;
  stream_->finishSending();
  // A gathering wait cut off by shutdown can leave the threshold at kReadSize.
  stream_->setReadThreshold(1);
  auto self = std::static_pointer_cast<WebSocketLink>(shared_from_this());
  linger_.expires_after(kCloseWait);
  linger_.async_wait([self](const ErrorCode&) { self->stream_->close(); });
  if (!readPending_) readMore();
}

void WebSocketLink::shutdown(bool graceful) {
  gather_.cancel();
  if (!stream_) return;
  // Without an upgrade and an open packet there is no session to end politely, so the stream is
  // simply closed.
  if (!graceful || !upgraded_ || !gotOpen_) {
    stream_->close();
    return;
  }
  closeRequested_ = true;
  if (writeInFlight_) return;  // the write in flight comes back here
  std::string data = std::move(control_);
  control_.clear();
  takeOutbox(taken_);
  taken_.each([&](std::string_view packet) { appendFrame(data, WsOpcode::Text, packet, nextRandom()); });
  // Appended after all packets because nothing may follow a close frame.
  appendFrame(data, WsOpcode::Close, std::string_view("\x03\xe8", 2), nextRandom());
  write(std::move(data), true);
}

}  // namespace tolvi::socketio
