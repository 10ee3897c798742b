/*
 * Defines the three static hubs, which the header only declares.
 */
#include "poker_event_manager.h"

namespace Merge_Poker {

tolvi::core::Hub<> Poker_EventManager::ResetAll;
tolvi::core::Hub<> Poker_EventManager::newGame;
tolvi::core::Hub<> Poker_EventManager::action_ResetPlayerTurn;

}  // namespace Merge_Poker
