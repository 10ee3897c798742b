#pragma once
// The seedable random source. `Random::shared()` is seeded from the clock unless `--seed` (or a
// test) seeds it; the same seed and inputs give the same frames.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tolvi::core {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  static Random& shared();
  static void seedShared(std::uint64_t seed);

  // Uniform integer from the half-open range that includes `a` and excludes `b`, in either order
  // (intRange(-90, -360) gives -90 down to -359). Returns `a` when a == b.
  int intRange(int a, int b);
  // Uniform float in [min(a,b), max(a,b)], both ends included.
  float floatRange(float a, float b);
  // Uniform in [0, 1).
  double value();
  // Version-4 UUID, lower case, 36 characters.
  std::string uuid4();
  std::uint64_t next() { return engine_(); }

  template <class T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::size_t j = static_cast<std::size_t>(next() % i);
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace tolvi::core
