/*
 * Turns the text of Socket.IO packets into Packet values and builds outgoing packets as text.
 * readPacket takes the type digit, the namespace and the ack id off the front, then treats the
 * payload by type: event and acknowledgement JSON is only checked and kept as text in args, other
 * payloads are parsed into a tree at once. readArguments and stringArgument later read values out
 * of that kept text, and stringArgument's fast path relies on the check having passed. The
 * functions share no state beyond what callers pass in.
 */
#include "socket_packet.h"

#include <cmath>
#include <cstdlib>

#include "tolvi/json/scanner.h"
#include "tolvi/json/writer.h"

#include "engine_packet.h"

namespace tolvi::socketio {
namespace {

// Returns false in every case, so a caller can set the message and leave in one statement.
bool fail(std::string& error, std::string why, std::string_view text) {
  error = std::move(why) + ": \"" + excerpt(text) + "\"";
  return false;
}

// The JSON reader of the main loop (nlohmann) skips a byte order mark at the start of its text.
std::string_view withoutByteOrderMark(std::string_view text) {
  // Packet::args keeps the mark when one was sent, so code that scans that text by hand has to
  // come through here first.
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

// What checking found beyond the grammar.
struct Check {
  std::string scratch;
  bool tooDeep = false;
};

// One value at nesting `depth` (its own arrays and objects count from depth + 1), checked as the
// main loop's reader will read it: the scanner's strict grammar, no number that overflows a
// double, and no nesting beyond kMaxJsonDepth.
bool checkValue(json::Scanner& scanner, Check& check, int depth) {
  // Each container is entered only after the depth test, which also bounds this function's own
  // recursion. With a limit of 64, a container at depth 63 is the 64th level and passes; one at
  // depth 64 is refused.
  switch (scanner.peek()) {
    case json::Token::Object: {
      if (depth >= kMaxJsonDepth) {
        // The flag lets readPacket report excessive nesting apart from bad grammar, as both return
        // false.
        check.tooDeep = true;
        return false;
      }
      if (!scanner.enterObject()) return false;
      bool first = true;
      std::string_view key;
      while (scanner.nextMember(first, key, check.scratch)) {
        if (!checkValue(scanner, check, depth + 1)) return false;
      }
      // nextMember also returns false on an error, so the end of the loop alone does not prove
      // that the object was complete.
      return !scanner.failed();
    }
    case json::Token::Array: {
      if (depth >= kMaxJsonDepth) {
        check.tooDeep = true;
        return false;
      }
      if (!scanner.enterArray()) return false;
      bool first = true;
      while (scanner.nextElement(first)) {
        if (!checkValue(scanner, check, depth + 1)) return false;
      }
      return !scanner.failed();
    }
    case json::Token::String: {
      std::string_view view;
      return scanner.readString(view, check.scratch);
    }
    case json::Token::Number: {
      std::string_view literal;
      bool integral = false;
      if (!scanner.readNumber(literal, &integral)) return false;
      // Only an exponent or some 300 digits reach infinity.
      if (literal.find_first_of("eE") == std::string_view::npos && literal.size() < 300) return true;
      // strtod needs a terminated string, which a view does not promise, hence the copy. 1e400
      // becomes infinity and is refused; 1e-400 underflows to a finite value and passes.
      if (std::isfinite(std::strtod(std::string(literal).c_str(), nullptr))) return true;
      return scanner.fail("a finite number");
    }
    case json::Token::True:
    case json::Token::False:
    case json::Token::Null:
      return scanner.readLiteral(scanner.peek());
    default:
      return scanner.fail("a value");
  }
}

// What checkArguments learned about the outermost value. readPacket uses it to demand a name from
// an event and an array from an acknowledgement.
struct Shape {
  bool array = false;
  bool named = false;  // an array whose first element is a string
};

// Checks the JSON of an event or acknowledgement; an event's name goes to `name` (when given).
bool checkArguments(std::string_view text, Shape& shape, std::string* name, Check& check) {
  json::Scanner scanner(withoutByteOrderMark(text));
  shape.array = scanner.peek() == json::Token::Array;
  // Another kind of value is still checked in full, so readPacket can tell broken JSON from valid
  // JSON of the wrong shape.
  if (!shape.array) return checkValue(scanner, check, 0) && scanner.finish();
  scanner.enterArray();
  bool first = true;
  if (scanner.nextElement(first)) {
    // Only events pass a `name`, so `named` stays false for an acknowledgement even if its first
    // element is a string. Taking the name here saves a second scan of the payload.
    if (name != nullptr && scanner.peek() == json::Token::String) {
      if (!scanner.readString(*name)) return false;
      shape.named = true;
    } else if (!checkValue(scanner, check, 1)) {
      return false;
    }
    while (scanner.nextElement(first)) {
      // The outer array is level one already, so its elements start at depth 1, not 0.
      if (!checkValue(scanner, check, 1)) return false;
    }
  }
  return !scanner.failed() && scanner.finish();
}

}  // namespace

// Counts brackets without matching them, so malformed text can pass; the parse that follows judges
// the grammar. With limit 2, "[[1]]" passes and "[[[" stops at the third bracket.
bool depthWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character too, or the quote in \" would seem to end the string and
      // brackets after it would be counted.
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

// Fields are filled as they are read and not reset on failure, so after false the packet may hold
// a type, an id or a name and must not be used.
bool readPacket(std::string_view text, Packet& packet, std::string& error) {
  if (text.empty()) return fail(error, "empty Socket.IO packet", text);
  char digit = text[0];
  if (digit == '5' || digit == '6') return fail(error, "binary packets are not supported", text);
  if (digit < '0' || digit > '4') return fail(error, "unknown Socket.IO packet type", text);
  // Works because the enum values equal the digits on the wire.
  packet.type = static_cast<PacketType>(digit - '0');
  std::size_t i = 1;
  // "/" is the default namespace written out, so "2/,[...]" is accepted. Without a comma the whole
  // rest counts as the namespace and the payload is empty.
  if (i < text.size() && text[i] == '/') {
    std::size_t comma = text.find(',', i);
    std::string_view nsp = text.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i);
    if (nsp != "/") return fail(error, "packet for a namespace we did not join", text);
    i = comma == std::string_view::npos ? text.size() : comma + 1;
  }
  std::size_t digits = 0;
  std::uint64_t id = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    // Fifteen digits stay below 2^53, so the sum cannot overflow and the id is exact even as a
    // double. For 213["a"], the type is 2, the id 13 and the payload ["a"].
    if (++digits > 15) return fail(error, "ack id too long", text);
    id = id * 10 + static_cast<std::uint64_t>(text[i] - '0');
    ++i;
  }
  if (digits > 0) packet.ackId = id;
  std::string_view payload = text.substr(i);
  if (packet.type == PacketType::Event || packet.type == PacketType::Ack) {
    // One pass checks the grammar and the nesting.
    Shape shape;
    Check check;
    std::string* name = packet.type == PacketType::Event ? &packet.name : nullptr;
    // An empty payload skips the check and leaves `shape` at its defaults, so the two tests below
    // refuse it for both types.
    if (!payload.empty() && !checkArguments(payload, shape, name, check)) {
      if (check.tooDeep) return fail(error, "JSON nested too deeply", text);
      return fail(error, "invalid JSON in Socket.IO packet", text);
    }
    if (packet.type == PacketType::Event && !shape.named) return fail(error, "EVENT without a name", text);
    if (packet.type == PacketType::Ack && (!packet.ackId || !shape.array)) {
      return fail(error, "ACK without an id or an argument array", text);
    }
    // A copy is needed because `text` is only a view of the caller's buffer.
    packet.args.assign(payload);
    return true;
  }
  // Must come before the parse, so that no tree is built from deeply nested text.
  if (!payload.empty() && !depthWithin(payload, kMaxJsonDepth)) return fail(error, "JSON nested too deeply", text);
  nlohmann::json json;
  if (!payload.empty()) {
    // The last argument turns exceptions off; bad text gives a discarded value instead. An empty
    // payload leaves `json` null, which is fine for a disconnect but fails the Connect and
    // ConnectError cases.
    json = nlohmann::json::parse(payload, nullptr, false);
    if (json.is_discarded()) return fail(error, "invalid JSON in Socket.IO packet", text);
  }
  switch (packet.type) {
    case PacketType::Connect: {
      // For a value that is no object, `end()` only fills the variable; the is_object test below
      // leaves before it is compared.
      auto sid = json.is_object() ? json.find("sid") : json.end();
      if (!json.is_object() || sid == json.end() || !sid->is_string()) {
        return fail(error, "CONNECT without a socket id", text);
      }
      packet.name = sid->get<std::string>();
      break;
    }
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
    // Disconnect lands here: a payload has to be valid JSON but its content is dropped.
    default:
      break;
  }
  return true;
}

