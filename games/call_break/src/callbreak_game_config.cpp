#include "callbreak_game_config.h"


namespace MarloGamesCallBreak {

}  // namespace MarloGamesCallBreak
