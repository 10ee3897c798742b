#pragma once
// Blackjack's settings of the game kit's connection pieces (platform/gamenet):
// - WebSocket, the client's own reconnection on, connect timeout 10000 ms, "/socket.io/" appended
//   unless the URL already holds "socket.io";
// - one event per message name: a listener on every member of `CustomEvents`;
// - every request a plain emit without an acknowledgement;
// - the message is the event's one argument, named by its "eventName" member.

#include "tolvi/gamenet/connection_settings.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/framing.h"
#include "tolvi/gamenet/request_rules.h"

namespace Blackjack {

tolvi::gamenet::ConnectionSettings blackjackConnectionSettings();
tolvi::gamenet::Framing blackjackFraming();
tolvi::gamenet::RequestRules blackjackRequestRules();
tolvi::gamenet::EnvelopeSettings blackjackEnvelope();

}  // namespace Blackjack