std::optional<Packet> readPacket(std::string_view text, std::string& error) {
  Packet packet;
  if (!readPacket(text, packet, error)) return std::nullopt;
  return packet;
}

std::optional<Packet> parsePacket(std::string_view text, std::string& error) {
  auto packet = readPacket(text, error);
  if (packet && (packet->type == PacketType::Event || packet->type == PacketType::Ack)) {
    // An event's name is already in `name`, so it is skipped: ["move",1,2] gives [1,2]. An
    // acknowledgement has no name and keeps all its elements.
    packet->data = readArguments(packet->args, packet->type == PacketType::Event ? 1 : 0);
  }
  return packet;
}

nlohmann::json readArguments(std::string_view array, std::size_t skip) {
  auto values = nlohmann::json::parse(array, nullptr, false);
  // Text that does not parse ends here as well, since a discarded value is no array; the caller
  // gets an empty array and no error.
  if (!values.is_array()) return nlohmann::json::array();
  auto& elements = values.get_ref<nlohmann::json::array_t&>();
  // The min keeps the erase inside the array: skipping more elements than there are leaves it
  // empty.
  elements.erase(elements.begin(), elements.begin() + static_cast<std::ptrdiff_t>(std::min(skip, elements.size())));
  return values;
}

namespace {

std::size_t afterSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  return at;
}

