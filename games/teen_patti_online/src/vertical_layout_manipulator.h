#pragma once
// The last-hand view's row list: copies of a row template stacked in a vertical layout group.
//
// Rules:
// - `InitializeNewItem(name)` makes a copy of the template named the template's name followed by
//   `name`, under the container, active, and remembers it.
// - `ClearOldElement` destroys every row it made and forgets them.

#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"

namespace TeenPatti {

class VerticalLayoutManipulator : public tolvi::core::Component {
 public:
  tolvi::core::Template m_ListItem;
  std::string m_ListItemName = "ProfileItem";
  tolvi::core::Ref<tolvi::core::Object> m_verticalLayoutGroup;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> mItemList;

  tolvi::core::Object* InitializeNewItem(const std::string& name);
  tolvi::core::Object* AddElement();
  void RemoveElement(tolvi::core::Object* row);
  void ClearOldElement();
};

}  // namespace TeenPatti
