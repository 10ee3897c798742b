/*
 * Parses a server URL into a ServerUrl and builds the Host header and request target from it.
 * parseServerUrl cuts the text from the outside in (scheme, fragment, authority, path, query) and
 * stops at the first problem with a reason in `error`. It stores the host in lower case without
 * brackets, which hostHeader and loopback depend on. Query parts are stored as written, and
 * requestTarget puts them back without encoding them.
 */
#include "url.h"

#include <algorithm>
#include <cctype>

namespace tolvi::socketio {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: tolower is undefined for the negative values a plain char
  // can have.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool validPort(std::string_view port) {
  // With the length limit and the digit test first, stoi can neither throw nor overflow; the range
  // test then refuses 0 and, for example, 65536.
  if (port.empty() || port.size() > 5) return false;
  if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
  int value = std::stoi(std::string(port));
  return value > 0 && value <= 65535;
}

bool validHost(std::string_view host) {
  if (host.empty()) return false;
  return std::all_of(host.begin(), host.end(), [](unsigned char c) {
    // The colon is for IPv6 addresses; parseServerUrl has already refused one in a host without
    // brackets.
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == ':';
  });
}

}  // namespace

// Works byte by byte, so a UTF-8 character becomes several escapes: a space gives %20, the bytes
// C3 A9 give %C3%A9.
std::string percentEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

std::optional<ServerUrl> parseServerUrl(std::string_view url, std::string& error) {
  ServerUrl out;
  auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) {
    error = "no scheme";
    return std::nullopt;
  }
  std::string scheme = lower(url.substr(0, schemeEnd));
  if (scheme == "https" || scheme == "wss") {
    out.tls = true;
  } else if (scheme != "http" && scheme != "ws") {
    error = "unsupported scheme \"" + scheme + "\"";
    return std::nullopt;
  }
  std::string_view rest = url.substr(schemeEnd + 3);
  // The fragment goes first, so that a slash or question mark inside it is not taken for the end
  // of the authority.
  if (auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  auto authorityEnd = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, authorityEnd);
  // The tail keeps its leading "/" or "?", which the split into path and query below needs.
  std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
  if (authority.find('@') != std::string_view::npos) {
    error = "user information is not supported";
    return std::nullopt;
  }
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos) {
      error = "unclosed IPv6 address";
      return std::nullopt;
    }
    // Only the address is kept; hostHeader puts the brackets back.
    out.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') {
        error = "bad authority";
        return std::nullopt;
      }
      port = after.substr(1);
    }
  } else {
    // Splitting at the last colon leaves a colon in the host when an IPv6 address comes without
    // brackets: "::1" gives the host ":" and is refused below.
    auto colon = authority.rfind(':');
    out.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    if (out.host.find(':') != std::string::npos) {
      error = "bad host";
      return std::nullopt;
    }
  }
  out.host = lower(out.host);
  if (!validHost(out.host)) {
    error = "bad host";
    return std::nullopt;
  }
  // A colon with nothing after it passes and means the scheme's default port, as if it were
  // absent.
  if (!port.empty() && !validPort(port)) {
    error = "bad port";
    return std::nullopt;
  }
  out.port = port.empty() ? (out.tls ? "443" : "80") : std::string(port);

  std::string_view path = tail.substr(0, tail.find('?'));
  // The path is shorter than the tail only if there is a question mark: "?a=1" gives an empty path
  // and the query "a=1".
  std::string_view query = path.size() < tail.size() ? tail.substr(path.size() + 1) : std::string_view{};
  if (path.empty() || path == "/") {
    out.path = "/socket.io/";
  } else {
    out.path = std::string(path);
    if (out.path.back() != '/') out.path.push_back('/');
  }
  // The path goes into the request line unencoded, where a space or line break would end the
  // target early.
  if (out.path.find_first_of(" \r\n\t") != std::string::npos) {
    error = "bad path";
    return std::nullopt;
  }
  while (!query.empty()) {
    auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    // Skips the empty piece in "a=1&&b=2".
    if (pair.empty()) continue;
    // Splits at the first "=" only: "a=b=c" gives key "a" and value "b=c". A key without "=" gets
    // an empty value and is later written as "key=".
    auto eq = pair.find('=');
    std::string key(pair.substr(0, eq));
    std::string value(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
    if ((key + value).find_first_of(" \r\n\t") != std::string::npos) {
      error = "bad query";
      return std::nullopt;
    }
    out.query.emplace_back(std::move(key), std::move(value));
  }
  return out;
}

std::string ServerUrl::hostHeader() const {
  std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  // The port is left out when it is the scheme's default: host ::1 with port 8080 and no TLS gives
  // [::1]:8080, with port 80 just [::1].
  if (port != (tls ? "443" : "80")) h += ":" + port;
  return h;
}

bool ServerUrl::loopback() const {
  // Compares text only and does no lookup, so another name that resolves to this machine is not
  // recognised.
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

std::string requestTarget(const ServerUrl& url, std::string_view transport, std::string_view sid,
                          std::string_view cacheBuster, bool handshake) {
  std::string target = url.path;
  target += "?EIO=4&transport=";
  // `transport` and `cacheBuster` are added as they are, so callers must pass text that needs no
  // encoding; only `sid` is encoded here.
  target += transport;
  if (!cacheBuster.empty()) {
    target += "&t=";
    target += cacheBuster;
  }
  if (!sid.empty()) {
    target += "&sid=";
    target += percentEncode(sid);
  }
  // The URL's own parameters go out with the handshake request only; later requests are tied to
  // the session by `sid`.
  if (handshake) {
    for (const auto& [key, value] : url.query) {
      target += '&';
      target += key;
      target += '=';
      target += value;
    }
  }
  return target;
}

}  // namespace tolvi::socketio
