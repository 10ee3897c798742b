/*
 * Turns the server's answers and the player's button presses into changes on the Bingo table:
 * panels shown or hidden, tweens started, sounds played and data handed to the pieces. A match
 * runs from the reset through join, start, balls, selections and claims to the score board and the
 * winner screen. The pieces and views may be unset, so they are tested before use and a scene with
 * only some of them still runs. The seats learned while players join are kept, one here and one on
 * the UI handler, because the score update needs both. The tween and routine handles are kept as
 * members so that a later step can stop what an earlier one started.
 */
#include "bingo_scene_table.h"

#include <charconv>
#include <cmath>

#include "bingo_ball_generate.h"
#include "bingo_bingo_button_highlight.h"
#include "bingo_bingos_anim_script.h"
#include "bingo_board_handler.h"
#include "bingo_game_manager.h"
#include "bingo_game_play_handling.h"
#include "bingo_match_clock.h"
#include "bingo_power_timer.h"
#include "bingo_scene_objects.h"
#include "bingo_score_board_generate.h"
#include "bingo_score_change.h"
#include "bingo_show_common_popup_handler.h"
#include "bingo_self_user_profile_download.h"
#include "bingo_socket_event_manager.h"
#include "bingo_socket_event_reciever.h"
#include "bingo_sound_controller.h"
#include "bingo_super_power_stack.h"
#include "bingo_ui_event_handler.h"
#include "bingo_winner_screen_handler.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

// Empty when there is no event manager. JoinTableHandler then takes an entry with a real id for
// the opponent, and the handlers that compare ids ignore such an answer.
std::string selfId() {
  auto* builder = SocketEventManager::Instance();
  return builder != nullptr ? builder->selfUserID : std::string();
}

// May be null, so callers test the result or, as UserScoreUpdateHandler does, fall back to seat 0.
UiEventHandler* uiHandler() { return UiEventHandler::Instance(); }

}  // namespace

// Registered under a string so that the operation can be run by name; the lambda holds `this`,
// which ties it to this component's lifetime.
SceneTable::SceneTable() { registerOperation("DestroyFooterGoldenBall", [this] { DestroyFooterGoldenBall(); }); }

// An id of 12 characters such as "ab12cd34ef56" is cut from index 12 - 8 = 4 and gives
// "#cd34ef56". An id of exactly 8 is not cut.
std::string SceneTable::tableIdShown(const std::string& tableId) {
  return "#" + (tableId.size() > kTableIdShown ? tableId.substr(tableId.size() - kTableIdShown) : tableId);
}

// `source` picks the action. For "stop" and "clear" the second argument names a channel such as
// "effect" or "all", not a clip. The hook is called before the controller is looked up, so it
// hears requests even when no controller exists or the clip turns out to be unknown.
void SceneTable::sound(std::string_view source, std::string_view clip) {
  if (onSound) onSound(source, clip);
  auto* sounds = SoundController::instance();
  if (sounds == nullptr) return;
  if (source == "stop") {
    sounds->stop(clip);
  } else if (source == "clear") {
    sounds->clearClip(clip);
  } else if (source == "effect") {
    // An unknown name plays nothing and is logged, cut to 60 characters to keep the log line
    // short.
    if (auto named = sounds->effectNamed(clip)) sounds->AllOthersAudioClip(named);
    else core::logWarning("SceneTable || no effect named " + std::string(clip.substr(0, 60)));
  } else if (source == "timeUp") {
    // `clip` is not used here; the loop is the one set on the controller.
    sounds->TimeUpAudioClipPlay(sounds->timeUpSound);
  } else if (source == "ballCall") {
    // from_chars leaves the 0 in place when the text does not start with a number, so the lookup
    // below never gets an uninitialised value. "42" gives 42.
    int number = 0;
    std::from_chars(clip.data(), clip.data() + clip.size(), number);
    if (auto call = sounds->ballCall(number)) sounds->BallGenerateClip(call);
  } else if (source == "music") {
    sounds->BGAudioPlay();
  }
}

// ---- the match ----

