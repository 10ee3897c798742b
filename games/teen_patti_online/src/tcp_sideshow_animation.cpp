#include "tcp_sideshow_animation.h"

#include "tcp_mono_extension.h"
#include "tcp_player_info_list.h"
#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"

namespace TeenPatti {

namespace core = tolvi::core;

void TCP_SideshowAnimation::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_SideshowAnimation::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_SideshowAnimation::ShowSideShowStatusAnimation(SideShowStatus status, bool bar) {
  popupShown = true;
  for (const SideShowData& row : m_SideShowDataList) {
    if (row.m_SideShowStatus != status) continue;
    statusText = row.m_Status;
    break;
  }
  if (status == SideShowStatus::eSideShowAccepted && bar) {
    // The picture goes back in 1 s; then with no winner text the display resets, else only the
    // popup closes.
    if (object().activeInHierarchy()) {
      tolvi::core::waitForTime(*this, 1, [this] {
        if (winnerDataPriorityString.empty()) ResetDataOnRound();
        else popupShown = false;
      }, tolvi::core::ClockKind::Game);
    }
  } else if (status == SideShowStatus::eSideShowRejected && object().activeInHierarchy()) {
    TCP_MonoExtension::TimerWait(*this, 2, [this] { ResetDataOnRound(); });
  }
}

void TCP_SideshowAnimation::OnClickStartSideshowAnim(int send, int got) {
  if (mCurrentStatus != SideShowStatus::eNone) return;
  mCurrentStatus = SideShowStatus::eSideShowRequested;
  ShowSideShowStatusAnimation(mCurrentStatus, true);
  FindSideshowUserProfile(send, got, true);
}

void TCP_SideshowAnimation::FindSideshowUserProfile(int send, int got, bool animate) {
  SetSeatIndexForAnimation(send, got);
  liftedSlots.clear();
  firstIndex = secondIndex = 0;
  isFirstIndexFound = false;
  pictureShown = animate;
  if (auto* seats = TCP_PlayerInfoList::instance()) {
    for (int i = 0; i < TCP_PlayerInfoList::kSeats; ++i) {
      TCP_PlayerProfileData* seat = seats->slot(i);
      if (!seat) continue;
      if (seat->seatIndex == send) {
        firstIndex = i;
        isFirstIndexFound = true;
        liftedSlots.push_back(i);
      } else if (seat->seatIndex == got) {
        secondIndex = isFirstIndexFound ? i - 1 : i;
        liftedSlots.push_back(i);
      }
    }
  }
  dimShown = true;
}

void TCP_SideshowAnimation::OnClickAccepted(const std::string& text, bool bar) {
  winnerDataPriorityString.clear();
  if (mCurrentStatus == SideShowStatus::eSideShowAccepted) return;
  winnerDataPriorityString = text;
  mCurrentStatus = SideShowStatus::eSideShowAccepted;
  ShowSideShowStatusAnimation(mCurrentStatus, bar);
}

void TCP_SideshowAnimation::OnClickRejected() {
  if (mCurrentStatus == SideShowStatus::eSideShowRejected) return;
  mCurrentStatus = SideShowStatus::eSideShowRejected;
  ShowSideShowStatusAnimation(mCurrentStatus, true);
}

void TCP_SideshowAnimation::OnCilck_ShowDown() {
  mCurrentStatus = SideShowStatus::eShowDown;
  ShowSideShowStatusAnimation(mCurrentStatus, false);
}

void TCP_SideshowAnimation::OnClickShowResult(const std::string& text) {
  winnerDataPriorityString = text;
  mCurrentStatus = mCurrentStatus == SideShowStatus::eSideShowResult ? SideShowStatus::eSideShowResultAgain
                                                                     : SideShowStatus::eSideShowResult;
  ShowSideShowStatusAnimation(mCurrentStatus, false);
}

void TCP_SideshowAnimation::ResetDataOnRound() {
  stopAllRoutines();
  liftedSlots.clear();
  mCurrentStatus = SideShowStatus::eNone;
  popupShown = dimShown = pictureShown = requestPanelInFront = false;
  core::logInfo("SIDESHOW ANIMATION OVER");
  if (auto* seats = TCP_PlayerInfoList::instance()) {
    for (auto& seat : seats->playerProfileDatas) {
      if (seat) seat->SetProfileUI(-1, -1, -1, -1, 0);
    }
  }
  statusText.clear();
}

}  // namespace TeenPatti
