// The table controller's table-wide resets between turns and rounds (each over every panel, the
// own cards or the score board), and the board's refill when a round's result comes while it
// still shows rows.

#include "callbreak_event_manager.h"
#include "callbreak_game_manager.h"
#include "callbreak_gs.h"
#include "callbreak_my_card.h"
#include "callbreak_player_controller.h"
#include "callbreak_received_records.h"
#include "callbreak_scoreboard.h"
#include "callbreak_ui_manager.h"
#include "callbreak_users.h"
#include "callbreak_wait_extension.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
using CallBreak_Socketmanager::CallBreak_ReceivedRecords;

namespace {

void setText(const core::Ref<tolvi::ui::Text>& text, const std::string& value) {
  if (text) text->setText(value, false);
}

// Without a player controller the list is empty, so the loops over it simply do nothing. The
// callers use each pointer unchecked, so Panels() must not hand out null entries.
std::vector<CallBreak_Users*> panels() {
  auto* controller = CallBreak_PlayerController::Inst();
  return controller != nullptr ? controller->Panels() : std::vector<CallBreak_Users*>{};
}

}  // namespace

void CallBreak_UIManager::StopTurnTimer() {
  core::logInfo("<color=red> stop timer </color> ");
  for (CallBreak_Users* panel : panels()) {
    panel->SetGoldBorder(true);
    panel->HideTimerAndOverlay();
    panel->StopTurnTimer();
  }
  // The bid popup goes with the timers, so no bid can be left on offer after the turn has been
  // stopped.
  if (BidSelectPopup) BidSelectPopup->setEnabled(false);
}

void CallBreak_UIManager::Activate_Gold_Border() {
  for (CallBreak_Users* panel : panels()) panel->SetGoldBorder(true);
}

void CallBreak_UIManager::CloseAllUserTurnTimer() {
  auto* manager = CallBreak_GameManager::Inst();
  if (manager == nullptr) return;
  // A copy, so the loop is not disturbed if stopping a timer changes the manager's list. The
  // logged count is the copy's size, empty references included: with four entries and one of them
  // empty, three lines are logged, each saying 4.
  const auto active = manager->ActivePlayerList;
  for (const auto& ref : active) {
    CallBreak_Users* panel = ref.get();
    if (panel == nullptr) continue;
    panel->StopTurnTimer();
    core::logInfo(" Stop user" + panel->object().name() + " Turn Timer  Active Player list Count " +
                  std::to_string(active.size()));
  }
}

void CallBreak_UIManager::HideAllPlayerBidToolTip() {
  core::logInfo("  HideAllPlayerBidToolTip  OUT ");
  CallBreak_WaitExtension::WaitforTime(*this, 0.5f, [] {
    core::logInfo("  HideAllPlayerBidToolTip  In  ");
    // The panels are looked up when the delay of 0.5 s has passed, not when it begins, so no panel
    // pointer is kept across the wait.
    for (CallBreak_Users* panel : panels()) panel->HideBidBadge();
  });
}

void CallBreak_UIManager::GamePlayReset(bool canHideDealerIcon) {
  if (auto* gs = CallBreak_GS::Inst()) {
    gs->isMyTurn = false;
    gs->NotAnyCardWithSuit = false;
    gs->StopBidTurnTimer = false;
  }
  for (CallBreak_Users* panel : panels()) {
    panel->MyHandCollect = 0;
    panel->MyBidValue = 0;
    // Hands taken over bid, matching the two zeros just stored; changing only the fields would
    // leave the old score on show.
    setText(panel->BidAndHandValue, "0/0");
    // With false, the dealer mark stays as it is, while the scores, turn flags and timers are
    // still reset.
    if (canHideDealerIcon) panel->SetDealerIcon(false);
  }
  for (CallBreak_Users* panel : panels()) panel->HideTimerAndOverlay();
}

void CallBreak_UIManager::ResetAllCardPosition() { CallBreak_MyCard::SettleOwnCards(0, nullptr, true); }

void CallBreak_UIManager::CloseScoreBoardForWinner() {
  core::logInfo("CloseScoreBoardForWinner");
  isScoreBoardOpen = false;
  // SetDataForWinner is named by a string, so renaming the method means changing this text too.
  // The board counts as closed at once, and its refill follows 0.4 s later.
  callLater("SetDataForWinner", 0.4);
}

void CallBreak_UIManager::SetDataForWinner() {
  if (auto* gs = CallBreak_GS::Inst()) gs->canDisplayRoundTimerinScoreBoard = true;
  auto* received = CallBreak_ReceivedRecords::Inst();
  auto* board = CallBreak_Scoreboard::Inst();
  // The timer is read when this delayed call runs, so a winner record that arrived during the wait
  // is the one used. Without the records or the board, only the flag above is set.
  if (received != nullptr && board != nullptr) board->SetRoundData("WinnerData", received->getRoundWinnerData.data.timer);
}

void CallBreak_UIManager::ResetAllAfterNewGame() {
  isTieBreakerRound = false;
  if (auto* board = CallBreak_Scoreboard::Inst()) {
    // This holder is a component, so its object is switched off; the one below is switched off
    // directly. Either may be unset.
    if (board->winAmountHolderObj) board->winAmountHolderObj->object().setActive(false);
    if (board->gameStausHolder) board->gameStausHolder->setActive(false);
  }
}

}  // namespace MarloGamesCallBreak
