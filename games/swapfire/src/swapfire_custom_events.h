#pragma once
// The event names of the Swapfire wire, with their fixed values. Every name is a Socket.IO event
// the connection listens on (in value order) and a value of the messages' "en".

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/json/enum_names.h"

namespace Swapfire {

enum class Swapfire_CustomEvents {
  none = 0,
  SIGNUP = 1,
  HEART_BEAT = 2,
  MOVE = 3,
  JOIN_TABLE = 4,
  ROUND_TIMER_STARTED = 5,
  USER_TURN_STARTED = 6,
  ENIMATION_COMPLETED = 7,
  LEAVE_TABLE = 8,
  WINNER_DECLARE = 9,
  RESHUFFLE = 10,
  HAMMER = 11,
  BOOSTER_ACTIVATES = 12,
  PRE_HAMMER_CLICK = 13,
  HINTS = 14,
  SHOW_POPUP = 15,
};

inline constexpr int kLastEventValue = 15;

inline constexpr tolvi::json::EnumName<Swapfire_CustomEvents> kCustomEventNames[] = {
    {"none", Swapfire_CustomEvents::none},
    {"SIGNUP", Swapfire_CustomEvents::SIGNUP},
    {"HEART_BEAT", Swapfire_CustomEvents::HEART_BEAT},
    {"MOVE", Swapfire_CustomEvents::MOVE},
    {"JOIN_TABLE", Swapfire_CustomEvents::JOIN_TABLE},
    {"ROUND_TIMER_STARTED", Swapfire_CustomEvents::ROUND_TIMER_STARTED},
    {"USER_TURN_STARTED", Swapfire_CustomEvents::USER_TURN_STARTED},
    {"ENIMATION_COMPLETED", Swapfire_CustomEvents::ENIMATION_COMPLETED},
    {"LEAVE_TABLE", Swapfire_CustomEvents::LEAVE_TABLE},
    {"WINNER_DECLARE", Swapfire_CustomEvents::WINNER_DECLARE},
    {"RESHUFFLE", Swapfire_CustomEvents::RESHUFFLE},
    {"HAMMER", Swapfire_CustomEvents::HAMMER},
    {"BOOSTER_ACTIVATES", Swapfire_CustomEvents::BOOSTER_ACTIVATES},
    {"PRE_HAMMER_CLICK", Swapfire_CustomEvents::PRE_HAMMER_CLICK},
    {"HINTS", Swapfire_CustomEvents::HINTS},
    {"SHOW_POPUP", Swapfire_CustomEvents::SHOW_POPUP},
};
constexpr std::span<const tolvi::json::EnumName<Swapfire_CustomEvents>> enumNames(Swapfire_CustomEvents) {
  return kCustomEventNames;
}

constexpr std::string_view eventName(Swapfire_CustomEvents e) {
  return kCustomEventNames[static_cast<std::size_t>(e)].name;
}

// Every event name in value order: the listeners the connection registers.
inline std::vector<std::string> allEventNames() {
  std::vector<std::string> names;
  for (const auto& entry : kCustomEventNames) names.emplace_back(entry.name);
  return names;
}

}  // namespace Swapfire
