/*
 * Takes each message as text, reads its name from the envelope and routes it to a handler. The
 * handlers are registered on wake; the sign-up one reports back to SocketConnection through a
 * flag, and the heartbeat one calls the monitor.
 */
#include "socket_event_reciever.h"

#include "inter_net_handler.h"
#include "socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/json/reader.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;

void SocketEventReciever::onWake() {
  router_.add("SIGN_UP", [this](std::string_view message) { signUp(message); });
  router_.add("HEART_BEAT", [](std::string_view) {
    if (auto* monitor = InterNetHandler::Inst()) monitor->OnReceiveHB();
  });
  // The table plays alone: every other message is only noted.
  router_.on_unknown = [](std::string_view name, std::string_view) {
    core::logInfo("SocketEventReciever || HandleEventResponse || " + std::string(name.substr(0, 80)) + " ignored");
  };
}

void SocketEventReciever::onStart() { socketConnection = getComponent<SocketConnection>(); }

void SocketEventReciever::HandleEventResponse(std::string_view jsonString) {
  const auto name = envelope_.name(jsonString);
  if (!name) {
    core::logWarning("SocketEventReciever || HandleEventResponse || a message that is no JSON object with \"en\" is dropped");
    return;
  }
  router_.route(*name, jsonString);
}

void SocketEventReciever::signUp(std::string_view message) {
  // Set before the answer is parsed, so even an unreadable one stops the connection's sign-up
  // check from closing the socket.
  if (socketConnection != nullptr) socketConnection->isSignupRecived = true;
  core::logInfo("SocketEventReciever || SIGN_UP || " + std::string(message.substr(0, 2000)));
  // A field of the wrong type falls back to its default instead of failing the whole answer.
  constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::Exact,
                                               .wrongType = tolvi::json::WrongType::FieldDefault};
  auto read = tolvi::json::read<SighUpDataReciever>(message, options);
  if (!read) {
    core::logWarning("SocketEventReciever || SIGN_UP || the answer does not read: " + read.error());
    return;
  }
  // Reached only after a successful read, so a failed one keeps the previous answer and the count.
  signUpDataReciever = std::move(*read);
  ++signUpAnswers;
}

}  // namespace OfflineTeenPatti
