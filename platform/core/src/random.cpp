/*
 * Turns 64-bit draws into fractions, ranges and identifiers. The shared instance is seeded from
 * the clock on first use, and seedShared restarts it from a given seed.
 */
#include "tolvi/core/random.h"

#include <chrono>

namespace tolvi::core {

Random& Random::shared() {
  static Random instance(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return instance;
}

void Random::seedShared(std::uint64_t seed) { shared().engine_.seed(seed); }

double Random::value() {
  // The top 53 bits, as many as a double holds exactly, are divided by 2^53, so 1 is never
  // reached.
  return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::intRange(int a, int b) {
  if (a == b) return a;
  if (a < b) {
    // Widened first, since b - a can overflow an int. The end is left out: 2 to 5 gives 2, 3 or 4.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(next() % span));
  }
  // Descending: from a down to but excluding b.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(a) - b);
  // From 5 to 2 this gives 5, 4 or 3.
  return static_cast<int>(a - static_cast<std::int64_t>(next() % span));
}

float Random::floatRange(float a, float b) {
  float lo = std::min(a, b), hi = std::max(a, b);
  // Dividing by 2^53 - 1 lets the upper end come up too, unlike in value().
  double u = static_cast<double>(next() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
  return static_cast<float>(lo + (hi - lo) * u);
}

std::string Random::uuid4() {
  static const char* hex = "0123456789abcdef";
  std::uint64_t hi = next(), lo = next();
  // Fixes the version digit to 4; the next line sets the top two bits of the second half to 10, so
  // its first digit is 8, 9, a or b.
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 32; ++i) {
    std::uint64_t word = i < 16 ? hi : lo;
    int shift = 60 - (i % 16) * 4;
    out.push_back(hex[(word >> shift) & 0xF]);
    if (i == 7 || i == 11 || i == 15 || i == 19) out.push_back('-');
  }
  return out;
}

}  // namespace tolvi::core
