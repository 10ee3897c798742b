#pragma once
// Engine.IO 4 packets: a type digit and an optional UTF-8 payload. Polling bodies hold several
// packets separated by the byte 0x1E.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvi::socketio {

enum class EngineType : char {
  Open = '0', Close = '1', Ping = '2', Pong = '3', Message = '4', Upgrade = '5', Noop = '6'
};

constexpr char kRecordSeparator = '\x1e';

// The open packet's content.
struct Handshake {
  std::string sid;
  int pingInterval = 25000;  // ms
  int pingTimeout = 20000;   // ms
  std::size_t maxPayload = 1000000;
};

// `packet` is a whole Engine.IO packet ("0{...}").
std::optional<Handshake> parseHandshake(std::string_view packet, std::string& error);

// Splits a polling body into its packets (views into `body`). Empty packets are an error.
bool splitPayload(std::string_view body, std::vector<std::string_view>& packets, std::string& error);

// A short, printable excerpt of untrusted text for log lines.
std::string excerpt(std::string_view text, std::size_t limit = 48);

}  // namespace tolvi::socketio
