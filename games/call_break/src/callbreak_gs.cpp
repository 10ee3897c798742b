/*
 * Holds the state that the table's code shares and puts it back to its starting values when the
 * `ResetAll` event fires. The component listens to that event only while enabled. Turn flags kept
 * here also decide whether the player's cards may be unlocked, and the two card operations are
 * registered by name on waking so that they can be called that way.
 */
#include "callbreak_gs.h"

#include <stdexcept>

#include "callbreak_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
std::string_view currentTableStateName(CurrentTableState state) {
  switch (state) {
    case CurrentTableState::Waiting: return "Waiting";
    case CurrentTableState::GameStarted: return "GameStarted";
    case CurrentTableState::none: return "none";
  }
  // Reached only by a value outside the enumerators, which gives an empty name.
  return {};
}

CallBreak_GS& CallBreak_GS::Required() {
  auto* gs = Inst();
  if (gs == nullptr) throw std::runtime_error("no CallBreak_GS in the scene");
  return *gs;
}

// Takes the negative amount first, then the positive one. A list holding just -50 gives -50 and 0
// with an error logged; entries after the second are ignored.
void CallBreak_GS::SetWinningScores(const std::vector<int>& scores, std::string_view from) {
  if (scores.size() < 2) {
    core::logError("CallBreak_GS || " + std::string(from) + " || winningScores holds " + std::to_string(scores.size()) +
                   " of 2 scores; the missing ones are 0");
  }
  FinalPointsAmountNegetive = scores.size() > 0 ? scores[0] : 0;
  FinalPointsAmountPositive = scores.size() > 1 ? scores[1] : 0;
}

void CallBreak_GS::onWake() {
  if (auto* device = tolvi::device::Device::current()) device->setMultiTouch(false);
  registerOperation("EnableAllMyCardTrigger", [this] { EnableAllMyCardTrigger(); });
  registerOperation("DisableAllMyCardTrigger", [this] { DisableAllMyCardTrigger(); });
}

void CallBreak_GS::onEnable() { CallBreak_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); }); }

void CallBreak_GS::onStart() {
  userinfo = UserData{};
  gameinfo = GameData{};
  bootData = BootData{};
}

void CallBreak_GS::onDisable() { CallBreak_EventManager::ResetAll.leave(this); }

// The flag reads the other way round: true locks the hand, false unlocks it.
void CallBreak_GS::DisableAllMyCardTrigger() { hand->SetAllMyCardThrowd(true); }

void CallBreak_GS::EnableAllMyCardTrigger() {
  // A late call does nothing once the turn has passed or a throw has been sent, so the hand cannot
  // be unlocked for a second card.
  if (isMyTurn && !throwSentThisTurn) hand->SetAllMyCardThrowd(false);
}

// Unlike `onStart`, which renews only the three records, this also clears the turn, round and
// score values. `canDisplayPreloader` is the one flag that goes back to true. A new per-game field
// needs its line here, or its value carries into the next game.
void CallBreak_GS::ResetAllAfterNewGame() {
  userinfo = UserData{};
  gameinfo = GameData{};
  bootData = BootData{};
  isMyTurn = false;
  throwSentThisTurn = false;
  NotAnyCardWithSuit = false;
  collectBootAnimation = false;
  canDisplayRoundTimerinScoreBoard = false;
  isRejoinOrNot = false;
  FinalPointsAmountNegetive = 0;
  FinalPointsAmountPositive = 0;
  canDisplayPreloader = true;
  StopBidTurnTimer = false;
  isWinnerDeclared = false;
  isSelfUserInactive = false;
  userTurnTimer = 0;
  RoundNo = 0;
  MaxPlayer = 0;
  ActivePlayer = 0;
  popups->ResetRtsTimer();
  CurrentRound = 0;
  roundTableId.clear();
}

}  // namespace MarloGamesCallBreak
