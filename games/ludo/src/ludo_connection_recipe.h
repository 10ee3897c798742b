#pragma once
// The recipe of the Ludo connection (also the kit's recipe test row): WebSocket, the client's own
// reconnection off, connect timeout 10000 ms, "/socket.io/" appended unless present; one event
// per name of `LudoNumberEventList`; the message under the argument's "data", named by "en";
// every request with an acknowledgement and volatile.

#include "tolvi/gamenet/connection_settings.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/framing.h"
#include "tolvi/gamenet/request_rules.h"

namespace LudoClassic {

tolvi::gamenet::ConnectionSettings ludoConnectionSettings();
tolvi::gamenet::EnvelopeSettings ludoEnvelopeSettings();
tolvi::gamenet::Framing ludoFraming();
tolvi::gamenet::RequestRules ludoRequestRules();

}  // namespace LudoClassic
