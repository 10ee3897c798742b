/*
 * Builds the four settings values that shape the Ludo connection, each made afresh and returned by
 * value, with no shared state.
 */
#include "ludo_connection_recipe.h"

#include <string>
#include <vector>

#include "ludo_types.h"

namespace LudoClassic {

namespace gamenet = tolvi::gamenet;

gamenet::ConnectionSettings ludoConnectionSettings() {
  return {.transport = tolvi::socketio::Transport::WebSocket,
          .reconnection = false,
          .connectTimeoutMs = 10000,
          .path = gamenet::PathRule::UnlessPresent,
          .keepPlainSends = false};
}

gamenet::EnvelopeSettings ludoEnvelopeSettings() {
  return {.argument = gamenet::EnvelopeSettings::Argument::DataMember, .trimQuotes = false, .keyName = "en"};
}

gamenet::Framing ludoFraming() {
  std::vector<std::string> names;
  // Copies each view into an owned string, because the framing takes a vector of strings.
  for (std::string_view name : kEventNames) names.emplace_back(name);
  return gamenet::Framing::perName(std::move(names));
}

gamenet::RequestRules ludoRequestRules() { return {.others = {.ack = true, .volatileEmit = true}}; }

}  // namespace LudoClassic
