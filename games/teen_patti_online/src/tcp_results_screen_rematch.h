#pragma once
// The rematch button of the result screen: its window (game time, a step a frame; when it lapses
// "OPPONENT UNAVAILABLE" and the button shuts), the requested state ("REQUESTED", the clicked
// picture, the spinner turning a full turn a second), REMATCH (a failed answer only gives the
// normal picture back) and REMATCH_ACCEPTED ("ACCEPTED", the window ended, the screen closed).

#include <memory>
#include <string>
#include <string_view>

#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"

namespace tolvi::ui {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_ResultsScreenRematch
    : public tolvi::core::SingleComponent<TCP_ResultsScreenRematch, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_ResultsScreenRematch* instance() { return current(); }

  tolvi::core::Ref<tolvi::ui::Button> button_Rematch;
  tolvi::core::Ref<tolvi::ui::Text> text_RematchBtn, text_RematchAmmount, text_GenralCalloutMsg;
  tolvi::core::Ref<tolvi::core::Object> m_CurrancySymbol;
  tolvi::core::Ref<tolvi::ui::Image> rematchButtonImage;
  std::shared_ptr<tolvi::ui::Sprite> rematchNormalButtonImage, rematchButtonClikcedImage;
  tolvi::core::Ref<tolvi::core::Object> m_LoadingImageRect;
  tolvi::core::Vec3 rotation{0, 0, -360};

  // What is shown, for the scene and a headless table.
  bool buttonShown = true, infoShown = true, calloutShown = false, clickedLook = false;
  std::string callout;

  tolvi::ui::Text* RematchAmmount() const;
  void OnClick_RematchBtn();
  void Ack_ResultScreenRematch(const std::string& ack);
  void ReceiveDataFromServerEnd(std::string_view text);
  void RematchBtnActiveOrNot(bool value);
  void SetStringInRematchBtn(const std::string& text);
  void RematchClickedThingsToDo();
  void StartDisableRematchTimer(float totalTime, float remainingTotalTime, bool canCallActionCompleteOnReconnectionTimeZero);
  void RematchTimerOver();
  void RematchBtnInteractableOrNot(bool value);
  void ShouldShowRematchButtonInfo(bool value);
  void ChangeRematchBtnImage(bool isClicked);
  void StartLoadingAnimation();
  void StopLoadingAnimation();
  // Acts as the result screen's cancel; nothing calls it.
  void GetRematchDataFromServer(std::string_view text);
  void ResetDataOnRound();

  bool windowRunning() const { return windowRunning_; }
  bool spinning() const { return spin_.isActive(); }

 protected:
  void onStart() override;
  void onDestroy() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  void showCallout(const std::string& text);
  void OnTimerCompleted();
  bool windowRunning_ = false;
  bool windowAlreadyOver_ = false;
  double windowElapsed_ = 0, windowTotal_ = 0;
  tolvi::tween::TweenHandle spin_;
};

}  // namespace TeenPatti
