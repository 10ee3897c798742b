#pragma once
// The own action buttons' walk down and up.
//
// Rules:
// - Down (nothing when already down): the cover panel shows; from the last active button to the
//   first, 0.1 s of game time apart, each moves to the lowered height in 0.3 s (in-back); the last
//   move's completion hides every action button. The cover stays.
// - Up: the running walk is killed; from the last active button to the first, 0.1 s apart, each
//   moves to the raised height in 0.5 s (out-back); the last move's completion hides the cover.
//   With no active button the cover stays until the next kill.
// - `KillAnim` hides the cover and kills the walk; the reset kills, clears `isButtonDown` and walks
//   down.
// - A second side-show presentation (nothing in the table calls it): a start only from `eNone`
//   swaps the two side cards endlessly, brings the requested texts in one by one and moves the bar
//   to `m_MoveTowards` in 1.5 s; accepted, rejected and result (each only once in a row) take the
//   previous status's texts out and bring theirs in; accepted and rejected move the bar back to
//   `m_MoveFrom` in 1.5 s and hide it, result plays the winner pictures (one every 0.025 s of real
//   time) over an image that fades out in 1 s after 1 s. A text enters from `m_MoveBy` below its
//   place in `m_MoveIn`, `m_TimeBetween` after the one before; a text run replaces the one running.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/tween.h"

namespace tolvi::ui {
class Image;
class Sprite;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class Animations : public tolvi::core::Component {
 public:
  std::vector<tolvi::core::Ref<tolvi::core::Object>> actionsButtons;
  float positionOfActionBtnAnimation[2] = {-300, 0};
  tolvi::core::Ref<tolvi::core::Object> HidePanelImage;
  bool isButtonDown = true;
  int activeActionBtnCounter = 0;
  int activeActionBtnReachedToActiveCounter = 0;
  bool coverShown = false;
  std::function<void()> hideAllActionButtons;

  // The second side-show presentation.
  enum class SideShowStatus { eSideShowRequested = 0, eSideShowAccepted = 1, eSideShowRejected = 2, eSideShowResult = 3, eNone = 4 };
  struct SideShowData {
    SideShowStatus m_SideShowStatus = SideShowStatus::eNone;
    std::shared_ptr<tolvi::ui::Sprite> m_SideShowBarImage, m_SideShowPopup;
    std::vector<std::string> m_Status;
    std::vector<tolvi::core::Ref<tolvi::ui::Text>> m_StatusTexts;  // the views, at their places
  };
  SideShowStatus mCurrentStatus = SideShowStatus::eNone, mPreviousStatus = SideShowStatus::eNone;
  std::vector<SideShowData> m_SideShowDataList;
  tolvi::core::Ref<tolvi::ui::Image> m_SideShowBar, m_SideShowPopupImage, mSequenceImage;
  tolvi::core::Ref<tolvi::core::Object> m_MoveTowards, m_MoveFrom, mSideCard1, mSideCard2;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> m_WinnerImageSequence;
  float m_MoveBy = 0.3f;
  float m_MoveIn = 0.2f;
  float m_TimeBetween = 0.2f;

  void OnClickStartSideshowAnim();
  void OnClickAccepted() { enterStatus(SideShowStatus::eSideShowAccepted); }
  void OnClickRejected() { enterStatus(SideShowStatus::eSideShowRejected); }
  void OnClickShowResult() { enterStatus(SideShowStatus::eSideShowResult); }
  // Each text view's place, taken once the scene has built the rows.
  void RememberTextPlaces();

  void AnimateActionButtonsUp();
  void AnimateActionButtonsDown();
  void KillAnim();
  void ResetDataOnRound();

 protected:
  void onWake() override { KillAnim(); }
  void onStart() override;
  void onDestroy() override;

 private:
  void cover(bool shown);
  tolvi::core::Routine walk(bool up);
  std::vector<tolvi::tween::TweenHandle> tweens_;

  const SideShowData* row(SideShowStatus status) const;
  void enterStatus(SideShowStatus status);
  void showStatus(SideShowStatus status);
  void moveBar(tolvi::core::Object* to, bool hideAfter);
  void swapCards();
  void playWinnerSequence();
  tolvi::core::Routine textsIn(SideShowStatus status);
  tolvi::core::Routine textsOut(SideShowStatus status);
  tolvi::core::Routine winnerFrames(std::vector<std::shared_ptr<tolvi::ui::Sprite>> frames);
  std::vector<std::vector<float>> textPlaces_;  // by row, each view's resting height
  tolvi::core::RoutineHandle textsIn_, textsOut_, frames_;
};

}  // namespace TeenPatti
