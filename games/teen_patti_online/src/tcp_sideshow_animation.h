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
// - The views follow the state: the status popup and its text, the dim layer, the picture's frame,
//   a drawing layer of order 5 on each lifted seat and one of order 6 with touch on the asked
//   player's popup. The picture is placed at its start mark and moves to its end mark in 1 s (and
//   back in 1 s when accepted with the bar); a missing mark leaves it where it is.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"

namespace tolvi::ui {
class Canvas;
class Image;
class Sprite;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

// Where the side-show picture runs for a requester's slot: one start and one end mark for each of
// the other five slots in slot order (x, y on the table, the turn in degrees).
struct PlayersRotation {
  struct Mark {
    float x = 0, y = 0, rotation = 0;
  };
  std::array<Mark, 5> playerPosAndRotStartingPoints{};
  std::array<Mark, 5> playerPosAndRotEndingPoints{};
};

class TCP_SideshowAnimation
    : public tolvi::core::SingleComponent<TCP_SideshowAnimation, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_SideshowAnimation* instance() { return current(); }

  enum class SideShowStatus { eSideShowRequested, eSideShowAccepted, eSideShowRejected, eSideShowResult, eSideShowResultAgain, eShowDown, eNone };
  struct SideShowData {
    SideShowStatus m_SideShowStatus = SideShowStatus::eNone;
    std::string m_Status;
    std::shared_ptr<tolvi::ui::Sprite> m_SideShowBarImage, m_SideShowPopup, sprite_SideShowBarOutSideLine;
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

  // The scene's views (each may be missing).
  tolvi::core::Ref<tolvi::ui::Text> text_SideShowStatus;
  std::array<tolvi::core::Ref<tolvi::ui::Image>, 2> image_SideShowBarOutSideLine;
  tolvi::core::Ref<tolvi::core::Object> m_SideShowPopupImage;
  tolvi::core::Ref<tolvi::core::Object> sideshowImgObj;
  tolvi::core::Ref<tolvi::ui::Image> image_Sideshow;
  std::array<PlayersRotation, 6> allPlayersSideshowImgPositionAndRotationData{};
  tolvi::core::Ref<tolvi::core::Object> sideshowDarkBG;
  tolvi::core::Ref<tolvi::core::Object> sideshowRequestedPanel;
  bool pictureMoving() const { return pictureMove_.isActive(); }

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
  void AddCanvasGrpToSideShowRequestedPanel();
  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void ShowSideShowStatusAnimation(SideShowStatus status, bool bar);
  void syncViews();
  const PlayersRotation::Mark* mark(bool start) const;
  void movePicture(const PlayersRotation::Mark& to, double seconds, std::function<void()> done);
  void dropLayers();
  void liftLayers(const std::vector<int>& slots);
  std::vector<tolvi::core::Ref<tolvi::ui::Canvas>> allUserProfileCanvas;
  tolvi::tween::TweenHandle pictureMove_;
};

}  // namespace TeenPatti
