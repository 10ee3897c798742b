#pragma once
// The WebSocket transport: an HTTP upgrade to "<path>?EIO=4&transport=websocket", then one
// Engine.IO packet per text frame. The first frame must be the open packet.

#include <memory>
#include <string>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>

#include "link.h"
#include "ws_frame.h"

namespace tolvi::socketio {

class WebSocketLink : public Link {
 public:
  WebSocketLink(const LinkSettings& settings, std::shared_ptr<Inbox> inbox);

 protected:
  void begin() override;
  void flush() override;
  void shutdown(bool graceful) override;

 private:
  void upgrade();
  void onUpgraded();
  void readMore();
  // After a read that delivered packets: the next one at once, or a little later (see kGather).
  void readNext(std::size_t bytesRead);
  void process();
  void readFrames();
  bool onControl(const FrameDecoder::Frame& item);
  void write(std::string data, bool last);
  // After our close frame: see kCloseWait.
  void linger();

  static constexpr std::size_t kReadSize = 16 * 1024;

  std::shared_ptr<Stream> stream_;
  std::string key_;
  boost::beast::flat_buffer buffer_;
  boost::beast::http::request<boost::beast::http::empty_body> request_;
  std::unique_ptr<boost::beast::http::response_parser<boost::beast::http::empty_body>> parser_;
  FrameDecoder decoder_;
  boost::asio::steady_timer gather_;
  boost::asio::steady_timer linger_;
  std::string control_;  // pong and close frames waiting for the next write
  std::string writing_;
  std::string spare_;  // the last written buffer, reused for the next write
  Outgoing taken_;
  bool upgraded_ = false;
  bool gotOpen_ = false;
  bool writeInFlight_ = false;
  bool gathering_ = false;  // the next read waits for gather_
  bool readPending_ = false;
  bool lingering_ = false;  // our close frame is written; reading on until the server's end
};

// Our close frame and the packets before it must be read by the server before the connection
// ends. Closing the socket at once while the server's own frames still wait unread in ours resets
// the connection, and a reset makes the server's system drop what it had not read yet: the last
// request before a disconnect (a trip to the background) would be lost on a busy server. So the
// link ends its sending side, reads on and drops what comes, and closes when the server ends
// the connection (its answer to the close frame) or after this long.
inline constexpr std::chrono::milliseconds kCloseWait{1000};

// While packets stream in, reads wait this long after one another so that each takes all that
// arrived meanwhile, instead of waking the thread and reading once per packet (a server writes
// every packet as a frame and segment of its own). Not while an acknowledgement is awaited (a
// request that awaits one ends the wait), nor after a read that filled the buffer; the first
// packet after a pause is read at once.
inline constexpr std::chrono::microseconds kGather{1000};

// Sec-WebSocket-Accept for a key (RFC 6455 4.2.2).
std::string websocketAccept(const std::string& key);

}  // namespace tolvi::socketio
