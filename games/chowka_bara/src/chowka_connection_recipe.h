#pragma once
// Chowka Bara's settings of the game kit's connection pieces (platform/gamenet):
// - WebSocket, the client's own reconnection off (the watchdog reconnects), connect timeout
//   3000 ms, "/socket.io/" appended unless the address already holds "socket.io";
// - one channel: every request on the event named by the scene's `req`, every message on "res";
// - the message is the argument's text, named by its "en" (spelt exactly);
// - no request asks for an acknowledgement.

#include <string>

#include "tolvi/gamenet/connection_settings.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/framing.h"
#include "tolvi/gamenet/request_rules.h"

namespace Quelvar::Chowka_Bara {

tolvi::gamenet::ConnectionSettings chowkaConnectionSettings();
tolvi::gamenet::Framing chowkaFraming(std::string requestEvent);
tolvi::gamenet::RequestRules chowkaRequestRules();
tolvi::gamenet::EnvelopeSettings chowkaEnvelope();

}  // namespace Quelvar::Chowka_Bara
