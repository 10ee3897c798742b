/*
 * Saves every child's local height, lets the base horizontal layout place the whole row, then
 * writes the saved heights back over whatever the base chose.
 */
#include "callbreak_hand_layout.h"

#include <vector>

namespace MarloGamesCallBreak {

void CallBreak_HandLayout::layoutChildren() {
  const tolvi::core::Object& row = object();
  std::vector<float> heights(static_cast<std::size_t>(row.childCount()));
  for (int i = 0; i < row.childCount(); ++i) heights[static_cast<std::size_t>(i)] = row.child(i)->transform().localPosition().y;
  HorizontalLayoutGroup::layoutChildren();
  for (int i = 0; i < row.childCount(); ++i) {
    tolvi::core::Transform& t = row.child(i)->transform();
    tolvi::core::Vec3 p = t.localPosition();
    // Writes a position only when the base layout really changed the height, keeping the new x.
    if (p.y != heights[static_cast<std::size_t>(i)]) t.setLocalPosition({p.x, heights[static_cast<std::size_t>(i)], p.z});
  }
}

}  // namespace MarloGamesCallBreak
