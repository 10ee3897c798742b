#pragma once
// The small enumerations of the Ludo module, with the names its log lines use, and the event
// names the client listens for, in the order of their enumeration.

#include <array>
#include <span>
#include <string_view>

#include "tolvi/gamenet/connection_state.h"
#include "tolvi/json/enum_names.h"

namespace LudoClassic {

inline constexpr int kMaxSeats = 4;

// The common list (None 0 ... Disconnect 6). Close and Open are never entered.
using SocketState = tolvi::gamenet::ConnectionState;

enum class ServerType { Live = 0, Dev = 1, Local = 2 };

// `idel` until the game timer starts.
enum class GameState { idel = 0, run = 1, playing = 2 };
inline constexpr tolvi::json::EnumName<GameState> kGameStateNames[] = {
    {"idel", GameState::idel}, {"run", GameState::run}, {"playing", GameState::playing}};
constexpr std::span<const tolvi::json::EnumName<GameState>> enumNames(GameState) { return kGameStateNames; }

enum class LudoNumberEventList {
  CONNECTION_SUCCESS = 0,
  MAIN_GAME_TIMER_START,
  GAME_TIMER_START,
  USER_TURN_START,
  DICE_ANIMATION_STARTED,
  MOVE_TOKEN,
  LEAVE_TABLE,
  USER_EXTRA_TIME_START,
  EXTRA_TIMER_STOPPED,
  ALERT_POPUP,
  HEART_BEAT,
  HEART_BEAT_CLIENT,
  TURN_MISSED,
  JOIN_TABLE,
  FLASH_TURN,
  SCORE_BREAKDOWN,
  TIE_BREAKER,
  BATTLE_FINISH,
  SCORE_CHECK,
  FRAUD_DATA,
  SHOW_POPUP,
  EMOJI,
};

inline constexpr std::array<std::string_view, 22> kEventNames = {
    "CONNECTION_SUCCESS", "MAIN_GAME_TIMER_START", "GAME_TIMER_START", "USER_TURN_START", "DICE_ANIMATION_STARTED",
    "MOVE_TOKEN",         "LEAVE_TABLE",           "USER_EXTRA_TIME_START", "EXTRA_TIMER_STOPPED", "ALERT_POPUP",
    "HEART_BEAT",         "HEART_BEAT_CLIENT",     "TURN_MISSED",      "JOIN_TABLE",        "FLASH_TURN",
    "SCORE_BREAKDOWN",    "TIE_BREAKER",           "BATTLE_FINISH",    "SCORE_CHECK",       "FRAUD_DATA",
    "SHOW_POPUP",         "EMOJI"};

constexpr std::string_view eventName(LudoNumberEventList e) { return kEventNames[static_cast<std::size_t>(e)]; }

// Request names outside the enumeration, answered by acknowledgement only.
inline constexpr std::string_view kSignUp = "SIGNUP";
inline constexpr std::string_view kReconnection = "RECONNECTION";

inline constexpr std::string_view kClassic = "CLASSIC";
inline constexpr std::string_view kDice = "DICE";
inline constexpr std::string_view kNumber = "NUMBER";

}  // namespace LudoClassic
