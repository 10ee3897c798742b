#pragma once
// Reading the Poker envelope without building a tree: quotes trimmed, one member of an object.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Merge_Poker {

// `text` without double quotes at either end (all of them, as the game trims).
std::string_view trimQuotes(std::string_view text);

// The member `key` (exact) of the JSON object `object`: a string's content, any other value's
// JSON text as written. None when `object` is no complete JSON object, or the key is missing or
// null. Of duplicate keys the last wins.
std::optional<std::string> memberText(std::string_view object, std::string_view key);

// Two members of `object` in one walk, each as `memberText` gives it; both none when `object` is
// no complete JSON object.
std::pair<std::optional<std::string>, std::optional<std::string>> memberTexts(std::string_view object,
                                                                              std::string_view first,
                                                                              std::string_view second);

// True when `object` is one complete JSON object.
bool isObject(std::string_view object);

}  // namespace Merge_Poker
