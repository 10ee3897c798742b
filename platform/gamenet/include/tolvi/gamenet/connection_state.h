#pragma once
// The connection state a game keeps. Most games use the common list below; a game with a list of
// its own declares its enum with a name table (json/enum_names.h) and uses the same helpers.
//
//   enum class SocketState { None, Connecting, Open, Error, Disconnect };
//   constexpr tolvi::json::EnumName<SocketState> kSocketStateNames[] = {...};
//   constexpr std::span<const tolvi::json::EnumName<SocketState>> enumNames(SocketState) { ... }
//   log("state " + std::string(tolvi::gamenet::stateName(state)));
//   bool down = tolvi::gamenet::oneOf(state, {SocketState::Error, SocketState::Disconnect});
//
// Rules:
// - The kit never changes a game's state: which event sets which state is the game's (Open or
//   Connect on the connect event, Running on every message or on the heartbeat only, ...). The
//   pieces that depend on the state (a send gate, a watchdog's "reconnect from") take a callback
//   or a predicate that the game builds with `oneOf`.
// - The values of the common list are fixed (None 0 ... Connecting 7): games write them into logs
//   and compare them by number.

#include <initializer_list>
#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace tolvi::gamenet {

enum class ConnectionState { None = 0, Close = 1, Connect = 2, Open = 3, Running = 4, Error = 5, Disconnect = 6, Connecting = 7 };

inline constexpr json::EnumName<ConnectionState> kConnectionStateNames[] = {
    {"None", ConnectionState::None},       {"Close", ConnectionState::Close},   {"Connect", ConnectionState::Connect},
    {"Open", ConnectionState::Open},       {"Running", ConnectionState::Running}, {"Error", ConnectionState::Error},
    {"Disconnect", ConnectionState::Disconnect}, {"Connecting", ConnectionState::Connecting}};

constexpr std::span<const json::EnumName<ConnectionState>> enumNames(ConnectionState) { return kConnectionStateNames; }

// The member's name for logs; "" for a value outside the list.
template <json::NamedEnum E>
std::string_view stateName(E state) {
  return json::enumName(state);
}

template <class E>
constexpr bool oneOf(E state, std::initializer_list<E> states) {
  for (E s : states) {
    if (s == state) return true;
  }
  return false;
}

}  // namespace tolvi::gamenet
