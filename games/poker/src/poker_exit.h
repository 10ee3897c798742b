#pragma once
// The end of the run: the host quit in host mode, the application's own quit in developer mode.

#include <string_view>

namespace Merge_Poker {

void ExitTheGame(std::string_view from);

}  // namespace Merge_Poker
