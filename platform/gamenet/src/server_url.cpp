/*
 * Builds a server address from host, port and an optional Socket.IO path, joined in that order.
 */
#include "tolvi/gamenet/server_url.h"

#include "tolvi/core/format.h"

namespace tolvi::gamenet {

std::string hostWithPort(std::string_view host, std::string_view portText) {
  std::string url(host);
  // A port that does not parse, or is 0, is left out: "0" gives the bare host, "8080" adds
  // ":8080".
  if (auto port = core::parseInt(portText); port && *port != 0) {
    url += ':';
    url += portText;
  }
  return url;
}

std::string withPath(std::string url, PathRule rule) {
  switch (rule) {
    case PathRule::Always:
      url += "/socket.io/";
      break;
    case PathRule::UnlessPresent:
      // The whole address is searched, so "socket.io" in the host name also prevents the path from
      // being added.
      if (url.find("socket.io") == std::string::npos) url += "/socket.io/";
      break;
    case PathRule::None:
      break;
  }
  return url;
}

std::string serverUrl(std::string_view host, std::string_view portText, PathRule rule) {
  return withPath(hostWithPort(host, portText), rule);
}

}  // namespace tolvi::gamenet
