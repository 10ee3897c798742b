#pragma once
// The tutorial's card to throw: it takes the player's drag and throws itself once, on a drag the
// own hand's cards would throw on too.
//
// Rules:
// - The drag direction is the pointer's position minus its press position, made unit length (the
//   zero vector when it is 1e-5 long or shorter). `GetDragDirection` gives Right (x > 0) or Left
//   when |x| > |y|; otherwise Up when 0.98 < y and y != 1 (so a drag straight up is Down), else
//   Down.
// - The card is thrown on the first drag event that classifies Up; every drag event is judged.
// - The throw is the tutorial's (`onThrow`, set by the tutorial when it makes the card); a failing
//   throw is logged.

#include <functional>
#include <string>

#include "tolvi/core/object.h"
#include "tolvi/ui/geometry.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/ui_component.h"

namespace MarloGamesCallBreak {

class CallBreak_FTUECard : public tolvi::ui::UiComponent, public tolvi::ui::DragHandler {
 public:
  enum class DraggedDirection { Up = 0, Down = 1, Right = 2, Left = 3 };


  bool cardThrown = false;
  std::function<void(tolvi::core::Object* card)> onThrow;

  static DraggedDirection GetDragDirection(tolvi::ui::Vec2 dragVector);
  void onDrag(tolvi::ui::PointerEvent& event) override;
};

}  // namespace MarloGamesCallBreak