void SceneTable::ResetGame() {
  // The running things are stopped first, then the views go back to their starting state, so that
  // nothing from the last match can write to a view after it was reset.
  auto* manager = GameManager::Instance();
  // 1. Clocks, the balls, the warning.
  if (manager != nullptr) {
    if (manager->matchClock != nullptr) {
      // The timer is cancelled before its time is zeroed, so the running clock does not work on
      // with the cleared value.
      manager->matchClock->CancelMainTimer();
      manager->matchClock->configTime = 0;
      if (manager->matchClock->last30SecondsPanel) manager->matchClock->last30SecondsPanel->setActive(false);
    }
    if (manager->powerTimer != nullptr) {
      manager->powerTimer->SuperPowerTimerCancel();
      manager->powerTimer->superPowerRemainingTime = 0;
    }
    // Dropped before ResetBalls runs, so that nothing reached from there finds the old ball
    // through the manager.
    manager->ballPrefabScript = nullptr;
  }
  if (ballGenerateScript != nullptr) ballGenerateScript->ResetBalls();
  // A loader still in its wait would otherwise open the winner screen over the freshly reset
  // table.
  if (winnerLoader_) stopRoutine(winnerLoader_);
  // 2. Profiles and the panels over the board.
  shown(selfUserProfile, false);
  shown(opponentUserProfile, false);
  for (auto* slot : profileDownloadScriptList) {
    if (slot != nullptr) slot->Clear();
  }
  if (scoreChange != nullptr) scoreChange->ResetScores();
  if (timeOverResponseText) timeOverResponseText->object().setActive(false);
  if (manager != nullptr) {
    manager->ShowExitPopup(false);
    manager->ShowAlertPopup(false);
    manager->ShowNoPlayerPopup(false);
  }
  shown(howToPlay, false);
  shown(fullText, false);
  // 3. The waiting panel back off screen; the result screens hidden.
  if (waitingForPlayer) {
    // The slide has to end before the position is set; a tween still running would move the panel
    // away from its start again.
    waiting_.kill();
    ui::rectOf(waitingForPlayer.get())->setAnchoredPosition(waitingStart);
    // Undoes the shrink to zero from GameStartHandler, so the panel is visible when it next slides
    // in.
    tween::scale(waitingForPlayer->transform(), 1.0f, 0.1);
  }
  shown(finalWinningScreen, false);
  shown(firstScoreBoardDataPanel, false);
  // 4. The power bar, the icons and the sounds.
  bar_.kill();
  if (footerFillBar) footerFillBar->setFillAmount(0);
  if (superPowers != nullptr) superPowers->ResetPowers();
  DestroyFooterGoldenBall();
  // These end before the text is hidden and put back, so that a tween still moving it cannot
  // override the position set below.
  freeDaubGrow_.kill();
  extraGrow_.kill();
  extraMove_.kill();
  extraShrink_.kill();
  if (extraAddTimeText) {
    extraAddTimeText->object().setActive(false);
    if (addExtraTimerStartPos) extraAddTimeText->object().transform().setPosition(addExtraTimerStartPos->transform().position());
  }
  sound("stop", "all");
  // 5. The board.
  if (boardHandlerScript != nullptr) boardHandlerScript->ResetBoard();
  // 6. What the match made.
  clearChildren(goldenBallInstantiateParent);
  if (scoreBoardGenerate != nullptr) scoreBoardGenerate->ResetBoard();
  clearChildren(noPowerShowBtn);
  if (gamePlayHandling != nullptr) gamePlayHandling->HideBanner();
  // 7. The claim.
  if (bingoButtonHighlightScript != nullptr) {
    bingoButtonHighlightScript->StopCovering();
    bingoButtonHighlightScript->ResetButton();
  }
  // Closes the power overlays last, after the pieces have had their own resets.
  AllClosePanel();
}

// `slot` indexes a two-element array without a check and must be 0 (own profile) or 1 (opponent).
// A slot with no panel is skipped.
void SceneTable::fillSlot(int slot, const std::string& userId, const std::string& userName, const std::string& userProfile) {
  SelfUserProfileDownload* panel = profileDownloadScriptList[slot];
  if (panel == nullptr) return;
  panel->userId = userId;
  panel->SetUserInformation(userProfile);
  panel->UserNameSet(userName);
}

