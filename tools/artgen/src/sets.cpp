/*
 * Keeps the list that SetRegistration objects fill and allSets sorts.
 */
#include "sets.h"

#include <algorithm>

namespace tolvi::artgen {
namespace {

std::vector<SetMaker>& registry() {
  // A function-local static is built on first use, whatever order the files' static objects are
  // constructed in.
  static std::vector<SetMaker> sets;
  return sets;
}

}  // namespace

SetRegistration::SetRegistration(std::string_view name, ArtSet (*make)(Fonts&)) {
  registry().push_back({name, make});
}

const std::vector<SetMaker>& allSets() {
  auto& sets = registry();
  std::sort(sets.begin(), sets.end(), [](const SetMaker& a, const SetMaker& b) { return a.name < b.name; });
  return sets;
}

}  // namespace tolvi::artgen
