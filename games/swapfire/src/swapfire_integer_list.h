#pragma once
// One list of integers read as the record reader reads a std::vector<int> (null for an empty
// list, the same wrong-type and range rules, a failing value's index on the error path), each
// value handed to `add`. Shared by the board's rows and the cells.

#include <cstddef>
#include <cstdint>
#include <limits>

#include "tolvi/json/codec.h"

namespace Swapfire::wire {

template <class Add>
bool readIntegerList(tolvi::json::ReadContext& cx, Add&& add) {
  bool isNull = false;
  if (!tolvi::json::enterList(isNull, cx)) return false;
  if (isNull) return true;
  bool first = true;
  std::size_t index = 0;
  while (cx.scanner.nextElement(first)) {
    int value = 0;
    bool ok = true;
    if (std::int64_t plain = 0; cx.scanner.readPlainInteger(plain)) {  // the common case
      if (plain < std::numeric_limits<std::int32_t>::min() || plain > std::numeric_limits<std::int32_t>::max()) {
        ok = cx.fail("integer out of range");
      }
      value = static_cast<int>(plain);
    } else {
      ok = tolvi::json::readInt32(value, cx);
    }
    if (!ok) {
      cx.pathParts.push_back(tolvi::json::ReadContext::indexPart(index));
      return false;
    }
    add(value);
    ++index;
  }
  return !cx.scanner.failed();
}

}  // namespace Swapfire::wire
