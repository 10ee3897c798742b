#include "socket_packet.h"

#include "tolvi/json/writer.h"

#include "engine_packet.h"

namespace tolvi::socketio {
namespace {

std::optional<Packet> fail(std::string& error, std::string why, std::string_view text) {
  error = std::move(why) + ": \"" + excerpt(text) + "\"";
  return std::nullopt;
}

}  // namespace

bool depthWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<Packet> parsePacket(std::string_view text, std::string& error) {
  if (text.empty()) return fail(error, "empty Socket.IO packet", text);
  char digit = text[0];
  if (digit == '5' || digit == '6') return fail(error, "binary packets are not supported", text);
  if (digit < '0' || digit > '4') return fail(error, "unknown Socket.IO packet type", text);
  Packet packet;
  packet.type = static_cast<PacketType>(digit - '0');
  std::size_t i = 1;
  if (i < text.size() && text[i] == '/') {
    std::size_t comma = text.find(',', i);
    std::string_view nsp = text.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i);
    if (nsp != "/") return fail(error, "packet for a namespace we did not join", text);
    i = comma == std::string_view::npos ? text.size() : comma + 1;
  }
  std::size_t digits = 0;
  std::uint64_t id = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (++digits > 15) return fail(error, "ack id too long", text);
    id = id * 10 + static_cast<std::uint64_t>(text[i] - '0');
    ++i;
  }
  if (digits > 0) packet.ackId = id;
  std::string_view payload = text.substr(i);
  nlohmann::json json;
  if (!payload.empty()) {
    if (!depthWithin(payload, kMaxJsonDepth)) return fail(error, "JSON nested too deeply", text);
    json = nlohmann::json::parse(payload, nullptr, false);
    if (json.is_discarded()) return fail(error, "invalid JSON in Socket.IO packet", text);
  }
  switch (packet.type) {
    case PacketType::Connect: {
      auto sid = json.is_object() ? json.find("sid") : json.end();
      if (!json.is_object() || sid == json.end() || !sid->is_string()) {
        return fail(error, "CONNECT without a socket id", text);
      }
      packet.name = sid->get<std::string>();
      break;
    }
    case PacketType::Disconnect:
      break;
    case PacketType::Event:
      if (!json.is_array() || json.empty() || !json[0].is_string()) {
        return fail(error, "EVENT without a name", text);
      }
      packet.name = json[0].get<std::string>();
      json.erase(json.begin());
      packet.data = std::move(json);
      break;
    case PacketType::Ack:
      if (!packet.ackId || !json.is_array()) return fail(error, "ACK without an id or an argument array", text);
      packet.data = std::move(json);
      break;
    case PacketType::ConnectError:
      if (json.is_string()) {
        packet.name = json.get<std::string>();
      } else if (json.is_object() && json.contains("message") && json["message"].is_string()) {
        packet.name = json["message"].get<std::string>();
        if (auto data = json.find("data"); data != json.end()) packet.data = std::move(*data);
      } else {
        return fail(error, "CONNECT_ERROR without a message", text);
      }
      break;
  }
  return packet;
}


bool validUtf8(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    unsigned int cp;
    if (c >= 0xc2 && c <= 0xdf) { extra = 1; cp = c & 0x1f; }
    else if (c >= 0xe0 && c <= 0xef) { extra = 2; cp = c & 0x0f; }
    else if (c >= 0xf0 && c <= 0xf4) { extra = 3; cp = c & 0x07; }
    else return false;
    if (i + static_cast<std::size_t>(extra) >= n) return false;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff))) || (extra == 3 && (cp < 0x10000 || cp > 0x10ffff))) {
      return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

std::string compactJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string encodeConnect(const std::optional<nlohmann::json>& auth) {
  std::string out = "40";
  if (auth) out += compactJson(*auth);
  return out;
}

std::string encodeDisconnect() { return "41"; }

void encodeEventInto(std::string& out, std::string_view name, std::string_view text,
                     std::optional<std::uint64_t> ackId) {
  out.clear();
  out.reserve(name.size() + text.size() + 32);
  out += "42";
  if (ackId) out += std::to_string(*ackId);
  out.push_back('[');
  json::appendQuoted(out, name);
  out.push_back(',');
  json::appendQuoted(out, text);
  out.push_back(']');
}

std::string encodeEvent(std::string_view name, std::string_view text, std::optional<std::uint64_t> ackId) {
  std::string out;
  encodeEventInto(out, name, text, ackId);
  return out;
}

std::string encodeAck(std::uint64_t ackId, const nlohmann::json& values) {
  return "43" + std::to_string(ackId) + compactJson(values);
}

}  // namespace tolvi::socketio
