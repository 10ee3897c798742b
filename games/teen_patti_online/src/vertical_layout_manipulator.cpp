/*
 * Makes and destroys named copies of a template row, holding a reference to each in mItemList for
 * the later clean-up.
 */
#include "vertical_layout_manipulator.h"

#include <algorithm>

namespace TeenPatti {

namespace core = tolvi::core;

core::Object* VerticalLayoutManipulator::InitializeNewItem(const std::string& name) {
  core::Object* container = m_verticalLayoutGroup.get();
  if (!m_ListItem || !container) return nullptr;
  core::Object* row = core::instantiate(m_ListItem, container);
  if (!row) return nullptr;
  row->setName(m_ListItemName + name);
  row->setActive(true);
  mItemList.emplace_back(row);
  return row;
}

core::Object* VerticalLayoutManipulator::AddElement() {
  // The suffix counts the container's present children, not mItemList: with 2 children the new row
  // gets 3.
  const core::Object* container = m_verticalLayoutGroup.get();
  return InitializeNewItem(std::to_string((container ? container->childCount() : 0) + 1));
}

void VerticalLayoutManipulator::RemoveElement(core::Object* row) {
  if (!row) return;
  // Erased before the destroy, so the list holds no entry for a row that is gone.
  std::erase_if(mItemList, [row](const core::Ref<core::Object>& r) { return r.get() == row; });
  core::destroyImmediate(row);
}

void VerticalLayoutManipulator::ClearOldElement() {
  for (auto& row : mItemList) {
    // An entry whose reference is empty is skipped.
    if (auto* o = row.get()) core::destroyImmediate(o);
  }
  mItemList.clear();
}

}  // namespace TeenPatti