// Entries are told apart by id, not by their order. With the own entry at seat 1 and another at
// seat 0, the UI handler gets 1 and opponentUserSeatIndex gets 0. If there were several other
// entries, the last would stay in slot 1.
void SceneTable::JoinTableHandler(const JoinTableResoClass::JoinTableResponsedData& data) {
  const std::string self = selfId();
  for (const auto& entry : data.playersArray) {
    if (entry.userId.str() == self) {
      if (auto* handler = uiHandler()) handler->selfUserSeatIndex = entry.seatIndex;
      shown(selfUserProfile, true);
      fillSlot(0, entry.userId.str(), entry.userName.str(), entry.userProfile.str());
      if (profileDownloadScriptList[0] != nullptr) profileDownloadScriptList[0]->players = entry;
      // Only a player alone at the table has to wait for somebody; with two entries the panel
      // stays where it is.
      if (data.playersArray.size() == 1 && waitingForPlayer && waitingPanelParent) {
        waiting_.kill();
        waiting_ = tween::move(waitingForPlayer->transform(), waitingPanelParent->transform().position(), kWaitingSlide);
      }
    } else {
      opponentUserSeatIndex = entry.seatIndex;
      shown(opponentUserProfile, true);
      fillSlot(1, entry.userId.str(), entry.userName.str(), entry.userProfile.str());
      if (profileDownloadScriptList[1] != nullptr) profileDownloadScriptList[1]->players = entry;
    }
  }
  if (auto* handler = uiHandler()) handler->tableID = data.tableId.str();
  if (tableIdText) tableIdText->setText(tableIdShown(data.tableId.str()), true);
}

// Fills the opponent's side when a player arrives after the own join. The seat stored at the end
// is the one UserScoreUpdateHandler uses to find the opponent's score.
void SceneTable::NewUserHandler(const NewUserDataClass::NewUserData& data) {
  shown(opponentUserProfile, true);
  if (auto* slot = profileDownloadScriptList[1]) {
    slot->UserNameSet(data.userName.str());
    slot->userId = data.userId.str();
    slot->SetUserInformation(data.userProfile.str());
  }
  opponentUserSeatIndex = data.seatIndex;
}

// The start message itself is not read: the board comes from the join answer kept by the receiver,
// so without a stored join no board is drawn.
void SceneTable::GameStartHandler(const GameStartRespoClass::GameStartRespoData&) {
  ClearTimeUpClip();
  if (waitingForPlayer) {
    // Ends a slide that may still be running before the same handle is given the shrink. The panel
    // is scaled to nothing rather than deactivated, and ResetGame scales it back.
    waiting_.kill();
    waiting_ = tween::scale(waitingForPlayer->transform(), 0.0f, kWaitingSlide);
  }
  auto* receiver = SocketEventReciever::Instance();
  if (boardHandlerScript != nullptr && receiver != nullptr && receiver->hasJoinTable) {
    boardHandlerScript->BingoBoard(receiver->joinTableResponse.Data.board);
  }
}

void SceneTable::SendBallHandler(const SendBallReponseClass::SendBallResponseData& data) {
  // The ball goes to its piece before the range check, which guards only the spoken call. A number
  // of 80 is still passed on here, then logged, and no call is played.
  if (ballGenerateScript != nullptr) ballGenerateScript->BallGenerated(data);
  if (data.ballNumber < 1 || data.ballNumber > 75) {
    core::logWarning("SceneTable || SendBallHandler || no ball call for the number " + std::to_string(data.ballNumber));
    return;
  }
  sound("ballCall", std::to_string(data.ballNumber));
}

// The power stack animates the bar when there is one, called here with no power and an empty name.
// The tween below is the fallback for a scene without it.
void SceneTable::SetPowerBar(float percent) {
  if (superPowers != nullptr) {
    superPowers->FooterFillImageAnim(percent, false, {});
    return;
  }
  if (!footerFillBar) return;
  bar_.kill();
  // Percent becomes a fraction, so 40 fills to 0.4. NaN or an infinite value empties the bar
  // instead of reaching the tween.
  const float to = std::isfinite(percent) ? percent / 100.0f : 0.0f;
  bar_ = ui::tweenFill(*footerFillBar, to, kPowerBar);
}

