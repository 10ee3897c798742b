/*
 * Builds the four settings objects that tell the shared connection code how this game talks to its
 * server. The listeners come from the event name table, so the two cannot drift apart.
 */
#include "connection_recipe.h"

#include <string>
#include <vector>

#include "custom_events.h"

namespace Blackjack {

namespace gamenet = tolvi::gamenet;

gamenet::ConnectionSettings blackjackConnectionSettings() {
  return {.transport = tolvi::socketio::Transport::WebSocket, .reconnection = true, .connectTimeoutMs = 10000,
          .path = gamenet::PathRule::UnlessPresent};
}

gamenet::Framing blackjackFraming() {
  std::vector<std::string> names;
  // An event that is missing from the table gets no listener here, even if the enum has it.
  for (const auto& entry : kCustomEventNames) names.emplace_back(entry.name);
  return gamenet::Framing::perName(std::move(names));
}

gamenet::RequestRules blackjackRequestRules() { return {.others = {.ack = false, .volatileEmit = false}}; }

gamenet::EnvelopeSettings blackjackEnvelope() {
  return {.argument = gamenet::EnvelopeSettings::Argument::Message,
          .key = gamenet::EnvelopeSettings::Key::Member,
          .keyName = "eventName"};
}

}  // namespace Blackjack
