#pragma once
// What the tutorial's popup shows of a step text typed up to a position: the text may carry a
// marker "X" (the heart symbol stands there) or "8" (a line break stands there).

#include <cstddef>
#include <string>
#include <string_view>

namespace PoolRummy {

struct FTUEShownText {
  std::string text;
  bool heart = false;
};

// The first `charIndex` UTF-16 units of `message` with its first marker applied: "X" is dropped
// and shows the heart (pieces after a second "X" are dropped too), "8" becomes a line break
// (likewise keeping two pieces).
FTUEShownText FTUETypedText(std::string_view message, std::size_t charIndex);

}  // namespace PoolRummy