// One answer updates the power bar, the claim button, the scores, the selected cell and the daub
// text. Without a power stack the bar and the full-bar text are driven directly.
void SceneTable::SelectBallResponseHandler(const SelectBallDataClass::SelectedBallResponseData& data) {
  if (superPowers != nullptr) {
    superPowers->FooterFillImageAnim(static_cast<float>(data.superPowerFillBar), data.isSuperPower, data.typeOfSuperPower.str());
    superPowers->FillBarFullText(data.isFillBarFull);
  } else {
    SetPowerBar(static_cast<float>(data.superPowerFillBar));
    shown(fullText, data.isFillBarFull);
  }
  // Only switches the highlight on. An answer without a bingo leaves an earlier highlight alone;
  // BingoHandler and ResetGame are what reset the button.
  if (data.isBingo && bingoButtonHighlightScript != nullptr) bingoButtonHighlightScript->BingoButtonHighLight(true);
  if (scoreChange != nullptr) scoreChange->AddScore(data.addScore, data.removeScore);
  if (boardHandlerScript != nullptr) boardHandlerScript->OnResponseSelectBall(data.selectedBall, data.addScore);
  if (gamePlayHandling != nullptr) gamePlayHandling->DaubTypeAnimation(data.daubType.str(), data.addScore);
}

void SceneTable::UserScoreUpdateHandler(const UserScoreResponseClass::UserScoreResponseData& data) {
  if (scoreChange == nullptr) return;
  // Seat 0 stands in when there is no UI handler, which pairs with the opponent's default seat of
  // 1.
  const int self = uiHandler() != nullptr ? uiHandler()->selfUserSeatIndex : 0;
  scoreChange->BothUserFinalScorePrint(data.allUserScore, self, opponentUserSeatIndex);
}

void SceneTable::BingoHandler(const BingoDataClass::BingoResponseData& data) {
  if (gamePlayHandling != nullptr) gamePlayHandling->HideBanner();
  PlayEffect("bingoSoundClip");
  // Reset comes before BingoAnimationStart further down, because both act on the same piece and
  // the reset must not undo the animation just started.
  if (bingoButtonHighlightScript != nullptr) bingoButtonHighlightScript->ResetButton();
  if (!data.bingoIndexes.empty() && bingoAnimationTextScript != nullptr) {
    bingoAnimationTextScript->BingosAnimation(data.bingoType.str());
  }
  // Only locks: an answer without the lock does not enable the button again.
  if (data.isBingoLock) {
    if (auto* manager = GameManager::Instance()) manager->SetBingoButtonInteractable(false);
  }
  shown(doubleScoreTimerParent, false);
  shown(doubleScoreTopImageParent, false);
  if (bingoButtonHighlightScript != nullptr) bingoButtonHighlightScript->BingoAnimationStart(data.bingoIndexes);
  if (scoreChange != nullptr) scoreChange->AddScore(data.addScore, data.removeScore);
  if (data.isDoubleScoreActive) {
    // The claim ends the double score: its icon used up, the board back to plain daubs.
    if (superPowers != nullptr) superPowers->DestroySuperPower("DoubleScore");
    if (auto* m = GameManager::Instance()) m->boardNumberEnum = BoardNumberEnum::SELECT_BALL;
  }
}

void SceneTable::TimeOverReceive(const TimeOverResponseClass::TimeOverResponseData& data) {
  if (!data.isGameFinished || data.userId.str() != selfId()) return;
  if (timeOverResponseText) {
    timeOverResponseText->setText(data.Message.str(), true);
    timeOverResponseText->object().setActive(true);
  }
  sound("stop", "all");
  auto* manager = GameManager::Instance();
  if (manager != nullptr) {
    if (manager->matchClock != nullptr) {
      // Cancelled before the text is written, so a later tick cannot replace the "00:00".
      manager->matchClock->CancelMainTimer();
      if (manager->matchClock->timeText) manager->matchClock->timeText->setText("00:00");
    }
    if (manager->powerTimer != nullptr) manager->powerTimer->SuperPowerTimerCancel();
    manager->SetBingoButtonInteractable(false);
  }
  AllClosePanel();
  shown(gamePlayPanel, true);
}

