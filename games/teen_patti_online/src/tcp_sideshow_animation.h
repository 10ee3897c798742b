#pragma once
// The side show's table display: its status popup, the dim layer, the two seats lifted above it
// and the moving side-show picture between them.
//
// Rules:
// - A request starts only from `eNone` (a second one changes nothing). Accepted clears the kept
//   text first and stops when already accepted; rejected resets the display 2 s (real time) later;
//   show-down always applies.
// - The picture runs along entry `secondIndex` of the requester slot's marks: the asked slot
//   minus one when it comes after the requester's, the slot itself before it (slot 4 → 1:
//   entry 1; 1 → 4: entry 3). Lifted seats draw at order 5, the asked player's popup at 6 with
//   touch input.
// - The reset clears everything, logs "SIDESHOW ANIMATION OVER" and turns every winner tag off.

#include <string>
#include <vector>

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_SideshowAnimation
    : public tolvi::core::SingleComponent<TCP_SideshowAnimation, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_SideshowAnimation* instance() { return current(); }

  enum class SideShowStatus { eSideShowRequested, eSideShowAccepted, eSideShowRejected, eSideShowResult, eSideShowResultAgain, eShowDown, eNone };
  struct SideShowData {
    SideShowStatus m_SideShowStatus = SideShowStatus::eNone;
    std::string m_Status;
  };

  std::vector<SideShowData> m_SideShowDataList;
  SideShowStatus mCurrentStatus = SideShowStatus::eNone;
  std::string winnerDataPriorityString;
  int firstIndex = 0, secondIndex = 0;
  bool isFirstIndexFound = false;
  int sendSideshowUserseatIndex = -1, userGotSideshowSeatIndex = -1;
  std::vector<int> liftedSlots;
  bool dimShown = false, pictureShown = false, popupShown = false, requestPanelInFront = false;
  std::string statusText;

  void OnClickStartSideshowAnim(int send, int got);
  void FindSideshowUserProfile(int send, int got, bool canAnimateSideShowImg);
  void OnClickShowDown(int send, int got) { FindSideshowUserProfile(send, got, false); }
  void OnClickAccepted(const std::string& text, bool canPlaySideShowBarAnimation);
  void OnClickRejected();
  void OnCilck_ShowDown();
  void OnClickShowResult(const std::string& text);
  void SetSeatIndexForAnimation(int send, int got) {
    sendSideshowUserseatIndex = send;
    userGotSideshowSeatIndex = got;
  }
  void AddCanvasGrpToSideShowRequestedPanel() { requestPanelInFront = true; }
  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void ShowSideShowStatusAnimation(SideShowStatus status, bool bar);
};

}  // namespace TeenPatti
