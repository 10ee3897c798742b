#include "sets.h"

namespace tolvi::artgen {

const std::vector<SetMaker>& allSets() {
  static const std::vector<SetMaker> sets = {
      {"cards", cardsSet},     {"common", commonSet},       {"callbreak", callBreakSet},
      {"splash", splashSet},   {"particles", particlesSet},
  };
  return sets;
}

}  // namespace tolvi::artgen