// Clears whatever could lie over the score board (popups, the time-over message, power overlays,
// how-to-play, particles, the warning) and stops clock and sounds. The panel is shown before its
// rows are generated.
void SceneTable::ScoreBoardFirstHandler(const ScoreBoardDataClass::ScoreBoardData& data) {
  auto* manager = GameManager::Instance();
  if (manager != nullptr) {
    manager->ShowExitPopup(false);
    if (manager->showCommonPopUpHandler != nullptr && manager->showCommonPopUpHandler->serverCommonPopup) {
      manager->showCommonPopUpHandler->serverCommonPopup->setActive(false);
    }
    if (manager->matchClock != nullptr) manager->matchClock->CancelMainTimer();
  }
  if (timeOverResponseText) {
    timeOverResponseText->setText("");
    timeOverResponseText->object().setActive(false);
  }
  AllClosePanel();
  shown(howToPlay, false);
  if (bingoButtonHighlightScript != nullptr && bingoButtonHighlightScript->bingoParticleSystem) {
    bingoButtonHighlightScript->bingoParticleSystem->setActive(false);
  }
  if (manager != nullptr && manager->matchClock != nullptr && manager->matchClock->last30Seconds) {
    manager->matchClock->last30Seconds->object().setActive(false);
  }
  sound("stop", "all");
  shown(firstScoreBoardDataPanel, true);
  if (scoreBoardGenerate != nullptr) scoreBoardGenerate->ScoreBoardDataGenerate(data);
}

void SceneTable::WinnerWaitPreloader() {
  // A repeated call restarts the wait, so two calls within 0.2 s open the winner screen once,
  // counted from the second.
  if (winnerLoader_) stopRoutine(winnerLoader_);
  winnerLoader_ = startRoutine(PreloaderForWinner());
}

core::Routine SceneTable::PreloaderForWinner() {
  auto* manager = GameManager::Instance();
  shown(firstScoreBoardDataPanel, false);
  if (manager != nullptr) {
    manager->ShowLoader(true);
    manager->SetBingoButtonInteractable(false);
  }
  if (bingoButtonHighlightScript != nullptr && bingoButtonHighlightScript->bingoParticleSystem) {
    bingoButtonHighlightScript->bingoParticleSystem->setActive(false);
  }
  co_await core::wait::seconds(kWinnerLoader);
  // Looked up again because the manager may have gone or been replaced while the routine was
  // suspended.
  manager = GameManager::Instance();
  if (manager != nullptr) {
    manager->ShowLoader(false);
    if (manager->matchClock != nullptr) {
      manager->matchClock->CancelMainTimer();
      if (manager->matchClock->timeText) manager->matchClock->timeText->setText("00:00");
      if (manager->matchClock->last30Seconds) manager->matchClock->last30Seconds->object().setActive(false);
    }
    if (manager->powerTimer != nullptr) manager->powerTimer->SuperPowerTimerCancel();
  }
  shown(gamePlayPanel, true);
  shown(finalWinningScreen, true);
  AllClosePanel();
  shown(howToPlay, false);
  // The result is read after the wait, not when the loader starts, so the receiver's
  // winningResponse must be filled by then and its latest content is what gets shown.
  auto* receiver = SocketEventReciever::Instance();
  if (winnerScreenHandler != nullptr && receiver != nullptr) winnerScreenHandler->WinnerData(receiver->winningResponse.Data);
}

void SceneTable::LeaveTableHandling(const LeaveTableClass::LeaveTableResponseData& data) {
  // Another player's leaving is ignored here; only the own id ends the game.
  if (data.userId.str() != selfId()) return;
  if (auto* manager = GameManager::Instance()) manager->ExitGame();
}

void SceneTable::AlertPopUp(const AlertResponseClass::AlertresponseData& data) {
  if (alertText) alertText->setText(data.Message.str(), true);
  // Both result screens are hidden so that the alert does not compete with them.
  shown(finalWinningScreen, false);
  shown(firstScoreBoardDataPanel, false);
  if (auto* manager = GameManager::Instance()) {
    manager->ShowAlertPopup(true);
    if (manager->matchClock != nullptr && manager->matchClock->last30Seconds) {
      manager->matchClock->last30Seconds->object().setActive(false);
    }
  }
}

void SceneTable::NoPlayerFoundPopUp(const NoPlayerFoundDataClass::NoPlayerData& data) {
  if (noPlayerMsgText) noPlayerMsgText->setText(data.Message.str(), true);
  if (auto* manager = GameManager::Instance()) manager->ShowNoPlayerPopup(true);
}

void SceneTable::MainTimer(double totalTime) {
  if (auto* manager = GameManager::Instance()) manager->MainTimer(totalTime);
}

