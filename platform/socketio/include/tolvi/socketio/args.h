#pragma once
// What handlers receive: the argument list of an event or of an acknowledgement, the event
// itself (with the answer to a server-requested acknowledgement), and connect errors.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tolvi::socketio {

// Arguments as the client received them: the JSON text of an array (checked when it arrived), of
// which the first `skip` elements are no arguments (an event's name).
struct ReceivedArgs {
  std::string array;
  std::size_t skip = 0;
};

// A JSON array of arguments. A missing argument is none: `has(i)` false, `argText(i)` nullopt,
// `arg(i)` a null value. Received arguments are read from their text when first asked for, and a
// string argument's `argText` is taken straight from the text.
class Args {
 public:
  Args() : values_(nlohmann::json::array()) {}
  explicit Args(nlohmann::json values);
  explicit Args(ReceivedArgs received);

  std::size_t size() const { return values().size(); }
  bool has(std::size_t i) const { return i < values().size(); }
  const nlohmann::json& arg(std::size_t i) const;
  // A string argument's content; any other value as compact JSON text.
  std::optional<std::string> argText(std::size_t i) const;
  const nlohmann::json& values() const;

 private:
  mutable nlohmann::json values_;
  mutable ReceivedArgs received_;
  mutable bool unread_ = false;
};

// One event from the server.
class Event : public Args {
 public:
  using Answer = std::function<bool(nlohmann::json values)>;
  Event(std::string name, nlohmann::json values, Answer answer = {});
  Event(std::string name, ReceivedArgs values, Answer answer = {});

  const std::string& name() const { return name_; }
  // The server asked for an acknowledgement of this event.
  bool wantsAck() const { return answer_ != nullptr; }
  // Answers the server's acknowledgement with one text argument (or with a JSON array of
  // values). Only the first answer is sent, and only while the same connection is up; returns
  // whether it was sent. A copy of the event answers the same request.
  bool ack(std::string_view text) const;
  bool ackValues(nlohmann::json values) const;

 private:
  std::string name_;
  std::shared_ptr<Answer> answer_;
};

// The answer to one of our acknowledged emits, or its ack timeout.
class Reply : public Args {
 public:
  explicit Reply(nlohmann::json values) : Args(std::move(values)) {}
  explicit Reply(ReceivedArgs values) : Args(std::move(values)) {}
  static Reply timeout();
  // True when the ack timeout passed without an answer (then `error()` is "timeout").
  bool timedOut() const { return timedOut_; }
  std::string_view error() const { return timedOut_ ? "timeout" : ""; }

 private:
  Reply() = default;
  bool timedOut_ = false;
};

// A failed connection attempt: the server's CONNECT_ERROR (its "message" and "data"), the
// connect timeout ("timeout"), or the transport's failure text.
struct ConnectError {
  std::string message;
  // The server's "data" member; null when there is none.
  nlohmann::json data;
};

}  // namespace tolvi::socketio
