#pragma once
// The small enumerations of the Snakes and Ladders module, with the names its log lines use.
// A pawn's position is 0 at home and 1 to 100 on the board; seats are numbered from 1 to the
// player count and pawns within a seat from 1.

#include <span>
#include <string_view>

#include "tolvi/gamenet/connection_state.h"
#include "tolvi/json/enum_names.h"

namespace DUZ_MARLO_TOLVI {

inline constexpr int kCells = 100;
inline constexpr int kMinSeats = 2;
inline constexpr int kMaxSeats = 4;

// The connection state: the common list (None 0 ... Disconnect 6). The game sets None, Connect,
// Running and Disconnect; the watchdog reconnects from None, Error and Disconnect.
using SocketState = tolvi::gamenet::ConnectionState;

enum class GameProgressStatus { FTUE = 0, WAITINGFORPLAYER = 1, GAMEPLAY = 2, WINNINGSCREEN = 3, KICKOUT = 4 };
inline constexpr tolvi::json::EnumName<GameProgressStatus> kGameProgressStatusNames[] = {
    {"FTUE", GameProgressStatus::FTUE},
    {"WAITINGFORPLAYER", GameProgressStatus::WAITINGFORPLAYER},
    {"GAMEPLAY", GameProgressStatus::GAMEPLAY},
    {"WINNINGSCREEN", GameProgressStatus::WINNINGSCREEN},
    {"KICKOUT", GameProgressStatus::KICKOUT}};
constexpr std::span<const tolvi::json::EnumName<GameProgressStatus>> enumNames(GameProgressStatus) {
  return kGameProgressStatusNames;
}

// `PlayerMovement`: the local player may pick a pawn; `PassTurn`: the pick is sent.
enum class GamePlayStatus { None = 0, PlayerMovement = 1, PassTurn = 2 };

enum class TokenColor { Yellow = 0, Blue = 1, Green = 2, Red = 3 };
inline constexpr tolvi::json::EnumName<TokenColor> kTokenColorNames[] = {
    {"Yellow", TokenColor::Yellow}, {"Blue", TokenColor::Blue}, {"Green", TokenColor::Green}, {"Red", TokenColor::Red}};
constexpr std::span<const tolvi::json::EnumName<TokenColor>> enumNames(TokenColor) { return kTokenColorNames; }

// How a pawn tilts while it steps onto a cell: Left +20 degrees, Right -20 degrees.
enum class TokenRotateSide { None = 0, Left = 1, Right = 2 };

enum class ToastMessage { WAITFORPLAYER = 0, GAMESTARTCOUNTDOWN = 1, LASTMOVE = 2, EXTRAMOVE = 3, PLUS79POINTS = 4 };

}  // namespace DUZ_MARLO_TOLVI
