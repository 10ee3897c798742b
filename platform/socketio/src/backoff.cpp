/*
 * Computes reconnection delays that double per attempt, vary by a random deviation and stop at a
 * cap. next() passes its attempt count to the stateless delay().
 */
#include "backoff.h"

#include <algorithm>
#include <cmath>

namespace tolvi::socketio {

Backoff::Backoff(int baseMs, int maxMs, double factor, std::function<double()> random)
    : baseMs_(std::max(baseMs, 0)), maxMs_(std::max(maxMs, 0)), factor_(std::clamp(factor, 0.0, 1.0)),
      random_(std::move(random)) {}

int Backoff::next() {
  double u = factor_ > 0 ? random_() : 0;
  int ms = delay(baseMs_, maxMs_, factor_, attempts_, u);
  if (attempts_ < 1000000) ++attempts_;
  return ms;
}

int Backoff::delay(int baseMs, int maxMs, double factor, int n, double u) {
  // Past 2^31 the cap has long won; a large exponent must not overflow the double.
  double ms = static_cast<double>(baseMs) * std::pow(2.0, std::min(n, 62));
  if (factor > 0) {
    u = std::clamp(u, 0.0, std::nextafter(1.0, 0.0));
    double deviation = std::floor(u * factor * ms);
    // The first decimal of u picks the direction. For a 2000 ms delay and factor 0.5, u = 0.25
    // gives 1750 and u = 0.75 gives 2750.
    ms = (static_cast<long long>(std::floor(u * 10)) % 2 == 0) ? ms - deviation : ms + deviation;
  }
  return static_cast<int>(std::min(ms, static_cast<double>(maxMs)));
}

}  // namespace tolvi::socketio
