#pragma once
// The tutorial: one scripted hand on the real table views without the server. Each tap feeds
// recorded messages (the scene's) to the event receiver, shows a callout and lifts one part of the
// table above a dark background; the last step or the skip stores "TrivellIsFTUE" = "FtueOver"
// and reconnects, so that a real sign-up follows.
//
// Rules:
// - It starts on a sign-up answer with FTUEDATA; an answer without it removes the highlight
//   layers for good (the hand-rank image keeps its layer at order 8, touches on).
// - Each callout shows at most once; a tap while it is off changes nothing.
// - A raised layer draws at order 5, a lowered one at 0 (the scene puts the table below 4 and the
//   dark background at 4).
// - The guards of the table read `isFTUE()` and `ftueTapButtonCounter()`: while it runs nothing
//   the player presses goes to the server.
// - Step waits are routines of the tutorial on real time; its reset stops them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
class Canvas;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_FTUE : public tolvi::core::SingleComponent<TCP_FTUE, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static TCP_FTUE* instance() { return current(); }
  // The flags every guard reads (kept while no tutorial component exists).
  static bool& isFTUE() {
    static bool value = false;
    return value;
  }
  static int& ftueTapButtonCounter() {
    static int value = 0;
    return value;
  }
  static constexpr int kSteps = 25;
  static constexpr const char* kPreference = "TrivellIsFTUE";
  static constexpr const char* kOver = "FtueOver";

  std::vector<std::string> ftueStaticEventList;
  std::string event_UpdateAction;
  std::vector<std::string> ftueCalloutsMSG;
  std::vector<int> alreadyPerformedTaskFTUE;

  tolvi::core::Ref<tolvi::ui::Text> text_FTUECalloutsMSG, text_FTUETapAnywhere;
  tolvi::core::Ref<tolvi::core::Object> panel_FTUECalloutsMSG, ftueImageBg, tapAnyWhereBtnObj, tapToAnywhereTextObj,
      ftueSkipBtnObj, highlight72RaiseImgeObj;
  tolvi::core::Ref<tolvi::ui::Button> button_See, button_SideShow, button_SideShowAccept;

  // The highlight layers.
  tolvi::core::Ref<tolvi::ui::Canvas> playerCardCanvas;
  std::array<tolvi::core::Ref<tolvi::ui::Canvas>, 6> playerProfileStatusCanvas;
  tolvi::core::Ref<tolvi::ui::Canvas> playerCurrentBetCanvas, mainPotCanvas, mainPlayerWalletCanvas, mainPlayerTurnTimer,
      mainPlayerSeeButton, mainPlayerMatchButton, mainPlayerRaiseButton, raiseSliderCanvas, raiseConfirmBtnObj,
      sideshowAcceptBtnObj, sideshowRequestMSG, sideshowUserToUserMSG, sideshowCanvasBtnObj, handrankImageCanvas;

  std::string calloutText;
  bool panelShown = false, backgroundShown = false, tapShown = false, hintShown = false, skipShown = false;

  static bool GetFTUEFlag();
  void SetFTUEFlag();
  static bool IsFTUE() { return isFTUE(); }
  void SetFTUE(bool value) { isFTUE() = value; }
  int GetCurrentTapButtonCounter() const { return ftueTapButtonCounter(); }
  void SetTapAnyWhereText(const std::string& actionTapAnyWhere);
  std::string GetStaticFTUEEvent(int staticFTUEEventCounter) const;
  void ShowFTUEMsgPanel(int ftueMSGCounter, bool canShowFTUEMSGPanel, bool canShowFTUEImageBg);
  static void HighlightUI(tolvi::ui::Canvas* highlighUIObj, bool ovverrideSorting);
  void HideOrShowSkipBtn(bool value);
  void OnClick_TapAnyWhereButton();
  void OnClick_SkipFTUEBtn();
  void HideAllCanvasOrderComponent();
  void ResetDataOnRound();
  // The sign-up answer with FTUEDATA.
  void StartFTUE();

  bool waiting() const { return isRunning(wait_); }
  std::vector<tolvi::ui::Canvas*> raisedLayers() const;

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void Step(int step);
  void OnSeeStep();
  void replay(const char* eventName, int index);
  void callout(int k) { ShowFTUEMsgPanel(k, true, true); }
  void hideTap();
  void hint(const std::string& text);
  void lowerAll();
  void clearState();
  void after(double seconds, std::function<void()> fn);
  std::vector<tolvi::ui::Canvas*> allLayers() const;
  void removeLayer(tolvi::core::Ref<tolvi::ui::Canvas>& layer, bool touches);

  tolvi::core::RoutineHandle wait_;
  std::uint64_t seeListener_ = 0, acceptListener_ = 0, showListener_ = 0;
};

}  // namespace TeenPatti
