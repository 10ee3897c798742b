/*
 * Cuts a tutorial message to its typed length and applies the marker found in that prefix, so a
 * heart or a line break appears only once the typing has reached it.
 */
#include "pool_rummy_ftue_text.h"

#include "tolvi/core/text_format.h"

namespace PoolRummy {

namespace {

// The pieces before and after the first `marker`, and the piece after it up to a second one.
std::pair<std::string_view, std::string_view> firstTwoPieces(std::string_view text, std::size_t at, char marker) {
  std::string_view second = text.substr(at + 1);
  if (const std::size_t next = second.find(marker); next != std::string_view::npos) second = second.substr(0, next);
  return {text.substr(0, at), second};
}

}  // namespace

FTUEShownText FTUETypedText(std::string_view message, std::size_t charIndex) {
  const std::string_view prefix = tolvi::core::utf16Prefix(message, charIndex);
  FTUEShownText shown;
  // An X wins even when an 8 stands before it, and that 8 then stays in the text as a digit:
  // "a8bXc" gives "a8bc" with the heart.
  if (const std::size_t at = prefix.find('X'); at != std::string_view::npos) {
    const auto [first, second] = firstTwoPieces(prefix, at, 'X');
    shown.text = std::string(first) + std::string(second);
    shown.heart = true;
  } else if (const std::size_t at8 = prefix.find('8'); at8 != std::string_view::npos) {
    const auto [first, second] = firstTwoPieces(prefix, at8, '8');
    shown.text = std::string(first) + "\n" + std::string(second);
  } else {
    shown.text = std::string(prefix);
  }
  return shown;
}

}  // namespace PoolRummy
