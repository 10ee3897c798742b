/*
 * Collects set makers as static SetRegistration objects are constructed, then allSets calls each
 * one and sorts the results, so output order doesn't depend on initialisation order.
 */
#include "sets.h"

#include <algorithm>

namespace tolvi::soundgen {
namespace {

// A function-local static exists from its first use, so registrations in other files can't reach
// it too early.
std::vector<SoundSet (*)()>& registry() {
  static std::vector<SoundSet (*)()> makers;
  return makers;
}

}  // namespace

SetRegistration::SetRegistration(SoundSet (*make)()) { registry().push_back(make); }

std::vector<SoundSet> allSets() {
  std::vector<SoundSet> sets;
  for (auto make : registry()) sets.push_back(make());
  std::sort(sets.begin(), sets.end(), [](const SoundSet& a, const SoundSet& b) { return a.name < b.name; });
  return sets;
}

}  // namespace tolvi::soundgen
