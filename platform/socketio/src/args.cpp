/*
 * Holds an event's arguments either as parsed JSON or as a received packet whose parsing waits
 * until someone needs it. values() converts once and keeps the result, and arg() and argText()
 * read through it. Event adds a name and an optional answer callback, through which both forms of
 * acknowledgement go.
 */
#include "tolvi/socketio/args.h"

#include "socket_packet.h"

namespace tolvi::socketio {

Args::Args(nlohmann::json values) : values_(std::move(values)) {
  // Anything but an array, null included, becomes an empty list, so arg() can index without
  // checking the type.
  if (!values_.is_array()) values_ = nlohmann::json::array();
}

Args::Args(ReceivedArgs received) : received_(std::move(received)), unread_(true) {}

const nlohmann::json& Args::values() const {
  if (unread_) {
    values_ = readArguments(received_.array, received_.skip);
    received_ = {};
    unread_ = false;
  }
  return values_;
}

const nlohmann::json& Args::arg(std::size_t i) const {
  // Static, so the reference returned for an index past the end stays valid.
  static const nlohmann::json none;
  const auto& all = values();
  return i < all.size() ? all[i] : none;
}

std::optional<std::string> Args::argText(std::size_t i) const {
  std::optional<std::string> text;
  // Takes one string without parsing the rest; possible only until values() has emptied received_.
  if (unread_ && stringArgument(received_.array, received_.skip, i, text)) return text;
  const auto& all = values();
  if (i >= all.size()) return std::nullopt;
  const auto& value = all[i];
  if (value.is_string()) return value.get<std::string>();
  return compactJson(value);
}

Event::Event(std::string name, nlohmann::json values, Answer answer)
    : Args(std::move(values)), name_(std::move(name)),
      answer_(answer ? std::make_shared<Answer>(std::move(answer)) : nullptr) {}

Event::Event(std::string name, ReceivedArgs values, Answer answer)
    : Args(std::move(values)), name_(std::move(name)),
      answer_(answer ? std::make_shared<Answer>(std::move(answer)) : nullptr) {}

bool Event::ack(std::string_view text) const {
  return ackValues(nlohmann::json::array({std::string(text)}));
}

bool Event::ackValues(nlohmann::json values) const {
  if (!answer_) return false;
  return (*answer_)(std::move(values));
}

Reply Reply::timeout() {
  Reply reply;
  reply.timedOut_ = true;
  return reply;
}

}  // namespace tolvi::socketio
