/*
 * Reads the outer layer of Engine.IO: the open packet that starts a session and the polling bodies
 * that join several packets. Both parsers signal failure by their return value and leave the
 * reason in error.
 */
#include "engine_packet.h"

#include <nlohmann/json.hpp>

namespace tolvi::socketio {
namespace {

// Positive milliseconds up to a day; anything else is not a server we can keep time with.
bool readMillis(const nlohmann::json& object, const char* key, int& out) {
  auto it = object.find(key);
  // A quoted number or one with a fraction is refused, not converted.
  if (it == object.end() || !it->is_number_integer()) return false;
  auto value = it->get<long long>();
  if (value <= 0 || value > 86400000) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

std::optional<Handshake> parseHandshake(std::string_view packet, std::string& error) {
  if (packet.empty() || packet.front() != static_cast<char>(EngineType::Open)) {
    error = "the first packet is not an open packet: \"" + excerpt(packet) + "\"";
    return std::nullopt;
  }
  // With exceptions off, malformed text gives a discarded value, which is not an object, so the
  // next check covers it too.
  auto json = nlohmann::json::parse(packet.substr(1), nullptr, false);
  if (!json.is_object()) {
    error = "open packet is not a JSON object";
    return std::nullopt;
  }
  Handshake out;
  auto sid = json.find("sid");
  if (sid == json.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty()) {
    error = "open packet without sid";
    return std::nullopt;
  }
  out.sid = sid->get<std::string>();
  if (!readMillis(json, "pingInterval", out.pingInterval) || !readMillis(json, "pingTimeout", out.pingTimeout)) {
    error = "open packet without valid pingInterval/pingTimeout";
    return std::nullopt;
  }
  // The field is optional: without it the default of Handshake stays, but a zero, negative or
  // fractional value fails the handshake.
  if (auto max = json.find("maxPayload"); max != json.end()) {
    if (!max->is_number_unsigned() || max->get<unsigned long long>() == 0) {
      error = "open packet with invalid maxPayload";
      return std::nullopt;
    }
    out.maxPayload = static_cast<std::size_t>(max->get<unsigned long long>());
  }
  return out;
}

bool splitPayload(std::string_view body, std::vector<std::string_view>& packets, std::string& error) {
  packets.clear();
  std::size_t start = 0;
  while (true) {
    std::size_t end = body.find(kRecordSeparator, start);
    std::string_view packet = body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (packet.empty()) {
      // An empty body and a leading, doubled or trailing separator all end here. The packets found
      // before it remain in the list, so callers must check the result.
      error = "empty packet in a polling body";
      return false;
    }
    packets.push_back(packet);
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::string excerpt(std::string_view text, std::size_t limit) {
  std::string out;
  // Works on bytes, so a two-byte UTF-8 character becomes two question marks.
  for (unsigned char c : text.substr(0, limit)) out.push_back(c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?');
  if (text.size() > limit) out += "...";
  return out;
}

}  // namespace tolvi::socketio
