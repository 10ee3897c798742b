#include "tolvi/socketio/args.h"

#include "socket_packet.h"

namespace tolvi::socketio {

Args::Args(nlohmann::json values) : values_(std::move(values)) {
  if (!values_.is_array()) values_ = nlohmann::json::array();
}

const nlohmann::json& Args::arg(std::size_t i) const {
  static const nlohmann::json none;
  return i < values_.size() ? values_[i] : none;
}

std::optional<std::string> Args::argText(std::size_t i) const {
  if (i >= values_.size()) return std::nullopt;
  const auto& value = values_[i];
  if (value.is_string()) return value.get<std::string>();
  return compactJson(value);
}

Event::Event(std::string name, nlohmann::json values, Answer answer)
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
