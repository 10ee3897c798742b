#pragma once
// A demo card of the tutorial: pressed, it becomes the tutorial's selected card and stops taking
// touches so the object under the finger can be found; dragged, it follows the finger (not in
// the flip step); released on the object named `EndPos` (or tapped) it goes to its destination,
// released anywhere else it slides back in 0.2 s; in the flip step a tap turns it.

#include <string>

#include "tolvi/core/ref.h"
#include "tolvi/ui/geometry.h"
#include "tolvi/ui/pointer_events.h"

namespace Solitaire {
class SolitaireFTUEController;
}

namespace TolviSDK {

class SolitaireCardController : public tolvi::ui::UiComponent,
                                public tolvi::ui::PointerDownHandler,
                                public tolvi::ui::DragHandler,
                                public tolvi::ui::PointerUpHandler {
 public:
  std::string typeName() const override { return "SolitaireCardController"; }

  Solitaire::SolitaireFTUEController* ftueController = nullptr;
  // The card's anchored place when it was touched.
  tolvi::ui::Vec2 selectedCardRect;
  // Dragged since the touch.
  bool isClick = false;
  // No drag since the touch.
  bool isRotationDo = true;
  // Where the card goes.
  tolvi::core::Ref<tolvi::core::Object> perent;
  std::string EndPos = "EndPos";

  void onPointerDown(tolvi::ui::PointerEvent& e) override;
  void onDrag(tolvi::ui::PointerEvent& e) override;
  void onPointerUp(tolvi::ui::PointerEvent& e) override;

 private:
  void catchTouches(bool catches);
  bool touched_ = false;
};

}  // namespace TolviSDK
