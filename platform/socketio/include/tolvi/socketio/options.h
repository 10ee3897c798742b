#pragma once
// Options of one Socket.IO manager, with the reference client's names, units (milliseconds) and
// defaults. Everything not named here is fixed by the protocol (Engine.IO 4, Socket.IO 5).

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolvi::socketio {

enum class Transport { WebSocket, Polling };

// HTTP behaviour of the long-polling transport (and of the WebSocket upgrade request).
//
// - At most two connections per server are open: one for the long-poll GET and one for the POST.
// - No cookies are kept and nothing is cached; every polling request carries a cache-buster.
// - Requests are bounded by the manager's connect timeout while the session opens and by the
//   ping timeout afterwards (both well under the 120 s request timeout of the games' settings).
struct HttpSettings {
  // Off: every request uses a connection of its own ("Connection: close").
  bool keepAlive = false;
  // Empty: no User-Agent header is sent.
  std::string userAgent;
};

struct TlsSettings {
  // PEM file of an extra trusted certificate authority (tests). The system's trust store is used
  // as well. Certificate and host name are verified always; nothing turns that off.
  std::string caFile;
};

// The handshake auth provider: called on the main loop at every handshake (every automatic
// reconnection included), so a token is read afresh each time. std::nullopt sends no auth object
// (CONNECT "0"); an object is sent as it is ("{}" gives "0{}"). A value that is not an object,
// or a provider that throws, fails that attempt with a connect error.
using AuthProvider = std::function<std::optional<nlohmann::json>()>;

struct Options {
  // Only the first entry is used: there is no upgrade, and polling never probes WebSocket.
  std::vector<Transport> transports{Transport::WebSocket};
  bool reconnection = true;
  // 2147483647 (or more) means unlimited.
  int reconnectionAttempts = 2147483647;
  int reconnectionDelay = 1000;
  int reconnectionDelayMax = 5000;
  double randomizationFactor = 0.5;
  // Connect timeout of one attempt (transport open, Engine.IO open and Socket.IO CONNECT).
  // 0 or less means the default 20000.
  int timeout = 20000;
  bool autoConnect = true;
  AuthProvider auth;
  // Extra query parameters, sent with the handshake request only (with those of the URL).
  std::map<std::string, std::string> query;

  // Off: an ordinary emit while not connected is dropped (see socket.h). On: it is kept and
  // sent after the next connect, in order (at most `maxQueuedPackets` are kept).
  bool sendBuffer = false;
  // 0: pending acknowledgements wait until the answer or the disconnect. Otherwise an ack not
  // answered within this many milliseconds gets its callback with `Reply::timedOut()`.
  int ackTimeout = 0;

  // Largest packet accepted from the server, in bytes (the server's own default).
  std::size_t maxPayload = 1000000;
  // The inbound queue: packets received and not yet delivered on the main loop. A server that
  // fills it (a flood while the main loop is busy or suspended) ends the session with
  // "transport error".
  std::size_t maxQueuedPackets = 10000;
  std::size_t maxQueuedBytes = 16u << 20;

  HttpSettings http;
  TlsSettings tls;

  // Source of the backoff's random numbers in [0, 1) (tests fix it). Empty: core::Random.
  std::function<double()> random;
};

}  // namespace tolvi::socketio
