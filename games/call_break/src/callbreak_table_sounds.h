#pragma once
// The table's effects by clip name ("CardDealing", "HandCollect", "UserTurn", "ButtonClick",
// "ThrowCard"), played by the scene's sound manager; an unknown name is logged.

#include <string_view>

namespace MarloGamesCallBreak {

void PlayTableSound(std::string_view clipName);

}  // namespace MarloGamesCallBreak
