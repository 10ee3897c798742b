/*
 * Carries packets over HTTP long polling on two channels, one for GETs that receive and one for
 * POSTs that send. The handshake GET yields the session id; from then on a successful poll starts
 * the next one, and a successful POST looks at the outbox again, so neither channel runs two
 * requests at once. Requests pass through exchange, which opens a connection if needed, and send,
 * which writes, reads and calls the exchange's done callback. The callbacks keep the link alive
 * through self, and closeRequested_ lets the closing POST complete in a link that has already
 * finished.
 */
#include "polling_link.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <optional>

namespace tolvi::socketio {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// Digits are taken from the low end and put in front, so 36 yields '0', then '1', and comes out as
// "10". The do-while makes 0 give "0" instead of an empty string.
std::string base36(std::uint64_t value) {
  std::string out;
  do {
    out.insert(out.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[value % 36]);
    value /= 36;
  } while (value != 0);
  return out;
}

}  // namespace

// Shared by the callbacks of one request, because Beast needs the message, buffer and parser to
// stay in place until the asynchronous operation completes.
struct PollingLink::Exchange {
  http::request<http::string_body> request;
  beast::flat_buffer buffer;
  std::optional<http::response_parser<http::string_body>> parser;
  Done done;
  bool retried = false;
};


PollingLink::PollingLink(const LinkSettings& settings, std::shared_ptr<Inbox> inbox)
    : Link(settings, std::move(inbox)), cacheBusterPrefix_(base36(nextRandom())) {}

std::string PollingLink::target() {
  // The prefix is fixed per link and the counter grows with each request, so no two requests of a
  // link share this value: with prefix "k3" the first gets "k3.1" and the tenth "k3.a".
  return requestTarget(settings_.url, "polling", handshake_.sid, cacheBusterPrefix_ + "." + base36(++requests_),
                       handshake_.sid.empty());
}

std::shared_ptr<PollingLink::Exchange> PollingLink::request(http::verb verb, std::string body, Done done) {
  auto ex = std::make_shared<Exchange>();
  ex->request.method(verb);
  ex->request.target(target());
  ex->request.version(11);
  ex->request.set(http::field::host, settings_.url.hostHeader());
  ex->request.set(http::field::accept, "*/*");
  ex->request.set(http::field::cache_control, "no-cache");
  ex->request.set(http::field::connection, settings_.http.keepAlive ? "keep-alive" : "close");
  if (!settings_.http.userAgent.empty()) ex->request.set(http::field::user_agent, settings_.http.userAgent);
  if (verb == http::verb::post) ex->request.set(http::field::content_type, "text/plain;charset=UTF-8");
  ex->request.body() = std::move(body);
  // Derives Content-Length from the body, so it has to follow the body assignment.
  ex->request.prepare_payload();
  ex->done = std::move(done);
  return ex;
}

// The channel reference stays valid in the callbacks because the channel is a member of the link
// that self holds.
void PollingLink::exchange(Channel& channel, std::shared_ptr<Exchange> ex) {
  auto self = std::static_pointer_cast<PollingLink>(shared_from_this());
  if (!channel.stream || !channel.stream->isOpen()) {
    // A fresh connection: its failure is the request's failure, no second try.
    ex->retried = true;
    channel.stream = std::make_shared<Stream>(endpoint_);
    auto stream = channel.stream;
    stream->open([self, &channel, stream, ex](const std::string& error) {
      if (self->finished() && !self->closeRequested_) return;
      if (!error.empty()) {
        ex->done(error, 0, {});
        return;
      }
      if (channel.stream == stream) self->send(channel, ex);
    });
    return;
  }
  send(channel, std::move(ex));
}

void PollingLink::send(Channel& channel, std::shared_ptr<Exchange> ex) {
  auto self = std::static_pointer_cast<PollingLink>(shared_from_this());
  auto stream = channel.stream;
  auto failed = [self, &channel, stream, ex](const ErrorCode& ec) {
    stream->close();
    if (channel.stream == stream) channel.stream.reset();
    // A kept connection the server closed while idle: one more try on a fresh one.
    if (!ex->retried && ec == asio::error::eof) {
      self->exchange(channel, ex);
      return;
    }
    ex->done(ec == http::error::body_limit
                 ? "response body above " + std::to_string(self->settings_.maxBodyBytes) + " bytes"
                 : describe(ec),
             0, {});
  };
  http::async_write(*stream, ex->request, [self, stream, &channel, ex, failed](const ErrorCode& ec, std::size_t) {
    if (self->finished() && !self->closeRequested_) return;
    if (ec) {
      failed(ec);
      return;
    }
    ex->buffer.clear();
    // A Beast parser reads a single message, so a repeated request needs a new one, with its
    // limits set before the read starts.
    ex->parser.emplace();
    ex->parser->body_limit(self->settings_.maxBodyBytes);
    ex->parser->header_limit(16 * 1024);
    http::async_read(*stream, ex->buffer, *ex->parser, [self, stream, &channel, ex, failed](const ErrorCode& ec2, std::size_t) {
      if (self->finished() && !self->closeRequested_) return;
      if (ec2) {
        failed(ec2);
        return;
      }
      auto& response = ex->parser->get();
      // Either side can end the connection. The channel is emptied before done runs, since done
      // may start the channel's next request and exchange would otherwise reuse this stream.
      if (!self->settings_.http.keepAlive || !response.keep_alive()) {
        stream->close();
        if (channel.stream == stream) channel.stream.reset();
      }
      ex->done("", response.result_int(), std::move(response.body()));
    });
  });
}

