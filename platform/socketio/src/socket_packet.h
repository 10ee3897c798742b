#pragma once
// Socket.IO 5 packets (the payload of an Engine.IO message): type digit, optional "/nsp,",
// optional ack id, optional JSON. Only the default namespace is used; binary packets are refused.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tolvi::socketio {

enum class PacketType { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, ConnectError = 4 };

struct Packet {
  PacketType type = PacketType::Event;
  std::optional<std::uint64_t> ackId;
  std::string name;     // Event: the event name; Connect: the socket id; ConnectError: the message
  nlohmann::json data;  // ConnectError: "data" (null when absent); Event/Ack from parsePacket: the arguments
  // Event/Ack from readPacket: the JSON array as received (checked), an event's name still first.
  std::string args;
};

constexpr int kMaxJsonDepth = 64;

// `text` is the Socket.IO packet without the Engine.IO "4". An event's or acknowledgement's JSON is
// checked (by the grammar the later reading uses) but left as text: it is read on the main loop,
// and only as far as a handler asks (`Args`).
std::optional<Packet> readPacket(std::string_view text, std::string& error);
// The same into `packet` (a fresh one): the receive path fills its queue's slot in place.
bool readPacket(std::string_view text, Packet& packet, std::string& error);
// The same with the arguments read into `data`.
std::optional<Packet> parsePacket(std::string_view text, std::string& error);

// The arguments of a checked array text, less its first `skip` elements.
nlohmann::json readArguments(std::string_view array, std::size_t skip);
// The text of argument `index` when it is a string (std::nullopt in `text` when there is no such
// argument); false when it is another value, which the caller reads from the tree.
bool stringArgument(std::string_view array, std::size_t skip, std::size_t index, std::optional<std::string>& text);

// Engine.IO message packets ready for the transport ("4" + Socket.IO packet).
std::string encodeConnect(const std::optional<nlohmann::json>& auth);
std::string encodeDisconnect();
std::string encodeEvent(std::string_view name, std::string_view text, std::optional<std::uint64_t> ackId);
// The same, written into `out` (which is cleared first): the emit path reuses one buffer.
void encodeEventInto(std::string& out, std::string_view name, std::string_view text,
                     std::optional<std::uint64_t> ackId);
std::string encodeAck(std::uint64_t ackId, const nlohmann::json& values);

// Compact JSON text; a string that is no valid UTF-8 is written with U+FFFD instead of failing.
std::string compactJson(const nlohmann::json& value);

bool validUtf8(std::string_view text);
// True when no array/object in `text` nests deeper than `limit` (strings are skipped).
bool depthWithin(std::string_view text, int limit);

}  // namespace tolvi::socketio