// The common form, an array whose elements up to the wanted one are strings without escapes, read
// without the scanner: the text was checked when it arrived, so such a string is its bytes as they
// stand. Anything else says no, and the scanner reads the text.
bool plainStringArgument(std::string_view array, std::size_t wanted, std::optional<std::string>& text) {
  std::size_t at = afterSpace(array, 0);
  if (at >= array.size() || array[at] != '[') return false;
  ++at;
  for (std::size_t k = 0;; ++k) {
    at = afterSpace(array, at);
    if (at >= array.size()) return false;
    // The array ended before the wanted element: success with no value, as opposed to false, which
    // sends the caller to the scanner.
    if (array[at] == ']') {
      text.reset();
      return true;
    }
    if (k > 0) {
      if (array[at] != ',') return false;
      at = afterSpace(array, at + 1);
      if (at >= array.size()) return false;
    }
    if (array[at] != '"') return false;
    // Stops at the first quote or backslash. A backslash means an escape that has to be decoded,
    // so the scanner takes over.
    std::size_t end = array.find_first_of("\"\\", at + 1);
    if (end == std::string_view::npos || array[end] != '"') return false;
    if (k == wanted) {
      // For ["chat","hi"] and wanted 1, the first pass steps over "chat", the second passes the
      // comma and copies the two bytes between the quotes.
      text.emplace(array.substr(at + 1, end - at - 1));
      return true;
    }
    at = end + 1;
  }
}

}  // namespace

bool stringArgument(std::string_view array, std::size_t skip, std::size_t index, std::optional<std::string>& text) {
  // `index` counts from the first element after the skipped ones: with skip 1, index 0 is the
  // element after the event name.
  if (plainStringArgument(withoutByteOrderMark(array), skip + index, text)) return true;
  json::Scanner scanner(withoutByteOrderMark(array));
  if (!scanner.enterArray()) return false;
  bool first = true;
  for (std::size_t k = 0;; ++k) {
    if (!scanner.nextElement(first)) {
      if (scanner.failed()) return false;
      text.reset();
      return true;
    }
    if (k == skip + index) break;
    if (!scanner.skipValue()) return false;
  }
  if (scanner.peek() != json::Token::String) return false;
  // Decoded into a local first, so `text` keeps its old value when reading fails.
  std::string out;
  if (!scanner.readString(out)) return false;
  text = std::move(out);
  return true;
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
    // 0xC0 and 0xC1 could only begin overlong forms, and bytes above 0xF4 lead past U+10FFFF, so
    // neither is a valid first byte.
    if (c >= 0xc2 && c <= 0xdf) { extra = 1; cp = c & 0x1f; }
    else if (c >= 0xe0 && c <= 0xef) { extra = 2; cp = c & 0x0f; }
    else if (c >= 0xf0 && c <= 0xf4) { extra = 3; cp = c & 0x07; }
    else return false;
    // i + extra is the index of the sequence's last byte; a sequence cut off by the end of the
    // text is refused before it is read.
    if (i + static_cast<std::size_t>(extra) >= n) return false;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    // Refuses overlong forms, surrogates and values past the Unicode range: ED A0 80 decodes to
    // 0xD800, F4 90 80 80 to 0x110000.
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
  // `name` and `text` must not be views into `out`, whose content is given up here.
  out.clear();
  // The fixed part needs at most 29 bytes: "42", 20 id digits, two brackets, a comma and four
  // quotes. Escapes can still make the buffer grow.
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
  // `values` is written as it stands, so the caller must pass an array: id 7 with [1] gives
  // 437[1].
  return "43" + std::to_string(ackId) + compactJson(values);
}

}  // namespace tolvi::socketio
