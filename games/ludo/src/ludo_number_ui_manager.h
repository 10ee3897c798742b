#pragma once
// The screens of the Ludo scene, as far as the connection uses them: the reconnection panel, the
// developer sign-up popup and the popup that ends a run whose start failed.

#include <string>

#include "tolvi/core/object.h"
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace LudoClassic {

class LudoNumberUiManager
    : public tolvi::core::SingleComponent<LudoNumberUiManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static LudoNumberUiManager* instance() { return current(); }

  tolvi::core::Object* reconnationPanel = nullptr;
  tolvi::core::Object* SignUpPopup = nullptr;
  tolvi::core::Object* leavePanel = nullptr;
  tolvi::core::Object* startErrorPopup = nullptr;
  tolvi::ui::Text* startErrorText = nullptr;

  // Both reconnection panels (the tutorial's too) shown or hidden.
  void ReconntionAnimation();
  void StopReconntionAnimation();
  bool signUpPopupShowing() const;
  // The start failed: the popup's only way out is the host quit.
  void ShowStartError(const std::string& message);
  // The sign-up popup's button: SIGNUP only in `Connect`.
  void SendSignUp();

  // ---- The move-number list of NUMBER mode (two lists of one entry per preset number) ----
  struct MoveEntry {
    tolvi::ui::Image* image = nullptr;
    tolvi::ui::Text* text = nullptr;
    bool highlighted = false;
  };
  tolvi::core::Object* perFabParent = nullptr;   // the first list's container
  tolvi::core::Object* perFabParents = nullptr;  // the second list's
  tolvi::core::Object* viewPort = nullptr;       // the scrolled strip
  std::vector<MoveEntry> numberListObjects, viewMoreListObjects;
  tolvi::core::Color normalEntry = tolvi::core::Color::rgb8(60, 70, 100);
  tolvi::core::Color highlightEntry = tolvi::core::Color::rgb8(240, 196, 40);

  // Rebuilds both lists; the entries below the turn count are greyed.
  void NumberGeneration(const std::vector<int>& numbers);
  void HighlightCurrentMoveNumber();
  // The own move was played: the strip scrolls on and the entry is marked taken.
  void NumberAnimation();
  void DisablePreviousNumbersWhenReconnect();
  void DisableMyBox();
  // The strip to the turn count's place (a rejoin).
  void ScrollStripTo(int turnCount);
};

}  // namespace LudoClassic
