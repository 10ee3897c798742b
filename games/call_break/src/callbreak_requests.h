#pragma once
// Requests of the table's components go through the scene's one connection. Without a connection
// (a scene torn down, a test without one) the request is logged and dropped, as the connection
// drops a request while its transport is not connected.

#include <functional>
#include <string>
#include <string_view>

#include "callbreak_custom_events.h"

namespace MarloGamesCallBreak {

using AckHandler = std::function<void(const std::string& ackText)>;

void sendRequest(std::string_view jsonData, AckHandler onComplete, CallBreak_Socketmanager::CallBreak_CustomEvents event);

// The log-only acknowledgement handler: one line `who` + " Acknowledged || ackData : " + the text.
AckHandler logAcknowledgement(std::string who);

}  // namespace MarloGamesCallBreak
