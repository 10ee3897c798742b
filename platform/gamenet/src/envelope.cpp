/*
 * Gets the message text out of a Socket.IO event's first argument and reads the message's name,
 * from the event name or from a key in the message. An argument that arrives as text is walked
 * with a scanner, while one already parsed is looked up in its JSON tree. Either way a message
 * that is found passes one size check before it is handed out. Failures come back as a status with
 * a problem text, or as no name.
 */
#include "tolvi/gamenet/envelope.h"

#include <utility>

#include "tolvi/json/scanner.h"

namespace tolvi::gamenet {

namespace {

using json::Scanner;
using json::Token;
using KeyCase = EnvelopeSettings::KeyCase;

constexpr std::string_view kData = "data";

// Strips every quote at both ends, not just one pair, so a text of quotes alone becomes empty. The
// result is a view into the caller's text and lives only as long as that does.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return text;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case folding covers A to Z only; other bytes must be identical, whatever `keyCase` says.
bool sameKey(std::string_view a, std::string_view b, KeyCase keyCase) {
  if (a.size() != b.size()) return false;
  if (json::detail::sameBytes(a.data(), b.data(), a.size())) return true;  // keys are short: no call
  if (keyCase == KeyCase::Exact) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A member's value as the envelope takes it.
struct Value {
  enum class Kind { Missing, Null, String, Other };
  Kind kind = Kind::Missing;
  std::string text;  // String: the content; Other: the JSON text as written
};

// Each branch consumes the whole value, since the walk expects the scanner to stand behind it. A
// number 12 is kept as the text 12.
bool readValue(Scanner& s, Value& out) {
  switch (s.peek()) {
    case Token::String:
      out.kind = Value::Kind::String;
      out.text.clear();
      return s.readString(out.text);
    case Token::Null:
      out.kind = Value::Kind::Null;
      out.text.clear();
      return s.readLiteral(Token::Null);
    default: {
      const std::size_t from = s.offset();
      if (!s.skipValue()) return false;
      out.kind = Value::Kind::Other;
      out.text.assign(s.slice(from, s.offset()));
      return true;
    }
  }
}

// Walks the object at the scanner to its end; the last member named `key` lands in `out`. With
// `inside`, the key is looked for in the object of the member named `inside` instead.
bool walkObject(Scanner& s, std::string_view key, KeyCase keyCase, Value& out, std::string_view inside = {}) {
  if (s.peek() != Token::Object || !s.enterObject()) return false;
  bool first = true;
  std::string_view memberKey;
  std::string scratch;
  while (s.nextMember(first, memberKey, scratch)) {
    if (!inside.empty()) {
      if (sameKey(memberKey, inside, keyCase)) {
        // Resetting first makes a repeated `inside` member count alone: after
        // {"data":{"en":"A"},"data":{}} the key is missing, not A.
        out = Value{};
        if (s.peek() == Token::Object) {
          // The inner walk gets no `inside`, so the key must be a direct member of that object.
          if (!walkObject(s, key, keyCase, out)) return false;
          continue;
        }
      }
      if (!s.skipValue()) return false;
      continue;
    }
    if (sameKey(memberKey, key, keyCase)) {
      if (!readValue(s, out)) return false;
    } else if (!s.skipValue()) {
      return false;
    }
  }
  // The loop ends both at the closing brace and on broken JSON; only `failed` tells them apart.
  return !s.failed();
}

// An exact "data" wins over spellings such as "DATA"; those are tried only when it is absent and
// case may differ.
const nlohmann::json* dataMember(const nlohmann::json& object, KeyCase keyCase) {
  if (auto it = object.find(kData); it != object.end()) return &*it;
  if (keyCase == KeyCase::Exact) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (sameKey(it.key(), kData, keyCase)) return &*it;
  }
  return nullptr;
}

}  // namespace

Envelope::Envelope(EnvelopeSettings settings) : settings_(std::move(settings)) {}

Envelope::Unwrapped Envelope::checked(std::string text) const {
  Unwrapped out;
  // A text of exactly `maxBytes` still passes.
  if (text.size() > settings_.maxBytes) {
    out.status = Unwrapped::Status::Malformed;
    out.problem = "a message of " + std::to_string(text.size()) + " bytes is larger than " + std::to_string(settings_.maxBytes);
    return out;
  }
  out.status = Unwrapped::Status::Message;
  out.text = std::move(text);
  return out;
}

Envelope::Unwrapped Envelope::fromText(std::string_view text) const {
  if (settings_.trimQuotes) text = trimmed(text);
  if (settings_.argument == EnvelopeSettings::Argument::Message) return checked(std::string(text));
  Unwrapped out;
  out.status = Unwrapped::Status::Malformed;
  // Checked before the scan, so an oversized argument is never walked.
  if (text.size() > settings_.maxBytes) {
    out.problem = "an argument of " + std::to_string(text.size()) + " bytes is larger than " + std::to_string(settings_.maxBytes);
    return out;
  }
  Scanner s(text);
  Value data;
  // The walk runs to the object's end even after data was found, so an error further on rejects
  // the whole argument.
  if (!walkObject(s, kData, settings_.keyCase, data) || !s.finish()) {
    out.problem = "the argument is no JSON object";
    return out;
  }
  switch (data.kind) {
    case Value::Kind::Missing:
    case Value::Kind::Null:
      out.status = Unwrapped::Status::Empty;
      return out;
    case Value::Kind::String:
      return checked(std::move(data.text));
    case Value::Kind::Other:
      if (settings_.argument == EnvelopeSettings::Argument::DataText) {
        out.problem = "the argument's data is no text";
        return out;
      }
      return checked(std::move(data.text));
  }
  return out;
}

Envelope::Unwrapped Envelope::unwrapText(std::string_view argument) const { return fromText(argument); }

Envelope::Unwrapped Envelope::unwrap(const socketio::Event& event) const {
  Unwrapped out;
  if (!event.has(0)) return out;
  const nlohmann::json& argument = event.arg(0);
  if (argument.is_null()) return out;
  if (argument.is_string()) return fromText(argument.get_ref<const std::string&>());
  // The tree is written out anew, so spacing may differ from what the server sent.
  if (settings_.argument == EnvelopeSettings::Argument::Message) return checked(argument.dump());
  out.status = Unwrapped::Status::Malformed;
  if (!argument.is_object()) {
    out.problem = "the argument is neither an object nor a text";
    return out;
  }
  const nlohmann::json* data = dataMember(argument, settings_.keyCase);
  if (data == nullptr || data->is_null()) {
    out.status = Unwrapped::Status::Empty;
    return out;
  }
  if (data->is_string()) return checked(data->get<std::string>());
  if (settings_.argument == EnvelopeSettings::Argument::DataText) {
    out.problem = "the argument's data is no text";
    return out;
  }
  return checked(data->dump());
}

std::optional<std::string> Envelope::name(std::string_view message, std::string_view eventName) const {
  if (settings_.key == EnvelopeSettings::Key::EventName) {
    std::string_view name = trimmed(eventName);
    if (name.empty()) return std::nullopt;
    return std::string(name);
  }
  Scanner s(message);
  Value key;
  const std::string_view inside = settings_.key == EnvelopeSettings::Key::DataMember ? kData : std::string_view();
  // A message with broken JSON has no name, even when the key was read before the error.
  if (!walkObject(s, settings_.keyName, settings_.keyCase, key, inside) || !s.finish()) return std::nullopt;
  if (key.kind != Value::Kind::String && key.kind != Value::Kind::Other) return std::nullopt;
  const std::string_view name = trimmed(key.text);
  // Equal sizes mean no quotes were cut, so the string can be moved out; otherwise the trimmed
  // part is copied.
  if (name.size() == key.text.size()) return std::move(key.text);
  return std::string(name);
}

}  // namespace tolvi::gamenet
