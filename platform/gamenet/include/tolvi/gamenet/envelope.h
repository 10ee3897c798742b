#pragma once
// Reading a game's messages out of the Socket.IO events that carry them, in the envelope forms
// the games use:
//
//   argument                        key                           games
//   the message itself (text/obj)   member "en", "EVENT", ...     most
//   {"data": X}, X text or object   member "en" of X              Call Break, Ludo, Poker
//   {"data": "<JSON text>"}         the Socket.IO event name      Dominoes
//   the record itself               the Socket.IO event name      online Teen Patti
//
// Two steps, so that a game can act between them (state, logs) and feed acknowledgements and
// recorded messages to the second one alone: `unwrap` takes the message text out of an event's
// first argument, `name` reads the dispatch key out of a message text.
//
// Rules:
// - `unwrap`: a missing or null argument, or a missing or null "data", is Empty (the games ignore
//   such events without a line). A text argument is used as its content, first with double quotes
//   trimmed from both ends when `trimQuotes` is on; any other value as its JSON text. DataMember:
//   the argument (an object, or a text holding one) must have "data"; a text "data" gives its
//   content, any other value its JSON text. DataText: "data" must be a text. Anything else, and a
//   message longer than `maxBytes`, is Malformed with a `problem` fit for a log line (it never
//   quotes the input).
// - `name`: the value of the key as text: a string's content, any other value its JSON text as
//   written (a number 7 gives "7"), with double quotes trimmed from both ends; none when the text
//   is no complete JSON object, the key is missing or null. Of duplicate keys the last wins.
//   KeyCase AnyCase also takes a key that differs only in ASCII letter case (as the typed reader
//   with ExactThenCaseInsensitive does); the argument's "data" follows the same rule. Member key:
//   a member of the message; DataMember key: a member of the message's "data" object; EventName:
//   the Socket.IO event name given.
// - Nothing here throws or logs; no input can exhaust the stack (the JSON scanner's depth limit).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tolvi/socketio/args.h"

namespace tolvi::gamenet {

struct EnvelopeSettings {
  enum class Argument { Message, DataMember, DataText };
  enum class Key { Member, DataMember, EventName };
  enum class KeyCase { Exact, AnyCase };

  Argument argument = Argument::Message;
  bool trimQuotes = false;
  Key key = Key::Member;
  std::string keyName = "en";
  KeyCase keyCase = KeyCase::Exact;
  std::size_t maxBytes = std::size_t{1} << 20;
};

class Envelope {
 public:
  struct Unwrapped {
    enum class Status { Message, Empty, Malformed };
    Status status = Status::Empty;
    std::string text;     // Message: the message text
    std::string problem;  // Malformed: why
    bool ok() const { return status == Status::Message; }
  };

  explicit Envelope(EnvelopeSettings settings = {});

  Unwrapped unwrap(const socketio::Event& event) const;
  // The same for an argument given as text.
  Unwrapped unwrapText(std::string_view argument) const;
  std::optional<std::string> name(std::string_view message, std::string_view eventName = {}) const;

  const EnvelopeSettings& settings() const { return settings_; }

 private:
  Unwrapped fromText(std::string_view text) const;
  Unwrapped checked(std::string text) const;

  EnvelopeSettings settings_;
};

}  // namespace tolvi::gamenet
