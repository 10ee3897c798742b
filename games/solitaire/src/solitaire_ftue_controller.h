#pragma once
// The tutorial screen (the game manager's `ftueScreen`): shown by the connection instead of
// connecting while the lobby asks for a tutorial. The player drags the demo card onto the marked
// target, turns a face-down card with a tap, and presses auto-play, which ends the tutorial and
// starts the connection. No server is involved and nothing is stored.
//
// Rules:
// - Steps run from the scene's starting `index` up to the last one; each is laid out when the
//   screen shows and after the step before it ends (the card's 0.7 s settle).
// - The flip step is step 2 (its card shows its back cover), the last step 3, in which only the
//   auto-play button is usable; its press fades the splash out in 0.2 s and in in 0.5 s, then
//   hides the screen, sets the connection's tutorial-ended flag and starts the connection once.
// - The skip button lays out the last step at once (it hides there); a step that was settling is
//   abandoned, so no late end moves the steps on.
// - While the card goes to its target or turns, it takes no touches until the next step shows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/geometry.h"

namespace tolvi::ui {
class Image;
class Button;
}  // namespace tolvi::ui

namespace Solitaire {

class SolitaireHandController;

class SolitaireFTUEController : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "SolitaireFTUEController"; }

  static constexpr int kFlipStep = 2;

  // Scene values.
  std::vector<std::string> ftueSprite, cardSprite;
  std::vector<tolvi::ui::Vec2> postionOfEnd, postionOfstart, handPos;
  int index = 2;
  // The views.
  tolvi::ui::Image *bg = nullptr, *ftueImg = nullptr, *splashImage = nullptr;
  tolvi::core::Ref<tolvi::core::Object> selectedCard, endPos, start, opneCardPanel, hand;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> openCards;
  tolvi::ui::Button *autoPlay = nullptr, *skipButton = nullptr;
  SolitaireHandController* handController = nullptr;
  // The current step is the flip step.
  bool isRotation = false;
  // Shows a sprite of the scene's art on an image.
  std::function<void(tolvi::ui::Image*, const std::string&)> showSprite;
  // The connection's tutorial end: its flag set and its start-connection step run.
  std::function<void()> endTutorial;

  // Lays out the step `index` (at its end: `index` back to 0 and nothing laid out).
  void CardMoveInScoring();
  // The step is done: `index` moves on and the next step is laid out.
  void NextStep();
  // The auto-play button of the last step.
  void AutoPlayBtn();
  // The skip button: the last step at once.
  void SkipButton();

  int stepCount() const { return static_cast<int>(ftueSprite.size()); }
  // A step is ending (the card going to its target or turning): the card takes no touches.
  bool stepEnding() const { return ending_; }
  // The card was released on its target (or tapped): it goes there and the step ends.
  void GoToDestination(tolvi::core::Object* card, tolvi::core::Object* destination);
  // The flip step's tap: the card turns onto its target and the step ends.
  void Flip(tolvi::core::Object* card, tolvi::core::Object* destination);

 protected:
  void onEnable() override;

 private:
  // Ends the step 0.7 s after `from`, unless another layout came first.
  void settle(tolvi::core::Object* card);
  int layout_ = 0;  // counts layouts, so a settle that was overtaken does nothing
  bool ending_ = false;
  bool ended_ = false;
};

}  // namespace Solitaire
