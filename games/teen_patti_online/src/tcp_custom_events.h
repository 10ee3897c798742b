/*
 * Ties each event's enum member to the text used for it on the wire. One name table serves both
 * directions: eventName indexes it with the member's value, and eventFromName searches it and
 * turns the index back into a member. The enum and the table therefore have to list the events in
 * the same order.
 */
#pragma once
// The online Teen Patti table's event names: every request and every server message is one
// Socket.IO event named after a member of `Enum_CustomEvents`, spelt exactly as below; the
// member's number is its place in the list (0 to 60).

#include <array>
#include <optional>
#include <string_view>

namespace TeenPatti {

enum class Enum_CustomEvents {
  None, HEART_BEAT, APP_MINORMAX, CHECK_AVAILABILITY, SELECT_AVAILABLE_CHIP, CONNECTION_SUCCESS, SIGN_UP,
  JOIN_LOBBY, INACTIVE, RESTART_ROUND, COLLECT_BOOT, FTUE_BOOT_COLLECTION, DEALER, SEE_CARD, COMMUNITY_CARD,
  BEST_HAND, OPEN_ONE_CARD, USER_TURN_STARTED, UPDATE_ACTION_BUTTON, USER_EXTRA_TIME_START, WAITING_FOR_OTHER,
  MATCH, FTUE_MATCH, FOLD, ALLIN, RAISE, FTUE_RAISE, SITIN, SITOUT, WINNER, WINNER_STARTED, SOD, SIDEPOT,
  CREDIT_SIDEPOT, SIDE_SHOW, SIDESHOW_TIMER_STARTED, SIDESHOW_ACCEPTED, SIDESHOW_REJECTED, SIDESHOW_WINNER, REBUY,
  GET_REBUY_INFO, REBUY_UI_BUTTON, LOW_BALANCE_ALERT, SWITCH_TABLE, LAST_HAND, MULTIPLE_LAST_HAND, RESULT_SCREEN,
  REMATCH, REMATCH_ACCEPTED, REMATCH_DATA, RESTART_GAME, CANCEL_BATTLE, LEAVED, LEAVE_LOBBY, FORCE_EXIT,
  COMMON_ERROR, TOOL_TIP, UI_ALERT, START_GAME_TIMER_INFO, RE_DEAL, RE_DEAL_BUTTON,
};

// A new event goes at the same position in both lists. Inserting it in one alone shifts every
// later name onto the wrong member.
inline constexpr std::array<std::string_view, 61> kCustomEventNames = {
    "None", "HEART_BEAT", "APP_MINORMAX", "CHECK_AVAILABILITY", "SELECT_AVAILABLE_CHIP", "CONNECTION_SUCCESS",
    "SIGN_UP", "JOIN_LOBBY", "INACTIVE", "RESTART_ROUND", "COLLECT_BOOT", "FTUE_BOOT_COLLECTION", "DEALER",
    "SEE_CARD", "COMMUNITY_CARD", "BEST_HAND", "OPEN_ONE_CARD", "USER_TURN_STARTED", "UPDATE_ACTION_BUTTON",
    "USER_EXTRA_TIME_START", "WAITING_FOR_OTHER", "MATCH", "FTUE_MATCH", "FOLD", "ALLIN", "RAISE", "FTUE_RAISE",
    "SITIN", "SITOUT", "WINNER", "WINNER_STARTED", "SOD", "SIDEPOT", "CREDIT_SIDEPOT", "SIDE_SHOW",
    "SIDESHOW_TIMER_STARTED", "SIDESHOW_ACCEPTED", "SIDESHOW_REJECTED", "SIDESHOW_WINNER", "REBUY",
    "GET_REBUY_INFO", "REBUY_UI_BUTTON", "LOW_BALANCE_ALERT", "SWITCH_TABLE", "LAST_HAND", "MULTIPLE_LAST_HAND",
    "RESULT_SCREEN", "REMATCH", "REMATCH_ACCEPTED", "REMATCH_DATA", "RESTART_GAME", "CANCEL_BATTLE", "LEAVED",
    "LEAVE_LOBBY", "FORCE_EXIT", "COMMON_ERROR", "TOOL_TIP", "UI_ALERT", "START_GAME_TIMER_INFO", "RE_DEAL",
    "RE_DEAL_BUTTON",
};
// RE_DEAL_BUTTON is 60, and 60 + 1 matches the 61 entries. The check relies on that member staying
// last and compares counts only, so order and spelling have to be kept by hand.
static_assert(static_cast<std::size_t>(Enum_CustomEvents::RE_DEAL_BUTTON) + 1 == kCustomEventNames.size());

// The index is not range-checked, so the argument must be a declared member and not a number cast
// from elsewhere.
inline constexpr std::string_view eventName(Enum_CustomEvents e) {
  return kCustomEventNames[static_cast<std::size_t>(e)];
}

// The member of that exact name; none for any other text.
inline std::optional<Enum_CustomEvents> eventFromName(std::string_view name) {
  // The comparison is exact and case-sensitive: "SEE_CARD" matches at index 13 and gives member
  // 13. The text "None" yields the None member, which differs from the empty result for unknown
  // text.
  for (std::size_t i = 0; i < kCustomEventNames.size(); ++i) {
    if (kCustomEventNames[i] == name) return static_cast<Enum_CustomEvents>(i);
  }
  return std::nullopt;
}

}  // namespace TeenPatti
