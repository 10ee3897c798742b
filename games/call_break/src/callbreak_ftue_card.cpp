/*
 * Judges each drag event on the tutorial's card and hands the card to the tutorial's `onThrow` on
 * the first one that counts as upward.
 */
#include "callbreak_ftue_card.h"

#include <cmath>
#include <exception>
#include <string>

#include "callbreak_my_card.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

namespace {

constexpr float kZeroLength = 1e-5f;

}  // namespace

CallBreak_FTUECard::DraggedDirection CallBreak_FTUECard::GetDragDirection(tolvi::ui::Vec2 dragVector) {
  const float length = dragVector.length();
  const tolvi::ui::Vec2 v = length > kZeroLength ? dragVector / length : tolvi::ui::Vec2{};
  // The comparison is strict, so equal sideways and vertical parts go on to the Up or Down test. A
  // drag of (30, 10) gives Right.
  if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
  return CallBreak_MyCard::isThrowDirection(v) ? DraggedDirection::Up : DraggedDirection::Down;
}

void CallBreak_FTUECard::onDrag(tolvi::ui::PointerEvent& event) {
  if (cardThrown || GetDragDirection(event.position - event.pressPosition) != DraggedDirection::Up) return;
  // Set before the callback runs, so later drag events of the same gesture cannot throw the card
  // again, even when the callback fails.
  cardThrown = true;
  if (!onThrow) return;
  try {
    onThrow(&object());
  } catch (const std::exception& e) {
    tolvi::core::logError(std::string("CallBreak_FTUECard || ThrowFTUECard || ") + e.what());
  }
}

}  // namespace MarloGamesCallBreak
