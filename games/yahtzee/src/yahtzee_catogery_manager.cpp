/*
 * Reads a row's shown text back as a number, refusing a missing, empty or partly numeric one such
 * as "12x".
 */
#include "yahtzee_catogery_manager.h"

#include <charconv>

namespace Yahtzee {

bool Yahtzee_Catogery_Manager::shownScore(int& score) const {
  if (text == nullptr) return false;
  const std::string& t = text->text();
  if (t.empty()) return false;
  const char* end = t.data() + t.size();
  auto [at, error] = std::from_chars(t.data(), end, score);
  return error == std::errc() && at == end;
}

}  // namespace Yahtzee
