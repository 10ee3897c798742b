/*
 * Handles one touch on a tutorial card from press to release. A press is accepted only while a
 * tutorial controller is set and its step is not ending; touched_ records that, and drag and
 * release ignore the touch without it. The controller's isRotation then decides whether the
 * release can move the card or flip it.
 */
#include "solitaire_card_controller.h"

#include <algorithm>

#include "solitaire_ftue_controller.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace TolviSDK {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

void SolitaireCardController::catchTouches(bool catches) {
  auto* group = getComponent<ui::CanvasGroup>();
  if (group == nullptr) group = object().addComponent<ui::CanvasGroup>();
  group->setBlocksTouches(catches);
}

void SolitaireCardController::onPointerDown(ui::PointerEvent&) {
  // Cleared before the checks, so a refused press also disables the drag and release that follow
  // it.
  touched_ = false;
  if (ftueController == nullptr || ftueController->stepEnding()) return;
  touched_ = true;
  isRotationDo = true;
  if (core::Object* hand = ftueController->hand.get()) hand->setActive(false);
  ftueController->selectedCard = &object();
  selectedCardRect = ui::rectOf(&object())->anchoredPosition();
  catchTouches(false);
}

void SolitaireCardController::onDrag(ui::PointerEvent& e) {
  if (!touched_) return;
  isRotationDo = false;
  if (ftueController->selectedCard.get() == nullptr || ftueController->isRotation) return;
  float scale = 1;
  // Pointer movement is divided by the canvas scale: at scale 2, a delta of 10 moves the card 5
  // units. The floor prevents division by zero.
  if (auto* canvas = object().root()->getComponent<ui::Canvas>()) scale = std::max(canvas->scaleFactor(), 0.0001f);
  ui::RectTransform* r = ui::rectOf(&object());
  r->setAnchoredPosition(r->anchoredPosition() + e.delta * (1.0f / scale));
  isClick = true;
}

void SolitaireCardController::onPointerUp(ui::PointerEvent& e) {
  if (!touched_) return;
  touched_ = false;
  if (!ftueController->isRotation) {
    if (isClick) {
      isClick = false;
      if (e.hit != nullptr && e.hit->name() == EndPos) {
        ftueController->GoToDestination(&object(), perent.get());
      } else {
        ui::tweenAnchoredPosition(*ui::rectOf(&object()), selectedCardRect, 0.2);
      }
    } else {
      ftueController->GoToDestination(&object(), perent.get());
    }
  } else if (isRotationDo) {
    ftueController->Flip(&object(), perent.get());
  }
  // Reached on every accepted release, undoing the press's change.
  catchTouches(true);
}

}  // namespace TolviSDK
