// The game manager's panel operations: the two modes' displays, the missed-turn popups, the
// no-internet panel, the chat popup, the repetitions a result cancels and the back key.
#include "chess_exit_panel.h"
#include "chess_game_manager.h"
#include "chess_game_start_panel.h"
#include "chess_match_finished_panel.h"
#include "chess_match_making_panel.h"
#include "chess_miss_turn_popup_2.h"
#include "chess_miss_turn_popup_self_user.h"
#include "chess_no_internet_panel.h"
#include "chess_preloader_panel.h"
#include "chess_retry_panel.h"
#include "chess_sound_controller.h"
#include "chess_winning_panel_quick.h"

namespace Quick_Classic {

// Counterpart of ClassicModeObjectOnAndOff: the two switch the same holders in opposite
// directions, so a holder added to one list belongs in the other too. The fill images are shown
// here but not hidden there, because the classic turn timer draws on them as well.
void ChessGameManager::QuickModeObjectOnAndOff() {
  SetShown(selfTimerParentClassic, false);
  SetShown(oppoTimerParentClassic, false);
  for (const auto* holder : {&selfScoreParent, &opponentScoreParent, &selfMovesLeftParent, &oppoMovesLeftParent,
                             &selfMissTurnButton, &oppoMissTurnButton}) {
    SetShown(*holder, true);
  }
  if (selfFillImage) SetShown(&selfFillImage->object(), true);
  if (opponentFillImage) SetShown(&opponentFillImage->object(), true);
}

void ChessGameManager::ClassicModeObjectOnAndOff() {
  for (const auto* holder : {&selfScoreParent, &opponentScoreParent, &selfMovesLeftParent, &oppoMovesLeftParent,
                             &selfMissTurnButton, &oppoMissTurnButton}) {
    SetShown(*holder, false);
  }
  // The missed-turn popups and the quick result panel are closed as well, so none is left open on
  // a classic board.
  if (missTurnPopUpSelf) missTurnPopUpSelf->Show(false);
  if (missTurnPopUpOppo) missTurnPopUpOppo->Show(false);
  if (winningPanelQuick) winningPanelQuick->Show(false);
  SetShown(selfTimerParentClassic, true);
  SetShown(oppoTimerParentClassic, true);
}

// The sound plays whichever player missed. Any id other than selfUserId counts as the opponent's,
// so selfUserId has to be set before this is called.
void ChessGameManager::MissTurnPopUpHandler(const std::string& userId, int missTurnNum) {
  SoundController::PlayEffect(SoundController::Effect::Agree);
  if (userId == selfUserId) {
    if (missTurnPopUpSelf) missTurnPopUpSelf->ShowMisses(missTurnNum);
  } else if (missTurnPopUpOppo) {
    missTurnPopUpOppo->ShowMisses(missTurnNum);
  }
}

// Stops waiting and matchmaking repetitions by operation name, so these strings must match the
// names the panels use. ResetGame and Rejoin both call it.
void ChessGameManager::CancelAllInvoke() {
  if (gameStartPanel) gameStartPanel->cancel("Waiting");
  if (matchMakingPanel) {
    matchMakingPanel->cancel("Timer");
    matchMakingPanel->cancel("ProfileScrollRoutineStart");
  }
}

void ChessGameManager::CloseAllPanel() {
  if (exitPanel) exitPanel->Show(false);
}

void ChessGameManager::OpenNoInternetPopUp() {
  if (preloaderPanel) preloaderPanel->Show(false);
  if (noInterNetPanel) {
    noInterNetPanel->Show(true);
    // The OK button is disabled each time the panel opens, and CloseNoInternetPopup does not
    // enable it again.
    if (noInterNetPanel->noInternetOkButton) noInterNetPanel->noInternetOkButton->setInteractable(false);
  }
  // Stops the matchmaking countdown while the connection is down; closing the popup does not
  // restart it.
  if (matchMakingPanel) matchMakingPanel->cancel("Timer");
}

void ChessGameManager::CloseNoInternetPopup() {
  if (noInterNetPanel) noInterNetPanel->Show(false);
}

void ChessGameManager::ChatButtonClick() { SetShown(chatAndEmojiPopUp, true); }

void ChessGameManager::CloseChatAndEmojiPopUpClick() { SetShown(chatAndEmojiPopUp, false); }

// Opens the exit panel first and closes it again if one of the listed panels is showing, so
// Show(true) runs even when the key ends up having no lasting effect. A new panel that should
// block the key has to be added to this condition.
void ChessGameManager::BackKey() {
  if (!exitPanel) return;
  exitPanel->Show(true);
  const bool blocked = (matchMakingPanel && matchMakingPanel->shown()) || (gameStartPanel && gameStartPanel->shown()) ||
                       (retryPanel && retryPanel->shown()) || (matchFinishedPanel && matchFinishedPanel->shown()) ||
                       IsShown(ftuePanelParent.get());
  if (blocked) exitPanel->Show(false);
}

}  // namespace Quick_Classic