// On false the link has already been finished with a reason, so callers just return. A 400 counts
// as a lost session only once there is a session id; during the handshake it gets the general HTTP
// message.
bool PollingLink::checkStatus(const std::string& error, unsigned status, const std::string& body) {
  if (!error.empty()) {
    finish("transport error", "polling error: " + error);
    return false;
  }
  if (status == 400 && !handshake_.sid.empty()) {
    finish("transport error", "polling error: HTTP 400, the session is gone (" + excerpt(body) + ")");
    return false;
  }
  if (status != 200) {
    finish("transport error", "polling error: HTTP " + std::to_string(status) + " (" + excerpt(body) + ")");
    return false;
  }
  return true;
}

void PollingLink::begin() {
  if (finished()) return;
  auto self = std::static_pointer_cast<PollingLink>(shared_from_this());
  exchange(pollChannel_, request(http::verb::get, {}, [self](const std::string& error, unsigned status, std::string body) {
    if (self->finished() || !self->checkStatus(error, status, body)) return;
    std::vector<std::string_view> packets;
    std::string splitError;
    if (!splitPayload(body, packets, splitError)) {
      self->finish("parse error", splitError);
      return;
    }
    self->onOpenPacket(packets.front());
    for (std::size_t i = 1; i < packets.size() && !self->finished(); ++i) self->onEnginePacket(packets[i]);
    if (self->finished() || !self->deliver()) return;
    // The first poll and the first POST wait for the handshake: flush does nothing without a
    // session id, so packets queued earlier go out here.
    self->poll();
    self->flush();
  }));
}

bool PollingLink::receive(const std::string& body) {
  std::vector<std::string_view> packets;
  std::string error;
  if (!splitPayload(body, packets, error)) {
    finish("parse error", error);
    return false;
  }
  for (auto packet : packets) {
    if (!packet.empty() && packet.front() == 'b') {
      finish("parse error", "binary packets are not supported");
      return false;
    }
    if (!onEnginePacket(packet)) return false;
  }
  // A body's packets reach the main loop together.
  return deliver();
}

void PollingLink::poll() {
  auto self = std::static_pointer_cast<PollingLink>(shared_from_this());
  exchange(pollChannel_, request(http::verb::get, {}, [self](const std::string& error, unsigned status, std::string body) {
    if (self->finished() || !self->checkStatus(error, status, body)) return;
    // The next GET starts only from the previous one's callback, which keeps a single poll in
    // flight; a finished link ends the chain.
    if (self->receive(body)) self->poll();
  }));
}

void PollingLink::flush() {
  // Packets queued while a POST is running stay in the outbox until its completion calls flush
  // again, so they are sent in order and batched.
  if (posting_ || closeRequested_ || handshake_.sid.empty()) return;
  taken_.bytes = std::move(spareBody_);
  takeOutbox(taken_, handshake_.maxPayload);
  if (taken_.empty()) return;
  post(std::move(taken_.bytes), false);
}

void PollingLink::post(std::string body, bool last) {
  posting_ = true;
  auto self = std::static_pointer_cast<PollingLink>(shared_from_this());
  auto ex = request(http::verb::post, std::move(body), {});
  // The callback is stored inside the exchange itself; a shared_ptr captured here would form a
  // cycle and never free it.
  ex->done = [self, last, ex = std::weak_ptr<Exchange>(ex)](const std::string& error, unsigned status,
                                                            std::string responseBody) {
    // Cleared first, because both shutdown and flush hold back while it is set.
    self->posting_ = false;
    // The sent body's buffer serves the next POST (large bodies would be allocated anew each time).
    if (auto held = ex.lock()) self->spareBody_ = std::move(held->request.body());
    if (last) {
      if (self->pollChannel_.stream) self->pollChannel_.stream->close();
      if (self->sendChannel_.stream) self->sendChannel_.stream->close();
      return;
    }
    if (self->closeRequested_) {
      self->shutdown(true);
      return;
    }
    if (self->finished() || !self->checkStatus(error, status, responseBody)) return;
    self->flush();
  };
  exchange(sendChannel_, std::move(ex));
}

void PollingLink::shutdown(bool graceful) {
  if (!graceful || handshake_.sid.empty()) {
    if (pollChannel_.stream) pollChannel_.stream->close();
    if (sendChannel_.stream) sendChannel_.stream->close();
    return;
  }
  // Set before the check of posting_, so that the running POST's completion sees it and calls
  // shutdown again to send the closing body.
  closeRequested_ = true;
  if (posting_) return;  // the POST in flight comes back here
  if (pollChannel_.stream) pollChannel_.stream->close();
  takeOutbox(taken_);
  // "1" is the Engine.IO close packet; it comes last so that the packets still queued precede it.
  taken_.append("1");
  post(std::move(taken_.bytes), true);
}

}  // namespace tolvi::socketio
