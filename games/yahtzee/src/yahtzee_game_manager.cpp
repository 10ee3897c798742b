/*
 * Runs the match clock each frame, ends the run, and carries the module between matches and across
 * app switches. The buttons mostly send a request through the event manager; the visible state is
 * put back on the screens object and, for a new match, on the play and serialize data too.
 * isGameover gates the clock as well as the closing and reopening of the connection, so each path
 * into a new match clears it. The cancel button and the leave answer meet in cancelling_, and Exit
 * lets only its first call through.
 */
#include "yahtzee_game_manager.h"

#include <cmath>
#include <cstdio>

#include "yahtzee_audio_manager.h"
#include "yahtzee_host_config.h"
#include "yahtzee_serialize_data.h"
#include "yahtzee_socket_event_manager.h"
#include "yahtzee_socket_handler.h"
#include "yahtzee_ui_manager.h"
#include "yahtzee_view_ops.h"
#include "tolvi/core/format.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"

namespace Yahtzee {

namespace core = tolvi::core;
using namespace view;

namespace {

constexpr const char* kCancelExit = "CancelExit";

// Both parts are rounded down, so 65.7 s reads "01:05" and 59.9 s reads "00:59".
std::string clockText(double t) {
  char text[16];
  const long long minutes = static_cast<long long>(std::floor(t / 60));
  const long long seconds = static_cast<long long>(std::floor(std::fmod(t, 60)));
  std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
  return text;
}

Yahtzee_UIManager* ui() { return Yahtzee_UIManager::instance(); }
Yahtzee_Serialize_Data* data() { return Yahtzee_Serialize_Data::instance(); }

}  // namespace

void Yahtzee_GameManager::onWake() {
  registerOperation(kCancelExit, [this] {
    if (cancelling_) Exit();
  });
}

void Yahtzee_GameManager::onUpdate(const core::FrameTime& time) {
  auto* screens = ui();
  auto* audio = Yahtzee_AudioManager::instance();
  const bool boardShown = screens != nullptr && scaleOf(screens->panel(Yahtzee_UIManager::kBoardPanel)) == 1.0f;
  // The clock stops by itself below 0.1 s. The last step can land under zero, which is why the
  // text is clamped: 0.1 s left less a 0.15 s frame gives -0.05 and shows "00:00".
  if (playerTimeSeconds >= 0.1 && boardShown && !isGameover) {
    playerTimeSeconds -= time.deltaGame;
    setText(gamePlay_Time_txt, clockText(std::max(0.0, playerTimeSeconds)));
    // Tested after the subtraction and only while the sound is silent, so the warning is not
    // started again on every frame of the last 10 s.
    if (playerTimeSeconds >= 0.1 && playerTimeSeconds <= 10 && audio != nullptr && !audio->warningPlaying()) {
      audio->PlayWarning(true);
    }
  }
  if (isGameover && audio != nullptr && audio->warningPlaying()) audio->PlayWarning(false);
  Time_String = core::formatTime12(core::localNow());
  setText(LiveTime_txt, Time_String);
}

// The leave answer, the cancel wait and the lobby button can all arrive here. exited_ is never
// cleared, so the later calls do nothing, and clearing cancelling_ tells a cancel wait still
// running that its work is done.
void Yahtzee_GameManager::Exit() {
  if (exited_) return;
  exited_ = true;
  cancelling_ = false;
  exitGame(isGameRunOnSDK);
}

// Puts the search screen back to its searching look and signs up again. Unlike Play_Again_Btn it
// does not go through the full match reset.
void Yahtzee_GameManager::TryAgain() {
  auto* screens = ui();
  if (screens != nullptr) {
    screens->isMatchnotFound = false;
    screens->Opponent_Profile_Animation();
    screens->OpponentName_Loader();
    grey(screens->Opp_Pic, false);
    setText(screens->UserNotFound_Text, "");
    setText(screens->Matchnotfound_txt, "  Searching for Opponent");
    scaleOver(screens->tryAgain_Btn != nullptr ? &screens->tryAgain_Btn->object() : nullptr, 0, 0.05);
    scaleOver(screens->Backtolobby_Btn != nullptr ? &screens->Backtolobby_Btn->object() : nullptr, 0, 0.05);
    scaleNow(screens->MatchmakingText, 1);
  }
  isGameover = false;
  if (auto* builder = Yahtzee_Socket_EventManager::instance()) builder->SendSignUp();
}

// Ending the run is left to whichever comes first, OwnLeaveAnswered or the routine below; both act
// only while cancelling_ is set.
void Yahtzee_GameManager::Cancel_Btn() {
  if (auto* builder = Yahtzee_Socket_EventManager::instance()) builder->SendLeaveTable();
  cancelling_ = true;
  cancel(kCancelExit);
  // The component is passed as a parameter, not captured: a coroutine keeps its parameters in its
  // own frame, while captures would die with this temporary lambda at the end of the statement.
  startRoutine([](Yahtzee_GameManager* self) -> core::Routine {
    co_await core::wait::realSeconds(kCancelExitWait);
    if (self->cancelling_) {
      core::logInfo("Yahtzee_GameManager || Cancel || no answer to LEAVE_TABLE: the run ends");
      self->Exit();
    }
  }(this));
}

// A leave sent by Leave_Btn does not set cancelling_, so its answer does not end the run here.
void Yahtzee_GameManager::OwnLeaveAnswered() {
  if (cancelling_) Exit();
}

void Yahtzee_GameManager::BacktoLobby() { Exit(); }

void Yahtzee_GameManager::Leave_Btn() {
  if (auto* builder = Yahtzee_Socket_EventManager::instance()) builder->SendLeaveTable();
}

// The reset comes before the sign-up, so whatever the new sign-up brings in is not wiped by it.
void Yahtzee_GameManager::Play_Again_Btn() {
  auto* screens = ui();
  if (screens != nullptr) setActive(screens->Confetty_Win_Particles, false);
  Reset_PreviousGamePlay_Data();
  if (screens != nullptr) screens->isMatchnotFound = false;
  // The sign-up goes when the panel's (instant) tween completes.
  scaleOver(screens != nullptr ? screens->panel(Yahtzee_UIManager::kMatchMakingPanel) : nullptr, 1, 0, [] {
    if (auto* builder = Yahtzee_Socket_EventManager::instance()) builder->SendSignUp();
  });
}

// Brings screens, dice and message data back to a match's start. The screens and the data are
// checked separately, so either part is still reset when the other is absent.
void Yahtzee_GameManager::Reset_PreviousGamePlay_Data() {
  auto* screens = ui();
  auto* d = data();
  if (screens != nullptr) {
    setActive(screens->Confetty_Win_Particles, false);
    setActive(screens->Loading_NameBar, true);
    if (screens->Cancel_Btn != nullptr) {
      setActive(&screens->Cancel_Btn->object(), true);
      screens->Cancel_Btn->setInteractable(true);
    }
    screens->Reset_Panel();
    if (screens->Play_Again_Timer != nullptr) screens->Play_Again_Timer->setFillAmount(1);
  }
  // At zero the clock branch of onUpdate is skipped, so nothing counts until a new match time is
  // set.
  playerTimeSeconds = 0;
  if (screens != nullptr) {
    setActive(screens->Game_Start_Timer_Panel, true);
    grey(screens->Winner_Avatar, false);
    grey(screens->Looser_Avatar, false);
    if (screens->Result_Frame[1] != nullptr) screens->Result_Frame[1]->setSprite(screens->Winner_Frame);
    if (screens->Result_Frame[0] != nullptr) screens->Result_Frame[0]->setSprite(screens->Losser_Frame);
    setText(screens->OpponentName, " ");
    setText(screens->Waiting_Player_Time, "");
    for (std::size_t i = 0; i < 2; ++i) {
      setActive(screens->Winner_Crown[i], false);
      setText(screens->Userleft_Text[i], "");
    }
  }
  isGameover = false;
  if (d != nullptr) d->play().ResetForNewMatch();
  if (screens != nullptr) {
    screens->SetBlocker(false);
    scaleNow(screens->WaitingForOpponent_Game, 0);
    screens->WaitingTimer = 0;
    screens->GamestartTimer = 0;
    screens->isMatchnotFound = false;
    setActive(screens->Tap_roll_txt, true);
  }
  if (d != nullptr) d->ResetMatchState();
  // Only the label changes; playerTimeSeconds stays 0, and onUpdate overwrites this text once the
  // clock runs.
  setText(gamePlay_Time_txt, "05:00");
}

void Yahtzee_GameManager::onFocus(bool focused) {
  core::logInfo(std::string("isApplicationFocus ") + (focused ? "True" : "False"));
  if (focused) {
    GoToAppForground(true);
  } else {
    GoToAppBackground();
  }
}

// The round's score has to be sent before the socket closes. During a search the connection stays
// open, so the search can go on while the app is away.
void Yahtzee_GameManager::GoToAppBackground() {
  auto* d = data();
  auto* connection = Yahtzee_Socket_Handler::instance();
  if (d != nullptr) d->play().SendLastRoundScoreNow();
  const bool searching = d != nullptr && d->is_Waiting_for_Player;
  if (!isGameover && !searching && connection != nullptr) connection->CloseSocket();
  focusLoose = true;
  isPause = true;
  lastMinimize = core::formatDateTime(core::localNow());
  // The time away is measured from this real-time stamp; the lastMinimize text is only logged.
  lostAt_ = engine().realTime();
  if (d != nullptr) d->play().SaveHeldDice();
}

// focusLoose and isPause are both set by the background step and each is used up once here. A
// focus event with no loss before it finds both false, so it shifts no timer and opens no second
// connection.
void Yahtzee_GameManager::GoToAppForground(bool isGameFocus) {
  if (isGameFocus && focusLoose) {
    core::logInfo("Application Foreground!! " + lastMinimize);
    focusLoose = false;
    core::logInfo(" Application Reopen From Background!!! ");
    GoToMaximize();
  }
  auto* d = data();
  const bool searching = d != nullptr && d->is_Waiting_for_Player;
  if (!isGameover && isPause && !searching) {
    if (auto* connection = Yahtzee_Socket_Handler::instance()) connection->CreateSocket();
    if (auto* screens = ui()) setActive(screens->Game_Start_Timer_Panel, false);
    isPause = false;
  }
}

// Takes the time away off the timer that is in use: a countdown with 8 s left after 5 s in the
// background goes on from 3 s. The match clock is not touched here.
void Yahtzee_GameManager::GoToMaximize() {
  minimizedSeconds = engine().realTime() - lostAt_;
  auto* screens = ui();
  auto* d = data();
  if (screens == nullptr) return;
  if (d != nullptr && d->is_Waiting_for_Player) {
    screens->WaitingTimer -= minimizedSeconds;
  } else {
    screens->GamestartTimer -= minimizedSeconds;
  }
}

void Yahtzee_GameManager::onQuit() { core::logInfo("The Application Was quit By User ==> "); }

}  // namespace Yahtzee