void SceneTable::CancelMainTimer() {
  if (auto* manager = GameManager::Instance()) manager->CancelMainTimer();
}

// ---- panels ----

void SceneTable::HideWinnerScreen() { shown(finalWinningScreen, false); }
void SceneTable::HideFirstScoreBoard() { shown(firstScoreBoardDataPanel, false); }

// Asks for activity in the hierarchy, so a panel switched on under a hidden parent does not count
// as showing. An unset panel counts as not showing.
bool SceneTable::WinnerOrScoreBoardShowing() const {
  return (finalWinningScreen && finalWinningScreen->activeInHierarchy()) ||
         (firstScoreBoardDataPanel && firstScoreBoardDataPanel->activeInHierarchy());
}

// Covers the power overlays only. Callers show or hide the game panel, how-to-play and the result
// screens themselves, which is why those calls stand beside this one.
void SceneTable::AllClosePanel() {
  shown(goldenBallTopImageParent, false);
  shown(doubleScoreTimerParent, false);
  shown(doubleScoreTopImageParent, false);
  shown(goldPanel, false);
  shown(freeDaubTimerImage, false);
  shown(freeDaubParent, false);
}

// Clears the screen for the golden ball picture. AllClosePanel hides that picture again but does
// not bring back the profiles, header, footer side or BINGO button turned off here.
void SceneTable::AllObjectsShowOffInGoldenBallAnim() {
  shown(goldenBallTopImageParent, true);
  shown(bothUserProfileParent, false);
  shown(secondHeaderObject, false);
  shown(footerLeftSideObj, false);
  if (auto* manager = GameManager::Instance(); manager != nullptr && manager->bingoButton) {
    manager->bingoButton->object().setActive(false);
  }
}

void SceneTable::OnExitButtonClick() {
  auto* manager = GameManager::Instance();
  if (manager == nullptr) return;
  if (manager->matchClock != nullptr && manager->matchClock->last30Seconds) {
    manager->matchClock->last30Seconds->object().setActive(false);
  }
  manager->ShowExitPopup(true);
}

void SceneTable::NoButtonClickOfExitPopUp() {
  if (auto* manager = GameManager::Instance()) manager->ShowExitPopup(false);
}

// Leaves at once, without the confirmation that OnExitButtonClick asks for.
void SceneTable::OnExitScoreBoardClick() {
  if (auto* manager = GameManager::Instance()) manager->ExitGame();
}

// The warning and the particles are hidden first so that they do not show over the help pages. The
// help opens even without a manager.
void SceneTable::HowToPlayButtonClick() {
  auto* manager = GameManager::Instance();
  if (manager != nullptr && manager->matchClock != nullptr && manager->matchClock->last30Seconds) {
    manager->matchClock->last30Seconds->object().setActive(false);
  }
  if (bingoButtonHighlightScript != nullptr && bingoButtonHighlightScript->bingoParticleSystem) {
    bingoButtonHighlightScript->bingoParticleSystem->setActive(false);
  }
  shown(howToPlay, true);
  shown(howToPlay1, true);
}

void SceneTable::CloseButtonClickOfHowToPlay() {
  shown(howToPlay, false);
  // The scroll offset and the page are put back on closing, so the next opening begins at the
  // first page.
  if (contentRect) ui::rectOf(contentRect.get())->setAnchoredPosition({0, 0});
  if (rect) rect->setPage(0);
}

// ---- sounds ----

void SceneTable::ClearTimeUpClip() { sound("clear", "timeUp"); }
void SceneTable::StopTimeUp() { sound("stop", "timeUp"); }
// Stops two channels by name instead of using "all", so no stop is requested for the time-up loop.
void SceneTable::StopBackgroundAndEffects() {
  sound("stop", "music");
  sound("stop", "effect");
}
// An empty name, as from a clip that was not set, is dropped here and causes neither a hook call
// nor a warning.
void SceneTable::PlayEffect(const std::string& clip) {
  if (!clip.empty()) sound("effect", clip);
}
void SceneTable::ClearEffectsClip() { sound("clear", "effect"); }
// "play" only fills the second argument: the music branch ignores it, and just the hook sees it.
void SceneTable::BGAudioPlay() { sound("music", "play"); }

}  // namespace Bingo
