#pragma once
// One TCP connection to the server, plain or TLS, usable by Beast's HTTP functions. Opening it
// resolves the host (once per link), connects, and for TLS verifies certificate and host name.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>

#include "url.h"

namespace tolvi::socketio {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// What a link shares between its connections: the address, the resolved endpoints, TLS setup.
struct Endpoint {
  Endpoint(asio::io_context& context, ServerUrl url, std::string caFile);
  asio::io_context& context;
  ServerUrl url;
  std::string caFile;
  std::optional<std::vector<tcp::endpoint>> resolved;
  std::unique_ptr<asio::ssl::context> tls;
  tcp::resolver resolver;
};

class Stream : public std::enable_shared_from_this<Stream> {
 public:
  using executor_type = asio::any_io_executor;
  using OpenHandler = std::function<void(const std::string& error)>;

  explicit Stream(Endpoint& endpoint);
  executor_type get_executor() { return socket().get_executor(); }

  // Resolve (first time), connect, TLS handshake. `done` gets "" on success.
  void open(OpenHandler done);
  void close();
  // Ends our sending side after what was written (TCP FIN); reading goes on until `close`. A TLS
  // stream sends nothing more here: its close follows the peer's end as well.
  void finishSending();
  bool isOpen() const { return open_; }
  // The socket reports itself readable only once this many bytes wait (1 is the usual).
  void setReadThreshold(std::size_t bytes);

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) tls_->async_read_some(buffers, std::forward<Handler>(handler));
    else plain_.async_read_some(buffers, std::forward<Handler>(handler));
  }
  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) tls_->async_write_some(buffers, std::forward<Handler>(handler));
    else plain_.async_write_some(buffers, std::forward<Handler>(handler));
  }

 private:
  tcp::socket& socket() { return tls_ ? tls_->next_layer() : plain_; }
  void connect(OpenHandler done);
  void handshake(OpenHandler done);

  Endpoint& endpoint_;
  tcp::socket plain_;
  std::unique_ptr<asio::ssl::stream<tcp::socket>> tls_;
  bool open_ = false;
};

// Text of a network error for connect-error messages and log lines.
std::string describe(const ErrorCode& error);

}  // namespace tolvi::socketio
