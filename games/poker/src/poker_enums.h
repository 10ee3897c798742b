/*
 * Pairs enumerations with constexpr name tables, so that text and value can be matched in both
 * directions. An enumNames overload per enum hands out its table, and nameOf searches that table
 * for a value. A new enumerator needs its own table row and a larger array size, or nameOf answers
 * "?" for it. The mode, limit and variant enums then combine in TableKind, and the mode alone
 * fixes the number of hole cards.
 */
#pragma once
// The module's shared enumerations. Member names are the texts the server sends where a record
// field is parsed by name (a rejoin's "tableState", "limitType", "mode", "variant"; a shown
// action's "playAction").

#include <array>
#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace Merge_Poker {

namespace json = tolvi::json;

enum class GameState {
  None = 0,
  WAITING_FOR_PLAYERS = 1,
  ROUND_TIMER_STARTED = 2,
  LOCK_IN_PERIOD = 3,
  START_DEALING_CARD = 4,
  BID_ROUND_TIMER_STARTED = 5,
  BID_ROUND_STARTED = 6,
  ROUND_STARTED = 7,
  WINNER_DECLARED = 8,
};
inline constexpr std::array<json::EnumName<GameState>, 9> kGameStateNames{{
    {"None", GameState::None},
    {"WAITING_FOR_PLAYERS", GameState::WAITING_FOR_PLAYERS},
    {"ROUND_TIMER_STARTED", GameState::ROUND_TIMER_STARTED},
    {"LOCK_IN_PERIOD", GameState::LOCK_IN_PERIOD},
    {"START_DEALING_CARD", GameState::START_DEALING_CARD},
    {"BID_ROUND_TIMER_STARTED", GameState::BID_ROUND_TIMER_STARTED},
    {"BID_ROUND_STARTED", GameState::BID_ROUND_STARTED},
    {"ROUND_STARTED", GameState::ROUND_STARTED},
    {"WINNER_DECLARED", GameState::WINNER_DECLARED},
}};
// The argument serves only as a tag that selects the overload by type; its value is ignored. The
// overload must stay in the enum's namespace, where argument-dependent lookup finds it from
// templates. The span views a static array, so it can be kept.
constexpr std::span<const json::EnumName<GameState>> enumNames(GameState) { return kGameStateNames; }

enum class MyPlayingState { None = 0, playing = 1, left = 2, watching = 3, fold = 4, disconnect = 5 };
inline constexpr std::array<json::EnumName<MyPlayingState>, 6> kMyPlayingStateNames{{
    {"None", MyPlayingState::None},
    {"playing", MyPlayingState::playing},
    {"left", MyPlayingState::left},
    {"watching", MyPlayingState::watching},
    {"fold", MyPlayingState::fold},
    {"disconnect", MyPlayingState::disconnect},
}};
constexpr std::span<const json::EnumName<MyPlayingState>> enumNames(MyPlayingState) { return kMyPlayingStateNames; }

enum class LimitType { noLimit = 0, potLimit = 1 };
inline constexpr std::array<json::EnumName<LimitType>, 2> kLimitTypeNames{{
    {"noLimit", LimitType::noLimit},
    {"potLimit", LimitType::potLimit},
}};
constexpr std::span<const json::EnumName<LimitType>> enumNames(LimitType) { return kLimitTypeNames; }

enum class Mode { omaha = 0, omahaFive = 1, texas = 2 };
inline constexpr std::array<json::EnumName<Mode>, 3> kModeNames{{
    {"omaha", Mode::omaha},
    {"omahaFive", Mode::omahaFive},
    {"texas", Mode::texas},
}};
constexpr std::span<const json::EnumName<Mode>> enumNames(Mode) { return kModeNames; }

enum class GameVariant { Normal = 0, AIF = 1 };
inline constexpr std::array<json::EnumName<GameVariant>, 2> kGameVariantNames{{
    {"Normal", GameVariant::Normal},
    {"AIF", GameVariant::AIF},
}};
constexpr std::span<const json::EnumName<GameVariant>> enumNames(GameVariant) { return kGameVariantNames; }

// The values are implicit, 0 for SMALLBLIND to 6 for ALLIN, so an enumerator inserted in the
// middle renumbers those after it.
enum class Poker_TurnAction { SMALLBLIND, BIGBLIND, CALL, RAISE, CHECK, FOLD, ALLIN };
inline constexpr std::array<json::EnumName<Poker_TurnAction>, 7> kTurnActionNames{{
    {"SMALLBLIND", Poker_TurnAction::SMALLBLIND},
    {"BIGBLIND", Poker_TurnAction::BIGBLIND},
    {"CALL", Poker_TurnAction::CALL},
    {"RAISE", Poker_TurnAction::RAISE},
    {"CHECK", Poker_TurnAction::CHECK},
    {"FOLD", Poker_TurnAction::FOLD},
    {"ALLIN", Poker_TurnAction::ALLIN},
}};
constexpr std::span<const json::EnumName<Poker_TurnAction>> enumNames(Poker_TurnAction) { return kTurnActionNames; }

template <json::NamedEnum Enum>
std::string_view nameOf(Enum value) {
  // Enum{} only picks the right table; the search is linear and the first matching row wins.
  for (const auto& entry : enumNames(Enum{})) {
    if (entry.value == value) return entry.name;
  }
  // Reached by a value without a row, for example one cast from an out-of-range number.
  return "?";
}

// Hole cards per hand by mode.
constexpr int holeCardCount(Mode mode) {
  switch (mode) {
    case Mode::texas: return 2;
    case Mode::omaha: return 4;
    case Mode::omahaFive: return 5;
  }
  // Only a value outside the three enumerators gets here, and it counts as a two-card hand.
  return 2;
}

// The table kind that a lobby's game mode name selects (exact, case-sensitive).
struct TableKind {
  // These defaults are also the answer for an unknown mode name, because tableKindOf returns an
  // empty initializer; changing them changes that fallback.
  Mode mode = Mode::texas;
  LimitType limitType = LimitType::noLimit;
  GameVariant variant = GameVariant::Normal;
  bool operator==(const TableKind&) const = default;
};
TableKind tableKindOf(std::string_view gameModeName);

}  // namespace Merge_Poker
