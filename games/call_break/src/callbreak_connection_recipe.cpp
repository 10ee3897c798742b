/*
 * Builds the four settings values the game kit needs to connect Call Break; each function keeps no
 * state and returns a new value on each call.
 */
#include "callbreak_connection_recipe.h"

#include "callbreak_custom_events.h"

namespace CallBreak_Socketmanager {

namespace gamenet = tolvi::gamenet;

gamenet::ConnectionSettings callBreakConnectionSettings() {
  return {.transport = tolvi::socketio::Transport::WebSocket, .reconnection = true, .connectTimeoutMs = 20000,
          .path = gamenet::PathRule::Always};
}

// The names come from `kCustomEventNames`, so a message added to that table gets its listener
// without an edit here. They are copied into strings because the framing takes over the whole
// vector.
gamenet::Framing callBreakFraming() {
  std::vector<std::string> names;
  names.reserve(kCustomEventNames.size());
  for (const auto& entry : kCustomEventNames) names.emplace_back(entry.name);
  return gamenet::Framing::perName(std::move(names));
}

gamenet::RequestRules callBreakRequestRules() { return {.others = {.ack = true, .volatileEmit = true}}; }

gamenet::EnvelopeSettings callBreakEnvelope() {
  return {.argument = gamenet::EnvelopeSettings::Argument::DataMember,
          .key = gamenet::EnvelopeSettings::Key::Member,
          .keyName = "en",
          .keyCase = gamenet::EnvelopeSettings::KeyCase::AnyCase};
}

}  // namespace CallBreak_Socketmanager
