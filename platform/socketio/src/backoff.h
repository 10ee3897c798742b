#pragma once
// The reconnection delays: attempt n (from 0) waits base * 2^n, moved by a random deviation and
// capped (the formula is written out in manager.h).

#include <functional>

namespace tolvi::socketio {

class Backoff {
 public:
  Backoff(int baseMs, int maxMs, double factor, std::function<double()> random);

  // The delay of the next attempt in milliseconds; counts the attempt.
  int next();
  int attempts() const { return attempts_; }
  void reset() { attempts_ = 0; }

  // The pure formula, for attempt `n` and the random number `u` in [0, 1).
  static int delay(int baseMs, int maxMs, double factor, int n, double u);

 private:
  int baseMs_;
  int maxMs_;
  double factor_;
  std::function<double()> random_;
  int attempts_ = 0;
};

}  // namespace tolvi::socketio
