/*
 * Fills and shows the panel between two rounds and, when a countdown is due, runs it as a
 * coroutine that rewrites the timer text and hides the panel at the end. ShowRoundEndPopup does
 * the whole fill in one pass and also carries the new totals to the players' board scores. The
 * round number and the points to win come from the socket event manager, not from the message, so
 * they have to be current before the call.
 */
#include "dominoes_round_end_manager.h"

#include <cmath>

#include "dominoes_boneyard_system.h"
#include "dominoes_setting_manager.h"
#include "dominoes_show_popup_manager.h"
#include "dominoes_socket_event_manger.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesRoundEndManager || ";
// The server's "start time unknown": the next round is announced without a countdown.
constexpr int kStartTimeUnknown = 100;
// The message's start time only chooses between the two texts; its value is not used as a length.
constexpr float kCountdownSeconds = 5;

void setText(const core::Ref<tolvi::ui::Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

}  // namespace

// Callers pass the current round plus one, so a current round of 0 gives "1st".
std::string findCurrentRound(int round) {
  switch (round) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return round < 1 ? std::string() : std::to_string(round) + "th";
  }
}

// The casts cut towards zero, so 35.9 would show as 35. The picture is whatever sprite the board's
// profile image holds at this moment.
void UserData::SetUserData(DominoesPlayers& player, float round, float total) {
  setText(userName, player.playerInfo.UserName);
  if (userProfile && player.profileImage) userProfile->setSprite(player.profileImage->sprite());
  setText(roundScore, std::to_string(static_cast<int>(round)));
  setText(totalScore, std::to_string(static_cast<int>(total)));
}

void DominoesRoundEndManager::ShowRoundEndPopup(const RoundEndEvent& data) {
  if (auto* popups = DominoesShowPopupManager::Inst()) popups->CloseAllPopup();
  if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound("RoundComplete");
  // An older countdown would keep writing to timerText and would hide the newly filled panel when
  // it ran out.
  stopRoutine(timerRoutine);
  auto* requests = DominoesSocketEventManger::instance();
  const int round = requests != nullptr ? requests->currentRound : 0;
  core::logInfo(std::string(kPrefix) + "ShowRoundEndPopup || round " + std::to_string(round));
  setText(headerText, "end of Round " + std::to_string(round));
  if (data.nextRoundStartTime == kStartTimeUnknown) {
    setText(timerText, findCurrentRound(round + 1) + " round start in few sec...");
  } else {
    timerRoutine = startRoutine(StartCountDown(kCountdownSeconds));
  }
  const std::string own = DominoesPlayer ? DominoesPlayer->playerInfo.ID : std::string();
  const std::string other = OpponentPlayer ? OpponentPlayer->playerInfo.ID : std::string();
  for (const RoundScoreDatum& entry : data.roundScoreData) {
    DominoesPlayers* player = nullptr;
    UserData* row = nullptr;
    // A nonempty id also proves that the Ref behind it is set, so the player can be dereferenced
    // below. An entry with an empty userId matches neither side.
    if (!own.empty() && entry.userId == own) {
      player = DominoesPlayer.get();
      row = &userDatas[0];
    } else if (!other.empty() && entry.userId == other) {
      player = OpponentPlayer.get();
      row = &userDatas[1];
    } else {
      core::logWarning(std::string(kPrefix) + "ShowRoundEndPopup || no player " + entry.userId.substr(0, 40));
      continue;
    }
    row->SetUserData(*player, static_cast<float>(entry.roundScore), static_cast<float>(entry.totalScore));
    player->SetScore(entry.totalScore);
  }
  setText(pointText, "First Player score <color=red>" + std::to_string(requests != nullptr ? requests->winningPoints : 0) +
                         "</color>points to Win");
  if (auto* boneyard = DominoesBoneyardSystem::Inst()) boneyard->CloseBoneyard();
  // The texts and board scores are updated even under the winner panel; only the opening is held
  // back.
  const bool winnerShowing = winnerDeclerPopup && winnerDeclerPopup->activeSelf();
  if (roundEndPoup && !winnerShowing) roundEndPoup->setActive(true);
}

// The countdown stops with the panel, or it would run on and hide a panel opened later.
void DominoesRoundEndManager::HidePanel() {
  stopRoutine(timerRoutine);
  if (roundEndPoup) roundEndPoup->setActive(false);
}

core::Routine DominoesRoundEndManager::StartCountDown(float seconds) {
  auto* requests = DominoesSocketEventManger::instance();
  // Built once, so the title stays the same if currentRound changes while the countdown runs.
  const std::string title = findCurrentRound((requests != nullptr ? requests->currentRound : 0) + 1);
  float t = seconds;
  // The time is reduced before the text is written: with frames of 0.016 s the first text already
  // shows 4. The last pass takes the time just below 0, which truncates to 0, so no negative
  // number appears.
  while (t >= 0) {
    t -= static_cast<float>(engine().time().deltaGame);
    setText(timerText, title + " Round Start in <color=red>" + std::to_string(static_cast<int>(std::trunc(t))) +
                           "</color> sec...");
    co_await core::wait::nextFrame();
  }
  if (roundEndPoup) roundEndPoup->setActive(false);
  // Emptied here because countingDown() tests only the handle.
  timerRoutine = {};
}

}  // namespace Dominoes
