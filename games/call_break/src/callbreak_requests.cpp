/*
 * Looks the connection up at each call and keeps no pointer to it, so a request made without one
 * ends in an error line.
 */
#include "callbreak_requests.h"

#include "callbreak_socket_connection.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

void sendRequest(std::string_view jsonData, AckHandler onComplete, CallBreak_Socketmanager::CallBreak_CustomEvents event) {
  auto* connection = CallBreak_Socketmanager::CallBreak_SocketConnection::intance();
  if (connection == nullptr) {
    tolvi::core::logError("CallBreak || no connection: " + std::string(CallBreak_Socketmanager::eventName(event)) +
                          " is not sent");
    // `onComplete` is dropped uncalled here, so no caller may depend on it for its next step.
    return;
  }
  connection->SendData(jsonData, std::move(onComplete), event);
}

AckHandler logAcknowledgement(std::string who) {
  // The closure owns `who`, as the acknowledgement can come long after the caller's string is
  // gone.
  return [who = std::move(who)](const std::string& ack) { tolvi::core::logInfo(who + " Acknowledged || ackData : " + ack); };
}

}  // namespace MarloGamesCallBreak
