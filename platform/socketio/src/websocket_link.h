#pragma once
// The WebSocket transport: an HTTP upgrade to "<path>?EIO=4&transport=websocket", then one
// Engine.IO packet per text frame. The first frame must be the open packet.

#include <memory>
#include <string>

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
  void process();
  bool onControl(FrameDecoder::Item& item);
  void write(std::string data, bool last);

  std::shared_ptr<Stream> stream_;
  std::string key_;
  boost::beast::flat_buffer buffer_;
  boost::beast::http::request<boost::beast::http::empty_body> request_;
  std::unique_ptr<boost::beast::http::response_parser<boost::beast::http::empty_body>> parser_;
  FrameDecoder decoder_;
  std::string control_;  // pong and close frames waiting for the next write
  std::string writing_;
  std::string spare_;  // the last written buffer, reused for the next write
  Outgoing taken_;
  bool upgraded_ = false;
  bool gotOpen_ = false;
  bool writeInFlight_ = false;
};

// Sec-WebSocket-Accept for a key (RFC 6455 4.2.2).
std::string websocketAccept(const std::string& key);

}  // namespace tolvi::socketio
