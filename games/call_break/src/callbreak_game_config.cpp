#include "callbreak_game_config.h"

#include "tolvi/core/single_instance.h"

namespace MarloGamesCallBreak {

using Instance = tolvi::core::SingleInstance<CallBreak_GameConfig>;

CallBreak_GameConfig* CallBreak_GameConfig::Inst() { return Instance::get(); }
void CallBreak_GameConfig::onWake() { Instance::claim(this, tolvi::core::InstancePolicy::LastWins); }
void CallBreak_GameConfig::onDestroy() { Instance::release(this); }

}  // namespace MarloGamesCallBreak
