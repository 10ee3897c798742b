/*
 * Opens a connection as a chain of asynchronous steps: lookup, connect and, for TLS, handshake.
 * Each step moves `done` on to the next, and the one that fails or finishes the chain calls it.
 * The first stream to get that far fills the Endpoint's addresses and TLS context, and later
 * streams reuse them, so the Endpoint must outlive its streams. The handlers hold the stream
 * through shared_from_this, so it must be owned by a shared_ptr before `open`.
 */
#include "stream.h"

#include "io_thread.h"

#include <charconv>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/address.hpp>
#include <openssl/err.h>
#include <openssl/x509v3.h>

namespace tolvi::socketio {

std::string describe(const ErrorCode& error) {
  std::string text = error.message();
  if (error.category() == asio::error::get_ssl_category()) {
    // ERR_get_error takes the oldest entry off the calling thread's queue, so the detail can be
    // had once, and only on the thread where the TLS call failed.
    if (auto code = ERR_get_error(); code != 0) {
      char buffer[256];
      ERR_error_string_n(code, buffer, sizeof buffer);
      text = buffer;
    }
  }
  return text;
}

Endpoint::Endpoint(asio::io_context& context_, ServerUrl url_, std::string caFile_)
    : context(context_), url(std::move(url_)), caFile(std::move(caFile_)), resolver(context_) {}

// plain_ is made for TLS links too: until `connect` creates tls_, it is what socket() and
// get_executor() refer to.
Stream::Stream(Endpoint& endpoint) : endpoint_(endpoint), plain_(endpoint.context) {}

// `done` can run before this returns, when the TLS setup fails, so a caller must be ready for it
// at the time of the call.
void Stream::open(OpenHandler done) {
  if (endpoint_.url.tls && !endpoint_.tls) {
    std::string why;
    if (!IoThread::useTls(&why)) {
      done("TLS error: OpenSSL could not be loaded (" + why + ")");
      return;
    }
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
    ErrorCode ec;
    context->set_default_verify_paths(ec);
    if (!endpoint_.caFile.empty()) {
      // Adds the file's certificates to the default ones; it does not replace them.
      context->load_verify_file(endpoint_.caFile, ec);
      if (ec) {
        done("TLS error: cannot load the CA file " + endpoint_.caFile + " (" + describe(ec) + ")");
        return;
      }
    }
    context->set_verify_mode(asio::ssl::verify_peer);
    // Stored only once the setup has succeeded, so after a failure the next `open` tries again.
    endpoint_.tls = std::move(context);
  }
  if (!endpoint_.resolved) {
    // An address needs no lookup (a lookup starts the resolver's own thread).
    ErrorCode notAddress;
    auto address = asio::ip::make_address(endpoint_.url.host, notAddress);
    unsigned short port = 0;
    auto [end, bad] = std::from_chars(endpoint_.url.port.data(), endpoint_.url.port.data() + endpoint_.url.port.size(), port);
    // The port must be read to its last character; otherwise the resolver gets host and port as
    // they are.
    if (!notAddress && bad == std::errc{} && end == endpoint_.url.port.data() + endpoint_.url.port.size()) {
      endpoint_.resolved.emplace(1, tcp::endpoint(address, port));
    }
  }
  if (endpoint_.resolved) {
    connect(std::move(done));
    return;
  }
  auto self = shared_from_this();
  endpoint_.resolver.async_resolve(
      endpoint_.url.host, endpoint_.url.port,
      [this, self, done = std::move(done)](const ErrorCode& ec, tcp::resolver::results_type results) mutable {
        if (ec) {
          done("cannot resolve " + endpoint_.url.host + ": " + describe(ec));
          return;
        }
        // Kept on success only, so a failed lookup is repeated by the next `open`.
        endpoint_.resolved.emplace(results.begin(), results.end());
        connect(std::move(done));
      });
}

void Stream::connect(OpenHandler done) {
  auto self = shared_from_this();
  // An SSL object serves one connection, so each gets its own, while the context is shared. From
  // here on socket() means the socket beneath the TLS layer.
  if (endpoint_.url.tls) tls_ = std::make_unique<asio::ssl::stream<tcp::socket>>(endpoint_.context, *endpoint_.tls);
  // Tries the addresses in order until one accepts; an error arrives only when all have failed.
  asio::async_connect(socket(), *endpoint_.resolved,
                      [this, self, done = std::move(done)](const ErrorCode& ec, const tcp::endpoint&) mutable {
                        if (ec) {
                          done(describe(ec));
                          return;
                        }
                        ErrorCode ignored;
                        // Sends small packets at once instead of letting TCP gather them. The
                        // connection works without it, so a failure is ignored.
                        socket().set_option(tcp::no_delay(true), ignored);
                        if (tls_) handshake(std::move(done));
                        else {
                          open_ = true;
                          done("");
                        }
                      });
}

void Stream::handshake(OpenHandler done) {
  SSL* ssl = tls_->native_handle();
  const std::string& host = endpoint_.url.host;
  ErrorCode addressError;
  asio::ip::make_address(host, addressError);
  X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
  if (!addressError) {
    // An address is matched against the certificate's IP entries, and no server name is sent, as
    // that extension carries host names only.
    X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str());
  } else {
    // Name and checks must be set before the handshake starts: the name travels in the first
    // message, and the certificate is checked during the exchange.
    SSL_set_tlsext_host_name(ssl, host.c_str());
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
  }
  auto self = shared_from_this();
  tls_->async_handshake(asio::ssl::stream_base::client, [this, self, done = std::move(done)](const ErrorCode& ec) {
    if (ec) {
      // The verify result names the certificate problem, such as an expired one, where the
      // handshake's own error is general.
      long verify = SSL_get_verify_result(tls_->native_handle());
      std::string why = verify != X509_V_OK ? X509_verify_cert_error_string(verify) : describe(ec);
      done("TLS handshake failed: " + why);
      return;
    }
    open_ = true;
    done("");
  });
}

void Stream::setReadThreshold(std::size_t bytes) {
  ErrorCode ignored;
  // The option counts bytes at the TCP socket, so on a TLS stream these are encrypted bytes, not
  // message bytes.
  socket().set_option(asio::socket_base::receive_low_watermark(static_cast<int>(bytes)), ignored);
}

void Stream::finishSending() {
  if (tls_) return;
  ErrorCode ignored;
  socket().shutdown(tcp::socket::shutdown_send, ignored);
}

void Stream::close() {
  // Errors are ignored below, so closing a stream that never connected or is closed already does
  // no harm. Reads and writes still pending end with an error in their handlers.
  open_ = false;
  ErrorCode ignored;
  socket().shutdown(tcp::socket::shutdown_both, ignored);
  socket().close(ignored);
}

}  // namespace tolvi::socketio
