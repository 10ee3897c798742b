#pragma once
// The raise panel around the slider: shown at scale 1.3, hidden at scale 0 (it stays active).
// Opening it (outside the tutorial, or at the tutorial's raise step) swaps the raise button for
// its confirm button; the confirm sends the raise.

#include "tcp_slider.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_RaiseManager : public tolvi::core::SingleComponent<TCP_RaiseManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_RaiseManager* instance() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> sliderRaisePanel;
  tolvi::core::Ref<TCP_Slider> script_RaiseSlider;
  std::string text_CurrentRaiseAmountSlider;
  bool panelShown = false;

  void OnClick_RaiseToShowSlider(bool value);
  void OnClick_SelectedRaiseAmount();
  void ShowSliderRaisePanel();
  void HideSliderRaisePanel();
  TCP_Slider* GetSliderValue() const { return script_RaiseSlider.get(); }
  bool IsSliderOpen() const { return panelShown; }
  void FTUEHideSliderAndOpenConfirmBTN();
  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;
};

}  // namespace TeenPatti
