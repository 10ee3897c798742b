/*
 * Describes the connection as plain values: a WebSocket, requests on the event the caller names
 * with "res" beside it, and messages told apart by their "en" member.
 */
#include "chowka_connection_recipe.h"

namespace Quelvar::Chowka_Bara {

namespace gamenet = tolvi::gamenet;

gamenet::ConnectionSettings chowkaConnectionSettings() {
  // The socket does not reconnect by itself, and a connection attempt has 3000 ms, or 3 s.
  return {.transport = tolvi::socketio::Transport::WebSocket, .reconnection = false, .connectTimeoutMs = 3000,
          .path = gamenet::PathRule::UnlessPresent};
}

gamenet::Framing chowkaFraming(std::string requestEvent) {
  return gamenet::Framing::singleChannel(std::move(requestEvent), "res");
}

gamenet::RequestRules chowkaRequestRules() { return {.others = {.ack = false, .volatileEmit = false}}; }

gamenet::EnvelopeSettings chowkaEnvelope() {
  // The key is matched exactly, so "EN" would not be taken for "en".
  return {.argument = gamenet::EnvelopeSettings::Argument::Message,
          .key = gamenet::EnvelopeSettings::Key::Member,
          .keyName = "en",
          .keyCase = gamenet::EnvelopeSettings::KeyCase::Exact};
}

}  // namespace Quelvar::Chowka_Bara
