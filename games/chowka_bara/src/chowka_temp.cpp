/*
 * Picks the layout entry that fits a tile's token count.
 */
#include "chowka_temp.h"

#include <algorithm>

namespace Quelvar::Chowka_Bara {

const Temps* Temp::entryFor(int count) const {
  if (temps.empty() || count < 1) return nullptr;
  // With 3 entries, count 2 gives index 1 and count 7 gives index 2.
  const std::size_t index = std::min(static_cast<std::size_t>(count - 1), temps.size() - 1);
  return &temps[index];
}

}  // namespace Quelvar::Chowka_Bara
