#pragma once
// The server address of a manager, read once from the URL given by the game.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvi::socketio {

struct ServerUrl {
  bool tls = false;
  std::string host;  // without brackets for IPv6
  std::string port;  // always set: the URL's or the scheme's default
  std::string path;  // the Engine.IO path, ending in "/"
  // Handshake-only query parameters (the URL's, then the options'), already percent-encoded.
  std::vector<std::pair<std::string, std::string>> query;

  // "host[:port]" as the Host header wants it (the port only when not the default).
  std::string hostHeader() const;
  bool loopback() const;
};

// nullopt when the URL cannot be used; `error` says why.
std::optional<ServerUrl> parseServerUrl(std::string_view url, std::string& error);

// "<path>?EIO=4&transport=<t>[&t=<cacheBuster>][&sid=<sid>][&extra...]".
std::string requestTarget(const ServerUrl& url, std::string_view transport, std::string_view sid,
                          std::string_view cacheBuster, bool handshake);

std::string percentEncode(std::string_view text);

}  // namespace tolvi::socketio
