#pragma once
// Call Break's settings of the game kit's connection pieces (platform/gamenet):
// - WebSocket, the client's own reconnection on, connect timeout 20000 ms, "/socket.io/" always
//   appended to the host and port;
// - one event per message name: a listener on every member of `CallBreak_CustomEvents`;
// - every request a volatile emit asking for an acknowledgement;
// - the message in the argument's "data" (JSON text or the object), named by its "en"; both keys
//   match regardless of letter case when no exact one is there, as the message records read.

#include "tolvi/gamenet/connection_settings.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/framing.h"
#include "tolvi/gamenet/request_rules.h"

namespace CallBreak_Socketmanager {

tolvi::gamenet::ConnectionSettings callBreakConnectionSettings();
tolvi::gamenet::Framing callBreakFraming();
tolvi::gamenet::RequestRules callBreakRequestRules();
tolvi::gamenet::EnvelopeSettings callBreakEnvelope();

}  // namespace CallBreak_Socketmanager
